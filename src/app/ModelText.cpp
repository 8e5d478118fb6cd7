#include "app/ModelText.h"

#include "app/ModelFile.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <new>

namespace zentrel::app {

namespace {

// Lower case of every windows-1251 byte: ASCII letters, the Russian alphabet and the other Cyrillic
// letters of the code page (Ё, the Ukrainian, Belarusian, Serbian and Macedonian ones).
constexpr std::array<unsigned char, 256> kFold = [] {
  std::array<unsigned char, 256> fold{};
  for (int b = 0; b < 256; ++b) {
    fold[b] = static_cast<unsigned char>(b);
  }
  for (int b = 'A'; b <= 'Z'; ++b) {
    fold[b] = static_cast<unsigned char>(b + 0x20);
  }
  for (int b = 0xC0; b <= 0xDF; ++b) {
    fold[b] = static_cast<unsigned char>(b + 0x20);
  }
  constexpr std::array<std::array<unsigned char, 2>, 15> kPairs = {{
      {0x80, 0x90},
      {0x81, 0x83},
      {0x8A, 0x9A},
      {0x8C, 0x9C},
      {0x8D, 0x9D},
      {0x8E, 0x9E},
      {0x8F, 0x9F},
      {0xA1, 0xA2},
      {0xA3, 0xBC},
      {0xA5, 0xB4},
      {0xA8, 0xB8},
      {0xAA, 0xBA},
      {0xAF, 0xBF},
      {0xB2, 0xB3},
      {0xBD, 0xBE},
  }};
  for (const auto& [upper, lower] : kPairs) {
    fold[upper] = lower;
  }
  return fold;
}();

unsigned char Fold(char ch) {
  return kFold[static_cast<unsigned char>(ch)];
}

bool EqualFolded(const char* text, const std::string& foldedNeedle) {
  for (std::size_t k = 0; k < foldedNeedle.size(); ++k) {
    if (Fold(text[k]) != static_cast<unsigned char>(foldedNeedle[k])) {
      return false;
    }
  }
  return true;
}

constexpr std::size_t kNone = std::string::npos;

// The first match that starts at or after from and ends at or before end.
std::size_t FindForward(std::string_view text, const std::string& needle, std::size_t from, std::size_t end,
                        bool caseSensitive) {
  if (end < needle.size() || from > end - needle.size()) {
    return kNone;
  }
  if (caseSensitive) {
    return text.substr(0, end).find(needle, from);
  }
  const auto first = static_cast<unsigned char>(needle[0]);
  for (std::size_t i = from; i + needle.size() <= end; ++i) {
    if (Fold(text[i]) == first && EqualFolded(text.data() + i, needle)) {
      return i;
    }
  }
  return kNone;
}

// The last match that starts before from.
std::size_t FindBackward(std::string_view text, const std::string& needle, std::size_t from,
                         bool caseSensitive) {
  if (from == 0 || text.size() < needle.size()) {
    return kNone;
  }
  const std::size_t last = std::min(from - 1, text.size() - needle.size());
  if (caseSensitive) {
    return text.rfind(needle, last);
  }
  const auto first = static_cast<unsigned char>(needle[0]);
  for (std::size_t i = last + 1; i-- > 0;) {
    if (Fold(text[i]) == first && EqualFolded(text.data() + i, needle)) {
      return i;
    }
  }
  return kNone;
}

} // namespace

TModelText::TModelText(std::string bytes) : bytes_(std::move(bytes)) {
  const char* data = bytes_.data();
  const std::size_t size = bytes_.size();
  starts_.reserve(size / 48 + 2);
  auto addLine = [this](std::size_t start, std::size_t length) {
    if (length > longest_) {
      longest_ = length;
      longestLine_ = starts_.size();
    }
    starts_.push_back(start);
  };

  // Text in the saved form: each line ends at its LF, preceded by CR, and holds no other CR.
  std::size_t pos = 0;
  while (pos < size) {
    const auto* lf = static_cast<const char*>(std::memchr(data + pos, '\n', size - pos));
    if (lf == nullptr) {
      break;
    }
    const auto end = static_cast<std::size_t>(lf - data);
    if (end == pos || data[end - 1] != '\r' || std::memchr(data + pos, '\r', end - 1 - pos) != nullptr) {
      break;
    }
    addLine(pos, end - 1 - pos);
    pos = end + 1;
  }
  if (pos == size) {
    if (size > 0) {
      starts_.push_back(size);
    }
    return;
  }

  // The rest has another line end somewhere (or none at the very end): write it anew with CR LF.
  std::string out;
  out.reserve(size + (size - pos) / 16 + 2);
  out.assign(data, pos);
  std::size_t nextLf = kNone; // the next LF at or after pos, size when there is none
  while (pos < size) {
    if (nextLf == kNone || nextLf < pos) {
      const auto* lf = static_cast<const char*>(std::memchr(data + pos, '\n', size - pos));
      nextLf = lf == nullptr ? size : static_cast<std::size_t>(lf - data);
    }
    std::size_t end = nextLf;
    std::size_t next = nextLf + 1;
    if (const auto* cr = static_cast<const char*>(std::memchr(data + pos, '\r', nextLf - pos))) {
      end = static_cast<std::size_t>(cr - data);
      next = end + 1 < size && data[end + 1] == '\n' ? end + 2 : end + 1;
    }
    addLine(out.size(), end - pos);
    out.append(data + pos, end - pos);
    out += "\r\n";
    pos = next;
  }
  starts_.push_back(out.size());
  bytes_ = std::move(out);
}

std::size_t TModelText::LineAt(std::size_t offset) const {
  if (LineCount() == 0) {
    return 0;
  }
  const auto it = std::upper_bound(starts_.begin(), starts_.end() - 1, offset);
  return std::min(static_cast<std::size_t>(it - starts_.begin()) - 1, LineCount() - 1);
}

std::optional<TTextMatch> TModelText::Find(std::string_view utf8Needle, std::size_t from, bool forward,
                                           bool caseSensitive) const {
  bool lossless = true;
  std::string needle = EncodeWindows1251(utf8Needle, &lossless);
  if (!lossless || needle.empty() || needle.size() > bytes_.size()) {
    return std::nullopt;
  }
  if (!caseSensitive) {
    for (char& ch : needle) {
      ch = static_cast<char>(Fold(ch));
    }
  }
  const std::string_view text(bytes_);
  from = std::min(from, text.size());
  std::size_t at = kNone;
  bool wrapped = false;
  if (forward) {
    at = FindForward(text, needle, from, text.size(), caseSensitive);
    if (at == kNone) {
      // Matches that start before from.
      at = FindForward(text, needle, 0, std::min(text.size(), from + needle.size() - 1), caseSensitive);
      wrapped = true;
    }
  } else {
    at = FindBackward(text, needle, from, caseSensitive);
    if (at == kNone) {
      at = FindBackward(text, needle, text.size(), caseSensitive);
      wrapped = true;
    }
  }
  if (at == kNone) {
    return std::nullopt;
  }
  return TTextMatch{at, needle.size(), wrapped};
}

std::shared_ptr<const TModelText> LoadModelFile(const std::filesystem::path& path, std::size_t limit,
                                                bool* truncated) {
  if (truncated != nullptr) {
    *truncated = false;
  }
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    return nullptr;
  }
  try {
    std::string bytes;
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    file.seekg(0, std::ios::beg);
    if (size > 0) {
      const auto whole = static_cast<std::uintmax_t>(size);
      const std::size_t wanted = static_cast<std::size_t>(std::min<std::uintmax_t>(whole, limit));
      if (truncated != nullptr) {
        *truncated = whole > limit;
      }
      bytes.resize(wanted);
      file.read(bytes.data(), static_cast<std::streamsize>(wanted));
      bytes.resize(static_cast<std::size_t>(file.gcount()));
    }
    // The page shows the file's own bytes; only the lines in view are ever decoded.
    return std::make_shared<const TModelText>(std::move(bytes));
  } catch (const std::bad_alloc&) {
    return nullptr; // more than the memory holds: the file is reported as not read
  }
}

} // namespace zentrel::app
