#include "app/QtSettingsStore.h"

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace zentrel::app {

namespace {

QString Key(std::string_view name) {
  return QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
}

} // namespace

bool TQtSettingsStore::Exists() const {
  return !settings_.allKeys().isEmpty();
}

std::optional<TStoredValue> TQtSettingsStore::Read(std::string_view name, forms::SettingType expected) const {
  const QVariant v = settings_.value(Key(name));
  if (!v.isValid()) {
    return std::nullopt;
  }
  TStoredValue out;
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
    settings_.setValue(Key(name), QString::fromStdString(value.text));
    break;
  case TStoredValue::Type::Binary:
    settings_.setValue(Key(name), QByteArray(reinterpret_cast<const char*>(value.bytes.data()),
                                             static_cast<qsizetype>(value.bytes.size())));
    break;
  }
}

} // namespace zentrel::app
