#pragma once

#include "model/MaaFile.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zentrel {

// Converts UTF-8 text to the Windows Cyrillic code page (windows-1251), the encoding MMANA reads.
// A character the code page lacks, or a malformed byte, becomes "?"; *lossless tells whether that
// happened.
std::string EncodeWindows1251(std::string_view utf8, bool* lossless = nullptr);
// The reverse, for reading a model file back into the window.
std::string DecodeWindows1251(std::string_view bytes);

// The bytes of a model file: the model text, every line ended by CR LF, in windows-1251.
std::string ModelFileBytes(const TMAAFile& model);

// Writes bytes to a temporary file beside target and renames it over target only when the whole
// file was written, so a failed save never destroys an earlier file. On failure returns false,
// leaves target as it was, removes the temporary file and puts the reason into error.
bool SaveFileAtomically(const std::filesystem::path& target, std::string_view bytes, std::string& error);

} // namespace zentrel
