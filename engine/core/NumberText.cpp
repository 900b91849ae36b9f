#include "engine/core/NumberText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace glimmora {

namespace {

template <class T, class Parse>
bool ParseWhole(std::string_view text, T& out, Parse parse) {
  // As <charconv> reads them: no leading blank or plus sign.
  if (text.empty() || text.size() > 64 || std::isspace(static_cast<unsigned char>(text.front())) ||
      text.front() == '+') {
    return false;
  }
  const std::string copy(text);  // the C library needs the terminating zero
  char* end = nullptr;
  errno = 0;
  const T value = parse(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return false;
  // Out of range is past the largest value or below the smallest; a subnormal result is fine.
  if (errno == ERANGE && (std::isinf(value) || value == 0)) return false;
  out = value;
  return true;
}

}  // namespace

bool ParseFloatText(std::string_view text, float& out) {
  return ParseWhole(text, out, [](const char* c, char** end) { return std::strtof(c, end); });
}

bool ParseFloatText(std::string_view text, double& out) {
  return ParseWhole(text, out, [](const char* c, char** end) { return std::strtod(c, end); });
}

std::string ShortestText(float value) {
  if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
  // The fewest significant digits that read back as the same float (nine always do), then the
  // shorter of the plain and the exponent notation, the plain one on a tie.
  char scientific[32];
  int digits = 1;
  for (; digits < 9; ++digits) {
    std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
    if (std::strtof(scientific, nullptr) == value) break;
  }
  std::snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
  const int exponent = std::atoi(std::strchr(scientific, 'e') + 1);
  const int decimals = digits - 1 - exponent;
  char plain[64];
  std::snprintf(plain, sizeof plain, "%.*f", decimals > 0 ? decimals : 0, static_cast<double>(value));
  return std::strlen(plain) <= std::strlen(scientific) ? plain : scientific;
}

double ShortestDouble(float value) {
  if (!std::isfinite(value)) return value;
  const double shortest = std::strtod(ShortestText(value).c_str(), nullptr);
  // Reading the float back goes through a double; keep the short form only if that lands on
  // the same float. For two floats (±7.038531e-26) it does not.
  return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

}  // namespace glimmora
