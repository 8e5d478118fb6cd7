#include "widgets/ZentrelForm.h"

#include "forms/MainLists.h"
#include "forms/Pages.h"
#include "widgets/AboutDialog.h"
#include "widgets/FloatEdit.h"
#include "widgets/HelpBook.h"
#include "widgets/HelpWindow.h"
#include "widgets/IntEdit.h"
#include "widgets/LanguageChoice.h"
#include "widgets/ModelTextView.h"
#include "widgets/PreviewPanel.h"
#include "widgets/QtText.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QSplitter>
#include <QStyledItemDelegate>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

// The building of the main window from the design tables; ZentrelForm.cpp holds its behaviour.

namespace zentrel::widgets {

namespace {

using forms::ControlDesign;
using forms::ControlKind;

// The label of a field: the table's label name, else its name with "Label" for the last word "Edit".
std::string LabelName(std::string_view field) {
  const ControlDesign* c = forms::FindControl(field);
  return c != nullptr ? forms::LabelName(*c) : std::string(field);
}

const forms::CalculateButton* CalculateButtonFor(std::string_view field) {
  for (const forms::CalculateButton& b : forms::CalculateButtons()) {
    if (b.field == field) {
      return &b;
    }
  }
  return nullptr;
}

// The designed width of the pages: a page is never laid out wider, so with the preview hidden its
// labels stay beside their fields.
constexpr int kPageWidth = 649;

// The area of a page. It asks for the page's whole height and its designed width, so the window opens
// with no page needing its scroll bar when the screen has room; a smaller window scrolls the page.
class TPageScroll final : public QScrollArea {
public:
  using QScrollArea::QScrollArea;
  QSize sizeHint() const override {
    const int frame = 2 * frameWidth();
    const QSize content = widget() != nullptr ? widget()->sizeHint() : QSize();
    return {kPageWidth, content.height() + frame};
  }
};

// Keeps the page list as wide as its longest name while the window has room for it; a narrower window
// first narrows the preview (the splitter does that), then the list, whose names are then shortened,
// and only then the pages, which scroll.
class TPageListFitter final : public QObject {
public:
  TPageListFitter(QWidget* window, QHBoxLayout* row, QListWidget* list, QTabWidget* pages,
                  QSplitter* splitter)
      : QObject(window), window_(window), row_(row), list_(list), pages_(pages), splitter_(splitter) {
    full_ = list->sizeHintForColumn(0) + 2 * list->frameWidth() +
            list->verticalScrollBar()->sizeHint().width() + 4;
    least_ = std::min(full_, list->fontMetrics().averageCharWidth() * 12);
    list->setFixedWidth(full_); // so the window's first size holds every name
    window->installEventFilter(this);
    splitter->installEventFilter(this);
  }

  bool eventFilter(QObject* watched, QEvent* event) override {
    if ((watched == window_ && (event->type() == QEvent::Resize || event->type() == QEvent::Show)) ||
        (watched == splitter_ && event->type() == QEvent::LayoutRequest)) {
      Fit();
    }
    return QObject::eventFilter(watched, event);
  }

private:
  void Fit() {
    if (!window_->isVisible()) {
      return; // the sizes are the real ones only once the window is shown
    }
    // The width a page needs to show its fields without scrolling sideways.
    int page = 0;
    for (int i = 0; i < pages_->count(); ++i) {
      if (const auto* area = qobject_cast<const QScrollArea*>(pages_->widget(i)); area && area->widget()) {
        page = std::max(page, area->widget()->minimumSizeHint().width() + 2 * area->frameWidth() +
                                  area->verticalScrollBar()->sizeHint().width() + 2);
      }
    }
    const int pagesFrame = pages_->width() - (pages_->currentWidget() ? pages_->currentWidget()->width() : 0);
    // What the splitter holds beside the pages at the least: the preview, the analysis, the handles.
    const int beside = std::max(0, splitter_->minimumSizeHint().width() - pages_->minimumSizeHint().width());
    const QMargins margins = window_->layout() ? window_->layout()->contentsMargins() : QMargins();
    const int room = window_->width() - margins.left() - margins.right() - std::max(0, row_->spacing()) -
                     beside - page - std::max(0, pagesFrame);
    const int width = std::clamp(room, least_, full_);
    if (width != list_->width() || list_->minimumWidth() != width) {
      list_->setFixedWidth(width);
    }
  }

