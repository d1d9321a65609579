// Reading and writing numbers as the program's text boxes, labels and reports show them.
// Plain C++ without Qt: the sizing, the project files and the batch programs read and write
// numbers as the boxes do.  The QString flavours live in forms/numbers.h.
//
// All functions are independent of the C and Qt locale.  Numbers are read with "." or ","
// as the decimal point, as a user types them; they are always written with ".".
// Non-finite values (NaN, infinity) are never written: every format function returns an
// empty text for them.
#pragma once

#include <string>
#include <string_view>

namespace calc {

// The leading-number rule: leading blanks (space, tab, CR, LF) are skipped, then the
// longest leading part that forms a number is read: an optional sign, digits with an
// optional decimal point, "." or ",", and further digits (at least one digit in all, ".5"
// reads 0.5, "5." reads 5), and an exponent "e"/"E" with optional sign and digits, taken
// only when complete.  The first decimal point counts: "1,5.3" reads 1.5.
// Everything after that part is ignored; a text that does not start with a number reads 0.
// A number beyond the range of double (e.g. "1e400") also reads 0, as does an underflow.
//   "2.5m" -> 2.5, "4,5" -> 4.5, "1e3" -> 1000, "2e" -> 2, "abc" -> 0, "" -> 0, "-" -> 0
double leadingNumber(std::string_view text);

// Writes value with one of the program's format patterns:
//   "#0", "#0.0", "#0.00", "#0.000", "0.00", "###0.00"  fixed decimals, at least one integer digit
//   "####"     whole number, 0 gives an empty text
//   "#0.##"    up to two decimals, no trailing zeros and no trailing "."
//   "##'###"   whole number with thousands grouped by "'" ("12'345"), 0 gives an empty text
// The general rule behind them: "0" is a required digit, "#" an optional one, "'" in the
// integer part groups thousands. Rounding is half away from zero on the decimal value
// (2.345 -> "2.35" although its binary value lies a hair below): the value is first written
// with 15 significant digits, correctly rounded, and that decimal text is rounded.
// A negative value gets a leading "-", unless it rounds to zero ("-0.00" never appears).
// A pattern outside this grammar writes the value in the general format.
std::string formatNumber(double value, std::string_view pattern);

// The plain number-to-text conversion: "." as decimal point, at most 15 significant digits,
// no trailing zeros, no exponent for 1e-6 <= |x| < 1e15; outside that range an exponent
// such as "1E-07" or "1.5E+20". 0.1 + 0.2 -> "0.3", 2.5 -> "2.5", 3 -> "3", -0.0 -> "0".
std::string generalFormat(double value);

}  // namespace calc
