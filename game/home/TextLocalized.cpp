/*
 * Looks up the key in the shared Localization table and writes the result, with the matching
 * language tag, into a UiText. Creation and language changes both go through Localize, so text and
 * tag change together.
 */
#include "game/home/TextLocalized.h"

#include <array>
#include <utility>

#include "engine/core/Node.h"
#include "engine/localization/Localization.h"
#include "engine/ui/UiText.h"

namespace glimmora {

std::string_view TextLocalized::LanguageTag(std::string_view language) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kTags{{
      {"English", "en"},
      {"Vietnamese", "vi"},
      {"Chinese", "zh-Hans"},
      {"Spanish", "es"},
      {"Portuguese", "pt"},
      {"Russian", "ru"},
      {"Japanese", "ja"},
      {"Korean", "ko"},
      {"German", "de"},
      {"French", "fr"},
      {"Arabic", "ar"},
      {"Italian", "it"},
      {"Thai", "th"},
      {"Hindi", "hi"},
  }};
  for (const auto& [name, tag] : kTags) {
    if (name == language) return tag;
  }
  return {};
}

void TextLocalized::OnCreate() {
  // A text assigned before creation is kept. The lookup may still give null, which Localize
  // tolerates.
  if (!text) text = GetNode().GetComponent<UiText>();
  // The callback ignores the language name it receives, since Localize asks Localization for the
  // current one.
  Localization::Main().languageChanged.Subscribe(*this, [this](const std::string&) { Localize(); });
  Localize();
}

void TextLocalized::Localize() {
  if (_localizationKey.empty() || !text) return;
  Localization& texts = Localization::Main();
  text->text = texts.Get(_localizationKey);
  text->style.language = LanguageTag(texts.CurrentLanguage());
}

}  // namespace glimmora
