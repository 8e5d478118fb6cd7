#pragma once

// The name of a model file and whether the generate command may write it.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace zentrel::app {

// The folder part of a file name: everything up to and including the last separator ("/"; on
// Windows also "\" and a drive colon); empty when the name has none.
std::string_view DirectoryPart(std::string_view fileName);
// The file-name part: what follows the folder part.
std::string_view FileNamePart(std::string_view fileName);

// The extension of the file-name part replaced by extension (given without its dot; appended when the
// name has none); a dot in the folder part is not an extension.
std::string ReplaceExtension(std::string_view fileName, std::string_view extension);
// The model file name rule: ReplaceExtension with "maa".
std::string ReplaceModelExtension(std::string_view fileName);

// Asked when the file exists, with its file-name part; true lets it be overwritten.
using TConfirmOverwrite = std::function<bool(std::string_view namePart)>;

// Whether fileName may be written over: it does not exist, or the question allows it.
bool PermitOverwrite(const std::string& fileName, const TConfirmOverwrite& confirmOverwrite);

// The folder of a model file, made one level deep when missing (its parent must exist); true when it
// is there now. A name without a folder part has none to write into.
bool MakeModelFolder(const std::string& fileName);

// The name a first start offers for the model file: antenna.maa in the documents folder, or in the
// home folder where there is no documents folder.
std::filesystem::path FirstModelFile(const std::filesystem::path& documents,
                                     const std::filesystem::path& home);

// The model file name rules of the window: a name whose file part has no base name (".maa", "dir/")
// would write a hidden file or none; the refusal text, or empty when the name is usable.
std::string ModelFileNameRefusal(std::string_view fileName);
// The message after a successful save, naming the file written.
std::string ModelSavedMessage(const std::filesystem::path& file);

} // namespace zentrel::app
