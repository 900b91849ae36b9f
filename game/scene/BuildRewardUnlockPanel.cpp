/*
 * Assembles the reward chest screen as one node tree and hands each animated part, by pointer, to
 * the component that will drive it. BuildRewardUnlockPanel creates the parts and the helpers above
 * it fill them in, from the chest with its three rewards to the multiplier bar and the key box.
 * The landing plates have to exist before BuildChest runs, because it dereferences them. One
 * loaded ChestArt serves both this chest and the key-chest screen. The parts that belong to the
 * key chests are also handed to the RewardController when one exists.
 */
#include "game/scene/BuildRewardUnlockPanel.h"

#include <string>

#include "engine/core/PrefabLibrary.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiText.h"
#include "game/scene/BuildOpenChestPanel.h"
#include "game/scene/ChestArt.h"
#include "game/scene/EditorBuilders.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"
#include "game/scene/StoryWidgets.h"
#include "game/story/BoxKey.h"
#include "game/story/Chest.h"
#include "game/story/MuitipleCoin.h"
#include "game/story/Reward.h"
#include "game/story/RewardController.h"
#include "game/story/RewardUnlockPanel.h"

namespace glimmora {
namespace {

// Registration and lookup share this constant, so the path that Find asks for is the one that was
// registered.
constexpr const char* kKeyPrefabPath = "Prefabs/Story/KeyFly";
constexpr Vec2 kChestStart{0, 1400};  // below the screen: the chest flies up from there
constexpr Vec2 kChestGoal{0, 170};

// Has to run before BuildRewardUnlockPanel looks the prefab up for the chest's keyTemplate. It
// stores a recipe only: the lambda gives the root it is handed a 150-unit rect and the key
// picture.
void RegisterKeyPrefab() {
  PrefabLibrary::Register(kKeyPrefabPath, Prefab("KeyFly", [](Node& root) {
                            root.AddComponent<RectTransform>().sizeDelta = {150, 150};
                            AddImage(root, {.sprite = LoadSprite("Story/ui/key"), .preserveAspect = true});
                          }));
}

// A reward's landing plate.
Node& AddHolder(Node& panel, std::string name, Vec2 position) {
  Node& holder = AddRect(panel, std::move(name), {.position = position, .size = {240, 240}});
  AddImage(holder, {.sprite = LoadSprite("Story/ui/reward_plate"), .preserveAspect = true});
  return holder;
}

// A reward waiting in the chest's mouth: its picture, then its collect button below it.
Reward& AddReward(Node& chest, std::string name, Node& goal) {
  // The reward is a child of the chest and so travels with it, while its goal plate is a child of
  // the panel and stays put.
  Node& node = AddRect(chest, std::move(name), {.position = {0, -90}, .size = {210, 210}});
  // Zero width and height keep the reward invisible until it is scaled up, and its button with it,
  // being a child.
  node.localScale = {0, 0, 1};
  Reward& reward = node.AddComponent<Reward>();
  reward.goalPos = &goal;
  reward.buttonGet = &AddPillButton(node, "buttonGet", {.position = {0, 170}, .size = {240, 104}}, "Get");
  return reward;
}

// Needs chest.posReward_gem, posReward_key and posReward_item set beforehand. Children are added
// from back to front: the light, the skeleton, the sparks, then the rewards.
void BuildChest(Chest& chest, const ChestArt& art) {
  Node& node = chest.GetNode();
  // Starts with zero alpha, so the light stays unseen until its colour is changed.
  chest.lightUnder = &AddImage(AddRect(node, "lightUnder", {.position = {0, 170}, .size = {700, 340}}),
                               {.sprite = LoadSprite("Story/ui/reward_light"), .color = Hex(0xFFFFFF, 0)});
  SkeletonView& view = AddRect(node, "skeleton", {.size = {460, 460}}).AddComponent<SkeletonView>();
  art.Dress(view, 1);
  view.GetNode().localScale = {0, 0, 1};
  chest.skeleton = &view;
  UiParticles& sparks = AddRect(node, "effectChest", {.position = {0, -60}, .size = {0, 0}}).AddComponent<UiParticles>();
  // Showing the chest must not set the stars off; the burst waits to be started through
  // chest.effectChest.
  sparks.playOnShow = false;
  sparks.duration = 0.6f;
  // All 28 stars leave together at time 0. With a lifetime of 0.9 s they are still in the air when
  // the 0.6 s duration is over.
  sparks.bursts = {{.time = 0, .count = 28}};
  sparks.lifetime = 0.9f;
  sparks.startSpeed = 700;
  sparks.speedSpread = 300;
  sparks.direction = 90;
  sparks.spread = 150;
  // Positive y points down on these screens, so this pulls the stars back towards the bottom.
  sparks.gravity = {0, 900};
  sparks.startSize = 46;
  sparks.endSize = 10;
  sparks.startColor = Hex(0xFFF4B0);
  sparks.endColor = Hex(0xFF8DBE, 0);
  sparks.sprite = LoadSprite("ui/icon_star");
  chest.effectChest = &sparks;

  chest.reward_gem = &AddReward(node, "reward_gem", *chest.posReward_gem);
  Node& gem = chest.reward_gem->GetNode();
  AddImage(AddRect(gem, "iconGem", {.position = {0, -30}, .size = {130, 130}}),
           {.sprite = LoadSprite("ui/icon_gem"), .preserveAspect = true});
  // Left without text here: the amount goes in through chest.textGem.
  chest.textGem = &AddText(AddRect(gem, "textGem", {.position = {0, 62}, .size = {220, 64}}),
                           {.style = TitleStyle(50, palette::kLilacDeep)});

  chest.reward_key = &AddReward(node, "reward_key", *chest.posReward_key);
  AddImage(AddRect(chest.reward_key->GetNode(), "iconKey", {.size = {170, 170}}),
           {.sprite = LoadSprite("Story/ui/key"), .preserveAspect = true});

  chest.reward_item = &AddReward(node, "reward_item", *chest.posReward_item);
  Node& item = chest.reward_item->GetNode();
  AddImage(AddRect(item, "frame", {.size = {200, 200}}), {.sprite = LoadSprite("ui/item_tile"), .preserveAspect = true});
  // No sprite yet, since the item differs from chest to chest; the frame behind it is fixed.
  chest.itemUnlock = &AddImage(AddRect(item, "itemUnlock", {.size = {170, 170}}), {.preserveAspect = true});
}

void BuildBoxKey(BoxKey& box) {
  Node& node = box.GetNode();
  AddImage(node, {.sprite = LoadSprite("Story/ui/key_box"), .preserveAspect = true});
  // Both pictures are set before the loop because the slots are created with the empty one.
  box.lockKey = LoadSprite("Story/ui/key_slot_empty");
  box.unlockKey = LoadSprite("Story/ui/key_slot_full");
  for (int i = 0; i < BoxKey::kSlots; ++i) {
    // Subtracting 1 centres a row of three: slots 0, 1 and 2 land at x = -130, 0 and 130. A
    // different slot count would need a different offset.
    Node& slot = AddRect(node, "key" + std::to_string(i + 1), {.position = {(static_cast<float>(i) - 1) * 130, -4}, .size = {116, 116}});
    box.ListKeys.push_back(&AddImage(slot, {.sprite = box.lockKey, .preserveAspect = true}));
  }
}

// The bar's zone edges, from the middle outwards, and where each label sits: the middle, the
// right-hand zones from the inside out, then the left-hand ones.
constexpr float kZoneEdges[] = {90, 200, 320};
// Runs parallel to kLabelText, entry for entry; the loop counts by this array, so the two must
// keep the same length. An inner label sits midway between its zone's edges: (90 + 200) / 2 = 145
// and (200 + 320) / 2 = 260.
constexpr float kLabelX[] = {0, 145, 260, 385, -145, -260, -385};
constexpr const char* kLabelText[] = {"x5", "x4", "x3", "x2", "x4", "x3", "x2"};

void BuildMultiplier(MuitipleCoin& bar) {
  Node& card = bar.GetNode();
  AddImage(card, {.sprite = SlicedSprite("ui/board", {90, 90, 90, 90}), .type = UiImage::Type::Sliced, .raycastTarget = true});
  AddImage(AddRect(card, "iconGem", {.position = {0, -200}, .size = {110, 110}}),
           {.sprite = LoadSprite("ui/icon_gem"), .preserveAspect = true});
  Node& track = AddRect(card, "bar", {.position = {0, -80}, .size = {920, 140}});
  AddImage(track, {.sprite = LoadSprite("Story/ui/multiplier_bar"), .preserveAspect = true});
  for (std::size_t i = 0; i < std::size(kZoneEdges); ++i) {
    // Markers are made for the right half only. The labels mirror around the middle, so the
    // left-hand zones share the same distances.
    bar.listBounderXReward.push_back(&AddRect(track, "bounder" + std::to_string(i + 1), {.position = {kZoneEdges[i], 0}, .size = {0, 0}}));
  }
  bar.colorXDefaut = palette::kWhite;
  bar.colorXReward = palette::kPinkDeep;
  for (std::size_t i = 0; i < std::size(kLabelX); ++i) {
    UiText& label = AddText(AddRect(track, "textX" + std::to_string(i + 1), {.position = {kLabelX[i], 0}, .size = {120, 80}}),
                            {.text = kLabelText[i], .style = TitleStyle(50, palette::kPlum)});
    // The order matters: index 0 is the middle, 1 to 3 go outwards on the right and 4 to 6
    // outwards on the left.
    bar.listTextXReward.push_back(&label);
  }
  // The end markers and the pointer are all children of the track, so their x values compare
  // directly. At 420 they stay inside the track's half width of 460, and the pointer starts at the
  // right-hand end.
  bar.posLeft = &AddRect(track, "posLeft", {.position = {-420, 0}, .size = {0, 0}});
  bar.posRight = &AddRect(track, "posRight", {.position = {420, 0}, .size = {0, 0}});
  Node& point = AddRect(track, "point", {.position = {420, -78}, .size = {64, 136}});
  AddImage(point, {.sprite = LoadSprite("Story/ui/pointer"), .preserveAspect = true});
  bar.point = &point;
  bar.timeOneTurn = 1.1f;

  // The offer's label is the bar's own text: it names the gems the pointer points at.
  Button& offer = AddVideoPillButton(card, "buttonReward", {.position = {0, 90}, .size = {600, 140}}, "");
  bar.textCoin = &AddText(AddRect(offer.GetNode(), "textCoin", {.position = {40, -6}, .size = {440, 100}}),
                          {.style = TitleStyle(58, palette::kPinkDeep)});
  bar.buttonReward = &offer;
  Button& decline = AddTextButton(card, "buttonNothanks", {.position = {0, 210}, .size = {380, 80}}, "No");
  // Hidden at first; it has to be activated through bar.buttonNothanks before the player can
  // decline.
  decline.GetNode().SetActive(false);
  bar.buttonNothanks = &decline;
}

}  // namespace

RewardUnlockPanel& BuildRewardUnlockPanel(Node& canvas) {
  RegisterKeyPrefab();
  const ChestArt art = ChestArt::Load();
  Node& node = AddRect(canvas, "RewardUnlockPanel", kFillParent);
  RewardUnlockPanel& panel = node.AddComponent<RewardUnlockPanel>();
  // First child, so the rest is drawn over it, and as a raycast target it keeps touches from
  // reaching the screen behind.
  AddImage(AddRect(node, "backdrop", kFillParent), {.color = Hex(0x2E1A3D, 0.72f), .raycastTarget = true});

  Node& chestNode = AddRect(node, "chest", {.position = kChestStart, .size = {460, 460}});
  Chest& chest = chestNode.AddComponent<Chest>();
  chest.tranPosGoal = &AddRect(node, "tranPosGoal", {.position = kChestGoal, .size = {0, 0}});
  chest.posReward_gem = &AddHolder(node, "posReward_gem", {-330, -330});
  chest.posReward_item = &AddHolder(node, "posReward_item", {0, -470});
  chest.posReward_key = &AddHolder(node, "posReward_key", {330, -330});
  // Last only among the nodes made so far: the multiplier bar, the key-chest screen, the key box
  // and the gem counter are added afterwards and still draw above the chest.
  chestNode.SetAsLastSibling();  // the rewards fly over their plates
  BuildChest(chest, art);
  chest.keyTemplate = PrefabLibrary::Find(kKeyPrefabPath);
  panel.chest = &chest;

  Node& barNode = AddRect(node, "MuitipleCoin", {.position = {0, 650}, .size = {1000, 540}});
  MuitipleCoin& bar = barNode.AddComponent<MuitipleCoin>();
  BuildMultiplier(bar);
  barNode.SetActive(false);
  chest.mutipleCoin = &bar;

  // May be null. The panel is then still built whole, but the key box and the key-chest screen are
  // handed to no controller.
  RewardController* controller = RewardController::Instance();
  OpenChestPanel& openChest = BuildOpenChestPanel(node, art);
  // Created after the key-chest screen so that the keys stay visible on top of it.
  BoxKey& box = AddRect(node, "BoxKey", {.position = {150, -790}, .size = {460, 170}}).AddComponent<BoxKey>();
  BuildBoxKey(box);
  // Where the gems of the chest, the key chests and the multiplier fly to: over the result
  // screen's own counter, and like the key box above the key-chest screen.
  AddBoxGem(node, {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {200, 100}, .size = {300, 104}});
  if (controller) {
    controller->boxKey = &box;
    controller->openChestPanel = &openChest;
  }
  node.SetActive(false);
  return panel;
}

}  // namespace glimmora
