#include "game/scene/ScreenTree.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/core/DetectDeviceIpad.h"
#include "game/core/GameManager.h"
#include "game/core/RxManager.h"
#include "game/core/SmartPool.h"
#include "game/core/TargetFrameRate.h"
#include "game/core/UIManager.h"
#include "game/home/AudioManager.h"
#include "game/scene/PanelBuilders.h"

namespace glimmora {
namespace {

void BuildCanvas(Tree& tree, Vec2 screenPixels) {
  Node& node = tree.CreateNode("Canvas");
  node.AddComponent<RectTransform>();
  Canvas& canvas = node.AddComponent<Canvas>();
  canvas.screenSize = screenPixels;
  node.AddComponent<DetectDeviceIpad>().scaler = &canvas;
  node.AddComponent<UIManager>();

  // Drawing order, bottom to top: screens, popups, the tutorial, the notice, the loading
  // screen, the transition cover, the offline overlay.
  BuildHomePanel(node);
  BuildLaterScreens(node);
  BuildLaterPopups(node);
  BuildRatePanel(node);
  BuildTutorialPanel(node);
  BuildNotiPanel(node);
  BuildLoadingPanel(node);
  BuildTransitionPanel(node);
  BuildNoInternetPanel(node);
}

}  // namespace

void BuildScreenTree(Tree& tree, Vec2 screenPixels) {
  Tree::BuildScope building(tree);
  Node& managers = tree.CreateNode("Managers");
  // GameManager chooses the language when it is created, before any text is localized.
  managers.CreateChild("GameManager").AddComponent<GameManager>();
  managers.CreateChild("RxManager").AddComponent<RxManager>();
  managers.CreateChild("SmartPool").AddComponent<SmartPool>();
  managers.CreateChild("TargetFrameRate").AddComponent<TargetFrameRate>();
  // Applies the stored volumes and vibration default before any screen plays a sound.
  managers.CreateChild("AudioManager").AddComponent<AudioManager>();
  BuildCanvas(tree, screenPixels);
}

}  // namespace glimmora
