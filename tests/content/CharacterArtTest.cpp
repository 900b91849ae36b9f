// The baked character: the skeleton data and atlas made from content/character by the build, the
// skins and icons of the body and face pieces, and avatars drawn with the skeletal view on the
// software renderer. With GLIMMORA_TEST_OUT set, the avatars and a sheet of every icon of these
// slots, and every hair style, are written there as PNG files for a person to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "engine/skeleton/SkeletonData.h"
#include "engine/skeleton/SkeletonView.h"
#include "tests/content/AvatarRow.h"

namespace glimmora {
namespace {

using arttest::Assets;
using arttest::AvatarRow;
using arttest::kArtboardWidth;
using arttest::WriteForInspection;

struct SlotArt {
  const char* slot;
  const char* palette;  // the palette that colours its pieces ("" for none)
  int atLeast;          // pieces the slot must offer
};

// The body and face slots and how their pieces are coloured.
const SlotArt kSlots[] = {
    {"skin", "skin", 6},       {"hair", "hair", 14}, {"eyeL", "eyeL", 10}, {"eyeR", "eyeR", 10},
    {"eyebrow", "eyebrow", 8}, {"mouth", "", 10},    {"nose", "", 6},      {"cheek", "", 6},
    {"facedecor", "", 8},      {"handL", "skin", 6}, {"handR", "skin", 6},
};

std::filesystem::path CharacterSources() { return std::filesystem::path(GLIMMORA_TEST_CONTENT_DIR) / "character"; }

std::string SkinName(const std::string& slot, int id) {
  const std::string piece = slot + "_" + std::to_string(id);
  return slot + "/" + piece + "/" + piece;
}

// The piece sources of a slot, in id order.
std::vector<std::string> PieceTexts(const std::string& slot) {
  std::vector<std::string> texts;
  for (int id = 0;; ++id) {
    const std::filesystem::path file = CharacterSources() / slot / (slot + "_" + std::to_string(id) + ".svg");
    if (!FileExists(file)) return texts;
    texts.push_back(ReadTextFile(file).value_or(""));
  }
}

bool UsesMarkerColours(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text.find("#ff00ff") != std::string::npos;
}

// One chosen piece: slot, id, colour (-1: none).
struct Pick {
  std::string slot;
  int id;
  int colour = -1;
};

// Shared by the tests of one run: the skeleton data and palettes load once.
class CharacterArt : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    data = LoadSkeletonData(Assets(), "character/skeleton");
    const std::optional<std::string> text = Assets().LoadText("character/palettes");
    palettes = nlohmann::json::parse(text.value_or("{}"), nullptr, false);
  }
  static void TearDownTestSuite() { data.reset(); }

  // An atlas of just the pictures `outfits` show: packing all of them is slow, and only the test
  // of the whole atlas needs that.
  std::shared_ptr<const TextureAtlas> AtlasFor(const std::vector<Skin>& outfits) {
    std::vector<AtlasPicture> pictures;
    for (const Skin& outfit : outfits) {
      for (const Skin::Entry& entry : outfit.Entries()) {
        const std::string& name = entry.attachment->picture;
        const bool known =
            std::any_of(pictures.begin(), pictures.end(), [&](const AtlasPicture& p) { return p.name == name; });
        std::optional<Image> image = known ? std::nullopt : Assets().LoadImage("character/parts/" + name);
        if (image) pictures.push_back({name, std::move(*image)});
      }
    }
    return std::make_shared<const TextureAtlas>(store, pictures);
  }

  static const Skin* FindSkin(const std::string& name) { return data ? data->FindSkin(name) : nullptr; }

  // The tint a piece's skin gives its colour slots; none when it has no colour mask.
  static std::optional<Color> MaskTint(const Skin& skin) {
    for (const Skin::Entry& entry : skin.Entries()) {
      if (data->Slots()[static_cast<std::size_t>(entry.slot)].name.ends_with("Colour")) return entry.attachment->color;
    }
    return std::nullopt;
  }

