#include "game/home/DailyMissionPanel.h"
#include "game/home/DailyReward.h"
#include "game/home/ShopPanel.h"
#include "game/home/TutorialPanel.h"
#include "engine/ui/Button.h"
#include "game/core/UIManager.h"
#include "game/scene/EditorBuilders.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"
#include "game/story/CreateAvatarPKPanel.h"
#include "game/story/ResultPKPanel.h"
#include "game/story/RewardPanel.h"
#include "game/story/UnlockItemPanel.h"

namespace glimmora {
namespace {

constexpr Vec2 kTop{0.5f, 0};

// A screen whose content arrives with its subsystem: for now it says so and offers the way home,
// so a player who opens it is never stuck.
template <class T>
void LaterScreen(Node& canvas, std::string name) {
  Node& node = AddRect(canvas, std::move(name), kFillParent);
  node.AddComponent<T>();
  AddImage(AddRect(node, "background", kFillParent), {.sprite = LoadSprite("ui/bg_home"), .raycastTarget = true});
  AddText(AddRect(node, "textComing", {.size = {900, 200}}),
          {.localizationKey = "Coming soon!", .style = TitleStyle(90, palette::kPinkDeep)});
  Button& home = AddRoundIconButton(node, "buttonHome", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {100, 120}, .size = {140, 140}}, "ui/icon_home");
  home.AddListener([] {
    if (UIManager* ui = UIManager::Instance()) ui->BackToHomePanel();
  });
  node.SetActive(false);
}

// Where the popups' boards sit until their content decides.
constexpr RectSpec kPopupBoard{.size = {920, 1200}};

// A popup whose content arrives with its subsystem: for now it says so and closes.
template <class T>
void LaterPopup(Node& canvas, std::string name) {
  T& popup = BuildPopup<T>(canvas, std::move(name), kPopupBoard, true);
  AddText(AddRect(*popup.board, "textComing", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 600}, .size = {760, 200}}),
          {.localizationKey = "Coming soon!", .style = TitleStyle(80, palette::kPinkDeep)});
  Button& close = AddButton(*popup.board, "buttonX", {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {-80, 80}, .size = {112, 112}},
                            {.sprite = LoadSprite("ui/button_close")});
  close.AddListener([&popup] { popup.OnExit(); });
}

}  // namespace

void BuildLaterScreens(Node& canvas) {
  BuildCreateAvatarPanel(canvas);
  LaterScreen<CreateAvatarPKPanel>(canvas, "CreateAvatarPKPanel");
  BuildAlbumPanel(canvas);
  BuildChapterPanel(canvas);
  BuildChapterLevelPanel(canvas);
  BuildStoryLevelPanel(canvas);
  LaterScreen<ResultPKPanel>(canvas, "ResultPKPanel");
  LaterScreen<RewardPanel>(canvas, "RewardPanel");
}

void BuildLaterPopups(Node& canvas) {
  LaterPopup<DailyReward>(canvas, "DailyReward");
  BuildInforPanel(canvas);
  LaterPopup<ShopPanel>(canvas, "ShopPanel");
  BuildSettingPanel(canvas);
  LaterPopup<DailyMissionPanel>(canvas, "DailyMissionPanel");
  LaterPopup<UnlockItemPanel>(canvas, "UnlockItemPanel");
}

void BuildTutorialPanel(Node& canvas) {
  // The tutorial is off for now; its panel is an empty overlay above the screens.
  Node& node = AddRect(canvas, "TutorialPanel", kFillParent);
  node.AddComponent<TutorialPanel>();
  node.SetActive(false);
}

}  // namespace glimmora
