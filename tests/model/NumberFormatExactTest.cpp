// FormatFixed checked against a slow reference that expands every double exactly in decimal with
// big-integer arithmetic and applies the rounding rules to the digit string.

#include "model/NumberFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace zentrel {
namespace {

// ---------------------------------------------------------------------------------------------
// The reference.

// A non-negative value digits × 10^exponent; digits has no leading zeros and is empty for zero.
struct ExactDecimal {
  std::string digits;
  int exponent = 0;
};

constexpr std::uint64_t kLimbBase = 1'000'000'000;

// Multiplies a little-endian base-10^9 number by a factor small enough that limb × factor + carry
// fits in 64 bits.
void MultiplyLimbs(std::vector<std::uint64_t>& limbs, std::uint64_t factor) {
  std::uint64_t carry = 0;
  for (std::uint64_t& limb : limbs) {
    const std::uint64_t t = limb * factor + carry;
    limb = t % kLimbBase;
    carry = t / kLimbBase;
  }
  while (carry != 0) {
    limbs.push_back(carry % kLimbBase);
    carry /= kLimbBase;
  }
}

void MultiplyByPower(std::vector<std::uint64_t>& limbs, std::uint64_t base, int power) {
  // base^chunk stays below 2^31, so limb × factor + carry stays far below 2^64.
  const int chunk = base == 2 ? 30 : 13;
  std::uint64_t chunkFactor = 1;
  for (int i = 0; i < chunk; ++i) {
    chunkFactor *= base;
  }
  for (; power >= chunk; power -= chunk) {
    MultiplyLimbs(limbs, chunkFactor);
  }
  std::uint64_t rest = 1;
  for (int i = 0; i < power; ++i) {
    rest *= base;
  }
  MultiplyLimbs(limbs, rest);
}

// The exact decimal value of |v| for a finite v: mantissa × 2^e, and for e < 0 that is
// mantissa × 5^-e × 10^e.
ExactDecimal Expand(double v) {
  const auto bits = std::bit_cast<std::uint64_t>(v);
  const int biased = static_cast<int>((bits >> 52) & 0x7FF);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  int exponent = -1074;
  if (biased != 0) {
    mantissa |= std::uint64_t{1} << 52;
    exponent = biased - 1075;
  }
  ExactDecimal out;
  if (mantissa == 0) {
    return out;
  }
  std::vector<std::uint64_t> limbs{mantissa % kLimbBase, mantissa / kLimbBase};
  if (exponent >= 0) {
    MultiplyByPower(limbs, 2, exponent);
  } else {
    MultiplyByPower(limbs, 5, -exponent);
    out.exponent = exponent;
  }
  while (!limbs.empty() && limbs.back() == 0) {
    limbs.pop_back();
  }
  out.digits = std::to_string(limbs.back());
  for (std::size_t i = limbs.size() - 1; i-- > 0;) {
    const std::string part = std::to_string(limbs[i]);
    out.digits.append(9 - part.size(), '0');
    out.digits += part;
  }
  return out;
}

// Adds one to a decimal digit string ("" counts as zero).
void Increment(std::string& digits) {
  std::size_t i = digits.size();
  while (i > 0 && digits[i - 1] == '9') {
    digits[--i] = '0';
  }
  if (i == 0) {
    digits.insert(digits.begin(), '1');
  } else {
    ++digits[i - 1];
  }
}

// The value rounded to 18 significant digits, ties to even.
ExactDecimal RoundTo18(ExactDecimal value) {
  std::string& digits = value.digits;
  int& exponent = value.exponent;
  if (digits.size() > 18) {
    const char first = digits[18];
    const bool rest = digits.find_first_not_of('0', 19) != std::string::npos;
    const bool odd = (digits[17] - '0') % 2 == 1;
    exponent += static_cast<int>(digits.size() - 18);
    digits.resize(18);
    if (first > '5' || (first == '5' && (rest || odd))) {
      Increment(digits);
    }
  }
  return value;
}

// The text of v given its 18-digit rounding.
std::string ReferenceText(double v, const ExactDecimal& rounded, const FixedPattern& pattern,
                          char separator) {
  if (std::isnan(v)) {
    return "NAN";
  }
  if (std::isinf(v)) {
    return v < 0 ? "-INF" : "INF";
  }
  const std::string& digits = rounded.digits;
  const int exponent = rounded.exponent;

  // Half away from zero at the last decimal: units = digits × 10^(exponent + decimals), rounded.
  const int decimals = pattern.maxDecimals;
  const int shift = exponent + decimals;
  std::string units;
  if (!digits.empty()) {
    if (shift >= 0) {
      units = digits + std::string(static_cast<std::size_t>(shift), '0');
    } else if (static_cast<std::size_t>(-shift) <= digits.size()) {
      const std::size_t kept = digits.size() - static_cast<std::size_t>(-shift);
      units = digits.substr(0, kept);
      if (digits[kept] >= '5') {
        Increment(units);
      }
    }
  }
  const bool zero = units.find_first_not_of('0') == std::string::npos;

  if (units.size() < static_cast<std::size_t>(decimals)) {
    units.insert(0, static_cast<std::size_t>(decimals) - units.size(), '0');
  }
  std::string integer = units.substr(0, units.size() - static_cast<std::size_t>(decimals));
  std::string fraction = units.substr(integer.size());
  if (integer.size() < static_cast<std::size_t>(pattern.minIntDigits)) {
    integer.insert(0, static_cast<std::size_t>(pattern.minIntDigits) - integer.size(), '0');
  }
  while (fraction.size() > static_cast<std::size_t>(pattern.minDecimals) && fraction.back() == '0') {
    fraction.pop_back();
  }
  std::string text = std::signbit(v) && !zero ? "-" : "";
  text += integer;
  if (!fraction.empty()) {
    text += separator;
    text += fraction;
  }
  return text;
}

// ---------------------------------------------------------------------------------------------
// The comparison.

struct PatternCase {
  const char* pattern;
  char separator;
};

// The model file's pattern, the number fields' patterns, leading zeros, no integer zero, no
// decimals, 22 and 23 decimals (where an exact power of ten ends) and the most decimals allowed.
constexpr PatternCase kPatterns[] = {
    {"######0.0#####", '.'},
    {"#0.0##", '.'},
    {"####0.0####", ','},
    {"#######0.0##", '.'},
    {"###0.0####", ','},
    {"000.00", '.'},
    {"#.0##", '.'},
    {"0", '.'},
    {"#0.##", ','},
    {"0.0#####################", '.'},
    {"0.0######################", '.'},
    {"#0.0#############################", ','},
};

// The families below are sized for an optimised build (over two million values in all); a
// sanitizer build checks a quarter of them and an unoptimised build an eighth, to stay quick.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSanitizerDivisor = 4;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr int kSanitizerDivisor = 4;
#else
constexpr int kSanitizerDivisor = 1;
#endif
#else
constexpr int kSanitizerDivisor = 1;
#endif
#ifdef NDEBUG
constexpr int kBuildDivisor = 1;
#else
constexpr int kBuildDivisor = 8;
#endif

class ReferenceComparison {
public:
  ReferenceComparison() {
    for (const PatternCase& c : kPatterns) {
      patterns_.push_back(ParseFixedPattern(c.pattern));
    }
    EXPECT_EQ(patterns_.front(), kModelPattern);
  }