  // The outfit as the avatar combines it: the coloured skin if there is one, else the piece's
  // own; the hands take the skin piece's id as their colour.
  static Skin Outfit(const std::vector<Pick>& picks) {
    Skin outfit("new-skin");
    int skinId = 0;
    for (const Pick& pick : picks) {
      if (pick.slot == "skin") skinId = pick.id;
      const int colour = pick.slot == "handL" || pick.slot == "handR" ? skinId : pick.colour;
      const Skin* coloured = FindSkin(SkinName(pick.slot, pick.id) + "_" + std::to_string(colour));
      const Skin* skin = coloured ? coloured : FindSkin(SkinName(pick.slot, pick.id));
      EXPECT_TRUE(skin) << pick.slot << " " << pick.id;
      if (skin) outfit.AddSkin(*skin);
    }
    return outfit;
  }

  static std::shared_ptr<const SkeletonData> data;
  static nlohmann::json palettes;
  TextureStore store;  // outlives the views, whose atlases keep pages in it
};

std::shared_ptr<const SkeletonData> CharacterArt::data;
nlohmann::json CharacterArt::palettes;

// Premultiplied `picture` over `target` with its top-left corner at (left, top).
void Paste(Image& target, const Image& picture, int left, int top) {
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const std::uint8_t* from = picture.Pixel(x, y);
      std::uint8_t* to = target.Pixel(left + x, top + y);
      for (int c = 0; c < 4; ++c) to[c] = static_cast<std::uint8_t>(from[c] + to[c] * (255 - from[3]) / 255);
    }
  }
}

TEST_F(CharacterArt, SkeletonLoadsWithEveryPictureInTheAtlas) {
  ASSERT_TRUE(data);
  const std::shared_ptr<const TextureAtlas> atlas = LoadSkeletonAtlas(Assets(), "character/parts", store);
  ASSERT_TRUE(atlas);
  // What the game holds in texture memory for the character: every page of the atlas.
  std::size_t pixels = 0;
  for (TextureId page : atlas->Pages())
    pixels += static_cast<std::size_t>(store.Get(page).width) * store.Get(page).height;
  const double mebibytes = static_cast<double>(pixels) * 4 / (1024.0 * 1024.0);
  RecordProperty("atlasPages", static_cast<int>(atlas->Pages().size()));
  RecordProperty("atlasMiB", std::to_string(mebibytes));
  Log::Info("character atlas: " + std::to_string(atlas->Pages().size()) + " pages, " + std::to_string(mebibytes) +
            " MiB");

  LogCapture log;
  SkeletonView view;
  view.SetSkeleton(data, atlas);
  EXPECT_EQ(log.CountErrors(), 0) << (log.Errors().empty() ? "" : log.Errors().front());
  EXPECT_TRUE(data->FindAnimation("idle"));
  EXPECT_EQ(data->DefaultSkin().Entries().size(), 0u);  // an empty slot draws nothing, whatever was worn before
}