  QWidget* window_;
  QHBoxLayout* row_;
  QListWidget* list_;
  QTabWidget* pages_;
  QSplitter* splitter_;
  int full_ = 0;  // the longest name in full
  int least_ = 0; // a few letters of each
};

// Draws a page's name with its accelerator letter underlined, as its tab did; a name shortened to fit a
// narrow list is drawn as the list draws it.
class TPageItemDelegate final : public QStyledItemDelegate {
public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QWidget* widget = item.widget;
    const QStyle* style = widget != nullptr ? widget->style() : QApplication::style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &item, widget);
    const QString caption = index.data(Qt::UserRole).toString();
    // The margin the style keeps on either side of an item's text.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    if (caption.isEmpty() || item.fontMetrics.horizontalAdvance(item.text) > textRect.width() - 2 * margin) {
      QStyledItemDelegate::paint(painter, option, index);
      return;
    }
    item.text.clear();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);
    const bool selected = (item.state & QStyle::State_Selected) != 0;
    const QPalette::ColorGroup group = (item.state & QStyle::State_Enabled) == 0  ? QPalette::Disabled
                                       : (item.state & QStyle::State_Active) == 0 ? QPalette::Inactive
                                                                                  : QPalette::Normal;
    painter->save();
    painter->setFont(item.font);
    painter->setPen(item.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    painter->drawText(textRect.adjusted(margin, 0, -margin, 0),
                      static_cast<int>(item.displayAlignment) | Qt::TextShowMnemonic, caption);
    painter->restore();
  }
};

// A caption without its "&" mark, as a list shows it.
QString WithoutMnemonic(QString caption) {
  for (qsizetype at = caption.indexOf('&'); at >= 0 && at < caption.size();
       at = caption.indexOf('&', at + 1)) {
    caption.remove(at, 1); // "&&" leaves one "&", which the next search passes over
  }
  return caption;
}

int HelpContextOfPage(int index) {
  return index == 0 ? kModelTextHelpContext
                    : forms::AntennaPages()[static_cast<std::size_t>(index) - 1].helpContext;
}

} // namespace

void TZentrelForm::Register(const std::string& name, QWidget* widget) {
  widget->setObjectName(Q(name));
  controls_[name] = widget;
}

QWidget* TZentrelForm::Control(const std::string& name) const {
  auto it = controls_.find(name);
  return it == controls_.end() ? nullptr : it->second;
}

void TZentrelForm::BuildHeader(QVBoxLayout* layout) {
  auto* header = new QWidget(this);
  header->setObjectName("HeaderPanel");
  auto* grid = new QGridLayout(header);
  grid->setContentsMargins(0, 0, 0, 0);

  auto label = [&](const std::string& name, std::string_view field) {
    const ControlDesign* c = forms::FindControl(field);
    auto* l = new QLabel(Q(forms::CaptionText(*c)), header);
    Register(name, l);
    return l;
  };
  auto tip = [](QWidget* w, std::string_view field) {
    w->setToolTip(Q(forms::ToolTipText(*forms::FindControl(field))));
  };

  // Row 1: the file name.
  QLabel* fileLabel = label("FileNameLabel", "FileNameEdit");
  fileNameEdit_ = new QLineEdit(header);
  Register("FileNameEdit", fileNameEdit_);
  tip(fileNameEdit_, "FileNameEdit");
  fileLabel->setBuddy(fileNameEdit_);
  auto* browse = new QPushButton(tr("Вы&брать"), header);
  Register("BrowseBtn", browse);
  browse->setToolTip(tr("Выбрать файл модели"));
  grid->addWidget(fileLabel, 0, 0);
  grid->addWidget(fileNameEdit_, 0, 1, 1, 3);
  grid->addWidget(browse, 0, 4);
  connect(fileNameEdit_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.SetText("FileNameEdit", S(text)); });
  connect(browse, &QPushButton::clicked, this, [this] { BrowseBtnClick(); });

  // Row 2: frequency and wire radius.
  int column = 0;
  for (std::string_view field : {std::string_view("FrequencyEdit"), std::string_view("RadiusEdit")}) {
    QLabel* l = label(LabelName(field), field);
    auto* edit = new TFloatEdit(*model_.FloatField(field), header);
    Register(std::string(field), edit);
    tip(edit, field);
    l->setBuddy(edit);
    grid->addWidget(l, 1, column);
    grid->addWidget(edit, 1, column + 1);
    column += 2;
  }

  // Row 3: the two switches; the second reaches the right edge, so the long captions do not widen
  // the window beyond its designed size.
  column = 0;
  for (std::string_view box : {std::string_view("InLambdaBox"), std::string_view("AutoCaptionBox")}) {
    auto* check = new QCheckBox(Q(forms::CaptionText(*forms::FindControl(box))), header);
    Register(std::string(box), check);
    tip(check, box);
    check->setChecked(model_.Checked(box));
    grid->addWidget(check, 2, column, 1, column == 0 ? 2 : 3);
    const std::string name(box);
    connect(check, &QCheckBox::toggled, this, [this, name](bool on) { model_.SetChecked(name, on); });
    column += 2;
  }

  // Row 4: the model name.
  QLabel* captionLabel = label("CaptionLabel", "CaptionEdit");
  captionEdit_ = new QLineEdit(header);
  Register("CaptionEdit", captionEdit_);
  tip(captionEdit_, "CaptionEdit");
  captionLabel->setBuddy(captionEdit_);
  grid->addWidget(captionLabel, 3, 0);
  grid->addWidget(captionEdit_, 3, 1, 1, 4);
  connect(captionEdit_, &QLineEdit::textEdited, this,
          [this](const QString& text) { model_.SetText("CaptionEdit", S(text)); });
  grid->setColumnStretch(1, 1);
  grid->setColumnStretch(3, 1);
  layout->addWidget(header);
}

