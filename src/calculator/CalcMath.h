#pragma once

#include <cfloat>
#include <cstdint>

namespace zentrel::calculator {

static_assert(LDBL_MANT_DIG == 64, "the calculator needs the 80-bit extended type as long double");

// Pi to extended precision and the angle factors of the degree mode.
inline constexpr long double kPi = 3.141592653589793238L;
inline constexpr long double kDegreesToRadians = 0.017453292519943295769L;
inline constexpr long double kRadiansToDegrees = 57.295779513082320877L;

// The largest magnitude of a decimal exponent a typed number may reach.
inline constexpr int kMaxDecimalExponent = 4929;

// True for a whole number from -2147483648 to 2147483647 (the 32-bit whole-number test of "x^y"
// and "n!").
bool IsWholeInt32(long double v);

// base raised to a whole exponent by repeated squaring (the reciprocal for a negative exponent),
// which keeps exact signs for negative bases.
long double IntPower(long double base, std::int64_t exponent);

// base raised to exponent: by squaring for a whole exponent in the 32-bit range, otherwise
// 2^(exponent * log2 base); a base of 0 gives 0 there. A negative base with a fractional exponent
// gives NaN; callers refuse it first.
long double Power(long double base, long double exponent);

// v multiplied by 10^exponent without an intermediate overflow or underflow of the power when the
// product itself is in range.
long double ScaleByPowerOfTen(long double v, int exponent);

// floor(log10 |x|) by repeated scaling; 0 for 0 and for values that are not finite.
int DecimalExponent(long double x);

// x converted to double, divided by 10^-decimals, rounded to the nearest integer (ties to even) and
// multiplied back: clears residues such as sin(pi) of about 1e-19.
long double RoundToDecimals(long double x, int decimals);

// The factorial of v >= 0: the product v*(v-1)*...*2 for a whole number, a Stirling-type
// approximation otherwise. Infinite when the result exceeds the extended range.
long double Factorial(long double v);

} // namespace zentrel::calculator
