/*
 * Builds the same little character at three levels for the tests: a plain file record, the
 * skeleton data parsed from it, and an atlas holding the pictures its skins name. Tests compare
 * against these exact positions, colours, times and list orders, so a changed value here shows up
 * as failures there.
 */
#pragma once
// A small skeleton made in code: root → body → head, three slots (back, hair, hat), a default
// skin, three outfit skins, and two animations ("wave" keys every kind of timeline; "open" is a
// short one-shot). Pictures are solid 4×4 squares packed into one atlas page.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/gfx/TextureAtlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonFile.h"

namespace glimmora::skeletontest {

// The slot's name serves as the key too, which is why it is copied twice and not moved. The entry
// is then found by a slot whose setup attachment has that same name.
inline AttachmentRecord Region(std::string slot, std::string picture, std::string color = "ffffffff") {
  return {.slot = slot, .key = slot, .picture = std::move(picture), .width = 20, .height = 10,
          .color = std::move(color)};
}

inline SkeletonFile SmallSkeletonFile() {
  SkeletonFile file;
  // Parents come first, since SkeletonData::FromFile refuses a bone listed ahead of its parent.
  file.bones = {{.name = "root"},
                {.name = "body", .parent = "root", .x = 10, .rotation = 90, .scaleX = 2},
                {.name = "head", .parent = "body", .x = 5}};
  // The hat slot asks for a key the default skin lacks, so it stays empty until a hat skin is put
  // on.
  file.slots = {{.name = "back", .bone = "root", .attachment = "back"},
                {.name = "hair", .bone = "head", .attachment = "hair"},
                {.name = "hat", .bone = "head", .color = "ffffff80", .attachment = "hat"}};
  file.skins = {{"default", {Region("back", "back_0"), Region("hair", "hair_0")}},
                {"hair/hair_4/hair_4_2", {Region("hair", "hair_4_2")}},
                {"hair/hair_5", {Region("hair", "hair_5")}},
                {"hat/hat_1", {Region("hat", "hat_1", "ff000080")}}};
  AnimationRecord wave{.name = "wave", .duration = 1};
  // Angles add to the setup rotation: 0.25 s in, body stands at 90 + 22.5 = 112.5°.
  wave.bones = {{.bone = "body",
                 .translate = {{.time = 0, .stepped = true}, {.time = 0.5f, .x = 4}},
                 .rotate = {{.time = 0, .angle = 0}, {.time = 1, .angle = 90}}}};
  wave.slots = {{.slot = "hat",
                 .attachment = {{.time = 0, .name = "hat"}, {.time = 0.5f, .name = ""}},
                 .color = {{.time = 0, .color = "ffffffff"}, {.time = 1, .color = "ffffff00"}}}};
  // Listed out of time order, so that a test can see "fly" come first once loaded.
  wave.events = {{.time = 0.75f, .name = "tick"},
                 {.time = 0.25f, .name = "fly", .intValue = 7, .floatValue = 0.5f, .stringValue = "lid"}};
  AnimationRecord open{.name = "open"};  // duration from its last key: 0.5
  open.events = {{.time = 0, .name = "start"}, {.time = 0.5f, .name = "end"}};
  file.animations = {wave, open};
  return file;
}

// Takes the same path as a loaded file, so the record above must satisfy FromFile's rules.
inline std::shared_ptr<const SkeletonData> SmallSkeleton() {
  std::optional<SkeletonData> data = SkeletonData::FromFile(SmallSkeletonFile());
  EXPECT_TRUE(data);
  return std::make_shared<const SkeletonData>(std::move(*data));
}

inline Image Solid(std::uint8_t red) {
  Image image(4, 4);
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      image.Pixel(x, y)[0] = red;
      image.Pixel(x, y)[3] = 255;
    }
  }
  return image;
}

inline std::shared_ptr<const TextureAtlas> SmallAtlas(TextureStore& store) {
  std::vector<AtlasPicture> pictures;
  std::uint8_t red = 10;
  for (const char* name : {"back_0", "hair_0", "hair_4_2", "hair_5", "hat_1"}) {
    // Gives reds 50, 90, 130, 170 and 210. A seventh picture would wrap past 255, to 34.
    pictures.push_back({name, Solid(red += 40)});
  }
  return std::make_shared<const TextureAtlas>(store, pictures);
}

}  // namespace glimmora::skeletontest
