/*
 * Turns the story's JSON records into two kinds of template: a chapter's level map and a level's
 * dialogue scene. Registration checks only that a record exists, and uses the record's path as the
 * template's key. The builder then loads the record itself and lays out one button for each level
 * point, or one hidden line for each dialogue entry. The components on the nodes receive pointers
 * to the parts they drive, and the parts start in their locked or hidden state.
 */
#include "game/scene/StoryPrefabs.h"

#include <string>

#include "engine/assets/AssetLoader.h"
#include "engine/core/PrefabLibrary.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiParticles.h"
#include "engine/ui/UiText.h"
#include "game/avatar/AvatarArt.h"
#include "game/avatar/Character.h"
#include "game/core/StaticField.h"
#include "game/effects/HoverButton.h"
#include "game/scene/Palette.h"
#include "game/scene/UiBuilder.h"
#include "game/story/ChapterLevel.h"
#include "game/story/ChapterLevelManager.h"
#include "game/story/DataLevelMap.h"
#include "game/story/DataStoryScene.h"
#include "game/story/Level.h"
#include "game/story/Story.h"
#include "game/story/StoryLevelManager.h"
#include "game/story/TextController.h"

namespace glimmora {
namespace {

// Anchors run from 0 to 1 with y pointing down, so {0, 0} is the top left corner and {0.5, 1} the
// middle of the bottom edge.
constexpr Vec2 kTopLeft{0, 0};
constexpr Vec2 kTop{0.5f, 0};
constexpr Vec2 kBottom{0.5f, 1};
// Level points are measured in these units from the map's top left corner, so a point at (540,
// 960) is the middle of the art.
constexpr Vec2 kMapSize{1080, 1920};

// A template's root covers the screen it is made under.
void FillParent(Node& root) {
  // With the anchors on opposite corners, sizeDelta is what the rect adds to its parent's size;
  // zero makes it match a screen of any shape.
  RectTransform& rect = root.AddComponent<RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
}

// The sky and ground colours of each map, filling what a taller screen shows beyond its art.
struct MapColours {
  Color top;
  Color bottom;
};
constexpr MapColours kMapColours[] = {{Hex(0xFFE3F0), Hex(0xAEE5CB)}, {Hex(0x3D2A6E), Hex(0xE6A9D9)}};

// Builds one level button in its locked look and gives Level the parts it switches between.
// `number` counts from 1 and appears only in the node's name; the two number texts are left
// without wording here.
void AddLevelButton(Node& map, int number, const DataLevelPoint& point) {
  Node& node = AddRect(map, "Level_" + std::to_string(number),
                       {.anchorMin = kTopLeft, .anchorMax = kTopLeft, .position = {point.x, point.y}, .size = {170, 170}});
  Button& button = node.AddComponent<Button>();
  button.interactable = false;    // the locked look until the map opens it
  button.tintTransition = false;  // the press shrinks it instead
  node.AddComponent<HoverButton>();
  Level& level = node.AddComponent<Level>();
  level.level_on = LoadSprite("Story/level_on");
  level.level_off = LoadSprite("Story/level_off");
  level.star_on = LoadSprite("ui/icon_star");
  level.star_off = LoadSprite("Story/star_off");

  // Added before the button's face so that it is drawn behind it: 300 against 170 leaves a rim of
  // 65 units showing on each side.
  level.effect_current = &AddImage(AddRect(node, "effect_current", {.size = {300, 300}}), {.sprite = LoadSprite("Story/level_glow")});
  level.effect_current->GetNode().SetActive(false);
  UiParticles& sparkles = AddRect(node, "particleCurent", {.size = {0, 0}}).AddComponent<UiParticles>();
  sparkles.looping = true;
  sparkles.duration = 1;
  sparkles.rate = 7;
  sparkles.lifetime = 1.1f;
  sparkles.startSpeed = 90;
  sparkles.speedSpread = 40;
  sparkles.startSize = 30;
  sparkles.endSize = 8;
  sparkles.startColor = Hex(0xFFFFFF);
  sparkles.endColor = Hex(0xFFE98F, 0);
  sparkles.maxParticles = 16;
  sparkles.sprite = LoadSprite("ui/icon_star");
  sparkles.GetNode().SetActive(false);
  level.particleCurent = &sparkles;

  // The face starts with the locked sprite to agree with `interactable` being false. It is the
  // part that catches the press, and it is also the button's target graphic.
  level.on_off_Image = &AddImage(AddRect(node, "on_off_Image", kFillParent), {.sprite = level.level_off, .raycastTarget = true});
  button.targetGraphic = level.on_off_Image;
  level.textLevelOn = &AddText(AddRect(node, "textLevelOn", {.position = {0, -6}, .size = {140, 100}}),
                               {.style = TitleStyle(68, palette::kPinkDeep)});
  level.textLevelOff = &AddText(AddRect(node, "textLevelOff", {.position = {0, -6}, .size = {140, 100}}),
                                {.style = TitleStyle(60, Hex(0xA898C4))});
  // Both number texts lie on the same spot, so only one may show at a time; the locked one is left
  // active.
  level.textLevelOn->GetNode().SetActive(false);

  Node& stars = AddRect(node, "starsParent", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {0, 16}, .size = {170, 60}});
  for (int i = 0; i < 3; ++i) {
    // y points down, so -10 raises the middle star. The x positions come out as -54, 0 and 54, and
    // ListStars holds the stars from left to right.
    const float lift = i == 1 ? -10.0f : 0.0f;
    level.ListStars.push_back(&AddImage(AddRect(stars, "star_" + std::to_string(i + 1), {.position = {(i - 1) * 54.0f, lift}, .size = {56, 56}}),
                                        {.sprite = level.star_off, .preserveAspect = true}));
  }
  // The row is hidden through its parent; the three star nodes stay active themselves, so showing
  // the parent brings them all back.
  stars.SetActive(false);
  level.starsParent = &stars;
}

// Layers are added from back to front: sky and ground, the map art, its level buttons, then the
// title ribbon. `chapter` must be 1 or more, as the colour index below depends on it.
void BuildLevelMap(Node& root, int chapter) {
  FillParent(root);
  root.AddComponent<ChapterLevel>();
  // The two colour pairs alternate: chapter 1 takes index 0, chapter 2 index 1, chapter 3 index 0
  // again.
  const MapColours& colours = kMapColours[(chapter - 1) % 2];
  // Sky and ground each cover half of the screen and meet behind the map. On a canvas 2400 high,
  // the 1920 high art leaves 480 units for them to fill. Being raycast targets, they also catch
  // presses that miss the buttons.
  AddImage(AddRect(root, "sky", {.anchorMin = {0, 0}, .anchorMax = {1, 0.5f}, .size = {0, 0}}), {.color = colours.top, .raycastTarget = true});
  AddImage(AddRect(root, "ground", {.anchorMin = {0, 0.5f}, .anchorMax = {1, 1}, .size = {0, 0}}), {.color = colours.bottom, .raycastTarget = true});
  Node& map = AddRect(root, "map", {.size = kMapSize});
  AddImage(map, {.sprite = LoadSprite("Story/map_chapter" + std::to_string(chapter))});
  const std::string path = ChapterLevelManager::ChapterLevelPath(chapter);
  // A record that fails to load gives an empty list, so the map appears without buttons.
  const DataLevelMap points = AssetLoader::Main().LoadRecord<DataLevelMap>(path).value_or(DataLevelMap{});
  // The order of the points in the record decides the level numbers: the entry at index 0 becomes
  // Level_1.
  for (std::size_t k = 0; k < points.levels.size(); ++k) AddLevelButton(map, static_cast<int>(k) + 1, points.levels[k]);

  // The chapter's number on the title ribbon, readable in every language.
  Node& title = AddRect(root, "title", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 120}, .size = {420, 140}});
  AddImage(title, {.sprite = SlicedSprite("ui/header_ribbon", {80, 48, 80, 48}), .type = UiImage::Type::Sliced});
  AddImage(AddRect(title, "star", {.position = {-70, -16}, .size = {80, 80}}), {.sprite = LoadSprite("ui/icon_star"), .preserveAspect = true});
  AddText(AddRect(title, "text", {.position = {40, -14}, .size = {120, 90}}),
          {.text = std::to_string(chapter), .style = TitleStyle(70, palette::kPinkDeep)});
}

