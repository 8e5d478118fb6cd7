#include "calculator/CalcMath.h"

#include <cmath>
#include <limits>

namespace zentrel::calculator {

bool IsWholeInt32(long double v) {
  return v >= -2147483648.0L && v <= 2147483647.0L && v == std::floor(v);
}

long double IntPower(long double base, std::int64_t exponent) {
  std::uint64_t n =
      exponent < 0 ? 0 - static_cast<std::uint64_t>(exponent) : static_cast<std::uint64_t>(exponent);
  long double result = 1.0L;
  long double square = base;
  while (n != 0) {
    if ((n & 1U) != 0) {
      result *= square;
    }
    n >>= 1U;
    // Squaring past the last bit could overflow although the result fits.
    if (n != 0) {
      square *= square;
    }
  }
  return exponent < 0 ? 1.0L / result : result;
}

long double Power(long double base, long double exponent) {
  if (IsWholeInt32(exponent)) {
    return IntPower(base, static_cast<std::int64_t>(exponent));
  }
  if (base == 0.0L) {
    return 0.0L;
  }
  return std::exp2(exponent * std::log2(base));
}

long double ScaleByPowerOfTen(long double v, int exponent) {
  const long double factor = IntPower(10.0L, exponent);
  if (std::isfinite(factor) && std::fabs(factor) >= std::numeric_limits<long double>::min()) {
    return v * factor;
  }
  // 10^exponent alone leaves the range (a small mantissa with a large exponent): scale in halves.
  const int half = exponent / 2;
  return v * IntPower(10.0L, half) * IntPower(10.0L, exponent - half);
}

int DecimalExponent(long double x) {
  if (x == 0.0L || !std::isfinite(x)) {
    return 0;
  }
  long double a = std::fabs(x);
  int count = 0;
  if (a > 1.0L) {
    while (a >= 10.0L) {
      a *= 0.1L;
      ++count;
    }
  } else {
    while (a < 1.0L) {
      a *= 10.0L;
      --count;
    }
  }
  return count;
}

long double RoundToDecimals(long double x, int decimals) {
  const double narrow = static_cast<double>(x);
  const long double step = IntPower(10.0L, -decimals);
  // nearbyint rounds ties to even in the default rounding mode.
  const long double units = std::nearbyint(static_cast<long double>(narrow) / step);
  return static_cast<double>(units * step);
}

long double Factorial(long double v) {
  if (IsWholeInt32(v)) {
    long double product = 1.0L;
    for (long double m = v; m > 1.0L; m -= 1.0L) {
      product *= m;
      if (std::isinf(product)) {
        break; // the rest of the product cannot bring it back
      }
    }
    return product;
  }
  // v^v * sqrt(2 pi v) * e^(1/(12v) - v - 1/(360v^3)), with v^v taken in two halves so that a result
  // inside the range is not lost to an overflow of v^v alone.
  const long double half = Power(v, v / 2.0L);
  const long double tail = std::exp(1.0L / (12.0L * v) - v - 1.0L / (360.0L * v * v * v));
  const long double result = half * tail * half * std::sqrt(6.283185307179586L * v);
  return std::isnan(result) ? std::numeric_limits<long double>::infinity() : result;
}

} // namespace zentrel::calculator
