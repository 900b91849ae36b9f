#include "engine/io/Json.h"

#include <charconv>

namespace glimmora::json_detail {

double FloatToJsonNumber(float value) {
  char text[32];
  const auto written = std::to_chars(text, text + sizeof text, value);
  double shortest = 0;
  std::from_chars(text, written.ptr, shortest);
  // Reading the float back goes through a double; keep the short form only if that lands on
  // the same float. For two floats (±7.038531e-26) it does not.
  return static_cast<float>(shortest) == value ? shortest : static_cast<double>(value);
}

std::optional<Json> Parse(std::string_view text, std::string& error) {
  // The parser reports where the text went wrong only through its exceptions (a syntax error,
  // or a number too large for a double); they stop here.
  try {
    return Json::parse(text.begin(), text.end());
  } catch (const Json::exception& e) {
    const std::string_view what = e.what();
    const std::size_t idTail = what.find("] ");  // drop the "[json.exception.parse_error.101] " tag
    error = idTail == std::string_view::npos ? std::string(what) : std::string(what.substr(idTail + 2));
    return std::nullopt;
  }
}

namespace {
std::string Where(const std::string& path) { return path.empty() ? std::string() : "field " + path + ": "; }
}  // namespace

std::string TypeError(const std::string& path, std::string_view expected, const Json& found) {
  return Where(path) + "expected " + std::string(expected) + ", found " + found.type_name();
}

std::string RangeError(const std::string& path, const Json& found) {
  return Where(path) + "number " + found.dump() + " is out of range";
}

std::string Dump(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace glimmora::json_detail