// The speaker's view: the avatar's skeleton at kSpeakerScale, outfit-less until its line shows.
constexpr float kSpeakerScale = 0.9f;
Character& AddSpeaker(Node& place) {
  // The rect shrinks by the same factor as the skeleton, so it keeps the size of the drawn avatar.
  // No skeleton or skin is set here.
  Node& node = AddRect(place, "character", {.size = {AvatarArt::kArtboardWidth * kSpeakerScale, AvatarArt::kArtboardHeight * kSpeakerScale}});
  Character& character = node.AddComponent<Character>();
  SkeletonView& view = node.AddComponent<SkeletonView>();
  view.skeletonScale = kSpeakerScale;
  character.skeletonView = &view;
  return character;
}

// Builds one dialogue line with both speaker places, the avatar, the alternative picture and the
// bubble. The avatar and the picture are made under posBot whoever speaks; here `speaker` decides
// only typeCharacter and the side of the name plate.
void AddLine(Node& scene, int number, TypeCharacter speaker) {
  Node& node = AddRect(scene, "TextController_" + std::to_string(number), kFillParent);
  node.SetActive(false);  // lines show one at a time
  TextController& line = node.AddComponent<TextController>();
  line.typeCharacter = speaker;
  const bool player = speaker == TypeCharacter::Player;
  // The speakers stand left (the player) and right (everyone else), knees behind the bubble.
  line.posPlayer = &AddRect(node, "posPlayer", {.anchorMin = kTopLeft, .anchorMax = kTopLeft, .position = {330, 960}, .size = {0, 0}});
  // The places are points without size, 210 units either side of 540, the middle of a 1080 wide
  // screen.
  line.posBot = &AddRect(node, "posBot", {.anchorMin = kTopLeft, .anchorMax = kTopLeft, .position = {750, 960}, .size = {0, 0}});
  line.character = &AddSpeaker(*line.posBot);
  const Sprite* fed = LoadSprite("Story/Fed");
  // FezEdward's picture is drawn on the avatar's artboard, so it stands as tall as the others.
  Node& picture = AddRect(*line.posBot, "Fed", {.size = {AvatarArt::kArtboardWidth * kSpeakerScale, AvatarArt::kArtboardHeight * kSpeakerScale}});
  // An image without a sprite draws as a plain coloured rectangle, so the colour turns transparent
  // when the picture is not found.
  AddImage(picture, {.sprite = fed, .color = fed ? palette::kWhite : palette::kTransparent, .preserveAspect = true});
  picture.SetActive(false);
  line.Fed = &picture;

  Node& bubble = AddRect(node, "bubble", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {0, -300}, .size = {1000, 400}});
  AddImage(bubble, {.sprite = SlicedSprite("Story/bubble", {80, 80, 80, 80}), .type = UiImage::Type::Sliced});
  TextStyle body = BodyStyle(50);
  body.horizontalAlign = HorizontalAlign::Start;  // Arabic lines sit on the right
  body.verticalAlign = VerticalAlign::Top;
  body.bestFit = false;  // typing must not change the size as the line grows
  // With stretched anchors a negative size is a margin: the text area is 1000 - 130 = 870 wide and
  // 400 - 150 = 250 high. The shift of 26 down makes room for the name plate on the top edge.
  line.textRef = &AddText(AddRect(bubble, "textRef", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, 26}, .size = {-130, -150}}),
                          {.style = body});
  // The plate hangs on the bubble's top corner on the speaker's side, 250 units inwards: to the
  // right for the player, to the left for the others.
  const Vec2 plateAnchor = player ? Vec2{0, 0} : Vec2{1, 0};
  Node& plate = AddRect(bubble, "namePlate", {.anchorMin = plateAnchor, .anchorMax = plateAnchor, .position = {player ? 250.0f : -250.0f, 6}, .size = {400, 100}});
  AddImage(plate, {.sprite = SlicedSprite("Story/name_plate", {50, 40, 50, 50}), .type = UiImage::Type::Sliced});
  line.nameCharacter = &AddText(AddRect(plate, "nameCharacter", {.anchorMin = {0, 0}, .anchorMax = {1, 1}, .position = {0, -4}, .size = {-50, -24}}),
                                {.style = TitleStyle(46, palette::kLilacDeep)});
}

