#pragma once
// The first screen. On its first frame it reads the persistent records every screen relies on,
// then paces the hand-over with its loading bar: the bar's line slides by its own width over
// `timeLoading` seconds of game time, after which the loading screen hides and the home screen
// shows. While the browser still downloads the game's files, the bar first follows the download
// and the records are read once it is complete; the bar's rest takes its share of the time.
#include "engine/core/Component.h"
#include "game/core/PanelValues.h"

namespace glimmora {

class RectTransform;

class LoadingPanel : public Component {
 public:
  // False until the loading screen has handed over to the home screen.
  static inline bool& loadingDone = PanelValues::loadingDone;

  float timeLoading = 0;               // seconds the bar takes
  RectTransform* imageLine = nullptr;  // the bar's moving line

 protected:
  void OnShow() override;

 private:
  Routine Load();
  static void InitialiseRecords();
  void Finish();
};

}  // namespace glimmora
