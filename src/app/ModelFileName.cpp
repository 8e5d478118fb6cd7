#include "app/ModelFileName.h"

#include "text/Translate.h"

#include <filesystem>
#include <system_error>

namespace zentrel::app {

std::string_view DirectoryPart(std::string_view fileName) {
#ifdef _WIN32
  const auto dirEnd = fileName.find_last_of("\\/:");
#else
  const auto dirEnd = fileName.find_last_of('/');
#endif
  return dirEnd == std::string_view::npos ? std::string_view() : fileName.substr(0, dirEnd + 1);
}

std::string_view FileNamePart(std::string_view fileName) {
  return fileName.substr(DirectoryPart(fileName).size());
}

std::string ReplaceExtension(std::string_view fileName, std::string_view extension) {
  const std::string_view directory = DirectoryPart(fileName);
  std::string_view name = fileName.substr(directory.size());
  const auto dot = name.find_last_of('.');
  if (dot != std::string_view::npos) {
    name = name.substr(0, dot);
  }
  std::string out(directory);
  out += name;
  out += '.';
  out += extension;
  return out;
}

std::string ReplaceModelExtension(std::string_view fileName) {
  return ReplaceExtension(fileName, "maa");
}

bool PermitOverwrite(const std::string& fileName, const TConfirmOverwrite& confirmOverwrite) {
  std::error_code ec;
  return !std::filesystem::exists(fileName, ec) || confirmOverwrite(FileNamePart(fileName));
}

bool MakeModelFolder(const std::string& fileName) {
  const std::string directory(DirectoryPart(fileName));
  if (directory.empty()) {
    return false;
  }
  std::error_code ec;
  if (std::filesystem::is_directory(directory, ec)) {
    return true;
  }
  return std::filesystem::create_directory(directory, ec) && !ec;
}

std::filesystem::path FirstModelFile(const std::filesystem::path& documents,
                                     const std::filesystem::path& home) {
  return (documents.empty() ? home : documents) / "antenna.maa";
}

std::string ModelFileNameRefusal(std::string_view fileName) {
  const std::string_view name = FileNamePart(fileName);
  const auto dot = name.find_last_of('.');
  if ((dot == std::string_view::npos ? name : name.substr(0, dot)).empty()) {
    return text::Tr("ModelFile", "Не задано имя файла модели: укажите имя перед расширением .maa");
  }
  return {};
}

std::string ModelSavedMessage(const std::filesystem::path& file) {
  return text::Arg(text::Tr("ModelFile", "Модель успешно создана!\nФайл: %1"), {file.string()});
}

} // namespace zentrel::app
