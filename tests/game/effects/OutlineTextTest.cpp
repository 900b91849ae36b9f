/*
 * Checks how a text outline travels from a JSON record to the drawn text. The first test writes
 * records to a temporary folder and loads them as TextMaterialSO; the second hands such a style to
 * OutlineText and looks at the sibling UiText before and after one frame. Nodes lacking either the
 * style or the text must come through unchanged.
 */
#include "game/effects/OutlineText.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Tree.h"
#include "engine/host/FixedStepDriver.h"
#include "engine/ui/UiText.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

void WriteRecord(const std::filesystem::path& file, const char* json) {
  std::filesystem::create_directories(file.parent_path());
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before a loader reads it.
  std::ofstream(file) << json;
}

TEST(TextMaterialSO, LoadsAsARecordWithAnOpaqueBlackDefaultOutline) {
  testkit::TempDir dir;
  WriteRecord(dir / "SO_DATA/TextMaterialSO/Title.json",
              R"({"OutlineColor":{"r":255,"g":102,"b":0,"a":128},"OutlineThickness":0.3,"FaceDilate":0.1})");
  // OutlineColor and FaceDilate are left out on purpose: a missing field has to keep its default
  // instead of failing the load.
  WriteRecord(dir / "SO_DATA/TextMaterialSO/Plain.json", R"({"OutlineThickness":0.2})");
  const AssetLoader loader({dir.Path()});

  // The record is named by its path below the asset root, without the .json ending.
  const std::optional<TextMaterialSO> title = loader.LoadRecord<TextMaterialSO>("SO_DATA/TextMaterialSO/Title");
  ASSERT_TRUE(title);
  EXPECT_EQ(title->OutlineColor, (Color32{255, 102, 0, 128}));
  EXPECT_FLOAT_EQ(title->OutlineThickness, 0.3f);
  EXPECT_FLOAT_EQ(title->FaceDilate, 0.1f);

  const std::optional<TextMaterialSO> plain = loader.LoadRecord<TextMaterialSO>("SO_DATA/TextMaterialSO/Plain");
  ASSERT_TRUE(plain);
  EXPECT_EQ(plain->OutlineColor.ToColor(), (Color{0, 0, 0, 1}));
}

TEST(OutlineText, GivesItsTextTheAssetsOutlineAtTheFirstFrameOrDoesNothing) {
  Tree tree;
  FrameHost host{tree};
  FixedStepDriver driver{host};
  const TextMaterialSO style{{255, 102, 0, 255}, 0.3f, 0.1f};

  Node& title = tree.CreateNode("title");
  UiText& titleText = title.AddComponent<UiText>();
  // The style is assigned after AddComponent, which works because OutlineText applies it at the
  // first frame and not when it is added.
  title.AddComponent<OutlineText>()._textMaterialSO = style;
  Node& noAsset = tree.CreateNode("noAsset");
  UiText& noAssetText = noAsset.AddComponent<UiText>();
  noAsset.AddComponent<OutlineText>();
  Node& noText = tree.CreateNode("noText");
  noText.AddComponent<OutlineText>()._textMaterialSO = style;

  EXPECT_FALSE(titleText.style.outline.Visible());  // not before its first frame
  driver.Frames(1);
  // Byte channels become fractions of 255: 102 / 255 = 0.4. Thickness and dilate pass through as
  // they are.
  const OutlineStyle expected{{1, 0.4f, 0, 1}, 0.3f, 0.1f};
  EXPECT_EQ(titleText.style.outline, expected);
  EXPECT_EQ(noAssetText.style.outline, OutlineStyle{});
  // The one component is OutlineText itself, so no UiText was created for it.
  EXPECT_EQ(noText.Components().size(), 1u);  // nothing was added or changed there
  EXPECT_EQ(title.GetComponent<OutlineText>()->SO(), style);
}

}  // namespace
}  // namespace glimmora
