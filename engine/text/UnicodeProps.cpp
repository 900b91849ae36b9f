/*
 * Classifies single characters for the itemiser and the line breaker. Script, mark and virama
 * tests ask HarfBuzz's default Unicode functions, while the others match fixed ranges and lists,
 * and no state is kept between calls.
 */
#include "engine/text/UnicodeProps.h"

#include <string_view>

namespace glimmora {
namespace {

bool In(char32_t c, char32_t first, char32_t last) { return c >= first && c <= last; }

}  // namespace

hb_script_t ScriptOf(char32_t c) { return hb_unicode_script(hb_unicode_funcs_get_default(), c); }

bool IsMark(char32_t c) {
  switch (hb_unicode_general_category(hb_unicode_funcs_get_default(), c)) {
    case HB_UNICODE_GENERAL_CATEGORY_NON_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_SPACING_MARK:
    case HB_UNICODE_GENERAL_CATEGORY_ENCLOSING_MARK:
      return true;
    default:
      return false;
  }
}

bool IsVirama(char32_t c) {
  return hb_unicode_combining_class(hb_unicode_funcs_get_default(), c) == HB_UNICODE_COMBINING_CLASS_VIRAMA;
}

bool IsDefaultIgnorable(char32_t c) {
  return c == 0x00AD || c == 0x034F || c == 0x061C || In(c, 0x200B, 0x200F) || In(c, 0x202A, 0x202E) ||
         In(c, 0x2060, 0x206F) || In(c, 0xFE00, 0xFE0F) || c == 0xFEFF || In(c, 0xE0000, 0xE0FFF);
}

// The gap at U+2007, the figure space, is deliberate: like U+00A0, also absent, it does not allow
// a break. U+200B has no width but does allow one, and it counts as default ignorable as well.
bool IsBreakingSpace(char32_t c) {
  return c == 0x0020 || c == 0x1680 || In(c, 0x2000, 0x2006) || In(c, 0x2008, 0x200B) || c == 0x205F ||
         c == 0x3000;
}

bool BreaksBetweenCharacters(char32_t c) {
  switch (ScriptOf(c)) {
    case HB_SCRIPT_HAN:
    case HB_SCRIPT_HIRAGANA:
    case HB_SCRIPT_KATAKANA:
    case HB_SCRIPT_HANGUL:
    case HB_SCRIPT_BOPOMOFO:
      return true;
    default:
      // Shared punctuation such as U+3001 has the script Common, so the cases above miss it and
      // the ranges catch it.
      return In(c, 0x3000, 0x303F) || In(c, 0xFF00, 0xFFEF);
  }
}

bool ForbidsLineStart(char32_t c) {
  static constexpr std::u32string_view kClosing =
      U"!%),.:;?]}¢°·’”、。〉》」』】〕〗〙〛ゝゞーァィゥェォッャュョヮヵヶぁぃぅぇぉっゃゅょゎゕゖ・ヽヾ！％），．：；？］｝｡､･";
  return kClosing.find(c) != std::u32string_view::npos;
}

bool ForbidsLineEnd(char32_t c) {
  static constexpr std::u32string_view kOpening = U"([{£¥‘“〈《「『【〔〖〘〚（［｛｢";
  return kOpening.find(c) != std::u32string_view::npos;
}

}  // namespace glimmora
