#pragma once
// Keeps a static text in the current language: it shows the localized text of
// `_localizationKey` when created and again after every language change, and tells the text the
// language it is in, so shaping and the choice of CJK glyph forms follow it.
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Component.h"

namespace glimmora {

class UiText;

class TextLocalized : public Component {
 public:
  std::string _localizationKey;
  UiText* text = nullptr;  // none: the text on the same node

  const std::string& LocalizationKey() const { return _localizationKey; }
  // Replaces the key only; the text changes at the next Localize.
  void SetTextLocalize(std::string key) { _localizationKey = std::move(key); }
  // Shows the localized text of the key, unless the key is empty.
  void Localize();

  // The language tag (BCP 47) of one of the game's languages by name ("Japanese" → "ja"); empty
  // for a name the game does not offer.
  static std::string_view LanguageTag(std::string_view language);

 protected:
  void OnCreate() override;
};

}  // namespace glimmora
