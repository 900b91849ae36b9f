#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "game/avatar/AvatarArt.h"
#include "game/home/TextLocalized.h"
#include "game/scene/EditorBuilders.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"
#include "game/scene/StoryBuilders.h"
#include "game/story/CreateAvatarPKPanel.h"
#include "game/story/SubmitPKPanel.h"
#include "game/story/TopicPanel.h"

namespace glimmora {
namespace {

constexpr Vec2 kTop{0.5f, 0};
constexpr Vec2 kBottom{0.5f, 1};
constexpr float kEditorAvatarScale = 0.55f;  // as the editor stands the avatar: 594 × 891
constexpr float kTopicPictureScale = 0.74f;  // the topic picture: 799 × 1199, shown through a window

// The topic card: a ribbon title, the level's story picture in a frame, the introduction and OK.
TopicPanel& BuildTopicPanel(Node& parent) {
  TopicPanel& topic = BuildPopup<TopicPanel>(parent, "TopicPanel", {.size = {940, 1500}}, true);
  // The card opens by itself as the duel starts, when the duel's grid may have started a tutorial
  // step: it sits above the tutorial's cover (drawn above the screens), so it can be read and
  // closed first, and the step goes on once it is closed.
  topic.GetNode().AddComponent<CanvasOverride>().sortingOrder = 5000;
  Node& board = *topic.board;
  AddImage(AddRect(board, "ribbon", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 20}, .size = {900, 240}}),
           {.sprite = LoadSprite("Story/topic_ribbon"), .preserveAspect = true});
  topic.textTopic = &AddLocalizedText(AddRect(board, "textTopic", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 12}, .size = {640, 120}}),
                                      TitleStyle(64, palette::kPinkDeep));

  constexpr Vec2 kWindow{780, 760};
  Node& frame = AddRect(board, "framePicture", {.anchorMin = kTop, .anchorMax = kTop, .pivot = {0.5f, 0}, .position = {0, 170}, .size = {kWindow.x + 36, kWindow.y + 36}});
  Node& window = AddRect(frame, "window", {.size = kWindow});
  window.AddComponent<RectMask>();
  // The picture is the character art's story background, whose middle shows through the window.
  Node& picture = AddRect(window, "spriteTopic", {.size = {AvatarArt::kArtboardWidth * kTopicPictureScale, AvatarArt::kArtboardHeight * kTopicPictureScale}});
  SkeletonView& view = picture.AddComponent<SkeletonView>();
  view.skeletonScale = kTopicPictureScale;
  topic.spriteTopic = &view;
  AddImage(AddRect(frame, "border", kFillParent), {.sprite = SlicedSprite("ui/frame_avatar", {48, 48, 48, 48}), .type = UiImage::Type::Sliced});
  AddImage(AddRect(frame, "badge", {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {-40, 30}, .size = {170, 170}}),
           {.sprite = LoadSprite("Story/topic_badge"), .preserveAspect = true});

  topic.textIntroduce = &AddLocalizedText(AddRect(board, "textIntroduce", {.anchorMin = kTop, .anchorMax = kTop, .pivot = {0.5f, 0}, .position = {0, 1000}, .size = {800, 250}}),
                                          BodyStyle(46));
  topic.buttonOK = &AddButton(board, "buttonOK", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {0, -120}, .size = {380, 150}},
                              {.sprite = SlicedSprite("ui/button_pink", {64, 40, 64, 48})});
  AddImage(AddRect(topic.buttonOK->GetNode(), "icon", {.position = {0, -6}, .size = {96, 96}}),
           {.sprite = LoadSprite("Story/icon_ok"), .color = palette::kWhite, .preserveAspect = true});
  topic.buttonExit = &AddButton(board, "buttonExit", {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {-60, 60}, .size = {112, 112}},
                                {.sprite = LoadSprite("ui/button_close")});
  return topic;
}

// The confirmation: the dressed avatar on a stage, back and the duel button.
SubmitPKPanel& BuildSubmitPKPanel(Node& parent, Vec2 card) {
  Node& node = AddRect(parent, "SubmitPKPanel", kFillParent);
  SubmitPKPanel& submit = node.AddComponent<SubmitPKPanel>();
  AddImage(AddRect(node, "background", kFillParent), {.sprite = LoadSprite("Story/bg_submit"), .raycastTarget = true});
  AddText(AddRect(node, "title", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 150}, .size = {900, 130}}),
          {.localizationKey = "Looking fabulous!", .style = TitleStyle(84, palette::kPinkDeep)});
  Node& frame = AddRect(node, "frame", {.anchorMin = kTop, .anchorMax = kTop, .pivot = {0.5f, 0}, .position = {0, 280}, .size = {card.x * 1.12f + 48, card.y * 1.12f + 48}});
  Node& window = AddRect(frame, "window", {.size = card * 1.12f});
  window.AddComponent<RectMask>();
  // The avatar keeps the editor's size and its place on its spot (a spot hung from its top
  // edge, like the editor's); the window around it scales it up a little.
  Node& spot = AddRect(window, "frameAvatar", {.pivot = {0.5f, 0}, .position = {0, -card.y * 0.5f * 1.12f}, .size = card});
  spot.localScale = {1.12f, 1.12f, 1};
  submit.frameAvatar = &spot;
  AddImage(AddRect(frame, "border", kFillParent), {.sprite = SlicedSprite("ui/frame_avatar", {48, 48, 48, 48}), .type = UiImage::Type::Sliced});
  submit.buttonBack = &AddRoundIconButton(node, "buttonBack", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {-300, -230}, .size = {170, 170}}, "ui/icon_back");
  submit.buttonSubmit = &AddButton(node, "buttonSubmit", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {90, -230}, .size = {480, 170}},
                                   {.sprite = SlicedSprite("ui/button_pink", {64, 40, 64, 48}), .labelKey = "Done", .labelOutline = palette::kPinkDeep, .labelSize = 68});
  node.SetActive(false);
  return submit;
}

}  // namespace

void BuildCreateAvatarPKPanel(Node& canvas) {
  Node& node = AddRect(canvas, "CreateAvatarPKPanel", kFillParent);
  CreateAvatarPKPanel& panel = node.AddComponent<CreateAvatarPKPanel>();
  const EditorBody body = BuildEditorBody(node, "buttonSubmitCreate", "Leave without saving your avatar?");
  TakeEditorBody(panel, body);
  panel.buttonSubmitCreate = body.buttonSubmit;
  panel.buttonTopic = &AddRoundIconButton(*body.controls, "buttonTopic", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {100, 270}, .size = {140, 140}}, "Story/icon_topic");

  const Vec2 card{AvatarArt::kArtboardWidth * kEditorAvatarScale, AvatarArt::kArtboardHeight * kEditorAvatarScale};
  panel.submitPKPanel = &BuildSubmitPKPanel(node, card);
  panel.topicPanel = &BuildTopicPanel(node);
  node.SetActive(false);
}

}  // namespace glimmora
