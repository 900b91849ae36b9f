/*
 * Builds the versus result screen, with the player on the left and the rival on the right.
 * BuildSide makes each avatar card with its score plate and spark points, and returns pointers to
 * the parts in a Side. The main builder then shares these out: the characters go to ResultPKPanel,
 * the score texts and spark points to PointController. Name plates, the emblem and two confetti
 * bursts complete the screen, which is left inactive.
 */
#include <string>

#include "engine/core/PrefabLibrary.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiText.h"
#include "game/avatar/AvatarArt.h"
#include "game/avatar/CharacterPK.h"
#include "game/scene/EditorBuilders.h"
#include "game/scene/Palette.h"
#include "game/scene/StoryBuilders.h"
#include "game/story/GroupPartsPoint.h"
#include "game/story/PointController.h"
#include "game/story/ResultPKPanel.h"

namespace glimmora {
namespace {

constexpr Vec2 kTop{0.5f, 0};
constexpr float kAvatarScale = 0.45f;  // each avatar card: 486 × 729
constexpr float kCardTop = 640;
// A card frame is 486 + 36 = 522 wide, so its inner edge lies at 266 - 261 = 5 from the middle and
// the two frames stand 10 apart.
constexpr float kSideOffset = 266;  // from the middle to each card's middle

// Where each slot group's spark starts on an avatar card, as fractions of its size: the face
// (eyes, face decoration, glasses), the head (hair, accessory, earrings, necklace) and the body.
constexpr Vec2 kGroupPlaces[PointController::kGroupCount] = {{0.5f, 0.34f}, {0.5f, 0.2f}, {0.5f, 0.62f}};

// Carries one side's parts from BuildSide to the wiring below. The pointers refer to components on
// the panel's nodes; a Side owns nothing.
struct Side {
  CharacterPK* character;
  GroupPartsPoint* places;
  UiText* score;
};

// One side: the avatar card, its score plate above and its name plate below.
Side BuildSide(Node& panel, const std::string& name, float x, const char* plate, Color outline) {
  const Vec2 card{AvatarArt::kArtboardWidth * kAvatarScale, AvatarArt::kArtboardHeight * kAvatarScale};
  Node& frame = AddRect(panel, name + "Card", {.anchorMin = kTop, .anchorMax = kTop, .pivot = {0.5f, 0}, .position = {x, kCardTop}, .size = {card.x + 36, card.y + 36}});
  Side side{};
  side.character = &AddAvatarCard<CharacterPK>(frame, name, kAvatarScale);
  // The result is dereferenced at once, so AddAvatarCard has to give the frame a child with
  // exactly this name.
  Node& window = *frame.FindChild("window");

  // The name picks the node names too: "character" gives the player's, and any other text gives
  // the rival's. The texts must match the calls in BuildResultPKPanel.
  Node& groups = AddRect(window, "GroupPartsPoint" + std::string(name == "character" ? "Character" : "Bot"), kFillParent);
  side.places = &groups.AddComponent<GroupPartsPoint>();
  for (int g = 0; g < PointController::kGroupCount; ++g) {
    // Equal anchors and zero size make each node a bare point that follows the window's size: 0.34
    // on a window 729 high lies about 248 below its top. The list's index is the group's number,
    // so the order of kGroupPlaces matters.
    const Vec2 at = kGroupPlaces[g];
    side.places->ListPosSpawnEffect.push_back(
        &AddRect(groups, "posSpawnEffect_" + std::to_string(g + 1), {.anchorMin = at, .anchorMax = at, .size = {0, 0}}));
  }

  Node& scorePlate = AddRect(panel, name + "Score", {.anchorMin = kTop, .anchorMax = kTop, .position = {x, kCardTop - 110}, .size = {380, 170}});
  AddImage(scorePlate, {.sprite = LoadSprite(plate), .preserveAspect = true});
  side.score = &AddText(AddRect(scorePlate, name == "character" ? "textPointCharacter" : "textPointBot", {.position = {0, -4}, .size = {300, 120}}),
                        {.text = "0", .style = TitleStyle(92, outline)});
  return side;
}

UiParticles& AddConfetti(Node& parent, std::string name, float x, float direction) {
  // The anchor's x is a fraction of the screen's width and the emitter is a point 300 below the
  // top. The second, smaller burst follows after 0.35, and the pieces shrink and fade to alpha 0
  // while gravity pulls them down.
  return AddStarBurst(AddRect(parent, std::move(name), {.anchorMin = {x, 0}, .anchorMax = {x, 0}, .position = {0, 300}, .size = {0, 0}}),
                      {.bursts = {{.time = 0, .count = 40}, {.time = 0.35f, .count = 24}}, .duration = 1.2f, .lifetime = 1.6f,
                       .speed = 900, .speedSpread = 350, .direction = direction, .spread = 50, .gravity = {0, 900},
                       .startSize = 40, .endSize = 22, .startColor = Hex(0xFFD05A), .endColor = Hex(0xFF8DBE, 0)});
}

}  // namespace

void BuildResultPKPanel(Node& canvas) {
  Node& node = AddRect(canvas, "ResultPKPanel", kFillParent);
  ResultPKPanel& panel = node.AddComponent<ResultPKPanel>();
  AddImage(AddRect(node, "background", kFillParent), {.sprite = LoadSprite("Story/bg_versus"), .raycastTarget = true});

  Node& header = AddRect(node, "topic", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 200}, .size = {900, 240}});
  AddImage(header, {.sprite = LoadSprite("Story/topic_ribbon"), .preserveAspect = true});
  panel.textTopic = &AddLocalizedText(AddRect(header, "textTopic", {.position = {0, -18}, .size = {640, 110}}), TitleStyle(62, palette::kPinkDeep));

  // The sign of the offset puts the player left and the rival right; plate and outline colour go
  // in matching pairs.
  const Side player = BuildSide(node, "character", -kSideOffset, "Story/score_pink", palette::kPinkDeep);
  const Side rival = BuildSide(node, "bot", kSideOffset, "Story/score_lilac", palette::kLilacDeep);
  panel.character = player.character;
  panel.bot = rival.character;

  // Works out to 640 + 729 + 90 = 1459, the plates' centre, so they sit across the lower edge of
  // the card frames, which end at 1405. It follows kCardTop and kAvatarScale if those change.
  constexpr float kNameTop = kCardTop + AvatarArt::kArtboardHeight * kAvatarScale + 90;
  Node& you = AddRect(node, "namePlayerPlate", {.anchorMin = kTop, .anchorMax = kTop, .position = {-kSideOffset, kNameTop}, .size = {400, 130}});
  AddImage(you, {.sprite = LoadSprite("Story/name_plate_pink"), .preserveAspect = true});
  panel.namePlayer = &AddText(AddRect(you, "namePlayer", {.position = {0, -4}, .size = {320, 90}}), {.style = TitleStyle(60, palette::kPinkDeep)});
  Node& rivalName = AddRect(node, "nameBotPlate", {.anchorMin = kTop, .anchorMax = kTop, .position = {kSideOffset, kNameTop}, .size = {400, 130}});
  AddImage(rivalName, {.sprite = LoadSprite("Story/name_plate_lilac"), .preserveAspect = true});
  panel.nameBot = &AddText(AddRect(rivalName, "nameBot", {.position = {0, -4}, .size = {320, 90}}), {.style = TitleStyle(60, palette::kLilacDeep)});

  Node& vs = AddRect(node, "vs", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, kCardTop + 330}, .size = {330, 330}});
  AddImage(vs, {.sprite = LoadSprite("Story/vs_emblem"), .preserveAspect = true});
  // Starts at scale zero: the emblem stays invisible after the screen is activated until something
  // scales it up.
  vs.localScale = {0, 0, 0};
  panel.vs = &vs;
  // The bursts mirror each other: they start a tenth of the width in from either side, and 60 and
  // 120 lie 30 to each side of 90.
  panel.effect1 = &AddConfetti(node, "effect1", 0.1f, 60);
  panel.effect2 = &AddConfetti(node, "effect2", 0.9f, 120);

  // The scoring sits on the screen itself: its sparks fly over everything on it.
  PointController& points = AddRect(node, "pointController", kFillParent).AddComponent<PointController>();
  points.textPointCharacter = player.score;
  points.textPointBot = rival.score;
  points.GroupPartsPointCharacter = player.places;
  points.GroupPartsPointBot = rival.places;
  // The spark prefab is looked up once, while the screen is being built, and the controller keeps
  // the result.
  points.effectPoint = PrefabLibrary::Find(ResultPKPanel::kEffectPointPath);
  panel.pointController = &points;
  node.SetActive(false);
}

}  // namespace glimmora