void BuildStoryScene(Node& root, int chapter, int level) {
  FillParent(root);
  Story& story = root.AddComponent<Story>();
  const std::string path = StoryLevelManager::StoryPath(chapter, level);
  // If the record cannot be loaded, the scene is still built, with a default background number and
  // no lines.
  const DataStoryScene scene = AssetLoader::Main().LoadRecord<DataStoryScene>(path).value_or(DataStoryScene{});

  // A press anywhere but on a button reaches the scene.
  AddImage(AddRect(root, "tapArea", kFillParent), {.color = Hex(0xF3E8FF), .raycastTarget = true});
  // The story background piece, drawn as the avatar draws it, large enough to cover the screen.
  Node& background = AddRect(root, "background", {.size = {0, 0}});
  AvatarArt* art = AvatarArt::Loaded();
  // Background pieces have no colour variants: their skin is "bgstory/bgstory_<id>/bgstory_<id>",
  // or the short form "bgstory/bgstory_<id>".
  const std::string piece = "bgstory_" + std::to_string(scene.background);
  const Skin* skin = nullptr;
  // If the art is not loaded or neither name matches, `skin` stays null, the background node stays
  // empty and the colour of tapArea shows instead.
  if (art && art->data) {
    skin = art->data->FindSkin("bgstory/" + piece + "/" + piece);
    if (!skin) skin = art->data->FindSkin("bgstory/" + piece);
  }
  if (skin) {
    SkeletonView& view = background.AddComponent<SkeletonView>();
    view.skeletonScale = 1.2f;
    // The skin was found in this skeleton's data, so the skeleton is set before the skin is shown.
    view.SetSkeleton(art->data, art->atlas);
    view.ShowSkin(*skin);
  }
  // Only the speaker is taken from each entry; the wording is not copied into the nodes here.
  // Names count from 1, so the entry at index 0 becomes TextController_1. The hint and the skip
  // button are added afterwards to lie above the lines.
  for (std::size_t i = 0; i < scene.lines.size(); ++i) AddLine(root, static_cast<int>(i) + 1, scene.lines[i].typeCharacter);

  Node& hint = AddRect(root, "tap", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {0, -55}, .size = {760, 80}});
  story.tap = &hint;
  story.textTap = &AddText(hint, {.style = TitleStyle(44, palette::kPinkDeep)});
  story.buttonSkip = &AddButton(root, "buttonSkip", {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {-160, 110}, .size = {250, 116}},
                                {.sprite = SlicedSprite("ui/button_mint", {64, 40, 64, 48}), .label = "Skip", .labelOutline = palette::kMintDeep,
                                 .labelSize = 48});
  // Relies on AddButton naming its label node "text"; a rename there has to be matched here.
  story.textSkip = story.buttonSkip->GetNode().FindChild("text")->GetComponent<UiText>();
}

}  // namespace

