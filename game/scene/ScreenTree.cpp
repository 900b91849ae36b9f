#include "game/scene/ScreenTree.h"

#include "engine/assets/AssetLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticles.h"
#include "game/album/AlbumManager.h"
#include "game/avatar/AvatarArt.h"
#include "game/avatar/DailyMissionManager.h"
#include "game/avatar/DataClockManager.h"
#include "game/avatar/DataItemBuy.h"
#include "game/avatar/DataItemManager.h"
#include "game/avatar/ItemRecommendController.h"
#include "game/avatar/SaveClickController.h"
#include "game/avatar/UnlockItemManager.h"
#include "game/core/AudioManager.h"
#include "game/core/DetectDeviceIpad.h"
#include "game/core/GameManager.h"
#include "game/core/RxManager.h"
#include "game/core/SmartPool.h"
#include "game/core/TargetFrameRate.h"
#include "game/core/UIManager.h"
#include "game/effects/ClickPanel.h"
#include "game/home/SaveFailureNotice.h"
#include "game/scene/BuildHouseVideoPanel.h"
#include "game/scene/EditorBuilders.h"
#include "game/scene/EditorPrefabs.h"
#include "game/scene/GemPrefab.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"
#include "game/scene/StoryBuilders.h"
#include "game/scene/StoryPrefabs.h"
#include "game/home/NoInternetPanel.h"
#include "game/home/TutorialPanel.h"
#include "game/services/AdsManager.h"
#include "game/services/AnalyticHandle.h"
#include "game/services/ConsentManager.h"
#include "game/services/CrashReportHandle.h"
#include "game/services/CrashReporter.h"
#include "game/services/HouseVideoService.h"
#include "game/services/MediationUtils.h"
#include "game/services/PushMessagesHandle.h"
#include "game/services/RemoteConfigHandle.h"
#include "game/services/SdkServiceManager.h"
#include "game/story/ChapterLevelManager.h"
#include "game/story/OpenChestController.h"
#include "game/story/RewardController.h"
#include "game/story/RewardUnlockManager.h"
#include "game/story/StoryLevelManager.h"

