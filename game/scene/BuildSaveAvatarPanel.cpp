/*
 * Builds the screen that shows the framed avatar for a photo, and a booth that can build the same
 * screen again in a separate node tree. BuildSaveAvatarPanel stacks the background, the clipped
 * character with its border and the buttons, then wires them into SaveAvatarPanel and TakePhoto
 * and returns the panel hidden. BuildPreviewBooth makes no screen itself: it stores a callback
 * that creates the private tree, gives it a canvas of the real screen's size, and calls
 * BuildSaveAvatarPanel inside it.
 */
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/album/TakePhoto.h"
#include "game/avatar/AvatarArt.h"
#include "game/avatar/CharacterSaveAvatar.h"
#include "game/core/DetectDeviceIpad.h"
#include "game/editor/PreviewBooth.h"
#include "game/editor/SaveAvatarPanel.h"
#include "game/scene/EditorBuilders.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"

namespace glimmora {
namespace {

constexpr float kAvatarScale = 0.62f;  // the framed avatar: 670 × 1004 canvas units
constexpr Vec2 kTop{0.5f, 0};
constexpr Vec2 kBottom{0.5f, 1};

// A white burst over the frame: the camera flash of a picture saved to the phone.
UiParticles& AddFlash(Node& parent) {
  return AddBurst(AddRect(parent, "flash", kFillParent),
                  {.duration = 0.5f, .count = 24, .lifetime = 0.45f, .startSpeed = 900, .speedSpread = 400,
                   .startSize = 120, .endSize = 20, .startColor = Hex(0xFFFFFF, 0.95f), .endColor = Hex(0xFFE6F2, 0),
                   .sprite = LoadSprite("ui/icon_star")});
}

}  // namespace

SaveAvatarPanel& BuildSaveAvatarPanel(Node& parent) {
  Node& node = AddRect(parent, "SaveAvatarPanel", kFillParent);
  SaveAvatarPanel& panel = node.AddComponent<SaveAvatarPanel>();
  AddImage(AddRect(node, "background", kFillParent), {.sprite = LoadSprite("ui/bg_save"), .raycastTarget = true});
  // The title and the framed avatar sit in the middle of a tall screen.
  Node& middle = AddCentredBand(node, "middle");
  AddText(AddRect(middle, "title", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 110}, .size = {760, 120}}),
          {.localizationKey = "Looking fabulous!", .style = TitleStyle(76, palette::kPinkDeep)});

  const Vec2 card{AvatarArt::kArtboardWidth * kAvatarScale, AvatarArt::kArtboardHeight * kAvatarScale};
  // The frame is 48 units larger than the card each way, which leaves 24 on every side: a card 670
  // wide gets a frame of 718. With the pivot on the top edge, 220 is where the frame begins.
  Node& frame = AddRect(middle, "frameAvatar", {.anchorMin = kTop, .anchorMax = kTop, .pivot = {0.5f, 0}, .position = {0, 220}, .size = {card.x + 48, card.y + 48}});
  panel.frameAvatar = &frame;
  Node& photo = AddRect(frame, "photo", {.size = card});
  // Clips the character to the card, so parts of it that reach further do not spill over the
  // border or the screen.
  photo.AddComponent<RectMask>();
  panel.character = &AddCharacter<CharacterSaveAvatar>(photo, "character", kAvatarScale);
  AddImage(AddRect(frame, "border", kFillParent),
           {.sprite = SlicedSprite("ui/frame_avatar", {48, 48, 48, 48}), .type = UiImage::Type::Sliced});

  TakePhoto& camera = node.AddComponent<TakePhoto>();
  // The picture is the avatar's card: the frame's inside, shown back there once taken.
  Node& picture = AddRect(frame, "image", {.size = card});
  UiRawImage& shot = picture.AddComponent<UiRawImage>();
  // Transparent until there is a picture to show; otherwise an empty image would cover the avatar.
  shot.color = palette::kTransparent;
  shot.raycastTarget = false;
  camera.image = &shot;
  // Added to the frame last, so the burst draws over the avatar, the border and the taken picture.
  camera.flash = &AddFlash(frame);
  panel.takePhoto = &camera;

  Node& buttons = AddRect(node, "groupButton", kFillParent);
  // One group over all four buttons lets them be faded or switched off together, without touching
  // the avatar.
  panel.groupButton = &buttons.AddComponent<CanvasGroup>();
  panel.buttonBack = &AddRoundIconButton(buttons, "buttonBack", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {100, 110}, .size = {140, 140}}, "ui/icon_back");
  panel.buttonSwipe = &AddRoundIconButton(buttons, "buttonSwipe", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {-330, -250}, .size = {170, 170}}, "ui/icon_turn");
  panel.buttonSaveToPhone = &AddRoundIconButton(buttons, "buttonSaveToPhone", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {330, -250}, .size = {170, 170}}, "ui/icon_camera");
  // Spans x from -200 to 200, while the round buttons beside it begin at 330 - 85 = 245, leaving
  // gaps of 45.
  panel.buttonSaveAvatar = &AddButton(buttons, "buttonSaveAvatar", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {0, -250}, .size = {400, 160}},
                                      {.sprite = SlicedSprite("ui/button_pink", {64, 40, 64, 48}), .labelKey = "Save", .labelOutline = palette::kPinkDeep, .labelSize = 60});
  node.SetActive(false);
  return panel;
}

// The booth keeps a pointer to the screen's canvas, so that canvas must still exist when the
// callback runs.
void BuildPreviewBooth(Node& parent, const Canvas& screen) {
  PreviewBooth& booth = parent.CreateChild("PreviewBooth").AddComponent<PreviewBooth>();
  booth.screen = &screen;
  booth.build = [](PreviewBooth& built) {
    built.booth = std::make_unique<Tree>();
    // Stays in force until the callback returns, so it covers the creation of all the nodes below.
    Tree::BuildScope building(*built.booth);
    Node& root = built.booth->CreateNode("Canvas");
    root.AddComponent<RectTransform>();
    built.canvas = &root.AddComponent<Canvas>();
    // Taken when the booth is built, not when the callback is stored; a later change of the
    // screen's size is not followed.
    built.canvas->screenSize = built.screen->screenSize;
    root.AddComponent<DetectDeviceIpad>().scaler = built.canvas;  // a tablet's photo is framed as its save screen's
    built.saveAvatarPanel = &BuildSaveAvatarPanel(root);
    // Undoes the hiding that BuildSaveAvatarPanel ends with, as the booth needs its panel active
    // at once.
    built.saveAvatarPanel->GetNode().SetActive(true);
  };
}

}  // namespace glimmora
