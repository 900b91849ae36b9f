#include "engine/io/Json.h"

namespace glimmora::json_detail {

namespace {

// The length of the well-formed UTF-8 sequence starting at `at`, or 0 when the byte there
// starts none (a stray continuation byte, an overlong form, a surrogate, past U+10FFFF, cut off).
std::size_t Utf8SequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the range of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (at + length > text.size()) return 0;
  if (byte(at + 1) < low || byte(at + 1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
  }
  return length;
}

// `text` with every byte that starts no well-formed sequence replaced by U+FFFD; none when the
// text is already well-formed UTF-8.
std::optional<std::string> RepairUtf8(std::string_view text) {
  std::optional<std::string> repaired;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = Utf8SequenceLength(text, at);
    if (length == 0 && !repaired) repaired.emplace(text.substr(0, at));
    if (repaired) repaired->append(length == 0 ? std::string_view("\xEF\xBF\xBD") : text.substr(at, length));
    at += length == 0 ? 1 : length;
  }
  return repaired;
}

}  // namespace

std::optional<Json> Parse(std::string_view text, std::string& error) {
  // A stored name with one bad byte (a cut-off write, another program) keeps the rest of its
  // record: the bad bytes read as U+FFFD.
  const std::optional<std::string> repaired = RepairUtf8(text);
  if (repaired) text = *repaired;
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
