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

int FontLibrary::PickFont(const FontChain& chain, std::string_view scriptTag, std::string_view language,
                          std::span<const std::uint32_t> text) {
  auto covers = [&](Font& font) {
    return std::all_of(text.begin(), text.end(),
                       [&](std::uint32_t c) { return IsDefaultIgnorable(c) || font.HasGlyph(c); });
  };
  for (bool preferred : {true, false}) {
    for (int index : chain.faces) {
      Font& font = *fonts[index];
      if (font.Serves(scriptTag, language) != preferred) continue;
      if (font.Available() && covers(font)) return index;
      // Only a face meant for the text is fetched, not every face tried for an odd character.
      if (preferred) font.RequestFile();
    }
    // The script's own face is on its way: wait for it rather than try faces meant for others.
    if (preferred && Awaits(chain, scriptTag)) return -1;
  }
  return -1;
}

bool FontLibrary::Awaits(const FontChain& chain, std::string_view scriptTag) {
  return std::any_of(chain.faces.begin(), chain.faces.end(), [&](int index) {
    const Font& font = *fonts[index];
    const std::vector<std::string>& scripts = font.Info().scripts;
    return font.Waiting() && std::find(scripts.begin(), scripts.end(), scriptTag) != scripts.end();
  });
}

int FontLibrary::FirstAvailable(const FontChain& chain) {
  for (int index : chain.faces) {
    if (fonts[index]->Available()) return index;
  }
  return -1;
}

}  // namespace glimmora
