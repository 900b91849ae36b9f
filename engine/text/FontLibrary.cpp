#include "engine/text/FontLibrary.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/text/UnicodeProps.h"

namespace glimmora {

FontLibrary::FontLibrary(FontManifest manifest) : chains(std::move(manifest.chains)) {
  if (FT_Init_FreeType(&library) != 0) {
    library = nullptr;
    Log::Error("text: the font engine did not start; no text will be drawn");
  }
  for (FontFaceInfo& info : manifest.faces) {
    fonts.push_back(std::make_unique<Font>(library, std::move(info), manifest.folders));
  }
  if (chains.empty()) chains.push_back(FontChain{"default", {}});
}

FontLibrary::~FontLibrary() {
  fonts.clear();  // faces belong to the library and go first
  if (library) FT_Done_FreeType(library);
}

const FontChain& FontLibrary::Chain(std::string_view name) {
  for (const FontChain& chain : chains) {
    if (chain.name == name) return chain;
  }
  if (std::find(reportedChains.begin(), reportedChains.end(), name) == reportedChains.end()) {
    reportedChains.emplace_back(name);
    Log::Error("text: no font chain '" + std::string(name) + "'; using '" + chains.front().name + "'");
  }
  return chains.front();
}

namespace {

// Whether each character of `text` (those invisible by nature aside) is in the face's ranges.
bool MayHoldAll(const FontFaceInfo& info, std::span<const std::uint32_t> text) {
  return info.ranges.empty() || std::all_of(text.begin(), text.end(), [&](std::uint32_t c) {
           return IsDefaultIgnorable(c) || info.MayHold(c);
         });
}

bool MeantFor(const FontFaceInfo& info, std::string_view scriptTag) {
  return std::find(info.scripts.begin(), info.scripts.end(), scriptTag) != info.scripts.end();
}

}  // namespace

int FontLibrary::PickFont(const FontChain& chain, std::string_view scriptTag, std::string_view language,
                          std::span<const std::uint32_t> text) {
  auto covers = [&](Font& font) {
    return std::all_of(text.begin(), text.end(),
                       [&](std::uint32_t c) { return IsDefaultIgnorable(c) || font.HasGlyph(c); });
  };
  for (bool preferred : {true, false}) {
    for (int index : chain.faces) {
      Font& font = *fonts[index];
      if (font.Serves(scriptTag, language) != preferred || !MayHoldAll(font.Info(), text)) continue;
      if (font.Available() && covers(font)) return index;
      if (!font.Waiting()) continue;
      // A face cut to ranges that hold the text is the one to show it: it is fetched and waited
      // for. Of the others only a face meant for the script is fetched, not every face tried
      // for an odd character.
      if (!font.Info().ranges.empty()) {
        font.RequestFile();
        return -1;
      }
      if (preferred) font.RequestFile();
    }
    // The script's own face is on its way: wait for it rather than try faces meant for others.
    if (preferred && Waits(chain, scriptTag, text, /*scriptsOnly=*/true)) return -1;
  }
  return -1;
}

bool FontLibrary::Awaits(const FontChain& chain, std::string_view scriptTag, std::span<const std::uint32_t> text) {
  return Waits(chain, scriptTag, text, /*scriptsOnly=*/false);
}

bool FontLibrary::Waits(const FontChain& chain, std::string_view scriptTag, std::span<const std::uint32_t> text,
                        bool scriptsOnly) {
  return std::any_of(chain.faces.begin(), chain.faces.end(), [&](int index) {
    Font& font = *fonts[index];
    const FontFaceInfo& info = font.Info();
    const bool wouldShow = MeantFor(info, scriptTag) || (!scriptsOnly && !info.ranges.empty());
    // Available() first: the face's package may have landed since it was last tried.
    return wouldShow && MayHoldAll(info, text) && !font.Available() && font.Waiting();
  });
}

int FontLibrary::FirstAvailable(const FontChain& chain) {
  for (int index : chain.faces) {
    if (fonts[index]->Available()) return index;
  }
  return -1;
}

}  // namespace glimmora