  // Compares v in every pattern; reports a mismatch with the value in hexadecimal so that it can
  // be reproduced. Returns false once enough mismatches have been reported.
  bool Check(double v) {
    const ExactDecimal rounded = std::isfinite(v) ? RoundTo18(Expand(v)) : ExactDecimal{};
    char buf[kFixedBufferSize];
    for (std::size_t k = 0; k < patterns_.size(); ++k) {
      const std::string_view actual(buf, FormatFixed(v, patterns_[k], kPatterns[k].separator, buf));
      const std::string expected = ReferenceText(v, rounded, patterns_[k], kPatterns[k].separator);
      // The model's own entry renders the first pattern.
      char modelBuf[kFixedBufferSize];
      const bool modelPattern = k == 0;
      if (modelPattern && std::string_view(modelBuf, FormatModelNumber(v, modelBuf)) != actual) {
        ADD_FAILURE() << "FormatModelNumber differs from FormatFixed for " << actual;
        ++mismatches_;
      }
      if (actual != expected) {
        char hex[40];
        std::snprintf(hex, sizeof hex, "%a", v);
        ADD_FAILURE() << "value " << hex << " pattern \"" << kPatterns[k].pattern << "\": expected "
                      << expected << ", got " << actual;
        ++mismatches_;
      }
    }
    return mismatches_ < 10;
  }

private:
  std::vector<FixedPattern> patterns_;
  int mismatches_ = 0;
};

double StepUlps(double v, int steps) {
  // Finite positive v; moving the bit pattern moves the value by whole ulps.
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(v) + static_cast<std::uint64_t>(steps));
}

// ---------------------------------------------------------------------------------------------
// Families of values.

double RandomSign(std::mt19937_64& rng, double v) {
  return (rng() & 1) != 0 ? -v : v;
}

double FiniteBits(std::mt19937_64& rng) {
  for (;;) {
    const double v = std::bit_cast<double>(rng());
    if (std::isfinite(v)) {
      return v;
    }
  }
}

