#include "game/home/LanguageSwitcher.h"

#include <algorithm>
#include <string>

#include "engine/io/PrefsStore.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/core/GameManager.h"

namespace glimmora {

void LanguageSwitcher::OnCreate() {
  const std::string& current = Localization::Main().CurrentLanguage();
  const auto found = std::find(languages.begin(), languages.end(), current);
  if (found != languages.end()) currentIndex = static_cast<int>(found - languages.begin());
  if (buttonL) buttonL->AddListener([this] { StepLeft(); });
  if (buttonR) buttonR->AddListener([this] { StepRight(); });
  Refresh();
}

void LanguageSwitcher::StepLeft() {
  currentIndex = (currentIndex + static_cast<int>(languages.size()) - 1) % static_cast<int>(languages.size());
  Refresh();
}

void LanguageSwitcher::StepRight() {
  currentIndex = (currentIndex + 1) % static_cast<int>(languages.size());
  Refresh();
}

void LanguageSwitcher::Refresh() {
  if (!curLanuage) return;
  const char* language = languages[currentIndex];
  curLanuage->text = language;
  if (GameManager* game = GameManager::Instance()) game->SetLanguage(language);
  // The language manager leaves the write to the next flush; a player who picks a language and
  // closes the game at once must still find it next time.
  PrefsStore::Main().Flush();
}

}  // namespace glimmora
