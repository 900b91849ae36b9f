#pragma once
// The few character properties itemisation and line breaking need, on top of HarfBuzz's
// Unicode tables.
#include <hb.h>

namespace glimmora {

hb_script_t ScriptOf(char32_t c);
// Combining marks (they belong to the character before them).
bool IsMark(char32_t c);
// A virama (halant): it joins the consonants around it into one conjunct.
bool IsVirama(char32_t c);
// Format characters fonts need not have: joiners, variation selectors, bidi controls.
bool IsDefaultIgnorable(char32_t c);
// Spaces a line may break after; they are not counted at the end of a line.
bool IsBreakingSpace(char32_t c);
// Ideographs, kana, Hangul and their punctuation: lines may break between any two of them.
bool BreaksBetweenCharacters(char32_t c);
// Punctuation that must not begin a line (closing marks, small kana) or end one (opening marks).
bool ForbidsLineStart(char32_t c);
bool ForbidsLineEnd(char32_t c);

}  // namespace glimmora
