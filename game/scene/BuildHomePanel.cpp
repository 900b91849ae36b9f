/*
 * Builds the home screen: the dressed avatar on its stage, four feature buttons beside it, the
 * profile box, the gem box and settings at the top, and two big buttons at the bottom. The helpers
 * return the button they make and pass extra parts, such as a notification dot or the wings, out
 * through pointer parameters into `HomePanel`. The avatar and the feature buttons belong to a
 * centred band, while the rest is anchored to the screen's own edges. The panel is filled while
 * building and hidden as the last step.
 */
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiText.h"
#include "game/avatar/BoxGem.h"
#include "game/avatar/CharacterHome.h"
#include "game/effects/WingFlap.h"
#include "game/home/ButtonVibrate.h"
#include "game/home/DataUser.h"
#include "game/home/HomePanel.h"
#include "game/scene/EditorBuilders.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"

namespace glimmora {
namespace {

constexpr float kAvatarScale = 0.5f;  // the home avatar: 540 × 810 canvas units
constexpr Vec2 kTopLeft{0, 0};
constexpr Vec2 kTopRight{1, 0};
constexpr Vec2 kTop{0.5f, 0};

// A round feature button with its icon, its caption below and a hidden notification dot.
Button& AddFeatureButton(Node& parent, std::string name, Vec2 anchor, Vec2 position, std::string_view icon,
                         std::string captionKey, Node** dot = nullptr) {
  // The caption and the dot are children of the button, so they move and hide with it.
  Button& button = AddRoundIconButton(parent, std::move(name), {.anchorMin = anchor, .anchorMax = anchor, .position = position, .size = {170, 170}}, icon);
  AddText(AddRect(button.GetNode(), "caption", {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .position = {0, 26}, .size = {240, 64}}),
          {.localizationKey = std::move(captionKey), .style = TitleStyle(40, palette::kLilacDeep)});
  // `dot` is optional: the album and shop buttons pass none and get no dot. Where it is given, the
  // dot starts hidden and its node is handed back so that other code can show it.
  if (dot) {
    Node& noti = AddRect(button.GetNode(), "noti", {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {-26, 26}, .size = {48, 48}});
    AddImage(noti, {.sprite = LoadSprite("ui/noti_dot")});
    noti.SetActive(false);
    *dot = &noti;
  }
  return button;
}

// A big candy button with an icon, a label and flapping wings on both sides.
Button& AddBigButton(Node& parent, std::string name, float top, std::string_view sprite, std::string_view icon,
                     std::string labelKey, Color outline, WingFlap** wings) {
  // Despite its name, `top` is the offset of the holder's centre from the parent's bottom edge, so
  // it has to be negative. With a height of 190, -430 and -200 leave 40 units between the two big
  // buttons. `name` is read here and moved into the button further down, so this line has to stay
  // first.
  Node& holder = AddRect(parent, name + "Holder", {.anchorMin = {0.5f, 1}, .anchorMax = {0.5f, 1}, .position = {0, top}, .size = {760, 190}});
  Node& pair = AddRect(holder, "wings", kFillParent);
  // The pivot lies on the wing's inner edge, 40 units inside the holder, so a turn or a change of
  // scale happens about the root. The wings are made before the button, which therefore covers
  // their roots; the other 130 units stick out at the side. `wings` is written without a check and
  // must not be null.
  AddImage(AddRect(pair, "wingLeft", {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {1, 0.6f}, .position = {40, -10}, .size = {170, 187}}),
           {.sprite = LoadSprite("ui/wing_left"), .preserveAspect = true});
  AddImage(AddRect(pair, "wingRight", {.anchorMin = {1, 0.5f}, .anchorMax = {1, 0.5f}, .pivot = {0, 0.6f}, .position = {-40, -10}, .size = {170, 187}}),
           {.sprite = LoadSprite("ui/wing_right"), .preserveAspect = true});
  *wings = &pair.AddComponent<WingFlap>();
  Button& button = AddButton(holder, std::move(name), kFillParent,
                             {.sprite = SlicedSprite(sprite, {64, 48, 64, 48}), .labelKey = std::move(labelKey), .labelOutline = outline, .labelSize = 72});
  // The label moves 50 units right to make room for the icon, which covers 95 to 205 from the left
  // edge. If the button has no child called "text", the step is skipped.
  if (Node* label = button.GetNode().FindChild("text")) label->GetComponent<RectTransform>()->anchoredPosition.x = 50;
  AddImage(AddRect(button.GetNode(), "icon", {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .position = {150, -10}, .size = {110, 110}}),
           {.sprite = LoadSprite(icon), .preserveAspect = true});
  return button;
}

void BuildProfileBox(Node& node, HomePanel& panel) {
  Node& box = AddRect(node, "canvasInfor", {.anchorMin = kTopLeft, .anchorMax = kTopLeft, .pivot = {0, 0.5f}, .position = {30, 120}, .size = {500, 176}});
  panel.canvasInfor = &box.AddComponent<CanvasOverride>();
  // The profile box, like the gem box further down, keeps its place in the panel's drawing order
  // until this flag is turned on.
  panel.canvasInfor->overrideSorting = false;
  AddImage(box, {.sprite = SlicedSprite("ui/profile_box", {48, 48, 48, 48}), .type = UiImage::Type::Sliced});
  panel.buttonInfor = &AddButton(box, "buttonInfor", {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .position = {92, -2}, .size = {150, 150}},
                                 {.sprite = LoadSprite("ui/circle_mask")});
  // The avatar picture has no sprite yet. At 138 units it is a little smaller than the 150-wide
  // button, and the ring is added after it so that it lies over the picture's edge.
  panel.avatar = &AddImage(AddRect(panel.buttonInfor->GetNode(), "avatar", {.size = {138, 138}}), {.preserveAspect = true});
  AddImage(AddRect(panel.buttonInfor->GetNode(), "ring", {.size = {180, 180}}), {.sprite = LoadSprite("ui/avatar_ring")});
  // The field takes its length limit from `DataUser`, so what can be typed follows the same
  // constant as the user data.
  panel.namePlayer = &AddTextField(box, "namePlayer", {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {180, -34}, .size = {296, 76}}, 40, DataUser::kNameLimit);
  Node& stars = AddRect(box, "stars", {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .pivot = {0, 0.5f}, .position = {186, 42}, .size = {190, 70}});
  AddImage(stars, {.sprite = SlicedSprite("ui/pill_star", {44, 40, 44, 40}), .type = UiImage::Type::Sliced});
  AddImage(AddRect(stars, "icon", {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .position = {34, -3}, .size = {58, 58}}),
           {.sprite = LoadSprite("ui/icon_star"), .preserveAspect = true});
  panel.textStar = &AddText(AddRect(stars, "textStar", {.position = {28, -4}, .size = {110, 60}}), {.style = TitleStyle(42, palette::kPlum)});
}

}  // namespace

HomePanel& BuildHomePanel(Node& canvas) {
  Node& node = AddRect(canvas, "HomePanel", kFillParent);
  HomePanel& panel = node.AddComponent<HomePanel>();
  // As a raycast target the background takes the taps that miss the buttons, so they do not reach
  // whatever lies behind the screen.
  AddImage(AddRect(node, "background", kFillParent), {.sprite = LoadSprite("ui/bg_home"), .raycastTarget = true});
  AddImage(AddRect(node, "logo", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 300}, .size = {560, 210}}),
           {.sprite = LoadSprite("ui/logo"), .preserveAspect = true});
  AddText(AddRect(node, "tagline", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 418}, .size = {640, 60}}),
          {.localizationKey = "Dress up and shine!", .style = TitleStyle(40, palette::kLilacDeep)});

  // The avatar and the feature buttons beside it sit in the middle of a tall screen, not all
  // its extra height between them and the big buttons.
  Node& middle = AddCentredBand(node, "middle");
  // The home avatar on its stage; tapping it dresses it again.
  AddImage(AddRect(middle, "stage", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 1290}, .size = {700, 327}}),
           {.sprite = LoadSprite("ui/home_stage"), .preserveAspect = true});
  // This button has no sprite or label of its own. Its image is made transparent rather than
  // removed, so the whole 540 × 810 area can be tapped while just the avatar inside it is seen.
  panel.buttonBoxCharacter = &AddButton(middle, "buttonBoxCharacter", {.anchorMin = kTop, .anchorMax = kTop, .pivot = {0.5f, 0}, .position = {0, 470}, .size = {540, 810}}, {});
  panel.buttonBoxCharacter->GetNode().GetComponent<UiImage>()->color = palette::kTransparent;
  Node& box = panel.buttonBoxCharacter->GetNode();
  // The mask keeps the avatar within the button's rect. The frame is added to `middle` instead,
  // where it is not clipped, and its rim reaches 18 units beyond the avatar on all sides.
  box.AddComponent<RectMask>();
  panel.characterHome = &AddCharacter<CharacterHome>(box, "characterHome", kAvatarScale);
  AddImage(AddRect(middle, "frameAvatar", {.anchorMin = kTop, .anchorMax = kTop, .pivot = {0.5f, 0}, .position = {0, 452}, .size = {576, 846}}),
           {.sprite = SlicedSprite("ui/frame_avatar", {48, 48, 48, 48}), .type = UiImage::Type::Sliced});
  // The dots' addresses go straight into the panel, which can then show them without searching the
  // tree.
  panel.buttonDailyReward = &AddFeatureButton(middle, "buttonDailyReward", kTopLeft, {130, 640}, "ui/icon_gift", "Rewards", &panel.notiDailyReward);
  panel.buttonDailyMission = &AddFeatureButton(middle, "buttonDailyMission", kTopLeft, {130, 900}, "ui/icon_mission", "Missions", &panel.notiDailyMission);
  panel.buttonAlbum = &AddFeatureButton(middle, "buttonAlbum", kTopRight, {-130, 640}, "ui/icon_album", "Album");
  panel.buttonShop = &AddFeatureButton(middle, "buttonShop", kTopRight, {-130, 900}, "ui/icon_shop", "Shop");

  // From here on the parts hang from `node` and not from `middle`, so on a taller screen they stay
  // at its edges while the avatar's band moves to the centre.
  BuildProfileBox(node, panel);
  BoxGem& gems = AddBoxGem(node, {.anchorMin = kTopRight, .anchorMax = kTopRight, .position = {-350, 120}, .size = {290, 104}});
  panel.canvasGem = &gems.GetNode().AddComponent<CanvasOverride>();
  panel.canvasGem->overrideSorting = false;
  // The button covers 185 to 35 units from the right edge and the gem box 495 to 205, which leaves
  // 20 between them; widening either means moving the other.
  panel.buttonSetting = &AddRoundIconButton(node, "buttonSetting", {.anchorMin = kTopRight, .anchorMax = kTopRight, .position = {-110, 120}, .size = {150, 150}}, "ui/icon_gear");
  panel.buttonSetting->GetNode().AddComponent<ButtonVibrate>();

  // The two calls differ in place, sprites, label and outline colour, and each stores its own
  // wings, so the panel can control the two pairs separately.
  panel.buttonCreateAvatar = &AddBigButton(node, "buttonCreateAvatar", -430, "ui/button_big", "ui/icon_create", "Create", palette::kPinkDeep, &panel.wingsCreate);
  panel.buttonStory = &AddBigButton(node, "buttonStory", -200, "ui/button_big_lilac", "ui/icon_story", "Story", palette::kLilacDeep, &panel.wingsStory);
  node.SetActive(false);  // the loading screen shows it
  return panel;
}

}  // namespace glimmora