namespace glimmora {
namespace {

Canvas& BuildCanvas(Tree& tree, Vec2 screenPixels) {
  Node& node = tree.CreateNode("Canvas");
  node.AddComponent<RectTransform>();
  Canvas& canvas = node.AddComponent<Canvas>();
  canvas.screenSize = screenPixels;
  node.AddComponent<DetectDeviceIpad>().scaler = &canvas;
  node.AddComponent<UIManager>();

  // Drawing order, bottom to top: screens, the tutorial, popups, the notice, the loading
  // screen, the consent form, the transition cover, the house video player, the offline
  // overlay. A popup opened during a tutorial step (the duel's topic card) stays usable above
  // the tutorial's cover.
  BuildHomePanel(node);
  BuildLaterScreens(node);
  BuildTutorialPanel(node);
  BuildLaterPopups(node);
  BuildRatePanel(node);
  BuildNotiPanel(node);
  BuildLoadingPanel(node);
  BuildConsentPanel(node);
  BuildTransitionPanel(node);
  BuildHouseVideoPanel(node);
  BuildNoInternetPanel(node);
  return canvas;
}

// The cloud services' handles under their manager, in the order they get the dependency check.
void BuildSdkServices(Node& managers) {
  Node& node = managers.CreateChild("SdkServiceManager");
  node.AddComponent<SdkServiceManager>();
  node.CreateChild("AnalyticHandle").AddComponent<AnalyticHandle>();
  node.CreateChild("CrashReportHandle").AddComponent<CrashReportHandle>().crashReporter = &CrashReporter::Main();
  node.CreateChild("PushMessagesHandle").AddComponent<PushMessagesHandle>();
  node.CreateChild("RemoteConfigHandle").AddComponent<RemoteConfigHandle>().switches = {
      {"RATING_GAME", [](bool on) {
         if (GameManager* game = GameManager::Instance()) game->RATING_GAME(on);
       }},
      {"HIEN_QC", [](bool on) { AdsManager::HIEN_QC(on ? 1 : 0); }},
      {"SHOW_POPUP_NO_INTERNET", [](bool on) { NoInternetPanel::SHOW_POPUP_NO_INTERNET(on); }},
      {"SHOW_TUTORIAL", [](bool on) { TutorialPanel::SHOW_TUTORIAL = on; }},
  };
}

}  // namespace

void BuildScreenTree(Tree& tree, Vec2 screenPixels) {
  {
    Tree::BuildScope building(tree);
    // Templates first: managers and screens look theirs up as they are created.
    RegisterGemPrefab();
    RegisterEditorPrefabs();
    RegisterStoryPrefabs();
    RegisterDuelPrefabs();
    RegisterTutorialPrefabs();
    Node& managers = tree.CreateNode("Managers");
    // GameManager chooses the language when it is created, before any text is localized.
    managers.CreateChild("GameManager").AddComponent<GameManager>();
    managers.CreateChild("RxManager").AddComponent<RxManager>();
    managers.CreateChild("SmartPool").AddComponent<SmartPool>();
    managers.CreateChild("TargetFrameRate").AddComponent<TargetFrameRate>();
    // Applies the stored volumes and vibration default before any screen plays a sound.
    managers.CreateChild("AudioManager").AddComponent<AudioManager>();
    managers.CreateChild("AvatarArt").AddComponent<AvatarArt>();
    managers.CreateChild("DataItemManager").AddComponent<DataItemManager>();
    managers.CreateChild("SaveClickController").AddComponent<SaveClickController>();
    managers.CreateChild("DataItemBuy").AddComponent<DataItemBuy>();
    managers.CreateChild("DataClockManager").AddComponent<DataClockManager>();
    managers.CreateChild("DailyMissionManager").AddComponent<DailyMissionManager>();
    UnlockItemManager& unlocks = managers.CreateChild("UnlockItemManager").AddComponent<UnlockItemManager>();
    if (auto ranges = AssetLoader::Main().LoadRecord<SO_IDReward>(SO_IDReward::kPath)) unlocks.dataIDReward = std::move(*ranges);
    managers.CreateChild("ItemRecommendController").AddComponent<ItemRecommendController>();
    managers.CreateChild("RewardController").AddComponent<RewardController>();
    managers.CreateChild("OpenChestController").AddComponent<OpenChestController>();
    managers.CreateChild("AlbumManager").AddComponent<AlbumManager>();
    managers.CreateChild("SaveFailureNotice").AddComponent<SaveFailureNotice>();
    // The story progress: the stars record is read here, the reward flags while loading.
    managers.CreateChild("ChapterLevelManager").AddComponent<ChapterLevelManager>();
    managers.CreateChild("RewardUnlockManager").AddComponent<RewardUnlockManager>();
    managers.CreateChild("StoryLevelManager").AddComponent<StoryLevelManager>();
    // The video service first: the ads manager picks up the adapter when it starts.
    managers.CreateChild("HouseVideoService").AddComponent<HouseVideoService>();
    managers.CreateChild("MediationUtils").AddComponent<MediationUtils>()._appKey = "glimmora-house";
    managers.CreateChild("AdsManager").AddComponent<AdsManager>();
    // Asks for the notification permission and consent, then starts the rewarded videos.
    managers.CreateChild("ConsentManager").AddComponent<ConsentManager>();
    BuildSdkServices(managers);
    BuildPreviewBooth(managers, BuildCanvas(tree, screenPixels));
  }
}

void BuildClickPanel(Tree& tree, const EventSystem& events) {
  Node* canvas = tree.Root().FindChild("Canvas");
  if (!canvas) return;
  Tree::BuildScope building(tree);
  Node& node = AddRect(*canvas, "ClickPanel", kFillParent);
  node.AddComponent<CanvasOverride>().sortingOrder = 40000;  // above the offline overlay too
  ClickPanel& panel = node.AddComponent<ClickPanel>();
  panel.eventSystem = &events;
  Node& holder = AddRect(node, "parent", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .size = {0, 0}});
  panel.parent = &holder;
  panel.clickEffect = &AddBurst(AddRect(holder, "clickEffect", {.size = {0, 0}}),
                                {.duration = 0.4f, .count = 8, .lifetime = 0.35f, .startSpeed = 420, .speedSpread = 160,
                                 .startSize = 34, .endSize = 6, .startColor = Hex(0xFFFFFF), .endColor = Hex(0xFF8DBE, 0),
                                 .sprite = LoadSprite("ui/icon_star")});
}

}  // namespace glimmora
