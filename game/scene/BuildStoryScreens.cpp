/*
 * Builds the story mode's screens as hidden full-screen panels. The chapter list is laid out
 * completely, with a card per chapter and a lock over the second, while the other two are bare
 * shells holding a back button. The functions return nothing, so the panels have to be reached
 * through their components in the canvas tree. Cards and locks are siblings in one container, and
 * a lock takes its position from the card it covers, so the card must be made first.
 */
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/scene/EditorBuilders.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"
#include "game/story/Chapter.h"
#include "game/story/ChapterLevelPanel.h"
#include "game/story/ChapterPanel.h"
#include "game/story/LockChapter.h"
#include "game/story/StoryLevelPanel.h"

namespace glimmora {
namespace {

constexpr Vec2 kTop{0.5f, 0};
// Shared by cards and locks, so that a veil covers its card exactly.
constexpr Vec2 kCardSize{860, 600};
// Total stars that open chapter 2: reachable by good play in chapter 1 without three stars on
// every level (the chapter holds 30).
constexpr int kChapter2StarRequest = 20;

// Used by all three panels, which keeps the button in the same top-left spot from screen to
// screen.
Button& AddBackButton(Node& panel) {
  return AddRoundIconButton(panel, "buttonBack", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .position = {100, 120}, .size = {140, 140}},
                            "ui/icon_back");
}

// A chapter card: its art is the card's button, with the chapter's name and star counter on the
// lower band and the play ribbon over the art.
Chapter& AddChapterCard(Node& parent, int number, float top) {
  // With the pivot on the upper edge, `top` is where the card begins, not its centre.
  Node& node = AddRect(parent, "Chapter_" + std::to_string(number),
                       {.anchorMin = kTop, .anchorMax = kTop, .pivot = {0.5f, 0}, .position = {0, top}, .size = kCardSize});
  // The number picks the art as well as the node's name: chapter 2 loads "Story/card_chapter2".
  // The raycast target lets the button on this node receive touches.
  AddImage(node, {.sprite = LoadSprite("Story/card_chapter" + std::to_string(number)), .raycastTarget = true});
  Button& face = node.AddComponent<Button>();
  // Without this, pressing the card would tint the whole artwork.
  face.tintTransition = false;
  Chapter& chapter = node.AddComponent<Chapter>();
  // The chapter's number on a medal, readable in every language.
  Node& medal = AddRect(node, "medal", {.anchorMin = {0, 1}, .anchorMax = {0, 1}, .position = {120, -100}, .size = {130, 130}});
  AddImage(medal, {.sprite = LoadSprite("Story/level_on")});
  AddText(AddRect(medal, "textName", {.position = {0, -6}, .size = {110, 100}}),
          {.text = std::to_string(number), .style = TitleStyle(72, palette::kPlum)});
  // Pinned by its right edge, 50 units in from the card's own, so a change of width grows it
  // leftwards.
  Node& stars = AddRect(node, "stars", {.anchorMin = {1, 1}, .anchorMax = {1, 1}, .pivot = {1, 0.5f}, .position = {-50, -96}, .size = {250, 84}});
  AddImage(stars, {.sprite = SlicedSprite("ui/pill_star", {44, 40, 44, 40}), .type = UiImage::Type::Sliced});
  AddImage(AddRect(stars, "icon", {.anchorMin = {0, 0.5f}, .anchorMax = {0, 0.5f}, .position = {40, -3}, .size = {64, 64}}),
           {.sprite = LoadSprite("ui/icon_star"), .preserveAspect = true});
  chapter.textStars = &AddText(AddRect(stars, "textStars", {.position = {30, -4}, .size = {160, 64}}), {.style = TitleStyle(44, palette::kPlum)});
  // Only the ribbon is stored in buttonRef; the card's own button sits on the same node as the
  // Chapter component.
  chapter.buttonRef = &AddButton(node, "buttonRef", {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {-150, 360}, .size = {300, 120}},
                                 {.sprite = LoadSprite("Story/ribbon_play")});
  return chapter;
}

// The lock over chapter card `card`: a veil with the padlock and the star progress.
void AddLock(Node& parent, int number, const Node& card, int starRequest) {
  // The card must have a RectTransform, since the result is dereferenced unchecked, and must share
  // the lock's parent for its position to mean the same here.
  const RectTransform& rect = *card.GetComponent<RectTransform>();
  // The card's y is its upper edge but the lock is placed by its centre, hence the added half
  // height: a card at 1010 puts the lock at 1010 + 300 = 1310.
  Node& node = AddRect(parent, "LockChapter_" + std::to_string(number),
                       {.anchorMin = kTop, .anchorMax = kTop, .position = {0, rect.anchoredPosition.y + kCardSize.y / 2}, .size = kCardSize});
  // The veil catches touches, so the card beneath cannot be pressed while the lock is showing.
  AddImage(node, {.sprite = LoadSprite("Story/lock_veil"), .raycastTarget = true});
  LockChapter& lock = node.AddComponent<LockChapter>();
  // The threshold is stored as data; no star count is compared while building.
  lock.starRequest = starRequest;
  lock.theLock = &AddRect(node, "theLock", {.position = {0, -110}, .size = {200, 240}});
  AddImage(*lock.theLock, {.sprite = LoadSprite("Story/padlock"), .preserveAspect = true});
  Node& label = AddRect(node, "progress", {.position = {0, 60}, .size = {560, 100}});
  AddImage(label, {.sprite = SlicedSprite("ui/pill_star", {44, 40, 44, 40}), .type = UiImage::Type::Sliced});
  lock.text = &AddText(AddRect(label, "text", {.position = {0, -4}, .size = {500, 80}}), {.style = TitleStyle(46, palette::kPlum)});
}

}  // namespace

