/*
 * Breaks are found in two passes that only raise Grapheme entries to Word, so a cluster is never
 * opened. The first looks at neighbouring characters; the second hands each unbroken stretch of
 * Thai to the dictionary. The dictionary is opened when the first such stretch turns up and kept
 * until destruction.
 */
#include "engine/text/LineBreaker.h"

#include <thai/thbrk.h>
#include <thai/thwbrk.h>

#include <string>

#include "engine/core/Log.h"
#include "engine/text/UnicodeProps.h"

namespace glimmora {

LineBreaker::~LineBreaker() {
  if (thai) th_brk_delete(thai);
}

void LineBreaker::FindWordBreaks(const std::vector<std::uint32_t>& text, std::vector<BreakKind>& breaks) {
  for (std::size_t i = 1; i < text.size(); ++i) {
    // Spaces stay with the word before them: in "a", two spaces, "b", only "b" becomes a Word
    // break.
    if (breaks[i] == BreakKind::None || IsBreakingSpace(text[i]) || ForbidsLineStart(text[i])) continue;
    const std::uint32_t before = text[i - 1];
    if (IsBreakingSpace(before) ||
        ((BreaksBetweenCharacters(before) || BreaksBetweenCharacters(text[i])) && !ForbidsLineEnd(before))) {
      breaks[i] = BreakKind::Word;
    }
  }
  for (std::size_t start = 0; start < text.size();) {
    if (ScriptOf(text[start]) != HB_SCRIPT_THAI) {
      ++start;
      continue;
    }
    std::size_t end = start;
    while (end < text.size() && ScriptOf(text[end]) == HB_SCRIPT_THAI) ++end;
    FindThaiBreaks(text, start, end, breaks);
    start = end;
  }
}

void LineBreaker::FindThaiBreaks(const std::vector<std::uint32_t>& text, std::size_t start, std::size_t end,
                                 std::vector<BreakKind>& breaks) {
  if (!thaiTried) {
    // Set before opening, so a failure is logged once and not retried.
    thaiTried = true;
    thai = th_brk_new(nullptr);
    if (!thai) Log::Error("text: no Thai word list; Thai lines break only where a word is too long");
  }
  if (!thai) return;
  std::wstring word(text.begin() + start, text.begin() + end);
  std::vector<int> positions(word.size());
  const int count = th_brk_wc_find_breaks(thai, word.c_str(), positions.data(), positions.size());
  for (int k = 0; k < count; ++k) {
    // Positions count from the start of the stretch: position 4 in one starting at 10 is code
    // point 14.
    const std::size_t at = start + positions[k];
    if (at > 0 && at < text.size() && breaks[at] != BreakKind::None && !ForbidsLineStart(text[at])) {
      breaks[at] = BreakKind::Word;
    }
  }
}

}  // namespace glimmora