void TZentrelForm::BuildPages() {
  pages_ = new QTabWidget(this);
  pages_->setObjectName("Pages");
  auto* modelPage = new QWidget(pages_);
  modelPage->setObjectName("MAAFile");
  auto* modelLayout = new QVBoxLayout(modelPage);
  fileContent_ = new TModelTextView(modelPage);
  fileContent_->setObjectName("FileContent");
  modelLayout->addWidget(fileContent_);
  SetHelpContext(modelPage, kModelTextHelpContext);
  pages_->addTab(modelPage, tr("Файл &модели"));
  const auto designs = forms::AntennaPages();
  for (std::size_t i = 0; i < designs.size(); ++i) {
    pages_->addTab(BuildPage(static_cast<int>(i) + 1), Q(forms::PageCaptionText(designs[i])));
  }
  connect(pages_, &QTabWidget::currentChanged, this, [this](int index) {
    model_.PagesChange(index);
    if (preview_ != nullptr) {
      preview_->ScheduleUpdate(true);
    }
  });

  // The pages are chosen from a list of their names in full beside them; a row of tabs could show only
  // a few of them. The tabs stay behind it, hidden, and keep Ctrl+Tab; each page keeps its accelerator.
  pages_->tabBar()->hide();
  pageList_ = new QListWidget(this);
  pageList_->setObjectName("PageList");
  pageList_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  pageList_->setTextElideMode(Qt::ElideRight);
  pageList_->setItemDelegate(new TPageItemDelegate(pageList_));
  for (int i = 0; i < pages_->count(); ++i) {
    auto* item = new QListWidgetItem(WithoutMnemonic(pages_->tabText(i)), pageList_);
    item->setData(Qt::UserRole, pages_->tabText(i));
    // The page's accelerator, as its tab had it.
    const QKeySequence key = QKeySequence::mnemonic(pages_->tabText(i));
    if (!key.isEmpty()) {
      auto* shortcut = new QShortcut(key, this);
      shortcut->setObjectName(QStringLiteral("PageShortcut%1").arg(i));
      connect(shortcut, &QShortcut::activated, this, [this, i] { pages_->setCurrentIndex(i); });
    }
  }
  // The hidden tab bar reports every change of page, also the ones the window makes with the pages'
  // signals blocked.
  connect(pages_->tabBar(), &QTabBar::currentChanged, pageList_, [this](int index) {
    const QSignalBlocker blocker(pageList_);
    pageList_->setCurrentRow(index);
  });
  connect(pageList_, &QListWidget::currentRowChanged, this, [this](int row) {
    if (row >= 0) {
      pages_->setCurrentIndex(row);
    }
  });
  pageList_->setCurrentRow(pages_->currentIndex());
}

QString TZentrelForm::PageCaption(int index) const {
  return pages_->tabText(index);
}

void TZentrelForm::AddPageArea(QVBoxLayout* layout) {
  // When the window narrows, the picture gives way first, down to its least width, while the pages keep
  // theirs; then the list narrows (TPageListFitter), and only then a page scrolls.
  splitter_->setStretchFactor(0, 0);
  splitter_->setStretchFactor(1, 1);
  auto* row = new QHBoxLayout();
  row->addWidget(pageList_);
  row->addWidget(splitter_, 1);
  layout->addLayout(row, 1);
  new TPageListFitter(this, row, pageList_, pages_, splitter_);
}