// Runs through the chapter and level numbers from 1 up to the limits in StaticField and registers
// those that have a record. Scenes are checked separately from the map, so a chapter without a map
// can still have scenes.
void RegisterStoryPrefabs() {
  const AssetLoader& loader = AssetLoader::Main();
  for (int chapter = 1; chapter <= StaticField::MaxChapter; ++chapter) {
    const std::string map = ChapterLevelManager::ChapterLevelPath(chapter);
    if (loader.Find(map, ".json")) {
      // The numbers are captured by value because the stored builder can outlive this loop.
      PrefabLibrary::Register(map, Prefab("Chapter" + std::to_string(chapter), [chapter](Node& root) { BuildLevelMap(root, chapter); }));
    }
    for (int level = 1; level <= StaticField::MaxLevelInChapter; ++level) {
      const std::string scene = StoryLevelManager::StoryPath(chapter, level);
      // A gap does not end the search: if level 3 has no record, level 4 is still looked up.
      if (!loader.Find(scene, ".json")) continue;
      // The template for chapter 2, level 5 is named "2_5", but it is registered under its path.
      PrefabLibrary::Register(scene, Prefab(std::to_string(chapter) + "_" + std::to_string(level),
                                            [chapter, level](Node& root) { BuildStoryScene(root, chapter, level); }));
    }
  }
}

}  // namespace glimmora