TEST_F(CharacterArt, EveryPieceHasItsSkinsAndIconAndEveryColourItsSkin) {
  ASSERT_TRUE(data);
  for (const SlotArt& art : kSlots) {
    SCOPED_TRACE(art.slot);
    const std::vector<std::string> pieces = PieceTexts(art.slot);
    EXPECT_GE(static_cast<int>(pieces.size()), art.atLeast);
    const nlohmann::json& palette = *art.palette ? palettes[art.palette] : nlohmann::json::array();
    for (int id = 0; id < static_cast<int>(pieces.size()); ++id) {
      SCOPED_TRACE(id);
      const Skin* skin = FindSkin(SkinName(art.slot, id));
      ASSERT_TRUE(skin);
      EXPECT_FALSE(skin->Entries().empty());
      const std::optional<Image> icon =
          Assets().LoadImage(std::string("item_icon/") + art.slot + "/" + art.slot + "_" + std::to_string(id));
      ASSERT_TRUE(icon);
      EXPECT_EQ(icon->width, 140);
      EXPECT_EQ(icon->height, 140);

      const bool recolourable = UsesMarkerColours(pieces[static_cast<std::size_t>(id)]);
      EXPECT_EQ(MaskTint(*skin).has_value(), recolourable);
      if (std::string(art.slot) == "skin") {
        // Skin n is tone n, and only that: the hands follow the skin id.
        ASSERT_TRUE(recolourable);
        EXPECT_EQ(MaskTint(*skin), ParseHexColor(palette[static_cast<std::size_t>(id)].get<std::string>().substr(1)));
        EXPECT_FALSE(FindSkin(SkinName(art.slot, id) + "_0"));
        continue;
      }
      for (std::size_t c = 0; recolourable && c < palette.size(); ++c) {
        const Skin* coloured = FindSkin(SkinName(art.slot, id) + "_" + std::to_string(c));
        ASSERT_TRUE(coloured) << "colour " << c;
        EXPECT_EQ(MaskTint(*coloured), ParseHexColor(palette[c].get<std::string>().substr(1))) << "colour " << c;
      }
      EXPECT_FALSE(FindSkin(SkinName(art.slot, id) + "_" + std::to_string(palette.size())));
    }
  }
}

TEST_F(CharacterArt, HandsInColourNMatchSkinToneN) {
  ASSERT_TRUE(data);
  const std::size_t tones = PieceTexts("skin").size();
  for (const char* hand : {"handL", "handR"}) {
    for (int id = 0; id < static_cast<int>(PieceTexts(hand).size()); ++id) {
      for (std::size_t tone = 0; tone < tones; ++tone) {
        const Skin* body = FindSkin(SkinName("skin", static_cast<int>(tone)));
        const Skin* held = FindSkin(SkinName(hand, id) + "_" + std::to_string(tone));
        ASSERT_TRUE(body && held) << hand << " " << id << " tone " << tone;
        EXPECT_EQ(MaskTint(*held), MaskTint(*body)) << hand << " " << id << " tone " << tone;
      }
    }
  }
}

// Each eye pair is one drawing mirrored about the body's centre line, and sits on its eye.
TEST_F(CharacterArt, EyePairsAreMirrorImagesOnTheEyeLine) {
  ASSERT_TRUE(data);
  const auto bounds = [&](const std::string& slot, int id) {
    float left = 1e9f, right = -1e9f, top = -1e9f, bottom = 1e9f;
    const int bone = data->Slots()[static_cast<std::size_t>(data->FindSlot(slot))].bone;
    const BoneData& eye = data->Bones()[static_cast<std::size_t>(bone)];
    for (const Skin::Entry& entry : FindSkin(SkinName(slot, id))->Entries()) {
      for (const Vec2& corner : entry.attachment->corners) {
        left = std::min(left, corner.x + eye.x);
        right = std::max(right, corner.x + eye.x);
        top = std::max(top, corner.y + eye.y);
        bottom = std::min(bottom, corner.y + eye.y);
      }
    }
    return Rect{left, bottom, right - left, top - bottom};  // relative to the head, y up
  };
  const int pairs = static_cast<int>(PieceTexts("eyeL").size());
  ASSERT_EQ(PieceTexts("eyeR").size(), static_cast<std::size_t>(pairs));
  for (int id = 0; id < pairs; ++id) {
    const Rect left = bounds("eyeL", id), right = bounds("eyeR", id);
    // The head bone sits on the centre line, so a mirror image negates x.
    EXPECT_NEAR(left.x, -right.Right(), 1.5f) << id;
    EXPECT_NEAR(left.Right(), -right.x, 1.5f) << id;
    EXPECT_NEAR(left.y, right.y, 1.5f) << id;
    EXPECT_NEAR(left.x + left.width / 2, 450 - 540, 30) << id;   // centred on the left eye at x 450
    EXPECT_NEAR(left.y + left.height / 2, 560 - 600, 35) << id;  // and on the eye line, y 600 (head at 560)
  }
}

