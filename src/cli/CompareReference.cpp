#include "cli/CompareReference.h"

#include "text/Translate.h"
#include "workflow/Figures.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <charconv>
#include <cmath>

namespace zentrel::cli {

namespace {

using analysis::TAnalysisResult;

std::optional<double> Member(const QJsonObject& object, const char* key) {
  const QJsonValue v = object.value(QLatin1String(key));
  return v.isDouble() ? std::optional(v.toDouble()) : std::nullopt;
}

// The first source of the reference's entry at its working frequency.
QJsonObject WorkingSource(const QJsonObject& root) {
  const double f = root.value(QLatin1String("frequency")).toDouble();
  for (const QJsonValue& entry : root.value(QLatin1String("results")).toArray()) {
    const QJsonObject e = entry.toObject();
    if (std::fabs(e.value(QLatin1String("frequency")).toDouble() - f) <= 1e-9 * f) {
      return e.value(QLatin1String("sources")).toArray().first().toObject();
    }
  }
  return {};
}

// A figure of the table as the earlier JSON holds it: a top-level member (a number, or an object with
// the value under its key), else the first source's at the working frequency; the band's lowest SWR
// over all entries.
std::optional<double> ReferenceValue(const QJsonObject& root, const workflow::TFigure& figure) {
  if (!figure.jsonKey.empty()) {
    const std::string key(figure.jsonKey);
    const QJsonValue v = root.value(QString::fromStdString(key));
    if (v.isObject()) {
      return Member(v.toObject(), std::string(figure.jsonValueKey).c_str());
    }
    return v.isDouble() ? std::optional(v.toDouble()) : std::nullopt;
  }
  if (figure.scope == workflow::FigureScope::Band) {
    std::optional<double> lowest;
    for (const QJsonValue& entry : root.value(QLatin1String("results")).toArray()) {
      const auto swr =
          Member(entry.toObject().value(QLatin1String("sources")).toArray().first().toObject(), "swr");
      if (swr && (!lowest || *swr < *lowest)) {
        lowest = swr;
      }
    }
    return lowest;
  }
  return Member(WorkingSource(root), std::string(figure.name).c_str());
}

std::string Number(double v) {
  if (!std::isfinite(v)) {
    return "∞";
  }
  char buffer[48];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::fixed, 2);
  return {buffer, end.ptr};
}

std::string JsonNumber(std::optional<double> v) {
  if (!v || !std::isfinite(*v)) {
    return "null";
  }
  char buffer[48];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, *v, std::chars_format::general, 10);
  return {buffer, end.ptr};
}

std::optional<double> Difference(const TComparedFigure& f) {
  if (!f.current || !f.reference) {
    return std::nullopt;
  }
  return *f.current - *f.reference;
}

// The figure's caption; the figures the plot does not offer have none.
std::string Label(const workflow::TFigure& figure) {
  if (figure.caption != nullptr) {
    return text::Tr("Figures", figure.caption);
  }
  if (figure.name == "efficiency") {
    return text::Tr("Cli", "КПД, %");
  }
  if (figure.name == "min_swr") {
    return text::Tr("Cli", "Наименьший КСВ в полосе");
  }
  return figure.name == "agt" ? std::string("AGT") : std::string(figure.name);
}

} // namespace

bool LoadReference(const std::string& file, TReferenceFile& reference, std::string& error) {
  QFile in(QString::fromStdString(file));
  if (!in.open(QIODevice::ReadOnly)) {
    error = text::Arg(text::Tr("Cli", "Не удалось прочитать файл для сравнения «%1»: %2"),
                      {file, in.errorString().toStdString()});
    return false;
  }
  const QByteArray bytes = in.readAll();
  QJsonParseError parse{};
  const QJsonObject root = QJsonDocument::fromJson(bytes, &parse).object();
  if (parse.error != QJsonParseError::NoError || !root.value(QLatin1String("frequency")).isDouble() ||
      !root.value(QLatin1String("results")).isArray()) {
    error =
        text::Arg(text::Tr("Cli", "Файл «%1» — не результат analyse --json: сравнивать не с чем"), {file});
    return false;
  }
  reference.file = file;
  reference.text = bytes.toStdString();
  return true;
}

TComparison Compare(const TReferenceFile& reference, const TAnalysisResult& result) {
  const QJsonObject root = QJsonDocument::fromJson(QByteArray::fromStdString(reference.text)).object();
  TComparison comparison;
  comparison.file = reference.file;
  comparison.referenceFrequency = root.value(QLatin1String("frequency")).toDouble();
  for (const workflow::TFigure& figure : workflow::Figures()) {
    comparison.figures.push_back(
        {std::string(figure.name), Label(figure), figure.value(result), ReferenceValue(root, figure)});
  }
  const auto& takeoff = result.Working().takeoff;
  const QJsonObject earlier = root.value(QLatin1String("takeoff")).toObject();
  if (takeoff || !earlier.isEmpty()) {
    comparison.figures.push_back({"takeoff", text::Tr("Cli", "Угол излучения, °"),
                                  takeoff ? std::optional(takeoff->elevation) : std::nullopt,
                                  Member(earlier, "elevation")});
  }
  return comparison;
}

void WriteComparisonTable(const TComparison& c, std::ostream& out) {
  out << '\n'
      << text::Arg(text::Tr("Cli", "Сравнение с «%1» (его рабочая частота %2 МГц):"),
                   {c.file, JsonNumber(c.referenceFrequency)})
      << '\n';
  for (const TComparedFigure& f : c.figures) {
    const auto d = Difference(f);
    out << "  "
        << text::Arg(text::Tr("Cli", "%1: сейчас %2, было %3, разница %4"),
                     {f.label, f.current ? Number(*f.current) : "—", f.reference ? Number(*f.reference) : "—",
                      d ? (*d > 0 ? "+" : "") + Number(*d) : "—"})
        << '\n';
  }
}

std::string ComparisonJson(const TComparison& c) {
  std::string out = "{\"file\": \"";
  for (const char ch : c.file) {
    if (ch == '"' || ch == '\\') {
      out += '\\';
    }
    if (static_cast<unsigned char>(ch) >= 0x20) {
      out += ch;
    }
  }
  out += "\", \"frequency\": " + JsonNumber(c.referenceFrequency) + ", \"figures\": {";
  for (std::size_t i = 0; i < c.figures.size(); ++i) {
    const TComparedFigure& f = c.figures[i];
    out += (i == 0 ? "\"" : ", \"") + f.name + "\": {\"current\": " + JsonNumber(f.current) +
           ", \"reference\": " + JsonNumber(f.reference) + ", \"difference\": " + JsonNumber(Difference(f)) +
           '}';
  }
  return out + "}}";
}

} // namespace zentrel::cli
