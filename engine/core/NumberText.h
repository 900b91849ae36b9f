#pragma once
// Numbers to and from text the same way on every standard library: the browser build's lacks
// floating-point <charconv>, so floats go through the C library in the "C" notation.
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace glimmora {

// Reads a whole text as a float or double; false when empty, not a number, out of range or
// with anything left over.
bool ParseFloatText(std::string_view text, float& out);
bool ParseFloatText(std::string_view text, double& out);

// Reads a whole text as a number: integers in decimal, floats as ParseFloatText.
template <class T>
bool ParseNumber(std::string_view text, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    return ParseFloatText(text, out);
  } else {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return !text.empty() && ec == std::errc() && ptr == end;
  }
}

// The shortest decimal text that reads back as the same float ("0.1" for 0.1f).
std::string ShortestText(float value);
// The double whose shortest text is the float's own, so 0.1f is written as 0.1 rather than
// 0.10000000149011612; the float itself when that double would not read back as it.
double ShortestDouble(float value);

}  // namespace glimmora
