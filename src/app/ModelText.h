#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zentrel::app {

// A match of TModelText::Find: byte offset into Bytes() and length in bytes.
struct TTextMatch {
  std::size_t offset = 0;
  std::size_t length = 0;
  // The search went past the end (or, searching backwards, the start) and went on from the other end.
  bool wrapped = false;

  friend bool operator==(const TTextMatch&, const TTextMatch&) = default;
};

// The model text as the model-text page shows it and the generate command saves it: the bytes of
// the file (windows-1251, every line ended by CR LF) and the offsets where lines start. The text
// is kept once, in the bytes that are saved; a view decodes only the lines it shows.
class TModelText {
public:
  TModelText() = default;
  // Takes the bytes of a model file. CR LF, LF and a lone CR each end a line, and a line end at the
  // very end does not start another line, as a text list reads a file. Bytes that are already in
  // the saved form (every line ended by CR LF, as ModelFileBytes writes them) are kept as they are;
  // others are rewritten into that form, so Bytes() is what saving the shown lines writes.
  explicit TModelText(std::string bytes);

  std::size_t LineCount() const { return starts_.empty() ? 0 : starts_.size() - 1; }
  // Line i (0-based) without its line end, in windows-1251.
  std::string_view Line(std::size_t i) const {
    return std::string_view(bytes_).substr(starts_[i], starts_[i + 1] - starts_[i] - 2);
  }
  // The offset in Bytes() where line i starts; LineStart(LineCount()) is the size of Bytes().
  std::size_t LineStart(std::size_t i) const { return i < starts_.size() ? starts_[i] : bytes_.size(); }
  // The line that holds the byte at offset (a line end belongs to its line); the last line for an
  // offset at the end.
  std::size_t LineAt(std::size_t offset) const;
  // The bytes of the model file.
  const std::string& Bytes() const { return bytes_; }
  // The length in bytes (characters) of the longest line, and the number of that line (the first
  // one of that length); 0 for an empty text.
  std::size_t LongestLine() const { return longest_; }
  std::size_t LongestLineNumber() const { return longestLine_; }

  // The next occurrence of utf8Needle that starts at or after from, or with forward false the last
  // one that starts before from. When there is none on that side, the search goes on from the other
  // end of the text. Case-insensitive search folds ASCII and Cyrillic letters. A needle that is
  // empty or holds a character windows-1251 lacks is never found.
  std::optional<TTextMatch> Find(std::string_view utf8Needle, std::size_t from, bool forward,
                                 bool caseSensitive) const;

private:
  std::string bytes_;
  // The start of every line, then the size of bytes_; empty for a text without lines.
  std::vector<std::size_t> starts_;
  std::size_t longest_ = 0;
  std::size_t longestLine_ = 0;
};

// The text of a model file as the model-text page shows it, read whole up to limit bytes (a longer
// file gives its first limit bytes, and *truncated, when set, tells so); nullptr when the file cannot
// be read or the memory for it cannot be had. A big file takes a while: the window calls this off
// its own thread.
std::shared_ptr<const TModelText> LoadModelFile(const std::filesystem::path& path,
                                                std::size_t limit = static_cast<std::size_t>(-1),
                                                bool* truncated = nullptr);

} // namespace zentrel::app
