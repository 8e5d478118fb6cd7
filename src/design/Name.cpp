#include "design/Name.h"

#include "design/FieldText.h"
#include "model/NumberFormat.h"
#include "text/Translate.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace zentrel::design {

namespace {
bool IsControl(char c) {
  const auto byte = static_cast<unsigned char>(c);
  return byte < 0x20 || byte == 0x7f;
}
} // namespace

bool HasControlCharacters(std::string_view text) {
  return std::any_of(text.begin(), text.end(), IsControl);
}

std::string OneLineText(std::string_view text) {
  std::string line(text);
  std::replace_if(line.begin(), line.end(), IsControl, ' ');
  return line;
}

std::string StripAmpersands(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t mark = std::min(text.find('&', at), text.size());
    out.append(text, at, mark - at);
    at = mark + 1;
  }
  return out;
}

std::string FormatGeneral(double value, char decimalSeparator) {
  if (!std::isfinite(value)) {
    return std::isnan(value) ? "NAN" : (value < 0 ? "-INF" : "INF");
  }
  if (value == 0) {
    return "0";
  }
  char sci[40];
  auto res = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific, 14);
  const char* e = static_cast<const char*>(std::memchr(sci, 'e', static_cast<std::size_t>(res.ptr - sci)));
  int exponent = 0;
  std::from_chars(e + 1 + (e[1] == '+' ? 1 : 0), res.ptr, exponent);
  std::string digits;
  bool negative = false;
  for (const char* p = sci; p != e; ++p) {
    if (*p == '-') {
      negative = true;
    } else if (*p != '.') {
      digits += *p;
    }
  }
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
  }
  std::string out = negative ? "-" : "";
  if (exponent < -5 || exponent >= 15) {
    out += digits[0];
    if (digits.size() > 1) {
      out += decimalSeparator;
      out.append(digits, 1);
    }
    out += 'E';
    out += std::to_string(exponent);
    return out;
  }
  if (exponent < 0) {
    out += '0';
    out += decimalSeparator;
    out.append(static_cast<std::size_t>(-exponent - 1), '0');
    out += digits;
    return out;
  }
  const auto intDigits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= intDigits) {
    out += digits;
    out.append(intDigits - digits.size(), '0');
  } else {
    out.append(digits, 0, intDigits);
    out += decimalSeparator;
    out.append(digits, intDigits);
  }
  return out;
}

namespace {

// ASCII for a character the translation left outside it: Russian letters by their usual Latin
// spelling, the few signs of the tables by a word, anything else as "?".
std::string_view AsciiFor(char32_t ch) {
  static constexpr std::string_view kRussian[] = {
      "a", "b", "v", "g", "d", "e",  "zh", "z",  "i",  "y",    "k", "l", "m", "n", "o",  "p",
      "r", "s", "t", "u", "f", "kh", "ts", "ch", "sh", "shch", "",  "y", "",  "e", "yu", "ya"};
  if (ch >= U'а' && ch <= U'я') {
    return kRussian[ch - U'а'];
  }
  if (ch == U'ё') {
    return "yo";
  }
  struct Sign {
    char32_t ch;
    std::string_view ascii;
  };
  static constexpr Sign kSigns[] = {
      {U'λ', "wl"},  {U'Δ', "Delta"}, {U'δ', "delta"}, {U'φ', "phi"},    {U'Φ', "Phi"}, {U'β', "beta"},
      {U'°', "deg"}, {U'Ω', "Ohm"},   {U'µ', "u"},     {U'μ', "u"},      {U'«', "\""},  {U'»', "\""},
      {U'—', "-"},   {U'–', "-"},     {U'×', "x"},     {U'\u00A0', " "},
  };
  for (const Sign& sign : kSigns) {
    if (sign.ch == ch) {
      return sign.ascii;
    }
  }
  return "?";
}

} // namespace

std::string AsciiText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    if (lead < 0x80) {
      out += static_cast<char>(lead);
      ++i;
      continue;
    }
    // One UTF-8 sequence; a broken one counts as one unknown character per byte.
    const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    char32_t ch = length == 4 ? lead & 0x07u : length == 3 ? lead & 0x0Fu : lead & 0x1Fu;
    bool whole = length > 1 && i + length <= text.size();
    for (std::size_t k = 1; whole && k < length; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      whole = (next & 0xC0u) == 0x80u;
      ch = (ch << 6) | (next & 0x3Fu);
    }
    if (!whole) {
      out += '?';
      ++i;
      continue;
    }
    // Capital Russian letters are spelled as the small ones, with the first Latin letter capital.
    const char32_t small = ch >= U'А' && ch <= U'Я' ? ch + (U'а' - U'А') : ch == U'Ё' ? U'ё' : ch;
    const std::string_view ascii = AsciiFor(small);
    if (small != ch && !ascii.empty()) {
      out += static_cast<char>(ascii[0] - 'a' + 'A');
      out.append(ascii, 1);
    } else {
      out += ascii;
    }
    i += length;
  }
  return out;
}

