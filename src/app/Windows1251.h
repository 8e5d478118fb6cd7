#pragma once

#include <string>
#include <string_view>

// The Windows Cyrillic code page (windows-1251), the encoding MMANA reads its model files in.
namespace zentrel::app {

// Converts UTF-8 text to windows-1251. A character the code page lacks, or a malformed byte, becomes
// "?"; *lossless tells whether that happened.
std::string EncodeWindows1251(std::string_view utf8, bool* lossless = nullptr);
// The reverse, for reading a model file back into the window.
std::string DecodeWindows1251(std::string_view bytes);

// The characters of utf8 that windows-1251 lacks (each once, in order of appearance, as UTF-8);
// empty when the text encodes without loss. A malformed byte counts as U+FFFD.
std::string CharactersOutsideWindows1251(std::string_view utf8);
// The warning shown when a model name loses characters in the file; empty when it loses none.
std::string ModelNameEncodingWarning(std::string_view modelName);

} // namespace zentrel::app
