/*
 * Checks skeletons from their file form to the posed result, all on the small skeleton of the
 * support header. Two tests build it in memory and follow the world transforms and the picture in
 * each slot as skins change. The other two save the record and load it back, or spoil it to see
 * whether the whole file is refused or just the bad entry is dropped with a logged error. The
 * expected numbers come from the support header's values, so both must change together.
 */
#include <gtest/gtest.h>

#include "engine/assets/AssetLoader.h"
#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/skeleton/SkeletonAtlas.h"
#include "tests/engine/skeleton/SkeletonTestSupport.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

using skeletontest::SmallSkeleton;
using skeletontest::SmallSkeletonFile;

void ExpectNear(Vec2 actual, Vec2 expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-4);
  EXPECT_NEAR(actual.y, expected.y, 1e-4);
}

TEST(Skeleton, WorldTransformsChainFromTheRootAndFollowAPoseChange) {
  Skeleton skeleton(SmallSkeleton());
  const Bone& body = *skeleton.FindBone("body");
  const Bone& head = *skeleton.FindBone("head");
  // body: at (10, 0), turned 90°, stretched 2× along its own x; head: 5 along body's x.
  ExpectNear(body.world.Apply({0, 0}), {10, 0});
  // body doubles head's 5 units to 10 and its 90° turn points them up: (10, 0) + (0, 10).
  ExpectNear(head.world.Apply({0, 0}), {10, 10});
  ExpectNear(head.world.Apply({1, 0}), {10, 12});  // inherits the turn and the stretch
  // body stretches its x only, so a step along y keeps its length of 1 and, after the turn, points
  // left.
  ExpectNear(head.world.Apply({0, 1}), {9, 10});

  skeleton.FindBone("root")->rotation = -90;
  // The assignment changes root's own field; this call carries it down to head. Turning (10, 10)
  // by -90° about the origin gives (10, -10).
  skeleton.UpdateWorldTransform();
  ExpectNear(head.world.Apply({0, 0}), {10, -10});
}

// Which picture each slot shows, "" for none.
std::vector<std::string> Shown(const Skeleton& skeleton) {
  std::vector<std::string> pictures;
  for (const Slot& slot : skeleton.Slots()) pictures.push_back(slot.attachment ? slot.attachment->picture : "");
  return pictures;
}

TEST(Skeleton, CombinedSkinsReplaceByLaterAddsAndFallBackToTheDefaultSkin) {
  const auto data = SmallSkeleton();
  Skeleton skeleton(data);
  EXPECT_EQ(Shown(skeleton), (std::vector<std::string>{"back_0", "hair_0", ""}));

  const int hair = data->FindSlot("hair"), hat = data->FindSlot("hat");
  Skin outfit("new-skin");
  outfit.AddSkin(*data->FindSkin("hair/hair_4/hair_4_2"));
  outfit.AddSkin(*data->FindSkin("hat/hat_1"));
  outfit.AddSkin(*data->FindSkin("hair/hair_5"));  // the later hair wins
  // Entries are told apart by slot and key. Both hairs use the same pair, so three adds leave two
  // entries.
  ASSERT_EQ(outfit.Entries().size(), 2u);
  EXPECT_EQ(outfit.Find(hair, data->FindKey("hair"))->picture, "hair_5");
  // Both slot and key must match: the hair key finds nothing under the hat slot.
  EXPECT_EQ(outfit.Find(hat, data->FindKey("hair")), nullptr);
  EXPECT_EQ(data->FindSkin("hair/hair_9"), nullptr);

  skeleton.SetSkin(outfit);
  EXPECT_EQ(Shown(skeleton), (std::vector<std::string>{"back_0", "hair_5", "hat_1"}));
  // -1 stands for no attachment and empties the slot.
  skeleton.SetAttachment(hair, -1);
  EXPECT_EQ(Shown(skeleton)[1], "");
  // The setup pose names a key, not a picture, so the key is looked up in the skin now worn and
  // gives hair_5 rather than hair_0.
  skeleton.SetSlotsToSetupPose();
  EXPECT_EQ(Shown(skeleton)[1], "hair_5");

  outfit.Clear();
  EXPECT_EQ(outfit.Name(), "new-skin");
  skeleton.SetSkin(outfit);  // nothing of its own: the default skin shows again
  EXPECT_EQ(Shown(skeleton), (std::vector<std::string>{"back_0", "hair_0", ""}));
}

