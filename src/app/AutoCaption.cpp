#include "app/AutoCaption.h"

#include "forms/MainLists.h"
#include "forms/Pages.h"
#include "model/NumberFormat.h"
#include "text/Translate.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <stdexcept>

namespace zentrel::app {

using forms::ControlDesign;
using forms::ControlKind;

std::string StripAmpersands(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char ch : text) {
    if (ch != '&') {
      out += ch;
    }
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

namespace {

// Reads the pieces of the name from the design tables and the values. With Russian the pieces are
// the tables' own texts; with English they are their translations, in ASCII, so the name line reads
// the same in every MMANA edition.
class NameParts {
public:
  NameParts(const forms::TValueSnapshot& values, char separator)
      : values_(values), separator_(separator), russian_(text::CurrentLanguage() == text::Language::Russian) {
  }

  const ControlDesign& Control(std::string_view name) const {
    const ControlDesign* c = forms::FindControl(name);
    if (c == nullptr) {
      throw std::out_of_range("no control " + std::string(name));
    }
    return *c;
  }

  // A text of the tables or of the name itself in the language of the name.
  std::string Say(const char* context, std::string_view source) const {
    return russian_ ? std::string(source) : AsciiText(text::Tr(context, source));
  }

  // The part of the hint after the first "|", the whole hint when it has none.
  std::string Tag(std::string_view name) const {
    const ControlDesign& c = Control(name);
    if (russian_) {
      const auto bar = c.hint.find('|');
      return std::string(bar == std::string_view::npos ? c.hint : c.hint.substr(bar + 1));
    }
    return AsciiText(c.hint.find('|') == std::string_view::npos ? forms::HintText(c)
                                                                : forms::ShortNameText(c));
  }

  std::string Unit(std::string_view name) const {
    if (forms::IsLengthEdit(name)) {
      return values_.Bool("InLambdaBox") ? " wl" : " " + Say("ModelName", ZT_NOOP("ModelName", "м"));
    }
    const std::string_view unit = forms::EditUnitOf(name);
    return unit.empty() ? std::string() : " " + Say("ModelName", unit);
  }

  // What the field shows.
  std::string FieldText(std::string_view name) const {
    const ControlDesign& c = Control(name);
    if (c.kind == ControlKind::Float) {
      return FormatFixed(values_.Float(name), ParseFixedPattern(c.floatFormat), separator_);
    }
    return std::to_string(values_.Int(name));
  }

  std::string P(std::string_view name) const { return Tag(name) + "=" + FieldText(name) + Unit(name); }

  std::string I(std::string_view group) const {
    const ControlDesign& c = Control(group);
    const int index = values_.Index(group);
    if (index < 0 || static_cast<std::size_t>(index) >= c.items.size()) {
      return {};
    }
    return StripAmpersands(Say("Pages", c.items[static_cast<std::size_t>(index)]));
  }

  std::string C(std::string_view box) const { return StripAmpersands(Say("Pages", Control(box).caption)); }

  std::string PageCaption(const forms::PageDesign& page) const {
    return StripAmpersands(Say("Pages", page.caption));
  }

  bool OnLast(std::string_view group) const {
    return static_cast<std::size_t>(values_.Index(group)) + 1 == Control(group).items.size();
  }
  int Index(std::string_view group) const { return values_.Index(group); }
  int Count(std::string_view field) const { return values_.Int(field); }
  double Value(std::string_view field) const { return values_.Float(field); }
  bool Checked(std::string_view box) const { return values_.Bool(box); }
  char Separator() const { return separator_; }

private:
  const forms::TValueSnapshot& values_;
  char separator_;
  bool russian_;
};

void SpaceRhombicName(std::string& s, const NameParts& n) {
  s += ": " + n.P("SRAPhiEdit") + "; ";
  s += n.OnLast("SRALengthGroup") ? n.P("SRALengthEdit") : n.I("SRALengthGroup");
  if (n.OnLast("SRABetaGroup")) {
    s += "; " + n.P("SRABetaEdit");
  }
  if (n.Count("SRACountEdit") > 1) {
    s += "; " + n.P("SRACountEdit") + "; ";
    s += n.OnLast("SRADistanceGroup") ? n.P("SRADistanceEdit")
                                      : n.Tag("SRADistanceEdit") + "=" + n.I("SRADistanceGroup");
  }
  if (n.Checked("SRAUsePowerLineBox")) {
    s += "; " + n.Tag("SRAUsePowerLineBox");
  }
  if (n.Checked("SRAModifiedBox")) {
    s += "; " + n.Tag("SRAModifiedBox");
  }
}

void RhombicName(std::string& s, const NameParts& n) {
  const int modification = n.Index("RModifiedGroup");
  if (modification != 0) {
    s = n.I("RModifiedGroup");
  }
  s += ": " + n.P("RPhiEdit") + "; ";
  s += n.OnLast("RLengthGroup") ? n.P("RLengthEdit") : n.I("RLengthGroup");
  if (modification == 1) {
    if (n.Checked("RInvertPowerBox")) {
      const auto colon = s.find(':');
      s.insert(colon == std::string::npos ? s.size() : colon, " " + n.Tag("RInvertPowerBox"));
    }
    s += "; " + n.Tag("RCascadeCountEdit") + "=" + std::to_string(n.Count("RCascadeCountEdit") + 1);
    s += "; " + n.P("RCascadeDistanceEdit");
  }
  if (modification == 2) {
    s += "; " + n.P("RRombDeltaEdit") + "; " + n.P("RHeightDeltaEdit");
  }
  if (n.Count("RCountEdit") > 1) {
    s += "; " + n.P("RCountEdit") + "; " + n.P("RDistanceEdit");
  }
  if (n.Checked("RAdditionBox")) {
    s += "; " + n.C("RAdditionBox") + " " + n.P("RHorOffsetEdit") + "; " + n.P("RVertOffsetEdit");
  }
}

void CGDName(std::string& s, const NameParts& n) {
  s += ": " + n.I("CGDTypeGroup");
  // The whole dipole under the arm's tag.
  s += "; " + n.Tag("CGDLengthEdit") + "=" + FormatGeneral(2 * n.Value("CGDLengthEdit"), n.Separator()) +
       n.Unit("CGDLengthEdit");
  if (n.Count("CGDDipoleCountEdit") > 1) {
    s += "; " + n.P("CGDDipoleCountEdit") + "; " + n.P("CGDDipoleDistanceEdit");
  }
  if (n.Count("CGDStageCountEdit") > 1) {
    s += "; " + n.P("CGDStageCountEdit") + "; " + n.P("CGDStageDistanceEdit");
  }
  const int screen = n.Index("CGDScreenGroup");
  if (screen != 0) {
    s += "; " + n.I("CGDScreenGroup") + " " + n.Tag("CGDScreenGroup");
  }
  if (screen == 1) {
    s += "; " + n.P("CGDScreenStepEdit") + "; " + n.P("CGDScreenOutEdit");
  } else if (screen == 3) {
    s += "; " + n.P("CGDScreenPhaseEdit");
  }
  if (screen != 0) {
    s += "; " + n.P("CGDScreenDistanceEdit");
  }
}

void LinearLatticeName(std::string& s, const NameParts& n) {
  if (n.Checked("LLFoldedDipoleBox")) {
    s += " (" + n.Tag("LLFoldedDipoleBox") + ")";
  }
  s += ": " + n.I("LLTypeGroup") + "; " + n.P("LLLengthEdit");
  if (n.Count("LLCountEdit") > 1) {
    s += "; " + n.P("LLCountEdit");
    const int dipoles = n.Index("LLDipoleGroup");
    if (dipoles == 0) {
      s += "; " + n.P("LLDirectorLengthEdit") + "; " + n.P("LLFirstDistanceEdit") + "; " +
           n.P("LLDirectorDistanceEdit");
    } else if (dipoles == 1) {
      s += "; " + n.P("LLDistanceEdit") + "; " + n.P("LLPhaseEdit");
    }
  }
  if (n.Checked("LLScreenBox")) {
    s += "; " + n.C("LLScreenBox") + " " + n.P("LLScreenDistanceEdit") + "; " + n.P("LLScreenLengthEdit");
    if (n.Count("LLScreenCountEdit") > 1) {
      s += "; " + n.P("LLScreenCountEdit") + "; " + n.P("LLScreenSizeEdit");
    }
  }
}

void EllipticName(std::string& s, const NameParts& n) {
  s += ": " + n.P("ECurrencyEdit") + "; " + n.P("EPhiEdit") + "; " + n.P("ELengthEdit");
}

void RhombOnScreenName(std::string& s, const NameParts& n) {
  const int type = n.Index("ROSTypeGroup");
  if (type == 0 || type == 1) {
    s += ": " + n.I("ROSTypeGroup") + "; ";
  } else {
    s = n.I("ROSTypeGroup") + ": ";
  }
  s += n.P("ROSPhiEdit") + "; " + n.P("ROSDeltaEdit");
  if (n.OnLast("ROSLengthGroup")) {
    s += "; " + n.P("ROSLengthEdit");
  }
  if (type == 3) {
    s += "; " + n.P("ROSScreenShiftEdit");
  } else if (n.OnLast("ROSHeightGroup")) {
    s += "; " + n.P("ROSHeightEdit");
  }
  s += "; " + n.P("ROSScreenStepEdit") + "; " + n.P("ROSScreenOutEdit");
}

void ZigzagName(std::string& s, const NameParts& n) {
  s += ": " + n.P("ZZWindCountEdit") + "; " + n.P("ZZLengthEdit") + "; " + n.P("ZZPhiEdit") + "; " +
       n.P("ZZLineWidthEdit");
  if (n.Value("ZZOffsetEdit") > 0) {
    s += "; " + n.P("ZZOffsetEdit");
  }
  if (n.Checked("ZZOpenEndedBox")) {
    s += "; " + n.C("ZZOpenEndedBox");
  }
  if (n.Checked("ZZExtendedBox")) {
    s += "; " + n.C("ZZExtendedBox");
  }
  const int array = n.Index("ZZArrayGroup");
  const int stages = n.Count("ZZStageCountEdit");
  const int elements = n.Count("ZZElementCountEdit");
  if (array == 0 && (stages > 1 || elements > 1)) {
    s += "; " + n.I("ZZArrayGroup") + " ";
    if (elements > 1) {
      s += n.P("ZZElementCountEdit") + "; " + n.P("ZZElementDistanceEdit");
    }
    if (stages > 1) {
      if (s.back() != ' ') {
        s += "; ";
      }
      s += n.P("ZZStageCountEdit") + "; " + n.P("ZZStageDistanceEdit");
    }
  }
  if (array == 1 && n.Count("ZZCountEdit") > 1) {
    s += "; " + n.I("ZZArrayGroup") + " " + n.P("ZZCountEdit") + "; " + n.P("ZZDistanceEdit");
    if (n.Checked("ZZUsePowerLineBox")) {
      s += "; " + n.Tag("ZZUsePowerLineBox");
    }
  }
  if (n.Checked("ZZScreenBox")) {
    s += "; " + n.C("ZZScreenBox") + " " + n.P("ZZScreenDistanceEdit") + "; " + n.P("ZZScreenStepEdit") +
         "; " + n.P("ZZScreenOutEdit");
  }
}

void HelixName(std::string& s, const NameParts& n) {
  s += ": " + n.P("HXCurrencyEdit") + "; " + n.P("HXRadiusEdit");
  if (n.Checked("HXVaryRadiusBox")) {
    s += "; " + n.P("HXEndRadiusEdit");
  }
  s += "; " + n.P("HXStepEdit");
  if (n.Checked("HXVaryStepBox")) {
    s += "; " + n.P("HXEndStepEdit");
  }
  s += "; " + n.P("HXLengthEdit") + "; " + n.P("HXCountEdit") + "; " + n.P("HXScreenStepEdit") + "; " +
       n.P("HXScreenOutEdit") + "; " + n.P("HXScreenDistanceEdit");
  const int array = n.Index("HXArrayGroup");
  if (array == 1 || array == 2) {
    s += "; " + n.I("HXArrayGroup");
  }
  if (array == 1) {
    s += " " + n.P("HXTDistanceEdit");
  } else if (array == 2) {
    s += " " + n.P("HXSDistanceEdit") + "; " + n.P("HXSCountEdit");
  }
}

void TWAName(std::string& s, const NameParts& n) {
  s += ": ";
  const int cascades = n.Count("TWACascadeCountEdit");
  const int parallel = n.Count("TWAParallelCountEdit");
  const int load = n.Index("TWALoadGroup");
  if (cascades > 1) {
    s += std::to_string(cascades);
  }
  // The letters of the antenna's type: the coupling load (resistance, capacitance, inductance), then
  // the vertical placement.
  static constexpr std::string_view kLoadLetters[] = {ZT_NOOP("ModelName", "БС"), ZT_NOOP("ModelName", "БЕ"),
                                                      ZT_NOOP("ModelName", "БИ")};
  static constexpr std::string_view kLoadFields[] = {"TWAMatchingResistanceEdit", "TWAMatchingCapacityEdit",
                                                     "TWAMatchingInductanceEdit"};
  if (load >= 0 && load < 3) {
    s += n.Say("ModelName", kLoadLetters[load]);
  }
  if (n.Index("TWATypeGroup") == 1) {
    s += n.Say("ModelName", ZT_NOOP("ModelName", "ВН"));
  }
  if (parallel > 1) {
    s += std::to_string(parallel);
  }
  s += " " + n.P("TWACountEdit") + "; " + n.P("TWALengthEdit") + "; ";
  if (load >= 0 && load < 3) {
    s += n.P(kLoadFields[load]);
  }
  s += "; " + n.P("TWADistanceEdit");
  if (cascades > 1) {
    s += "; " + n.P("TWACascadeDistanceEdit") + "; " + n.P("TWACascadePhaseEdit");
  }
  if (parallel > 1) {
    s += "; " + n.P("TWAParallelDistanceEdit");
  }
}

using NameProc = void (*)(std::string&, const NameParts&);
struct PageName {
  std::string_view page;
  NameProc proc;
};
constexpr PageName kPageNames[] = {
    {"SpaceRhombic", &SpaceRhombicName},
    {"Rhombic", &RhombicName},
    {"CGD", &CGDName},
    {"LinearLattice", &LinearLatticeName},
    {"Elliptic", &EllipticName},
    {"RhombOnScreen", &RhombOnScreenName},
    {"Zigzag", &ZigzagName},
    {"Helix", &HelixName},
    {"TWA", &TWAName},
};

} // namespace

std::optional<std::string> ComposeModelName(std::string_view page, const forms::TValueSnapshot& values,
                                            char decimalSeparator) {
  const forms::PageDesign* design = forms::FindPage(page);
  if (design == nullptr) {
    return std::nullopt;
  }
  for (const PageName& entry : kPageNames) {
    if (entry.page == page) {
      NameParts parts(values, decimalSeparator);
      std::string name = parts.PageCaption(*design);
      entry.proc(name, parts);
      return name;
    }
  }
  return std::nullopt;
}

} // namespace zentrel::app