QWidget* TZentrelForm::BuildPage(int index) {
  const forms::PageDesign& design = forms::AntennaPages()[static_cast<std::size_t>(index) - 1];
  auto* scroll = new TPageScroll(pages_);
  scroll->setObjectName(Q(design.scrollName));
  scroll->setWidgetResizable(true);
  auto* page = new QWidget(scroll);
  page->setObjectName(Q(design.name));
  SetHelpContext(scroll, HelpContextOfPage(index));
  auto* grid = new QGridLayout(page);
  int row = 0;
  auto makeEdit = [&](const ControlDesign& c, QWidget* parent) -> TNumberEdit* {
    const std::string name(c.name);
    TNumberEdit* edit = nullptr;
    if (c.kind == ControlKind::Float) {
      edit = new TFloatEdit(*model_.FloatField(name), parent);
    } else {
      edit = new TIntEdit(*model_.IntField(name), parent);
      edit->SetButtonEnabled(true);
    }
    Register(name, edit);
    edit->setToolTip(Q(forms::ToolTipText(c)));
    if (!c.besideGroup.empty() && c.besideItem < 0) {
      // A value pair's hand-entered field: entering it picks the hand-entry item.
      edit->installEventFilter(this);
    }
    return edit;
  };
  auto addCalculateButton = [&](std::string_view field, QWidget* parent, QGridLayout* layout, int r,
                                int col) {
    if (const forms::CalculateButton* b = CalculateButtonFor(field)) {
      auto* button = new QToolButton(parent);
      button->setText(QStringLiteral("…"));
      button->setToolTip(Q(forms::CalculateHintText(*b)));
      const std::string buttonName(b->button);
      Register(buttonName, button);
      connect(button, &QToolButton::clicked, this, [this, buttonName] { CalculateBtnClick(buttonName); });
      layout->addWidget(button, r, col);
    }
  };
  for (const ControlDesign& c : design.controls) {
    const std::string name(c.name);
    if ((c.kind == ControlKind::Float || c.kind == ControlKind::Int) && !c.besideGroup.empty()) {
      continue; // built with its radio group
    }
    switch (c.kind) {
    case ControlKind::Float:
    case ControlKind::Int: {
      TNumberEdit* edit = makeEdit(c, page);
      if (!c.caption.empty()) {
        auto* l = new QLabel(Q(forms::CaptionText(c)), page);
        Register(LabelName(name), l);
        l->setBuddy(edit);
        grid->addWidget(l, row, 0);
      }
      grid->addWidget(edit, row, 1);
      addCalculateButton(name, page, grid, row, 2);
      ++row;
      break;
    }
    case ControlKind::CheckBox: {
      auto* check = new QCheckBox(Q(forms::CaptionText(c)), page);
      Register(name, check);
      check->setToolTip(Q(forms::ToolTipText(c)));
      check->setChecked(model_.Checked(name));
      connect(check, &QCheckBox::toggled, this, [this, name](bool on) { model_.SetChecked(name, on); });
      grid->addWidget(check, row++, 0, 1, 3);
      break;
    }
    case ControlKind::RadioGroup: {
      auto* box = new QGroupBox(Q(forms::CaptionText(c)), page);
      Register(name, box);
      box->setToolTip(Q(forms::ToolTipText(c)));
      auto* boxGrid = new QGridLayout(box);
      auto* group = new QButtonGroup(box);
      const int columns = c.columns < 1 ? 1 : c.columns;
      const int perColumn = (static_cast<int>(c.items.size()) + columns - 1) / columns;
      for (std::size_t i = 0; i < c.items.size(); ++i) {
        auto* radio = new QRadioButton(Q(forms::ItemText(c, i)), box);
        group->addButton(radio, static_cast<int>(i));
        const int r = static_cast<int>(i) % perColumn;
        const int col = 3 * (static_cast<int>(i) / perColumn);
        boxGrid->addWidget(radio, r, col);
        for (const ControlDesign& f : design.controls) {
          const int item = f.besideItem < 0 ? static_cast<int>(c.items.size()) - 1 : f.besideItem;
          if (f.besideGroup == c.name && item == static_cast<int>(i)) {
            boxGrid->addWidget(makeEdit(f, box), r, col + 1);
            addCalculateButton(f.name, box, boxGrid, r, col + 2);
          }
        }
      }
      if (QAbstractButton* selected = group->button(model_.ItemIndex(name))) {
        selected->setChecked(true);
      }
      groups_[name] = group;
      connect(group, &QButtonGroup::idClicked, this, [this, name](int id) { model_.SetItemIndex(name, id); });
      grid->addWidget(box, row++, 0, 1, 3);
      break;
    }
    case ControlKind::Text:
      break;
    }
  }
  grid->setRowStretch(row, 1);
  grid->setColumnStretch(0, 1);
  page->setMaximumWidth(kPageWidth);
  scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  scroll->setWidget(page);
  return scroll;
}

