/*
 * Gathers save-failure flags every frame and shows them as a single notice when the screen is
 * free.
 */
#include "game/home/SaveFailureNotice.h"

#include "engine/core/Node.h"
#include "engine/localization/Localization.h"
#include "game/core/TransitionPanel.h"
#include "game/core/UIManager.h"
#include "game/home/HomePanel.h"

namespace glimmora {

void SaveFailureNotice::OnFrame() {
  const SaveHealth::Notices taken = SaveHealth::TakeNotices();
  // Added to what is already owed, so a failure reported during loading or a transition is kept
  // until it can be shown.
  owed.cannotSave |= taken.cannotSave;
  owed.saveFailed |= taken.saveFailed;
  if (!owed.cannotSave && !owed.saveFailed) return;
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  // Stays true once set, so later notices can appear over other screens too.
  homeShown = homeShown || (ui->HomePanel() && ui->HomePanel()->GetNode().Visible());
  if (!homeShown || (ui->TransitionPanel() && ui->TransitionPanel()->GetNode().Visible())) return;
  // A failed save says more than the failing spell it may have begun.
  ui->SetNoti(Localization::Main().Get(owed.saveFailed ? kSaveFailed : kCannotSave));
  owed = {};
}

}  // namespace glimmora
