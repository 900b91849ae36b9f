#include "engine/text/TextItemizer.h"

#include <fribidi.h>

#include <cstdio>
#include <span>

#include "engine/core/Log.h"
#include "engine/text/Graphemes.h"
#include "engine/text/UnicodeProps.h"

namespace glimmora {
namespace {

std::string_view ScriptTag(hb_script_t script, char (&buffer)[5]) {
  hb_tag_to_string(hb_script_to_iso15924_tag(script), buffer);
  buffer[4] = '\0';
  return {buffer, 4};
}

}  // namespace

std::vector<TextRun> TextItemizer::Itemize(const std::vector<std::uint32_t>& text, TextDirection direction,
                                           const FontChain& chain, std::string_view language) {
  const std::vector<int> levels = BidiLevels(text, direction);
  const std::vector<hb_script_t> scripts = ResolvedScripts(text);
  std::vector<TextRun> runs;
  for (std::size_t start = 0; start < text.size();) {
    std::size_t end = start + 1;
    while (end < text.size() && levels[end] == levels[start] && scripts[end] == scripts[start]) ++end;
    AddWithFonts(text, TextRun{static_cast<int>(start), static_cast<int>(end), levels[start], scripts[start], -1},
                 chain, language, runs);
    start = end;
  }
  return runs;
}

std::vector<int> TextItemizer::BidiLevels(const std::vector<std::uint32_t>& text, TextDirection direction) {
  const auto length = static_cast<FriBidiStrIndex>(text.size());
  std::vector<FriBidiCharType> types(text.size());
  std::vector<FriBidiBracketType> brackets(text.size());
  std::vector<FriBidiLevel> levels(text.size());
  fribidi_get_bidi_types(text.data(), length, types.data());
  fribidi_get_bracket_types(text.data(), length, types.data(), brackets.data());
  FriBidiParType base = direction == TextDirection::LeftToRight   ? FRIBIDI_PAR_LTR
                        : direction == TextDirection::RightToLeft ? FRIBIDI_PAR_RTL
                                                                  : FRIBIDI_PAR_ON;
  std::vector<int> result(text.size(), direction == TextDirection::RightToLeft ? 1 : 0);
  if (!text.empty() && fribidi_get_par_embedding_levels_ex(types.data(), brackets.data(), length, &base,
                                                            levels.data()) == 0) {
    Log::Error("text: bidi analysis failed; the paragraph is laid out in one direction");
    return result;
  }
  for (std::size_t i = 0; i < text.size(); ++i) result[i] = levels[i];
  return result;
}

// Common characters (spaces, digits, punctuation) and combining marks take the script of the
// text around them: the one before, or for leading ones the first real script after.
std::vector<hb_script_t> TextItemizer::ResolvedScripts(const std::vector<std::uint32_t>& text) {
  std::vector<hb_script_t> scripts(text.size(), HB_SCRIPT_INVALID);
  hb_script_t last = HB_SCRIPT_INVALID;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const hb_script_t own = ScriptOf(text[i]);
    if (own != HB_SCRIPT_COMMON && own != HB_SCRIPT_INHERITED && own != HB_SCRIPT_UNKNOWN) last = own;
    scripts[i] = last;
  }
  hb_script_t next = HB_SCRIPT_COMMON;
  for (std::size_t i = text.size(); i-- > 0;) {
    if (scripts[i] == HB_SCRIPT_INVALID) {
      scripts[i] = next;
    } else {
      next = scripts[i];
    }
  }
  return scripts;
}

void TextItemizer::AddWithFonts(const std::vector<std::uint32_t>& text, TextRun run, const FontChain& chain,
                                std::string_view language, std::vector<TextRun>& runs) {
  char tagBuffer[5];
  const std::string_view tag = ScriptTag(run.script, tagBuffer);
  const std::span<const std::uint32_t> all(text);
  run.font = fonts.PickFont(chain, tag, language, all.subspan(run.start, run.end - run.start));
  if (run.font >= 0) {
    runs.push_back(run);
    return;
  }
  // No one face has every character: choose per character. A character that continues a
  // cluster (a mark, a joiner, a skin tone, a joined emoji member, a flag's second half) stays
  // with the face of the cluster when that face has it, so the cluster shapes as one; it waits
  // with it when that face has not arrived. A character no face has is left to the first face,
  // which shows it as a missing-glyph box (and is logged once, unless no face opened at all:
  // that was logged already); one whose face has not arrived yet is left blank (no font) until
  // it has.
  const int fallback = fonts.FirstAvailable(chain);
  ClusterScanner clusters;
  int previous = -1;
  bool previousAwaited = false;
  for (int i = run.start; i < run.end; ++i) {
    const std::uint32_t c = text[i];
    const bool continues = clusters.Continues(c) || (i > run.start && IsDefaultIgnorable(c));
    int font = -1;
    bool awaited = false;
    if (continues && previousAwaited) {
      awaited = true;
    } else if (continues && previous >= 0 && (IsDefaultIgnorable(c) || fonts.GetFont(previous).HasGlyph(c))) {
      font = previous;
    } else {
      font = fonts.PickFont(chain, tag, language, all.subspan(i, 1));
      awaited = font < 0 && fonts.Awaits(chain, tag, all.subspan(i, 1));
      if (font < 0 && !awaited && fallback >= 0 && reportedMissing.insert(c).second) {
        char hex[16];
        std::snprintf(hex, sizeof hex, "U+%04X", static_cast<unsigned>(c));
        Log::Error("text: no face of chain '" + chain.name + "' has " + hex + "; it shows as a box");
      }
      if (font < 0 && !awaited) font = fallback;
    }
    if (runs.empty() || i == run.start || runs.back().font != font) {
      runs.push_back(TextRun{i, i + 1, run.level, run.script, font});
    } else {
      runs.back().end = i + 1;
    }
    previous = font;
    previousAwaited = awaited;
  }
}

}  // namespace glimmora
