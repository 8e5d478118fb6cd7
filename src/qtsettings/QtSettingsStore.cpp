#include "qtsettings/QtSettingsStore.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <cstdio>
#include <limits>

namespace zentrel::qtsettings {

using app::TStoredValue;

namespace {

QString Key(std::string_view name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

void QuietSettingsWarnings() {
  static const QtMessageHandler previous = qInstallMessageHandler(nullptr);
  qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& context, const QString& message) {
    // Qt's own words on a damaged value; the program reports that value in its own words.
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QVariant::load: unknown user type"))) {
      return;
    }
    if (previous != nullptr) {
      previous(type, context, message);
    } else {
      std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(type, context, message)));
    }
  });
}

bool TQtSettingsStore::Exists() const {
  QStringList keys = settings_.allKeys();
  keys.removeAll(QLatin1String(kLanguageKey));
  keys.removeAll(QLatin1String(kRecentFilesKey));
  return !keys.isEmpty();
}

std::optional<TStoredValue> TQtSettingsStore::Read(std::string_view name, forms::SettingType expected) const {
  const QVariant v = settings_.value(Key(name));
  TStoredValue out;
  if (!v.isValid()) {
    // A value the file holds but Qt cannot decode (an unknown type in a damaged file) is reported,
    // not taken for a missing one.
    if (!settings_.contains(Key(name))) {
      return std::nullopt;
    }
    out.type = TStoredValue::Type::Unreadable;
    return out;
  }
  switch (v.typeId()) {
  case QMetaType::QByteArray: {
    const QByteArray bytes = v.toByteArray();
    out.type = TStoredValue::Type::Binary;
    out.bytes.assign(bytes.begin(), bytes.end());
    return out;
  }
  case QMetaType::Int:
  case QMetaType::UInt:
  case QMetaType::LongLong:
  case QMetaType::ULongLong:
    out.type = TStoredValue::Type::Integer;
    out.integer = v.toLongLong();
    return out;
  default:
    break;
  }
  if (v.typeId() == QMetaType::QStringList) {
    // An INI file splits an unquoted text at its commas.
    out.type = TStoredValue::Type::List;
    out.text = v.toStringList().join(QStringLiteral(", ")).toStdString();
    return out;
  }
  const QString text = v.toString();
  // A file format without types gives numbers back as text.
  if (expected == forms::SettingType::Integer || expected == forms::SettingType::Bool) {
    bool ok = false;
    const qlonglong number = text.toLongLong(&ok);
    if (ok) {
      out.type = TStoredValue::Type::Integer;
      out.integer = number;
      return out;
    }
    // Digits beyond 64 bits: the largest number of that sign, which the field then corrects.
    static const QRegularExpression kDigits(QStringLiteral("^\\s*[-+]?[0-9]+\\s*$"));
    if (kDigits.match(text).hasMatch()) {
      out.type = TStoredValue::Type::Integer;
      out.integer = text.trimmed().startsWith(u'-') ? std::numeric_limits<std::int64_t>::min()
                                                    : std::numeric_limits<std::int64_t>::max();
      return out;
    }
  }
  out.type = TStoredValue::Type::String;
  out.text = text.toStdString();
  return out;
}

void TQtSettingsStore::Write(std::string_view name, const TStoredValue& value) {
  switch (value.type) {
  case TStoredValue::Type::Integer:
    settings_.setValue(Key(name), static_cast<qlonglong>(value.integer));
    break;
  case TStoredValue::Type::String:
  case TStoredValue::Type::List:
    settings_.setValue(Key(name), QString::fromStdString(value.text));
    break;
  case TStoredValue::Type::Unreadable:
    break;
  case TStoredValue::Type::Binary:
    settings_.setValue(Key(name), QByteArray(reinterpret_cast<const char*>(value.bytes.data()),
                                             static_cast<qsizetype>(value.bytes.size())));
    break;
  }
}

} // namespace zentrel::qtsettings
