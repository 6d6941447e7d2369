#pragma once
// Parsing and printing of numbers and booleans that ignore the C locale: a
// decimal point is always '.', and printing a float gives the shortest text that
// reads back to the same value.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// The whole text must be the number: no surrounding spaces, no trailing junk.
// A leading '+' is allowed. Integers out of range give nullopt.
std::optional<int> parseInt(std::string_view text);
std::optional<std::int64_t> parseInt64(std::string_view text);
// Decimal or exponent form ("1.5", "-2e-3", ".5"), also "inf" and "nan".
// A value out of the type's range gives nullopt.
std::optional<float> parseFloat(std::string_view text);
std::optional<double> parseDouble(std::string_view text);
// "true"/"false", "yes"/"no", "on"/"off", "1"/"0", any ASCII case.
std::optional<bool> parseBool(std::string_view text);

std::string formatInt(int value);
std::string formatInt64(std::int64_t value);
// Shortest round-trip form: 0.1f prints "0.1", 1e20f prints "1e+20".
std::string formatFloat(float value);
std::string formatDouble(double value);
// Fixed notation with exactly `decimals` digits after the point (0..17).
std::string formatFixed(double value, int decimals);
std::string formatBool(bool value);  // "true" or "false"

}  // namespace qv
