#pragma once

#include <optional>
#include <string_view>

namespace ondrava::text {

// The number in a typed field or a free-form file value: an optional sign,
// digits with an optional decimal point, and an optional exponent of E or
// e with an optionally signed integer. Blanks anywhere are ignored. The
// whole field is converted, however long.
//
// Refused (no value): an empty or blank field, a field without a mantissa
// digit ("+", "-", ".", "e5"), an exponent without digits ("1e", "1e+"),
// anything else that is not in the syntax ("1.2.3", "--1", "1,5", "inf"),
// and a magnitude beyond the range of a double ("1e999"): a number a
// scientist did not mean to type is never turned into a quiet zero or an
// infinity. A magnitude below the smallest double gives zero of its sign
// ("1e-999" is 0).
std::optional<double> parseNumber(std::string_view field);

// A number a person typed (in a form, on the command line): as parseNumber,
// with a comma taken for the decimal point, as the numeric pad of a Russian
// keyboard gives one ("60,5" is 60.5).
std::optional<double> parseTypedNumber(std::string_view field);

// An Fw.d input field of a station file, Fortran's rules with blanks
// ignored: a field of blanks (or empty) is 0; a mantissa without a point
// takes its last d digits as decimals ("  1234" with d = 2 is 12.34, and
// so is "1234  "), a point overrides d ("12.3" is 12.3). An exponent may
// follow as E, e, D or d with an optionally signed integer, or as a signed
// integer alone ("1.5+2" is 150). Anything else is refused, as are the
// cases parseNumber refuses.
std::optional<double> readFixedField(std::string_view field, int decimals);

// A converted number as the single-precision real it is kept as; nothing
// when it rounds beyond the largest one ("1e39"), which would otherwise be
// kept as an infinity, when it is no number at all, or when there is none
// (a field the conversion refused). One below the smallest becomes zero of
// its sign, as in the conversion.
std::optional<float> singlePrecision(std::optional<double> value);

}  // namespace ondrava::text