TEST(SkeletonFile, RoundTripsThroughTheAssetLoaderWithItsPictures) {
  testkit::TempDir dir;
  const SkeletonFile original = SmallSkeletonFile();
  std::filesystem::create_directories(dir / "skeletons/doll");
  const std::string text = ToJson(original);
  // A view of text's own bytes, so text has to outlive the write.
  const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  ASSERT_TRUE(WriteFileAtomic(dir / "skeletons/doll.json", bytes));
  ASSERT_TRUE(WriteFileAtomic(dir / "skeletons/doll/hair_5.png", EncodePng(skeletontest::Solid(200))));
  const AssetLoader loader({dir.Path()});

  // Compared as JSON text, which covers each field that ToJson writes.
  EXPECT_EQ(ToJson(*loader.LoadRecord<SkeletonFile>("skeletons/doll")), ToJson(original));
  const auto data = LoadSkeletonData(loader, "skeletons/doll");
  ASSERT_TRUE(data);
  ASSERT_EQ(data->Bones().size(), 3u);
  // Parents are held as indices into the bone list: head, at 2, hangs on body, at 1.
  EXPECT_EQ(data->Bones()[2].parent, 1);
  EXPECT_FLOAT_EQ(data->Bones()[1].rotation, 90);
  EXPECT_EQ(data->Slots()[2].color, (Color{1, 1, 1, 128 / 255.0f}));
  EXPECT_EQ(data->Skins().size(), 4u);
  EXPECT_FLOAT_EQ(data->FindAnimation("open")->duration, 0.5f);
  const EventKey& fly = data->FindAnimation("wave")->events.front();  // sorted by time
  EXPECT_EQ(fly.name, "fly");
  EXPECT_EQ(fly.intValue, 7);
  EXPECT_EQ(fly.stringValue, "lid");

  TextureStore store;
  const auto atlas = LoadSkeletonAtlas(loader, "skeletons/doll", store);
  ASSERT_TRUE(atlas->Find("hair_5"));
  // The width is that of the 4×4 PNG written above, not the 20 units the attachment record gives.
  EXPECT_EQ(atlas->Find("hair_5")->width, 4);
}

TEST(SkeletonFile, BonesAndSlotsThatDoNotFitAreRefusedAndBadEntriesLeftOut) {
  LogCapture log;
  const AssetLoader nowhere({"/nonexistent-skeleton-root"});
  EXPECT_EQ(LoadSkeletonData(nowhere, "skeletons/doll"), nullptr);
  EXPECT_TRUE(log.Contains("no skeleton file 'skeletons/doll'"));

  SkeletonFile parentLater = SmallSkeletonFile();
  // The order becomes root, head, body. A parent must come before its children, so head's parent
  // is not known yet.
  std::swap(parentLater.bones[1], parentLater.bones[2]);
  EXPECT_FALSE(SkeletonData::FromFile(parentLater));
  EXPECT_TRUE(log.Contains("bone 'head' has parent 'body'"));

  SkeletonFile slotOnNoBone = SmallSkeletonFile();
  slotOnNoBone.slots[0].bone = "tail";
  EXPECT_FALSE(SkeletonData::FromFile(slotOnNoBone));

  SkeletonFile badEntries = SmallSkeletonFile();
  badEntries.skins[1].attachments.push_back(skeletontest::Region("wings", "wings_1"));
  badEntries.animations[0].bones.push_back({.bone = "tail"});
  badEntries.slots[1].color = "pink";
  // Drops the messages of the refusals above, so the count at the end covers the three bad entries
  // alone.
  log.Clear();
  const std::optional<SkeletonData> data = SkeletonData::FromFile(badEntries);
  ASSERT_TRUE(data);
  EXPECT_EQ(data->FindSkin("hair/hair_4/hair_4_2")->Entries().size(), 1u);
  EXPECT_EQ(data->FindAnimation("wave")->bones.size(), 1u);
  EXPECT_EQ(data->Slots()[1].color, Color{});
  EXPECT_EQ(log.CountErrors(), 3);
}

}  // namespace
}  // namespace glimmora
