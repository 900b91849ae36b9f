#pragma once
// One builder per panel of the screen tree. Each adds its panel under the root canvas, fills
// the panel's references and leaves it shown or hidden as the game starts. Nodes are named
// after the fields that refer to them ("RatePanel/board/buttonYes").
#include <string>
#include <utility>

#include "engine/core/Node.h"
#include "engine/ui/RectTransform.h"
#include "game/core/Popup.h"
#include "game/scene/UiBuilder.h"

namespace glimmora {

class ConsentPanel;
class HomePanel;
class LoadingPanel;
class NoInternetPanel;
class NotiPanel;
class RatePanel;
class SettingPanel;
class TransitionPanel;
class UnlockItemPanel;

HomePanel& BuildHomePanel(Node& canvas);
LoadingPanel& BuildLoadingPanel(Node& canvas);
TransitionPanel& BuildTransitionPanel(Node& canvas);
NotiPanel& BuildNotiPanel(Node& canvas);
RatePanel& BuildRatePanel(Node& canvas);
SettingPanel& BuildSettingPanel(Node& canvas);
NoInternetPanel& BuildNoInternetPanel(Node& canvas);
// The consent form, above the loading screen: it may open while the game loads.
ConsentPanel& BuildConsentPanel(Node& canvas);
// Free creation, with its save screen and popups inside it.
void BuildCreateAvatarPanel(Node& canvas);
// The album screen with its entry popup.
void BuildAlbumPanel(Node& canvas);
// The player profile popup.
void BuildInforPanel(Node& canvas);
// The story's chapter screen, the screen of a chapter's level map and the dialogue screen.
void BuildChapterPanel(Node& canvas);
void BuildChapterLevelPanel(Node& canvas);
void BuildStoryLevelPanel(Node& canvas);
// The showcase of newly unlocked pieces.
UnlockItemPanel& BuildUnlockItemPanel(Node& canvas);

// The screens and popups whose content arrives with their subsystems: each is its panel's
// node with the panel's component (popups with their backdrop and board), hidden.
void BuildLaterScreens(Node& canvas);
void BuildLaterPopups(Node& canvas);
void BuildTutorialPanel(Node& canvas);

// A progress bar 760 × 64 at `rect`'s place (its size is the bar's own): a track, the line
// (named `lineName`) that starts hidden to the left inside a mask and is slid in by moving its
// anchored position right by up to its width, and a rim on top that rounds the line's ends.
RectTransform& AddProgressBar(Node& parent, std::string lineName, RectSpec rect);

// The game's card: a rounded white board with a soft shadow.
Node& AddBoard(Node& parent, std::string name, const RectSpec& rect);

// Gives `popup` its input group, its backdrop (when `dimmed`) and its board, at scale 0.
// Returns the board, for the popup's content.
Node& FramePopup(Popup& popup, const RectSpec& boardRect, bool dimmed);

// A hidden full-screen popup of type T named `name`, framed as above.
template <class T>
T& BuildPopup(Node& canvas, std::string name, const RectSpec& boardRect, bool dimmed) {
  Node& node = AddRect(canvas, std::move(name), kFillParent);
  T& popup = node.AddComponent<T>();
  FramePopup(popup, boardRect, dimmed);
  node.SetActive(false);
  return popup;
}

}  // namespace glimmora
