#pragma once
// UTF-8 to code points, remembering where each code point starts in the bytes.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace glimmora {

// The code point at byte `at` of `text` (which must be inside it) and, in `length`, how many
// bytes it takes. A malformed sequence is U+FFFD, one byte long.
char32_t DecodeUtf8At(std::string_view text, std::size_t at, std::size_t& length);

// Appends the code points of `text` to `codePoints` and the byte offset of each to
// `byteOffsets`. Malformed sequences become U+FFFD, one per bad byte.
void DecodeUtf8(std::string_view text, std::vector<std::uint32_t>& codePoints, std::vector<std::uint32_t>& byteOffsets);

}  // namespace glimmora
