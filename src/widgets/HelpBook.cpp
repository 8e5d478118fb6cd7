#include "widgets/HelpBook.h"

#include "forms/MainLists.h"
#include "forms/Pages.h"
#include "text/Translate.h"

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QRegularExpression>

namespace zentrel::widgets {

namespace {

using forms::ControlDesign;
using forms::ControlKind;

// The Russian book lies at the root of the help resources, the English one in its own folder; both
// share the drawings and the style sheet.
constexpr std::string_view kBookPrefix = "/help/";
constexpr std::string_view kEnglishBookPrefix = "/help/en/";
constexpr std::string_view kParametersMark = "<!--parameters-->";
constexpr std::string_view kAntennaTypesMark = "<!--antenna-types-->";

const std::vector<HelpTopic>& Topics() {
  static const std::vector<HelpTopic> topics = [] {
    std::vector<HelpTopic> out = {{kWindowHelpContext, "window.html", "", true},
                                  {kModelTextHelpContext, "model-text.html", "", false},
                                  {kOptimiseHelpContext, "optimise.html", "", false}};
    // Each antenna type brings its topic.
    for (const forms::AntennaType* type : forms::AntennaTypes()) {
      out.push_back({type->page.helpContext, type->helpFile, type->page.name, false});
    }
    return out;
  }();
  return topics;
}

QString Utf8(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

// The folder of the book in the language the program speaks.
QString BookPrefix() {
  return Utf8(text::CurrentLanguage() == text::Language::English ? kEnglishBookPrefix : kBookPrefix);
}

// The group and item beside which a captionless field stands: the hand-entry item of a value pair, or
// an item of the listed groups.
const ControlDesign* GroupOfField(std::string_view field, int& item) {
  const ControlDesign* control = forms::FindControl(field);
  if (control == nullptr || control->besideGroup.empty()) {
    return nullptr;
  }
  const ControlDesign* group = forms::FindControl(control->besideGroup);
  if (group != nullptr) {
    item = control->besideItem < 0 ? static_cast<int>(group->items.size()) - 1 : control->besideItem;
  }
  return group;
}

QString ItemCaption(const ControlDesign& group, int item) {
  if (item < 0 || static_cast<std::size_t>(item) >= group.items.size()) {
    return {};
  }
  return ScreenCaption(forms::ItemText(group, static_cast<std::size_t>(item)));
}

QString ControlName(const ControlDesign& control) {
  if (!control.caption.empty()) {
    return ScreenCaption(forms::CaptionText(control));
  }
  int item = -1;
  if (const ControlDesign* group = GroupOfField(control.name, item)) {
    return ScreenCaption(forms::CaptionText(*group)) + QStringLiteral(": ") + ItemCaption(*group, item);
  }
  return Utf8(forms::ToolTipText(control));
}

// The unit a caption states in its last brackets, e.g. "мм" in "Зазор между полуромбами (мм)".
QString UnitInCaption(const QString& caption) {
  static const QRegularExpression kUnit(QStringLiteral("\\(([^()]+)\\)\\s*$"));
  const QRegularExpressionMatch match = kUnit.match(caption);
  return match.hasMatch() ? match.captured(1) : QString();
}

QString Escaped(const QString& text) {
  return text.toHtmlEscaped();
}

} // namespace

std::span<const HelpTopic> HelpTopics() {
  return Topics();
}

const HelpTopic* FindHelpTopic(int context) {
  for (const HelpTopic& topic : Topics()) {
    if (topic.context == context) {
      return &topic;
    }
  }
  return nullptr;
}

QUrl HelpTopicUrl(const HelpTopic& topic) {
  return QUrl(QStringLiteral("qrc:") + BookPrefix() + Utf8(topic.file));
}

QUrl HelpContentsUrl() {
  return QUrl(QStringLiteral("qrc:") + BookPrefix() + QStringLiteral("contents.html"));
}

QUrl HelpUrlForContext(int context) {
  const HelpTopic* topic = FindHelpTopic(context);
  return topic != nullptr ? HelpTopicUrl(*topic) : HelpContentsUrl();
}

QString ScreenCaption(std::string_view caption) {
  QString text;
  const QString source = Utf8(caption);
  for (qsizetype i = 0; i < source.size(); ++i) {
    if (source[i] == QLatin1Char('&')) {
      // "&&" stands for one ampersand; a single one marks the accelerator.
      if (i + 1 < source.size() && source[i + 1] == QLatin1Char('&')) {
        text += QLatin1Char('&');
        ++i;
      }
      continue;
    }
    text += source[i];
  }
  text = text.trimmed();
  if (text.endsWith(QLatin1Char(':'))) {
    text.chop(1);
  }
  return text;
}

QString HelpNumber(double value) {
  QLocale locale;
  locale.setNumberOptions(QLocale::OmitGroupSeparator);
  QString text = locale.toString(value, 'f', 6);
  const QString point = locale.decimalPoint();
  if (text.contains(point)) {
    while (text.endsWith(locale.zeroDigit())) {
      text.chop(1);
    }
    if (text.endsWith(point)) {
      text.chop(point.size());
    }
  }
  return text;
}

ParameterHelp DescribeControl(const ControlDesign& control) {
  ParameterHelp help;
  help.name = ControlName(control);
  help.shortName = Utf8(forms::ShortNameText(control));
  help.description = Utf8(forms::ToolTipText(control)).replace(QStringLiteral("\r\n"), QStringLiteral(" "));
  switch (control.kind) {
  case ControlKind::Float:
  case ControlKind::Int:
    if (control.kind == ControlKind::Int) {
      help.unit = QCoreApplication::translate("HelpBook", "шт.");
    } else if (forms::IsLengthEdit(control.name)) {
      help.unit = QCoreApplication::translate("HelpBook", "λ или м");
    } else {
      help.unit = UnitInCaption(help.name);
    }
    if (control.limited) {
      help.limits = QCoreApplication::translate("HelpBook", "от %1 до %2")
                        .arg(HelpNumber(control.min), HelpNumber(control.max));
    } else if (control.isSigned) {
      help.limits = QCoreApplication::translate("HelpBook", "не ограничено");
    } else {
      help.limits = QCoreApplication::translate("HelpBook", "не ограничено, без знака «минус»");
    }
    help.value = HelpNumber(control.value);
    break;
  case ControlKind::CheckBox:
    help.limits = QCoreApplication::translate("HelpBook", "включено или выключено");
    help.value = control.value != 0.0 ? QCoreApplication::translate("HelpBook", "включено")
                                      : QCoreApplication::translate("HelpBook", "выключено");
    break;
  case ControlKind::RadioGroup: {
    QStringList items;
    for (std::size_t i = 0; i < control.items.size(); ++i) {
      items.push_back(
          QCoreApplication::translate("HelpBook", "«%1»").arg(ScreenCaption(forms::ItemText(control, i))));
    }
    help.limits = items.join(QStringLiteral(", "));
    help.value = QCoreApplication::translate("HelpBook", "«%1»")
                     .arg(ItemCaption(control, static_cast<int>(control.value)));
    break;
  }
  case ControlKind::Text:
    help.limits = QCoreApplication::translate("HelpBook", "любой текст");
    help.value = control.text.empty() ? QCoreApplication::translate("HelpBook", "пусто") : Utf8(control.text);
    break;
  }
  return help;
}

namespace {

QString ParameterTable(std::span<const ControlDesign> controls) {
  QString html =
      QStringLiteral("<table class=\"parameters\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
                     "<tr><th width=\"38%\">%1</th><th>%2</th><th>%3</th><th>%4</th><th>%5</th></tr>\n")
          .arg(Escaped(QCoreApplication::translate("HelpBook", "Параметр")),
               Escaped(QCoreApplication::translate("HelpBook", "Обозначение")),
               Escaped(QCoreApplication::translate("HelpBook", "Единица")),
               Escaped(QCoreApplication::translate("HelpBook", "Допустимые значения")),
               Escaped(QCoreApplication::translate("HelpBook", "По умолчанию")));
  bool lengths = false;
  for (const ControlDesign& control : controls) {
    const ParameterHelp help = DescribeControl(control);
    lengths = lengths || forms::IsLengthEdit(control.name);
    html += QStringLiteral("<tr><td><b>%1</b><br/><small>%2</small></td><td>%3</td><td>%4</td><td>%5</td>"
                           "<td>%6</td></tr>\n")
                .arg(Escaped(help.name), Escaped(help.description), Escaped(help.shortName),
                     Escaped(help.unit.isEmpty() ? QStringLiteral("—") : help.unit), Escaped(help.limits),
                     Escaped(help.value));
  }
  html += QStringLiteral("</table>\n");
  if (lengths) {
    html +=
        QStringLiteral("<p class=\"note\">%1</p>\n")
            .arg(Escaped(QCoreApplication::translate(
                "HelpBook",
                "Длины с единицей «λ или м» и их пределы указаны в длинах волн, как при включенной опции "
                "«Значения параметров в длинах волн». Если опцию выключить, значения и пределы этих полей "
                "пересчитываются в метры умножением на длину волны λ = 299,8 / f (f — рабочая частота в "
                "МГц).")));
  }
  return html;
}

// The title of a document of the book.
QString TitleOf(const QString& path) {
  QFile file(QLatin1Char(':') + path);
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  static const QRegularExpression kTitle(QStringLiteral("<title>([^<]*)</title>"));
  return kTitle.match(QString::fromUtf8(file.readAll())).captured(1);
}

// The contents' list of the antenna types: a link to each type's topic, titled as the topic is.
QString AntennaTypeList(std::string_view prefix) {
  QString html;
  for (const forms::AntennaType* type : forms::AntennaTypes()) {
    const QString file = Utf8(type->helpFile);
    html += QStringLiteral("<li><a href=\"%1\">%2</a></li>\n").arg(file, TitleOf(Utf8(prefix) + file));
  }
  return html;
}

} // namespace

QString HelpDocumentHtml(const QUrl& url) {
  if (url.scheme() != QLatin1String("qrc") || !url.path().startsWith(Utf8(kBookPrefix))) {
    return {};
  }
  // A document of either book: the English one may still be open when the language changes.
  const std::string_view prefix =
      url.path().startsWith(Utf8(kEnglishBookPrefix)) ? kEnglishBookPrefix : kBookPrefix;
  QFile file(QLatin1Char(':') + url.path());
  if (!file.open(QIODevice::ReadOnly)) {
    return {};
  }
  QString html = QString::fromUtf8(file.readAll());
  const QString fileName = url.path().mid(static_cast<qsizetype>(prefix.size()));
  if (fileName == QLatin1String("contents.html")) {
    html.replace(Utf8(kAntennaTypesMark) + QLatin1Char('\n'), AntennaTypeList(prefix));
  }
  for (const HelpTopic& topic : Topics()) {
    if (Utf8(topic.file) != fileName) {
      continue;
    }
    std::span<const ControlDesign> controls;
    if (topic.headerControls) {
      controls = forms::HeaderControls();
    } else if (const forms::PageDesign* page = forms::FindPage(topic.page)) {
      controls = page->controls;
    }
    html.replace(Utf8(kParametersMark), ParameterTable(controls));
  }
  return html;
}

} // namespace zentrel::widgets
