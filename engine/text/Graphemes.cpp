/*
 * Text is cut by a forward scan that judges each code point against the one before it, plus a
 * running count of regional indicators. The byte-offset functions decode UTF-8, feed a fresh
 * scanner and step from one cluster end to the next. An offset passed in must therefore be a
 * cluster start, since a scan begun midway knows nothing of the text before it.
 */
#include "engine/text/Graphemes.h"

#include "engine/text/UnicodeProps.h"
#include "engine/text/Utf8.h"

namespace glimmora {
namespace {

constexpr char32_t kZeroWidthJoiner = 0x200D;

bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

// Code points that always belong to the cluster before them: marks, the joiner, variation
// selectors, emoji skin tones and the tag characters of subdivision flags.
bool Extends(char32_t c) {
  return IsMark(c) || c == kZeroWidthJoiner || In(c, 0xFE00, 0xFE0F) || In(c, 0xE0100, 0xE01EF) ||
         In(c, 0x1F3FB, 0x1F3FF) || In(c, 0xE0020, 0xE007F);
}

bool IsRegionalIndicator(char32_t c) { return In(c, 0x1F1E6, 0x1F1FF); }

// Pictographs a zero-width joiner ties into one emoji.
bool IsPictographic(char32_t c) {
  return In(c, 0x1F000, 0x1FAFF) || In(c, 0x2600, 0x27BF) || In(c, 0x2300, 0x23FF) || In(c, 0x2B00, 0x2BFF) ||
         In(c, 0x2190, 0x21FF) || c == 0x00A9 || c == 0x00AE || c == 0x203C || c == 0x2049 || c == 0x2122 ||
         c == 0x2139 || c == 0x3030 || c == 0x303D || c == 0x3297 || c == 0x3299;
}

}  // namespace

// The order of the tests matters: controls are handled before Extends, so a mark after a newline
// starts its own cluster. State is updated whatever the answer, so pass each code point once, in
// order.
bool ClusterScanner::Continues(char32_t c) {
  bool joins = false;
  if (!started) {
    joins = false;
  } else if (previous == '\r') {
    joins = c == '\n';
  } else if (previous < 0x20) {
    joins = false;  // a control character stands alone
  } else if (Extends(c)) {
    joins = true;
  } else if (previous == kZeroWidthJoiner) {
    joins = IsPictographic(c);
  } else if (IsRegionalIndicator(previous) && IsRegionalIndicator(c)) {
    // The count covers the indicators before `c`: of four in a row, the second and fourth see 1
    // and 3 and join, while the third sees 2 and starts a new flag.
    joins = regionalIndicators % 2 == 1;  // flags pair them off
  } else if (IsVirama(previous)) {
    joins = ScriptOf(c) == ScriptOf(previous);
  }
  regionalIndicators = IsRegionalIndicator(c) ? regionalIndicators + 1 : 0;
  previous = c;
  started = true;
  return joins;
}

std::size_t NextGraphemeEnd(std::string_view text, std::size_t at) {
  if (at >= text.size()) return text.size();
  ClusterScanner scanner;
  std::size_t length = 0;
  scanner.Continues(DecodeUtf8At(text, at, length));
  // The code point that ends the loop has been decoded, but its length is not added.
  std::size_t end = at + length;
  while (end < text.size() && scanner.Continues(DecodeUtf8At(text, end, length))) end += length;
  return end;
}

std::string_view FirstGraphemes(std::string_view text, std::size_t limit) {
  std::size_t end = 0;
  for (std::size_t count = 0; count < limit && end < text.size(); ++count) end = NextGraphemeEnd(text, end);
  return text.substr(0, end);
}

std::size_t CountGraphemes(std::string_view text, std::size_t limit) {
  std::size_t count = 0;
  for (std::size_t at = 0; count < limit && at < text.size(); ++count) at = NextGraphemeEnd(text, at);
  return count;
}

std::size_t LastGraphemeStart(std::string_view text) {
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size(); at = NextGraphemeEnd(text, at)) start = at;
  return start;
}

}  // namespace glimmora
