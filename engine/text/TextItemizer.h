#pragma once
// Splits a paragraph into runs that can each be shaped on their own: one bidi level, one
// script and one font per run, in logical order.
#include <cstdint>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <hb.h>

#include "engine/text/FontLibrary.h"
#include "engine/text/TextStyle.h"

namespace glimmora {

struct TextRun {
  int start = 0;  // code points [start, end)
  int end = 0;
  int level = 0;  // odd: right to left
  hb_script_t script = HB_SCRIPT_COMMON;
  int font = -1;  // -1: nothing to draw with (no face opened, or the face has not arrived yet)
};

class TextItemizer {
 public:
  explicit TextItemizer(FontLibrary& fonts) : fonts(fonts) {}

  std::vector<TextRun> Itemize(const std::vector<std::uint32_t>& text, TextDirection direction,
                               const FontChain& chain, std::string_view language);

 private:
  std::vector<int> BidiLevels(const std::vector<std::uint32_t>& text, TextDirection direction);
  static std::vector<hb_script_t> ResolvedScripts(const std::vector<std::uint32_t>& text);
  // Adds one (level, script) run to `runs`, split further where its characters need more than
  // one font.
  void AddWithFonts(const std::vector<std::uint32_t>& text, TextRun run, const FontChain& chain,
                    std::string_view language, std::vector<TextRun>& runs);

  FontLibrary& fonts;
  std::unordered_set<std::uint32_t> reportedMissing;  // code points no face has, already logged
};

}  // namespace glimmora
