#pragma once
// Every face of the font manifest and the chains that text styles name. Picks, for a run of
// text, the first face of a chain that can show it.
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/Font.h"
#include "engine/text/FontManifest.h"

namespace glimmora {

class FontLibrary {
 public:
  explicit FontLibrary(FontManifest manifest);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  Font& GetFont(int index) { return *fonts[index]; }

  // The chain of that name. An unknown name logs one error line and gives the first chain.
  const FontChain& Chain(std::string_view name);

  // The face for `text` (code points of one script, ISO 15924 tag) in `language`: the chain's
  // faces meant for that script and language come first, then the others in chain order; the
  // first available face whose character map covers every code point wins (characters that are
  // invisible by nature are not required). A face cut to ranges is tried only for text inside
  // them. -1 when no face covers them all, or when a face that would show the text is waiting
  // for its file (it is asked for).
  int PickFont(const FontChain& chain, std::string_view scriptTag, std::string_view language,
               std::span<const std::uint32_t> text);
  // Whether a face of the chain that would show `text` is waiting for its file: one meant for
  // the script, or one whose ranges hold the text. Characters only it could show are left blank
  // until it arrives, rather than drawn as boxes.
  bool Awaits(const FontChain& chain, std::string_view scriptTag, std::span<const std::uint32_t> text);
  // The first face of the chain that could be opened; -1 when none could.
  int FirstAvailable(const FontChain& chain);

 private:
  // Awaits(), or with `scriptsOnly` only for a face meant for the script.
  bool Waits(const FontChain& chain, std::string_view scriptTag, std::span<const std::uint32_t> text,
             bool scriptsOnly);

  FT_LibraryRec_* library = nullptr;
  std::vector<std::unique_ptr<Font>> fonts;
  std::vector<FontChain> chains;
  std::vector<std::string> reportedChains;  // unknown chain names already logged
};

}  // namespace glimmora