TEST_F(CharacterArt, IdleBreathesAndBlinks) {
  ASSERT_TRUE(data);
  Skeleton skeleton(data);
  AnimationState state;
  state.SetData(data);
  ASSERT_TRUE(state.SetAnimation(0, "idle", true));
  state.Update(2);
  state.Apply(skeleton);
  EXPECT_GT(skeleton.FindBone("body")->scaleY, 1.005f);  // breathing in
  EXPECT_NEAR(skeleton.FindBone("eyeL")->scaleY, 1, 1e-4);
  state.Update(1.07f);
  state.Apply(skeleton);
  EXPECT_LT(skeleton.FindBone("eyeL")->scaleY, 0.2f);  // mid-blink
  EXPECT_LT(skeleton.FindBone("eyeR")->scaleY, 0.2f);
}

// The front hair of every style covers the top of the head: no bald crown between hair and face.
TEST_F(CharacterArt, EveryHairCoversTheTopOfTheHead) {
  ASSERT_TRUE(data);
  const int styles = static_cast<int>(PieceTexts("hair").size());
  std::vector<Skin> outfits;
  for (int id = 0; id < styles; ++id) outfits.push_back(Outfit({{"skin", 0}, {"hair", id, 7}}));
  const std::shared_ptr<const TextureAtlas> atlas = AtlasFor(outfits);
  // The bald head alone, as a reference for where the head is.
  const Image bald = [&] {
    AvatarRow one(data, atlas, store, 1, 0.25f);
    one.View(0).ShowSkin(Outfit({{"skin", 0}}));
    return one.Draw({0, 0, 0, 0});
  }();
  AvatarRow row(data, atlas, store, styles, 0.25f);
  for (int id = 0; id < styles; ++id) row.View(id).ShowSkin(outfits[static_cast<std::size_t>(id)]);
  const Image& picture = row.Draw({0, 0, 0, 0});
  WriteForInspection(picture, "character_hair_styles");
  for (int id = 0; id < styles; ++id) {
    for (const auto& [x, y] : {std::pair{540, 362}, {420, 400}, {660, 400}, {345, 480}, {735, 480}}) {
      const int px = x / 4, py = y / 4;
      const std::uint8_t* head = bald.Pixel(px, py);
      const std::uint8_t* hair = picture.Pixel(id * kArtboardWidth / 4 + px, py);
      ASSERT_EQ(head[3], 255) << "the sample point is on the head";
      EXPECT_TRUE(hair[0] != head[0] || hair[1] != head[1] || hair[2] != head[2])
          << "hair_" << id << " leaves the head bare at " << x << "," << y;
    }
  }
}

