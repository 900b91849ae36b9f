#pragma once
// Grapheme clusters: what a reader takes for one character. A base letter with its marks, an
// emoji with its skin tone, variation selector or zero-width-joined members (a family is one),
// a flag's pair of regional indicators, a consonant joined through a virama, CR LF. Cutting
// text at these boundaries never leaves half a character (a dangling joiner, a lone mark).
#include <cstddef>
#include <string_view>

namespace glimmora {

// Reads code points one after another and tells where clusters begin.
class ClusterScanner {
 public:
  // Whether `c` continues the cluster of the code points read before it.
  bool Continues(char32_t c);

 private:
  char32_t previous = 0;
  bool started = false;
  int regionalIndicators = 0;  // in a row, ending at `previous`
};

// The byte offset where the cluster starting at byte `at` of `text` ends.
std::size_t NextGraphemeEnd(std::string_view text, std::size_t at);

// The first `limit` clusters of `text` (all of it when it has no more).
std::string_view FirstGraphemes(std::string_view text, std::size_t limit);

// How many clusters `text` has, counting no further than `limit`.
std::size_t CountGraphemes(std::string_view text, std::size_t limit);

// Where the last cluster of `text` begins (0 for empty text).
std::size_t LastGraphemeStart(std::string_view text);

}  // namespace glimmora