void BuildChapterPanel(Node& canvas) {
  Node& node = AddRect(canvas, "ChapterPanel", kFillParent);
  ChapterPanel& panel = node.AddComponent<ChapterPanel>();
  AddImage(AddRect(node, "background", kFillParent), {.sprite = LoadSprite("Story/bg_chapter"), .raycastTarget = true});
  Node& title = AddRect(node, "title", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 120}, .size = {560, 150}});
  AddImage(title, {.sprite = SlicedSprite("ui/header_ribbon", {80, 48, 80, 48}), .type = UiImage::Type::Sliced});
  AddText(AddRect(title, "text", {.position = {0, -14}, .size = {400, 96}}), {.localizationKey = "Story", .style = TitleStyle(70, palette::kPinkDeep)});
  panel.buttonBack = &AddBackButton(node);
  // Stretched over the panel but 120 shorter and shifted down by 60, so it starts 120 below the
  // top and still ends at the bottom. A card at 290 therefore begins 410 below the top of the
  // screen.
  Node& cards = AddRect(node, "chapters", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, 60}, .size = {0, -120}});
  // The first card covers 290 to 890 and the second starts at 1010, leaving 120 between them. The
  // list keeps chapter order.
  panel.ListChapter.push_back(&AddChapterCard(cards, 1, 290));
  Chapter& second = AddChapterCard(cards, 2, 1010);
  panel.ListChapter.push_back(&second);
  // The number counts locks, not chapters: lock 1 covers chapter 2. It is added after that card so
  // that it draws on top.
  AddLock(cards, 1, second.GetNode(), kChapter2StarRequest);
  node.SetActive(false);
}

// Nothing but the back button is placed here: no background and no levels.
void BuildChapterLevelPanel(Node& canvas) {
  Node& node = AddRect(canvas, "ChapterLevelPanel", kFillParent);
  ChapterLevelPanel& panel = node.AddComponent<ChapterLevelPanel>();
  panel.buttonBack = &AddBackButton(node);
  node.SetActive(false);
}

void BuildStoryLevelPanel(Node& canvas) {
  Node& node = AddRect(canvas, "StoryLevelPanel", kFillParent);
  StoryLevelPanel& panel = node.AddComponent<StoryLevelPanel>();
  // The scene is loaded under the back button; it brings its own background.
  panel.buttonBack = &AddBackButton(node);
  node.SetActive(false);
}

}  // namespace glimmora
