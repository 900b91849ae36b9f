#pragma once
// The one place where saves that did not reach the disk reach the player (SaveHealth, engine/io):
// a notice in their language once when saving starts to fail (a read-only data folder or a full
// disk, at start or later), and each time an avatar they saved into the album did not reach the
// disk. Notices wait until the loading screen is over and no transition covers the screen.
#include "engine/core/Component.h"
#include "engine/io/SaveHealth.h"

namespace glimmora {

class SaveFailureNotice : public Component {
 public:
  static constexpr const char* kCannotSave = "Your progress can't be saved right now";
  static constexpr const char* kSaveFailed = "Your avatar couldn't be saved";

 protected:
  void OnFrame() override;

 private:
  SaveHealth::Notices owed;
  bool homeShown = false;  // the loading screen has made way for the home screen
};

}  // namespace glimmora
