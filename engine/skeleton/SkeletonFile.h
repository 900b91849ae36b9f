#pragma once
// The stored form of a skeleton: one JSON file, loaded by asset path without extension
// ("skeletons/character" reads skeletons/character.json). Every field may be left out and then
// keeps the default shown; unknown keys are ignored.
//
// Space: x to the right, y up, angles in degrees counter-clockwise, lengths in skeleton units
// (the view's `skeletonScale` turns them into canvas units). Colours are "rrggbbaa" hex strings,
// straight alpha. An empty attachment name means "no attachment".
//
//   {
//     "bones": [                      parents before their children; the first bone is the root
//       {"name": "root", "parent": "", "x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1, "length": 0},
//       {"name": "head", "parent": "root", "y": 120}
//     ],
//     "slots": [                      in drawing order, back to front
//       {"name": "hair", "bone": "head", "color": "ffffffff", "attachment": "hair"}
//     ],
//     "skins": [                      "default" is the fallback of every other skin
//       {"name": "hair/hair_4/hair_4_2", "attachments": [
//         {"slot": "hair", "key": "hair", "name": "hair_4_2", "picture": "hair_4_2",
//          "x": 0, "y": 10, "rotation": 0, "scaleX": 1, "scaleY": 1, "width": 200, "height": 180,
//          "color": "ffffffff"}
//       ]}
//     ],
//     "animations": [
//       {"name": "open", "duration": 1.0,
//        "bones": [{"bone": "lid",
//                   "translate": [{"time": 0, "x": 0, "y": 0, "stepped": false}],
//                   "rotate": [{"time": 0, "angle": 0}, {"time": 0.5, "angle": -30}],
//                   "scale": [{"time": 0, "x": 1, "y": 1}]}],
//        "slots": [{"slot": "glow",
//                   "attachment": [{"time": 0, "name": "glow"}],
//                   "color": [{"time": 0, "color": "ffffff00"}, {"time": 0.4, "color": "ffffffff"}]}],
//        "events": [{"time": 0.6, "name": "fly", "intValue": 0, "floatValue": 0, "stringValue": ""}]}
//     ]
//   }
//
// Skin entries: a slot shows the attachment its skin maps for (slot, key), where the key is the
// slot's current attachment name (its setup "attachment", or one set by an animation). An
// entry's "name" defaults to its key and its "picture" (the picture's name in the atlas) to its
// name. The attachment is a picture of width × height centred on (x, y) in its bone's space,
// turned by "rotation" and scaled by scaleX/scaleY, tinted by "color".
//
// Animation keys: translate adds to the bone's setup position, rotate adds to its setup angle,
// scale multiplies its setup scale; slot colours replace the slot's colour. Values ease linearly
// towards the next key, or hold until it when the key is "stepped"; attachment keys always hold.
// Before its first key a timeline holds the first key's value. An event key fires once each time
// the animation passes it and carries its int, float and string payload. "duration" 0 (or left
// out) means the time of the last key.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/Json.h"

namespace glimmora {

// Every field has an initialiser, so code that builds a skeleton names only the fields it sets.
struct BoneRecord {
  std::string name{};
  std::string parent{};  // empty for the root
  float x = 0, y = 0;
  float rotation = 0;
  float scaleX = 1, scaleY = 1;
  float length = 0;
};
GLIMMORA_RECORD(BoneRecord, name, parent, x, y, rotation, scaleX, scaleY, length)

struct SlotRecord {
  std::string name{};
  std::string bone{};
  std::string color = "ffffffff";
  std::string attachment{};  // setup attachment key; empty: none
};
GLIMMORA_RECORD(SlotRecord, name, bone, color, attachment)

struct AttachmentRecord {
  std::string slot{};
  std::string key{};
  std::string name{};     // empty: the key
  std::string picture{};  // empty: the name
  float x = 0, y = 0;
  float rotation = 0;
  float scaleX = 1, scaleY = 1;
  float width = 0, height = 0;
  std::string color = "ffffffff";
};
GLIMMORA_RECORD(AttachmentRecord, slot, key, name, picture, x, y, rotation, scaleX, scaleY, width, height, color)

struct SkinRecord {
  std::string name{};
  std::vector<AttachmentRecord> attachments{};
};
GLIMMORA_RECORD(SkinRecord, name, attachments)

struct TranslateKey {
  float time = 0;
  float x = 0, y = 0;
  bool stepped = false;
};
GLIMMORA_RECORD(TranslateKey, time, x, y, stepped)

struct RotateKey {
  float time = 0;
  float angle = 0;
  bool stepped = false;
};
GLIMMORA_RECORD(RotateKey, time, angle, stepped)

struct ScaleKey {
  float time = 0;
  float x = 1, y = 1;
  bool stepped = false;
};
GLIMMORA_RECORD(ScaleKey, time, x, y, stepped)

struct ColorKeyRecord {
  float time = 0;
  std::string color = "ffffffff";
  bool stepped = false;
};
GLIMMORA_RECORD(ColorKeyRecord, time, color, stepped)

struct AttachmentKeyRecord {
  float time = 0;
  std::string name{};  // empty: none
};
GLIMMORA_RECORD(AttachmentKeyRecord, time, name)

struct EventKey {
  float time = 0;
  std::string name{};
  int intValue = 0;
  float floatValue = 0;
  std::string stringValue{};
};
GLIMMORA_RECORD(EventKey, time, name, intValue, floatValue, stringValue)

struct BoneTimelineRecord {
  std::string bone{};
  std::vector<TranslateKey> translate{};
  std::vector<RotateKey> rotate{};
  std::vector<ScaleKey> scale{};
};
GLIMMORA_RECORD(BoneTimelineRecord, bone, translate, rotate, scale)

struct SlotTimelineRecord {
  std::string slot{};
  std::vector<AttachmentKeyRecord> attachment{};
  std::vector<ColorKeyRecord> color{};
};
GLIMMORA_RECORD(SlotTimelineRecord, slot, attachment, color)

struct AnimationRecord {
  std::string name{};
  float duration = 0;
  std::vector<BoneTimelineRecord> bones{};
  std::vector<SlotTimelineRecord> slots{};
  std::vector<EventKey> events{};
};
GLIMMORA_RECORD(AnimationRecord, name, duration, bones, slots, events)

struct SkeletonFile {
  std::vector<BoneRecord> bones{};
  std::vector<SlotRecord> slots{};
  std::vector<SkinRecord> skins{};
  std::vector<AnimationRecord> animations{};
};
GLIMMORA_RECORD(SkeletonFile, bones, slots, skins, animations)

// "rrggbbaa" (or "rrggbb", opaque) → colour; none for anything else.
std::optional<Color> ParseHexColor(std::string_view text);

}  // namespace glimmora
