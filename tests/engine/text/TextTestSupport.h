#pragma once
// The game's own font manifest and a text engine on it, for the text tests.
#include <gtest/gtest.h>

#include "engine/assets/AssetLoader.h"
#include "engine/text/TextEngine.h"

namespace glimmora {

inline FontManifest GameFontManifest() {
  std::optional<FontManifest> manifest = FontManifest::FromAssets(AssetLoader::Main());
  if (!manifest) {
    ADD_FAILURE() << "the font manifest did not load";
    return {};
  }
  return *manifest;
}

class TextTest : public ::testing::Test {
 protected:
  TextEngine engine{GameFontManifest()};

  TextStyle Style(float size = 32, std::string language = "") {
    TextStyle style;
    style.size = size;
    style.language = std::move(language);
    return style;
  }
  // Unbounded box: one line per paragraph.
  std::shared_ptr<const TextLayout> Line(std::string_view text, const TextStyle& style) {
    return engine.Layout(text, style, Vec2{0, 0});
  }
};

}  // namespace glimmora
