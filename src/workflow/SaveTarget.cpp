#include "workflow/SaveTarget.h"

#include "text/Translate.h"

#include <filesystem>
#include <system_error>

namespace zentrel::workflow {

std::string_view SaveExtension(SaveKind kind) {
  switch (kind) {
  case SaveKind::Model:
    return "maa";
  case SaveKind::Deck:
    return "nec";
  case SaveKind::Picture:
    return "png";
  case SaveKind::Manifest:
    return "csv";
  }
  return {};
}

std::string SaveFileName(std::string_view chosen, SaveKind kind) {
  return app::ReplaceExtension(chosen, SaveExtension(kind));
}

std::string OverwriteQuestion(std::string_view namePart) {
  return text::Arg(text::Tr("SaveTarget", "Файл с именем %1 уже существует!\nПереписать его?"), {namePart});
}

std::string SaveNameRefusal(std::string_view fileName, SaveKind kind) {
  if (kind == SaveKind::Model) {
    return app::ModelFileNameRefusal(fileName);
  }
  const std::string_view name = app::FileNamePart(fileName);
  const auto dot = name.find_last_of('.');
  if ((dot == std::string_view::npos ? name : name.substr(0, dot)).empty()) {
    return text::Arg(text::Tr("SaveTarget", "Не задано имя файла: укажите имя перед расширением .%1"),
                     {SaveExtension(kind)});
  }
  return {};
}

TSaveDecision DecideSave(std::string_view chosen, SaveKind kind, const app::TConfirmOverwrite& confirm) {
  TSaveDecision decision;
  decision.file = SaveFileName(chosen, kind);
  decision.refusal = SaveNameRefusal(decision.file, kind);
  if (!decision.refusal.empty() || !app::CheckSaveTarget(decision.file, decision.error)) {
    decision.verdict = SaveVerdict::Refused;
    return decision;
  }
  if (kind == SaveKind::Model && !app::MakeModelFolder(decision.file)) {
    decision.verdict = SaveVerdict::NoFolder;
    return decision;
  }
  decision.verdict =
      app::PermitOverwrite(decision.file, confirm) ? SaveVerdict::Write : SaveVerdict::Declined;
  return decision;
}

} // namespace zentrel::workflow
