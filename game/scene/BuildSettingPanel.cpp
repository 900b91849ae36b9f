/*
 * Lays out the settings popup on the board that BuildPopup supplies: three rows with switches, a
 * language row and two buttons at the bottom. The helpers add their nodes to the board, and
 * BuildSettingPanel stores the resulting components in the panel. A row and its switch are
 * separate children of the board, tied together only by the y passed to both, so moving one means
 * moving the other. The buttons made here, switches included, carry a ButtonVibrate. No saved
 * setting is read: the switches are simply built in the on state.
 */
#include "engine/ui/Button.h"
#include "engine/ui/UiText.h"
#include "game/home/ButtonVibrate.h"
#include "game/home/LanguageSwitcher.h"
#include "game/home/SettingPanel.h"
#include "game/home/ToogleSetting.h"
#include "game/scene/Palette.h"
#include "game/scene/PanelBuilders.h"

namespace glimmora {
namespace {

constexpr Vec2 kTop{0.5f, 0};
// Offsets from this anchor are negative, since y grows downwards and the board lies above its
// bottom edge.
constexpr Vec2 kBottom{0.5f, 1};
// The columns are fitted by hand: the 96-wide icon ends at -272, the label runs from -250 to 80,
// and the 270-wide switch covers 100 to 370, inside the row's half width of 390.
constexpr float kIconX = -320;
constexpr float kLabelX = -250;  // the labels' left edge
constexpr float kToogleX = 235;
constexpr SpriteBorder kRowBorder{46, 46, 46, 46};

// Row labels: the rounded face, left-aligned beside their icon.
TextStyle LabelStyle() {
  TextStyle style = TitleStyle(56, palette::kLilacDeep);
  style.horizontalAlign = HorizontalAlign::Left;
  return style;
}

// A pale row background `height` tall, centred `y` from the board's top, with an icon and a
// label at `labelY`.
void AddRow(Node& board, const std::string& name, float y, float height, float labelY, const char* icon,
            const char* key) {
  // The name becomes a suffix, so "Music" gives rowMusic, iconMusic and textMusic. The background
  // goes in first to lie under the other two.
  AddImage(AddRect(board, "row" + name,
                   {.anchorMin = kTop, .anchorMax = kTop, .position = {0, y}, .size = {780, height}}),
           {.sprite = SlicedSprite("ui/setting_row", kRowBorder), .type = UiImage::Type::Sliced});
  AddImage(AddRect(board, "icon" + name,
                   {.anchorMin = kTop, .anchorMax = kTop, .position = {kIconX, labelY}, .size = {96, 96}}),
           {.sprite = LoadSprite(icon), .preserveAspect = true});
  // The pivot on the left edge makes x the start of the text, so labels line up whatever their
  // length in a language.
  AddText(AddRect(board, "text" + name,
                  {.anchorMin = kTop,
                   .anchorMax = kTop,
                   .pivot = {0, 0.5f},
                   .position = {kLabelX, labelY},
                   .size = {330, 100}}),
          {.localizationKey = key, .style = LabelStyle()});
}

// The switch: the "on" track with the "off" track over it, a label on each half, and the knob
// with its "off" face, starting on.
ToogleSetting& AddToogle(Node& board, std::string name, float y) {
  // The button's own picture is the "on" track. The "off" track is a child that covers it
  // completely, so showing or hiding that child is enough to change the look.
  Button& button = AddButton(board, std::move(name),
                             {.anchorMin = kTop, .anchorMax = kTop, .position = {kToogleX, y}, .size = {270, 110}},
                             {.sprite = LoadSprite("ui/toggle_track_on")});
  Node& node = button.GetNode();
  ToogleSetting& toogle = node.AddComponent<ToogleSetting>();
  node.AddComponent<ButtonVibrate>();
  // Added before the two labels, which would otherwise be hidden beneath it.
  toogle.bgGray = &AddImage(AddRect(node, "bgGray", kFillParent), {.sprite = LoadSprite("ui/toggle_track_off")});
  toogle.onText = &AddText(AddRect(node, "onText", {.position = {-52, -2}, .size = {130, 70}}),
                           {.localizationKey = "ON", .style = TitleStyle(40, palette::kMintDeep)});
  toogle.offText = &AddText(AddRect(node, "offText", {.position = {52, -2}, .size = {130, 70}}),
                            {.localizationKey = "OFF", .style = TitleStyle(40, Hex(0x8C7BA8))});
  Node& knob = AddRect(node, "noteGreen", {.position = {ToogleSetting::kKnobX, -2}, .size = {100, 100}});
  toogle.noteGreen = &AddImage(knob, {.sprite = LoadSprite("ui/toggle_knob")});
  // A child of the knob, so the "off" face moves along with it and needs no position of its own.
  toogle.noteGray = &AddImage(AddRect(knob, "noteGray", kFillParent), {.sprite = LoadSprite("ui/toggle_knob_off")});
  // Comes after the parts are assigned, because the state is displayed through them.
  toogle.SetStateInstantly(true);
  return toogle;
}

// Puts the ButtonVibrate on the button's own node, as AddToogle does for the switches.
Button& AddVibratingButton(Node& parent, std::string name, const RectSpec& rect, const ButtonSpec& spec) {
  Button& button = AddButton(parent, std::move(name), rect, spec);
  button.GetNode().AddComponent<ButtonVibrate>();
  return button;
}

// The arrows and the English name of the language between them.
void AddLanguageSwitcher(Node& board, float y) {
  Node& node = AddRect(board, "languageSwitcher",
                       {.anchorMin = kTop, .anchorMax = kTop, .position = {0, y}, .size = {720, 124}});
  LanguageSwitcher& switcher = node.AddComponent<LanguageSwitcher>();
  // The arrows reach inwards to 240 on either side and the field to 210, which leaves a gap of 30
  // between them.
  switcher.buttonL = &AddVibratingButton(node, "buttonL", {.position = {-300, 0}, .size = {120, 124}},
                                         {.sprite = LoadSprite("ui/button_arrow_left")});
  AddImage(AddRect(node, "field", {.position = {0, -2}, .size = {420, 120}}),
           {.sprite = SlicedSprite("ui/field_language", {56, 56, 56, 56}), .type = UiImage::Type::Sliced});
  TextStyle nameStyle = BodyStyle(50);
  // Keeps the body style's other settings and swaps the font alone.
  nameStyle.font = "title";
  // Built without text; the language's name is written through switcher.curLanuage.
  switcher.curLanuage = &AddText(AddRect(node, "curLanuage", {.position = {0, -4}, .size = {360, 90}}),
                                 {.style = nameStyle});
  switcher.buttonR = &AddVibratingButton(node, "buttonR", {.position = {300, 0}, .size = {120, 124}},
                                         {.sprite = LoadSprite("ui/button_arrow_right")});
}

}  // namespace

SettingPanel& BuildSettingPanel(Node& canvas) {
  SettingPanel& panel = BuildPopup<SettingPanel>(canvas, "SettingPanel", {.size = {900, 1320}}, true);
  // BuildPopup has to have set the board by now, as everything below is attached to it.
  Node& board = *panel.board;
  AddText(AddRect(board, "title", {.anchorMin = kTop, .anchorMax = kTop, .position = {0, 130}, .size = {600, 150}}),
          {.localizationKey = "Settings", .style = TitleStyle(80, palette::kPinkDeep)});
  panel.buttonX = &AddVibratingButton(
      board, "buttonX", {.anchorMin = {1, 0}, .anchorMax = {1, 0}, .position = {-80, 80}, .size = {112, 112}},
      {.sprite = LoadSprite("ui/button_close")});

  // Centres 165 apart with rows 140 tall leave gaps of 25. Here label and background share one y,
  // as the row holds a single line.
  AddRow(board, "Music", 310, 140, 310, "ui/icon_music", "Music");
  panel.toogleMusic = &AddToogle(board, "toogleMusic", 310);
  AddRow(board, "Sound", 475, 140, 475, "ui/icon_sound", "Sound");
  panel.toogleSound = &AddToogle(board, "toogleSound", 475);
  AddRow(board, "Vibration", 640, 140, 640, "ui/icon_vibration", "Vibration");
  panel.toogleVibrate = &AddToogle(board, "toogleVibrate", 640);
  // This row is taller, covering 745 to 1025, and holds two lines: the label at 810 and the
  // switcher at 940, which spans 878 to 1002. That is why the label's y differs from the row's.
  AddRow(board, "Language", 885, 280, 810, "ui/icon_language", "Language");
  AddLanguageSwitcher(board, 940);

  // The two bottom buttons are 380 wide and centred 200 either side of the middle, so 20 units
  // separate them.
  panel.buttonRate = &AddVibratingButton(
      board, "buttonRate", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {-200, -160}, .size = {380, 140}},
      {.sprite = SlicedSprite("ui/button_pink", {64, 40, 64, 48}),
       .labelKey = "Rate us",
       .labelOutline = palette::kPinkDeep});
  panel.buttonPrivacy = &AddVibratingButton(
      board, "buttonPrivacy", {.anchorMin = kBottom, .anchorMax = kBottom, .position = {200, -160}, .size = {380, 140}},
      {.sprite = SlicedSprite("ui/button_lilac", {64, 40, 64, 48}),
       .labelKey = "Privacy",
       .labelOutline = palette::kLilacDeep,
       .labelSize = 40});
  return panel;
}

}  // namespace glimmora
