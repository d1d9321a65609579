// Doubles written as JSON text, digit for digit as nlohmann's dump() writes
// them, in about half its time: the streaming mode writes some ninety
// numbers a member.
#pragma once

namespace cli {

// The longest text WriteDouble writes ("-2.2250738585072014e-308").
inline constexpr int kDoubleTextMax = 24;
// The room it needs: it moves its digits in fixed blocks.
inline constexpr int kDoubleTextRoom = 64;

// Writes finite `value` at `first` (room for kDoubleTextRoom characters) as
// dump() does and returns the end: the same Grisu2 digits (not always the
// shortest that read back), fixed notation from 1e-4 up to below 1e15 with
// ".0" after a whole number, else d.ddde+XX; "-0.0" for minus zero.
char* WriteDouble(char* first, double value);

}  // namespace cli