// Coordinates, radii and loads: 1e-7 to 1e5, both signs.
double AntennaMagnitude(std::mt19937_64& rng) {
  std::uniform_real_distribution<double> exponent(-7.0, 5.0);
  return RandomSign(rng, std::pow(10.0, exponent(rng)));
}

// The decimal counts of the patterns above.
int PatternDecimals(std::mt19937_64& rng) {
  static const std::vector<int> decimals = [] {
    std::vector<int> out;
    for (const PatternCase& c : kPatterns) {
      out.push_back(ParseFixedPattern(c.pattern).maxDecimals);
    }
    return out;
  }();
  return decimals[rng() % decimals.size()];
}

// k × 10^-d + 5 × 10^-(d+1) read as the nearest double, then moved by up to two ulps either way.
// About one in two hundred lies so close to the tie that the 18-digit rounding lands on it.
double NearTie(std::mt19937_64& rng) {
  const int d = PatternDecimals(rng);
  std::uniform_real_distribution<double> magnitude(0.0, 17.0);
  const auto k = static_cast<std::uint64_t>(std::pow(10.0, magnitude(rng)));
  const std::string text = std::to_string(k) + "5e-" + std::to_string(d + 1);
  double v = 0;
  std::from_chars(text.data(), text.data() + text.size(), v);
  return RandomSign(rng, StepUlps(v, static_cast<int>(rng() % 5) - 2));
}

// Doubles j × 2^t (j odd) whose exact value has 19 or 20 significant digits, such as 1e11 + 2^-7,
// where the 18-digit rounding itself meets a tie or decides the digit that follows.
double EighteenDigitTie(std::mt19937_64& rng) {
  for (;;) {
    const int t = static_cast<int>(rng() % 40) - 28;
    // j × 2^t has about log10(j) + t × log10(2) digits before the last one of 5^-t.
    const double digitsOfScale = t >= 0 ? t * std::log10(2.0) : -t * std::log10(5.0);
    const double wanted = 18.0 + static_cast<double>(rng() % 2);
    std::uniform_real_distribution<double> spread(wanted, wanted + 1.0);
    const double logJ = spread(rng) - digitsOfScale;
    if (logJ < 0.0 || logJ > 15.9) {
      continue;
    }
    const auto j = static_cast<std::uint64_t>(std::pow(10.0, logJ)) | 1;
    const double v = std::ldexp(static_cast<double>(j), t);
    std::string digits = Expand(v).digits;
    digits.erase(digits.find_last_not_of('0') + 1);
    if (digits.size() == 19 || digits.size() == 20) {
      return RandomSign(rng, v);
    }
  }
}

// The largest and smallest magnitudes, subnormals included.
double HugeOrTiny(std::mt19937_64& rng) {
  const std::uint64_t exponent = (rng() & 1) != 0 ? rng() % 64 : 0x7FE - rng() % 64;
  const std::uint64_t mantissa = rng() & ((std::uint64_t{1} << 52) - 1);
  return RandomSign(rng, std::bit_cast<double>(exponent << 52 | mantissa));
}

// Around 2^52 units and around a quarter and a half unit of every pattern, where the quick path
// of the rendering starts and stops.
double NearScaleLimits(std::mt19937_64& rng) {
  static constexpr double kUnitsPoints[] = {0x1p52, 0x1p53, 0.25, 0.5, 1.0, 0.75};
  const double units = kUnitsPoints[rng() % std::size(kUnitsPoints)];
  const double v = units / std::pow(10.0, PatternDecimals(rng));
  return RandomSign(rng, StepUlps(v, static_cast<int>(rng() % 2001) - 1000));
}

struct FamilyRow {
  const char* name;
  double (*next)(std::mt19937_64&);
  int count;
};

void PrintTo(const FamilyRow& row, std::ostream* os) {
  *os << row.name;
}

class FormatFixedExact : public ::testing::TestWithParam<FamilyRow> {};

TEST_P(FormatFixedExact, MatchesExactDecimalReference) {
  const FamilyRow& row = GetParam();
  // A fixed seed per family, so that a failure repeats.
  std::uint64_t seed = 14695981039346656037ULL;
  for (const char* p = row.name; *p != '\0'; ++p) {
    seed = (seed ^ static_cast<unsigned char>(*p)) * 1099511628211ULL;
  }
  std::mt19937_64 rng(seed);
  ReferenceComparison comparison;
  const int count = row.count / (kSanitizerDivisor * kBuildDivisor);
  for (int i = 0; i < count && comparison.Check(row.next(rng)); ++i) {
  }
}

