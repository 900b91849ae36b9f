/*
 * Dresses a map button for its level's progress and keeps its stars in step with the record.
 * SetData has to run first, since it binds the entry that UpdateStars later writes through. No
 * method here puts back the locked face or turns a lit star off.
 */
#include "game/story/Level.h"

#include <string>

#include "engine/core/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiText.h"
#include "game/story/DataChapterLevel.h"

namespace glimmora {

// With curLevel 4, level 3 gets its stars, level 4 the highlight, and level 5 only its locked
// label.
void Level::SetData(DataItemLevel& dataItemLevel, int idLevel, int curLevel) {
  if (idLevel < curLevel) {
    if (starsParent) starsParent->SetActive(true);
    if (on_off_Image) on_off_Image->sprite = level_on;
    ActiveCountStars(dataItemLevel.claimedStar);
    button().interactable = true;
  }
  if (idLevel == curLevel) ActiveEffectCurlevel(true, true);
  // Points into the caller's record, so the entry must stay in place while the button uses it.
  dataLevel = &dataItemLevel;
  const std::string label = std::to_string(idLevel);
  if (textLevelOn) textLevelOn->text = label;
  if (textLevelOff) textLevelOff->text = label;
  ActiveText(curLevel >= idLevel);
}

void Level::ActiveEffectCurlevel(bool _active, bool _activeText) {
  if (starsParent) starsParent->SetActive(true);
  if (on_off_Image) on_off_Image->sprite = level_on;
  button().interactable = true;
  if (effect_current) effect_current->GetNode().SetActive(_active);
  if (particleCurent) particleCurent->GetNode().SetActive(_active);
  if (_activeText) ActiveText(true);
}

void Level::ActiveText(bool _active) {
  if (textLevelOn) textLevelOn->GetNode().SetActive(_active);
  if (textLevelOff) textLevelOff->GetNode().SetActive(!_active);
}

void Level::ActiveCountStars(int number) {
  for (std::size_t i = 0; i < ListStars.size() && static_cast<int>(i) < number; ++i) ListStars[i]->sprite = star_on;
}

void Level::UpdateStars(int newStars) {
  // With 2 stars stored, a result of 1 or 2 is dropped and a 3 is written.
  if (!dataLevel || dataLevel->claimedStar >= newStars) return;
  dataLevel->claimedStar = newStars;
  ActiveCountStars(newStars);
}

void Level::OnClick() {
  if (_onclick) _onclick();
}

}  // namespace glimmora
