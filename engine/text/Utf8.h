#pragma once
// UTF-8 to code points, remembering where each code point starts in the bytes.
#include <cstdint>
#include <string_view>
#include <vector>

namespace glimmora {

// Appends the code points of `text` to `codePoints` and the byte offset of each to
// `byteOffsets`. Malformed sequences become U+FFFD, one per bad byte.
void DecodeUtf8(std::string_view text, std::vector<std::uint32_t>& codePoints, std::vector<std::uint32_t>& byteOffsets);

}  // namespace glimmora
