#include "game/home/TextLocalized.h"

#include "engine/core/Node.h"
#include "engine/localization/Localization.h"
#include "engine/ui/UiText.h"

namespace glimmora {

void TextLocalized::OnCreate() {
  if (!text) text = GetNode().GetComponent<UiText>();
  Localization::Main().languageChanged.Subscribe(*this, [this](const std::string&) { Localize(); });
  Localize();
}

void TextLocalized::Localize() {
  if (!_localizationKey.empty() && text) text->text = Localization::Main().Get(_localizationKey);
}

}  // namespace glimmora
