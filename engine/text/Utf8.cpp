/*
 * Decodes UTF-8 one sequence at a time; the whole-string function steps through the text by the
 * length each decode reports, which is at least 1, so malformed input cannot stall it.
 */
#include "engine/text/Utf8.h"

namespace glimmora {

char32_t DecodeUtf8At(std::string_view text, std::size_t at, std::size_t& length) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const unsigned char lead = bytes[at];
  const int size = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  std::uint32_t c = size == 1 ? lead : size == 2 ? lead & 0x1F : size == 3 ? lead & 0x0F : lead & 0x07;
  // Checked before any continuation byte is read, so a sequence cut off by the end of the text is
  // not read past it.
  bool valid = size > 0 && at + size <= text.size();
  for (int k = 1; valid && k < size; ++k) {
    valid = (bytes[at + k] & 0xC0) == 0x80;
    // Each continuation byte adds six bits: C3 A9 starts as 3 and becomes (3 << 6) | 0x29 =
    // U+00E9.
    c = (c << 6) | (bytes[at + k] & 0x3F);
  }
  // Overlong forms, surrogates and values past U+10FFFF are malformed too.
  static constexpr std::uint32_t kSmallest[5] = {0, 0, 0x80, 0x800, 0x10000};
  valid = valid && c >= kSmallest[size] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
  length = valid ? static_cast<std::size_t>(size) : 1;
  return valid ? c : 0xFFFD;
}

void DecodeUtf8(std::string_view text, std::vector<std::uint32_t>& codePoints, std::vector<std::uint32_t>& byteOffsets) {
  for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
    codePoints.push_back(DecodeUtf8At(text, i, length));
    byteOffsets.push_back(static_cast<std::uint32_t>(i));
  }
}

}  // namespace glimmora
