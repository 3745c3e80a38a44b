#pragma once

#include <string>

#include "text/power_of_ten.hpp"

// Numbers in fixed-width fields after the Fortran edit descriptors Iw, Fw.d,
// Ew.d and Gw.d. Every function returns exactly `width` bytes, the number
// right-aligned; a value that does not fit, NaN and the infinities give
// `width` asterisks; a bad width or decimals throw std::invalid_argument.
// Digits are rounded from the value's exact binary value, an exact tie to
// the even digit, as printf does; the output never depends on the locale.
//
// Fortran's optional zero before the point ("0.50") is written when it fits
// and left out when the field is exactly one column short (".50", "-.50").
namespace ondrava::text {

inline constexpr int kMaxFieldWidth = 255;
inline constexpr int kMaxScaleFactor = kMaxExactPowerOfTen;

// Why a field of this shape cannot be formatted, or nullptr when it can:
// it needs 1 <= width <= kMaxFieldWidth and decimals >= minDecimals. The
// field functions throw std::invalid_argument with this reason and the
// format list parser refuses the list with it, so a bad descriptor is
// refused in the same way everywhere.
constexpr const char* fieldShapeProblem(int width, int decimals, int minDecimals) {
  if (width < 1 || width > kMaxFieldWidth) return "field width out of range";
  if (decimals < minDecimals) return "too few decimals for the field";
  return nullptr;
}

// Why a scale factor kP cannot be used, or nullptr when it can.
constexpr const char* scaleFactorProblem(int scale) {
  if (scale < -kMaxScaleFactor || scale > kMaxScaleFactor) return "scale factor out of range";
  return nullptr;
}

// What Fw.d writes for a negative value that rounds to zero: its minus
// sign ("-0.00"), which tells the reader it was below zero, or none, for
// tables that other programs read, to which "-0.00" and "0.00" would be
// two different values.
enum class ZeroSign { kept, dropped };

// Iw: the value truncated toward zero (1500.7 gives 1500, -0.9 gives 0).
// Iw.m with minDigits: at least that many digits, zeros in front ("07").
std::string formatI(double value, int width, int minDigits = 1);

// Fw.d of value * 10^scale (the kP scale factor). A negative value that
// rounds to zero keeps its minus sign ("-0.00") unless zeroSign drops it;
// an exact negative zero carries no such information and is written
// without a sign.
std::string formatF(double value, int width, int decimals, int scale = 0, ZeroSign zeroSign = ZeroSign::kept);

// Ew.d: "0.", `decimals` significant digits and the exponent, "E+05" up to
// two exponent digits and "+100" (no letter) with three. Zero is
// "0.0000E+00" (for d = 4), without a sign. Needs decimals >= 1.
std::string formatE(double value, int width, int decimals);

// Gw.d: when 0.1 <= |value| < 10^d after rounding to d significant digits,
// F(w-4).(d-e) followed by four blanks, where e is the number of digits
// before the point; otherwise Ew.d. So 9999.6 in G10.4 rounds to 10^4 and
// is written as 0.1000E+05, and 0.099996 rounds to 0.1000 in the fixed
// form. Zero has no magnitude of at least 0.1 and takes the E form, as in
// FORTRAN 77 (Fortran 90 later gave zero the fixed form). Needs decimals >= 1.
std::string formatG(double value, int width, int decimals);

// The shortest text that reads back as this single-precision value
// ("25.698", "4.5724e-06"), for files read by other programs; NaN and the
// infinities as "nan", "inf" and "-inf". A negative zero is "-0" unless
// zeroSign drops its sign.
void appendShortest(std::string& text, float value, ZeroSign zeroSign = ZeroSign::kept);
// The same for a double-precision value ("28.9841042", "8759.5").
void appendShortest(std::string& text, double value);

}  // namespace ondrava::text