INSTANTIATE_TEST_SUITE_P(Families, FormatFixedExact,
                         ::testing::Values(FamilyRow{"FiniteBits", FiniteBits, 200'000},
                                           FamilyRow{"AntennaMagnitude", AntennaMagnitude, 800'000},
                                           FamilyRow{"NearTie", NearTie, 800'000},
                                           FamilyRow{"EighteenDigitTie", EighteenDigitTie, 300'000},
                                           FamilyRow{"HugeOrTiny", HugeOrTiny, 60'000},
                                           FamilyRow{"NearScaleLimits", NearScaleLimits, 100'000}),
                         [](const ::testing::TestParamInfo<FamilyRow>& info) {
                           return std::string(info.param.name);
                         });

// Named hard cases: zeros, extremes, non-finite values, exact ties, the examples' neighbours.
TEST(FormatFixedHardCases, MatchReference) {
  static const double kValues[] = {0.0,
                                   -0.0,
                                   DBL_MAX,
                                   -DBL_MAX,
                                   DBL_MIN,
                                   -DBL_MIN,
                                   DBL_TRUE_MIN,
                                   -DBL_TRUE_MIN,
                                   1e11 + 0x1p-7,
                                   -(1e11 + 0x1p-7),
                                   1e11 + 3 * 0x1p-7,
                                   0.5,
                                   1.5,
                                   2.5,
                                   -2.5,
                                   0.0005,
                                   0.0000005,
                                   -0.0000005,
                                   0.0000015,
                                   0.1234565,
                                   0.12345651,
                                   258.6874668699982,
                                   999999.9999995,
                                   -999999.9999996,
                                   0.9999995,
                                   4503599627370495.5,
                                   0x1p52,
                                   0x1p53,
                                   1e22,
                                   1e23,
                                   9007199254740993.0,
                                   123456789012345678.0,
                                   0.30000000000000004,
                                   1.0 / 3.0,
                                   2.0 / 3.0,
                                   -1e-17,
                                   HUGE_VAL,
                                   -HUGE_VAL,
                                   std::nan("")};
  ReferenceComparison comparison;
  for (double v : kValues) {
    comparison.Check(v);
  }
}

// The reference itself, on values whose digits are known without it.
TEST(ExactDecimalReference, ExpandsKnownValues) {
  struct Row {
    double value;
    const char* leading; // the first significant digits
    std::size_t length;  // the count of significant digits
    int exponent;        // of the last significant digit
  };
  const Row rows[] = {
      {1.0, "1", 1, 0},
      {0.5, "5", 1, -1},
      {0.1, "1000000000000000055511151231257827021181583404541015625", 55, -55},
      {1e11 + 0x1p-7, "1000000000000078125", 19, -7},
      {0x1p60, "1152921504606846976", 19, 0},
      {1e23, "99999999999999991611392", 23, 0},
      {DBL_MAX, "1797693134862315708145274237317043567980", 309, 0},
      {DBL_TRUE_MIN, "4940656458412465441765687928682213723650", 751, -1074},
  };
  for (const Row& row : rows) {
    ExactDecimal e = Expand(row.value);
    while (!e.digits.empty() && e.digits.back() == '0') {
      e.digits.pop_back();
      ++e.exponent;
    }
    EXPECT_EQ(e.digits.substr(0, std::string_view(row.leading).size()), row.leading) << row.value;
    EXPECT_EQ(e.digits.size(), row.length) << row.value;
    EXPECT_EQ(e.exponent, row.exponent) << row.value;
  }
  EXPECT_EQ(Expand(0.0).digits, "");
}

// Patterns longer than the caps render as the capped pattern and stay within the buffer.
TEST(FormatFixedExactCaps, OverlongPatternsAreCapped) {
  const std::string longPattern = std::string(400, '0') + ".0" + std::string(40, '#');
  const FixedPattern parsed = ParseFixedPattern(longPattern);
  EXPECT_EQ(parsed, (FixedPattern{kMaxPatternIntDigits, 1, kMaxPatternDecimals}));
  const FixedPattern direct{1000, 50, 60};
  const FixedPattern capped{kMaxPatternIntDigits, kMaxPatternDecimals, kMaxPatternDecimals};
  for (double v : {-DBL_MAX, 1.0 / 3.0, -0.0, 1e-300}) {
    char buf[kFixedBufferSize];
    const std::string_view parsedText(buf, FormatFixed(v, parsed, '.', buf));
    EXPECT_EQ(parsedText, ReferenceText(v, RoundTo18(Expand(v)), parsed, '.'));
    const std::string_view directText(buf, FormatFixed(v, direct, '.', buf));
    EXPECT_EQ(directText, ReferenceText(v, RoundTo18(Expand(v)), capped, '.'));
  }
}

} // namespace
} // namespace zentrel