TNameText::TNameText(const TValues& values, char separator)
    : values_(values), separator_(separator), russian_(text::CurrentLanguage() == text::Language::Russian) {}

std::string TNameText::Say(const char* context, std::string_view source) const {
  return russian_ ? std::string(source) : AsciiText(text::Tr(context, source));
}

void TNameText::AppendSaid(std::string& out, const char* context, std::string_view source) const {
  if (russian_) {
    out += source;
  } else {
    out += AsciiText(text::Tr(context, source));
  }
}

void TNameText::AppendSaidStripped(std::string& out, std::string_view source) const {
  const std::string translated = russian_ ? std::string() : AsciiText(text::Tr("Pages", source));
  const std::string_view said = russian_ ? source : std::string_view(translated);
  for (std::size_t at = 0; at < said.size();) {
    const std::size_t mark = std::min(said.find('&', at), said.size());
    out.append(said, at, mark - at);
    at = mark + 1;
  }
}

void TNameText::AppendTag(std::string& out, const forms::ControlDesign& c) const {
  if (russian_) {
    const auto bar = c.hint.find('|');
    out += bar == std::string_view::npos ? c.hint : c.hint.substr(bar + 1);
    return;
  }
  out += AsciiText(c.hint.find('|') == std::string_view::npos ? forms::HintText(c) : forms::ShortNameText(c));
}

void TNameText::AppendUnit(std::string& out, const forms::ControlDesign& c) const {
  if (c.length) {
    if (values_[header::InLambdaBox]) {
      out += " wl";
    } else {
      out += ' ';
      AppendSaid(out, "ModelName", ZT_NOOP("ModelName", "м"));
    }
  } else if (!c.unit.empty()) {
    out += ' ';
    AppendSaid(out, "ModelName", c.unit);
  }
}

void TNameText::AppendField(std::string& out, const forms::ControlDesign& c, double value,
                            const FixedPattern* pattern) const {
  if (c.kind == forms::ControlKind::Float) {
    AppendFieldText(out, value, pattern != nullptr ? *pattern : ParseFixedPattern(c.floatFormat), separator_);
  } else {
    out += std::to_string(static_cast<int>(std::lround(value)));
  }
}

void TNameText::AppendItem(std::string& out, const forms::ControlDesign& group, int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= group.items.size()) {
    return;
  }
  AppendSaidStripped(out, group.items[static_cast<std::size_t>(index)]);
}

void TNameText::Append(std::string& out, const TNamePiece& piece) const {
  switch (piece.kind) {
  case TNamePiece::Kind::Value:
    AppendTag(out, *piece.control);
    out += '=';
    AppendField(out, *piece.control, piece.value, piece.pattern);
    AppendUnit(out, *piece.control);
    break;
  case TNamePiece::Kind::Item:
    AppendItem(out, *piece.control, piece.index);
    break;
  case TNamePiece::Kind::Caption:
    AppendSaidStripped(out, piece.control->caption);
    break;
  case TNamePiece::Kind::Tag:
    AppendTag(out, *piece.control);
    break;
  case TNamePiece::Kind::Unit:
    AppendUnit(out, *piece.control);
    break;
  }
}

std::string TNameText::Text(const TNamePiece& piece) const {
  std::string out;
  Append(out, piece);
  return out;
}

std::optional<std::string> ComposeModelName(std::size_t page, const TValues& values, char decimalSeparator) {
  const TCatalog& catalog = TCatalog::Get();
  if (page < 1 || page > catalog.PageCount()) {
    return std::nullopt;
  }
  const forms::AntennaType& type = catalog.Type(page);
  const TNameText parts(values, decimalSeparator);
  std::string name = StripAmpersands(parts.Say("Pages", type.page.caption));
  name.reserve(256);
  type.name(name, values, catalog.Block(page), decimalSeparator);
  return name;
}

} // namespace zentrel::design