TEST_F(CharacterArt, AvatarsAndIconSheetRender) {
  ASSERT_TRUE(data);
  const std::vector<Pick> first = {{"skin", 1},  {"hair", 0, 0}, {"eyeL", 0, 0},  {"eyeR", 0, 0},  {"eyebrow", 0, 0},
                                   {"mouth", 0}, {"nose", 0},    {"shirt", 0, 0}, {"bgbase", 0, 0}};
  const std::vector<Pick> second = {{"skin", 4},  {"hair", 1, 4}, {"eyeL", 4, 1}, {"eyeR", 4, 1},   {"eyebrow", 2, 4},
                                    {"mouth", 1}, {"nose", 3},    {"cheek", 0},   {"facedecor", 0}, {"shirt", 3, 2},
                                    {"handL", 2}, {"handR", 4},   {"bgstory", 0}};
  const std::vector<Pick> third = {{"skin", 2},       {"hair", 5, 9}, {"eyeL", 7, 3}, {"eyeR", 7, 3},
                                   {"eyebrow", 4, 9}, {"mouth", 8},   {"nose", 1},    {"cheek", 2},
                                   {"facedecor", 0},  {"handL", 1},   {"handR", 5},   {"bggrad", 0}};
  // Pieces another slot has not drawn yet are left out, so the picture still shows the rest.
  auto available = [&](std::vector<Pick> picks) {
    std::erase_if(picks, [&](const Pick& pick) { return !FindSkin(SkinName(pick.slot, pick.id)); });
    return picks;
  };
  const std::vector<Skin> outfits = {Outfit(available(first)), Outfit(available(second)), Outfit(available(third))};
  AvatarRow row(data, AtlasFor(outfits), store, 3, 0.5f);
  for (int i = 0; i < 3; ++i) row.View(i).ShowSkin(outfits[static_cast<std::size_t>(i)]);
  row.View(2).GetNode().localRotation.y = 180;  // turned about the vertical axis: the mirror image
  const Image& avatars = row.Draw({1, 0.965f, 0.918f, 1});
  // Each face is drawn where the artboard puts it: the jaw beside the mouth shows the skin tone.
  const int tones[] = {1, 4, 2};
  for (int i = 0; i < 3; ++i) {
    const std::optional<Color> expected =
        ParseHexColor(palettes["skin"][static_cast<std::size_t>(tones[i])].get<std::string>().substr(1));
    ASSERT_TRUE(expected);
    const std::uint8_t* jaw = avatars.Pixel(i * 540 + 235, 372);  // artboard (470, 745)
    EXPECT_NEAR(jaw[0], expected->r * 255, 3) << "avatar " << i;
    EXPECT_NEAR(jaw[1], expected->g * 255, 3) << "avatar " << i;
    EXPECT_NEAR(jaw[2], expected->b * 255, 3) << "avatar " << i;
  }
  // The shade down the inside of the leg is the tone darkened channel by channel by the rig's
  // shade colour (the third avatar wears nothing over its legs).
  const nlohmann::json rig = nlohmann::json::parse(Assets().LoadText("character/rig").value_or("{}"), nullptr, false);
  const std::optional<Color> shade = ParseHexColor(rig["shading"]["shadeOfWhite"].get<std::string>().substr(1));
  const std::optional<Color> tone = ParseHexColor(palettes["skin"][2].get<std::string>().substr(1));
  ASSERT_TRUE(shade && tone);
  const std::uint8_t* knee = avatars.Pixel(2 * 540 + 256, 650);  // artboard (512, 1300)
  EXPECT_NEAR(knee[0], tone->r * shade->r * 255, 3);
  EXPECT_NEAR(knee[1], tone->g * shade->g * 255, 3);
  EXPECT_NEAR(knee[2], tone->b * shade->b * 255, 3);
  WriteForInspection(avatars, "character_avatars");

  constexpr int kCell = 140, kColumns = 14;
  Image sheet(kColumns * kCell, static_cast<int>(std::size(kSlots)) * kCell);
  for (std::size_t i = 0; i < sheet.pixels.size(); i += 4) {
    sheet.pixels[i] = 255, sheet.pixels[i + 1] = 246, sheet.pixels[i + 2] = 234, sheet.pixels[i + 3] = 255;
  }
  for (std::size_t row = 0; row < std::size(kSlots); ++row) {
    const std::string slot = kSlots[row].slot;
    const int pieces = static_cast<int>(PieceTexts(slot).size());
    for (int id = 0; id < pieces && id < kColumns; ++id) {
      const std::optional<Image> icon = Assets().LoadImage("item_icon/" + slot + "/" + slot + "_" + std::to_string(id));
      ASSERT_TRUE(icon) << slot << " " << id;
      Paste(sheet, *icon, id * kCell, static_cast<int>(row) * kCell);
    }
  }
  WriteForInspection(sheet, "character_icons");
}

}  // namespace
}  // namespace glimmora