void TZentrelForm::BuildButtons(QVBoxLayout* layout) {
  auto* panel = new QWidget(this);
  panel->setObjectName("ButtonsPanel");
  auto* row = new QHBoxLayout(panel);
  row->setContentsMargins(0, 0, 0, 0);
  previewBox_ = new QCheckBox(tr("Рисунок"), panel);
  previewBox_->setObjectName("PreviewBox");
  previewBox_->setToolTip(tr("Показать или скрыть рисунок модели и ее сводку"));
  previewBox_->setChecked(true);
  connect(previewBox_, &QCheckBox::toggled, this, [this](bool on) { ShowPreview(on); });
  row->addWidget(previewBox_);
  analysisBox_ = new QCheckBox(tr("Расчёт"), panel);
  analysisBox_->setObjectName("AnalysisBox");
  analysisBox_->setToolTip(tr("Показать или скрыть расчёт модели программой nec2c (NEC-2)"));
  connect(analysisBox_, &QCheckBox::toggled, this, [this](bool on) { ShowAnalysis(on); });
  row->addWidget(analysisBox_);
  languageBox_ = new TLanguageBox(settings_, panel);
  connect(languageBox_, &TLanguageBox::Told, this,
          [this](bool success, const QString& text) { ShowMessage(success, text); });
  row->addWidget(languageBox_);
  BuildProgress(row);
  row->addStretch(1);
  struct Button {
    const char* name;
    const char* caption;
    const char* hint;
  };
  const Button buttons[] = {
      {"AboutBtn", QT_TR_NOOP("&О программе"), QT_TR_NOOP("О программе")},
      {"HelpBtn", QT_TR_NOOP("Помо&щь"), QT_TR_NOOP("Вызвать файл справки")},
      {"GenerateBtn", QT_TR_NOOP("Со&здать модель"), QT_TR_NOOP("Сгенерировать файл модели")},
      {"ExitBtn", QT_TR_NOOP("В&ыход"), QT_TR_NOOP("Выйти из программы")}};
  for (const Button& b : buttons) {
    auto* button = new QPushButton(tr(b.caption), panel);
    Register(b.name, button);
    button->setToolTip(tr(b.hint));
    row->addWidget(button);
  }
  generateBtn_ = static_cast<QPushButton*>(Control("GenerateBtn"));
  connect(static_cast<QPushButton*>(Control("AboutBtn")), &QPushButton::clicked, this, [this] {
    TAboutDialog about;
    ConfigureAboutDlg(about);
    if (about.ProductName().isEmpty()) {
      about.SetProductName(ApplicationTitle());
    }
    about.Execute(this);
  });
  connect(static_cast<QPushButton*>(Control("HelpBtn")), &QPushButton::clicked, this,
          [this] { ShowHelp(this, HelpContextOfPage(model_.ActivePage())); });
  connect(generateBtn_, &QPushButton::clicked, this, [this] { GenerateBtnClick(); });
  connect(static_cast<QPushButton*>(Control("ExitBtn")), &QPushButton::clicked, this, [this] { close(); });
  layout->addWidget(panel);
}

// Shown while a big model is built or saved on its own thread.
void TZentrelForm::BuildProgress(QHBoxLayout* row) {
  progressPanel_ = new QWidget(this);
  progressPanel_->setObjectName("ProgressPanel");
  auto* layout = new QHBoxLayout(progressPanel_);
  layout->setContentsMargins(0, 0, 0, 0);
  progressLabel_ = new QLabel(progressPanel_);
  progressBar_ = new QProgressBar(progressPanel_);
  progressBar_->setObjectName("ProgressBar");
  progressBar_->setRange(0, 1000);
  progressBar_->setTextVisible(false);
  progressBar_->setMinimumWidth(160);
  auto* cancel = new QPushButton(tr("Отмена"), progressPanel_);
  cancel->setObjectName("CancelBtn");
  cancel->setToolTip(tr("Прервать построение или запись модели; прежний файл останется как был"));
  layout->addWidget(progressLabel_);
  layout->addWidget(progressBar_, 1);
  layout->addWidget(cancel);
  progressPanel_->hide();
  row->addWidget(progressPanel_, 1);
  connect(cancel, &QPushButton::clicked, this, [this] { CancelGenerate(); });
  progressTimer_ = new QTimer(this);
  progressTimer_->setInterval(50);
  connect(progressTimer_, &QTimer::timeout, this, [this] { progressBar_->setValue(task_.Permille()); });
}

} // namespace zentrel::widgets
