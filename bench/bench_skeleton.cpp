// Skeleton benchmarks on a synthetic character of 30 bones and 40 slots:
//   BM_OutfitRedraw    rebuilding the combined skin from 20 named skins, then slots to the setup
//                      pose and the animation applied (what putting on a piece costs);
//   BM_TwentyViewsFrame one tree frame with 20 animated views on a canvas: each advanced,
//                      applied and drawn into the one draw list.
// Global operator new is replaced to count allocations: the steady frame must make none.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "engine/core/Tree.h"
#include "engine/gfx/TextureAtlas.h"
#include "engine/host/FixedStepDriver.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace glimmora {
namespace {

constexpr int kBones = 30, kSlots = 40, kPieces = 20, kViews = 20;

std::string Name(const char* stem, int i) { return stem + std::to_string(i); }

// A tree of bones (each the child of bone (i-1)/2), slots spread over them, a default skin
// with a picture for every slot, 20 piece skins of two slots each, and a two-second loop that
// turns every bone, moves a third of them, fades ten slots, swaps two attachments and raises two
// events.
SkeletonFile SyntheticCharacter() {
  SkeletonFile file;
  file.bones.push_back({.name = "bone_0"});
  for (int i = 1; i < kBones; ++i) {
    file.bones.push_back({.name = Name("bone_", i), .parent = Name("bone_", (i - 1) / 2), .x = 12,
                          .rotation = static_cast<float>(i * 15 % 60)});
  }
  SkinRecord defaults{.name = "default"};
  for (int j = 0; j < kSlots; ++j) {
    file.slots.push_back({.name = Name("slot_", j), .bone = Name("bone_", j % kBones), .attachment = Name("slot_", j)});
    defaults.attachments.push_back(
        {.slot = Name("slot_", j), .key = Name("slot_", j), .picture = Name("pic_", j), .width = 40, .height = 30});
  }
  file.skins.push_back(defaults);
  for (int k = 0; k < kPieces; ++k) {
    SkinRecord piece{.name = Name("piece/piece_", k)};
    for (int j : {2 * k, 2 * k + 1}) {
      piece.attachments.push_back({.slot = Name("slot_", j), .key = Name("slot_", j),
                                   .picture = Name("pic_", (j + 7) % kSlots), .width = 44, .height = 32});
    }
    file.skins.push_back(piece);
  }
  AnimationRecord idle{.name = "idle", .duration = 2};
  for (int i = 0; i < kBones; ++i) {
    BoneTimelineRecord bone{.bone = Name("bone_", i), .rotate = {{.time = 0}, {.time = 1, .angle = 10}, {.time = 2}}};
    if (i % 3 == 0) bone.translate = {{.time = 0}, {.time = 1, .x = 3, .y = -2}, {.time = 2}};
    idle.bones.push_back(bone);
  }
  for (int j = 0; j < 10; ++j) {
    idle.slots.push_back({.slot = Name("slot_", j * 4),
                          .color = {{.time = 0}, {.time = 1, .color = "ffffff40"}, {.time = 2}}});
  }
  for (int j : {1, 3}) {
    idle.slots.push_back({.slot = Name("slot_", j),
                          .attachment = {{.time = 0, .name = Name("slot_", j)}, {.time = 1.5f, .name = ""}}});
  }
  idle.events = {{.time = 0.5f, .name = "blink", .intValue = 1}, {.time = 1.5f, .name = "blink", .intValue = 2}};
  file.animations.push_back(idle);
  return file;
}

std::vector<AtlasPicture> SyntheticPictures() {
  std::vector<AtlasPicture> pictures;
  for (int j = 0; j < kSlots; ++j) {
    Image image(40, 30);
    for (std::size_t p = 0; p < image.pixels.size(); ++p) image.pixels[p] = static_cast<std::uint8_t>(j * 5 + p % 4);
    pictures.push_back({Name("pic_", j), std::move(image)});
  }
  return pictures;
}

// A canvas of 540×960 pixels whose frames lay out and draw the UI, as the app runs them.
struct Scene {
  Scene() { canvas.AddComponent<Canvas>(); }

  SkeletonView& AddView(int index) {
    Node& node = canvas.CreateChild(Name("character_", index));
    RectTransform& rect = node.AddComponent<RectTransform>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.anchoredPosition = {static_cast<float>(100 + index % 5 * 220), static_cast<float>(300 + index / 5 * 420)};
    SkeletonView& view = node.AddComponent<SkeletonView>();
    view.SetSkeleton(data, atlas);
    view.skeletonScale = 0.5f;
    return view;
  }

  TextureStore store;
  std::shared_ptr<const TextureAtlas> atlas = std::make_shared<const TextureAtlas>(store, SyntheticPictures());
  std::shared_ptr<const SkeletonData> data =
      std::make_shared<const SkeletonData>(std::move(*SkeletonData::FromFile(SyntheticCharacter())));
  Tree tree;
  UiSystem ui{tree, {540, 960}};
  FrameHost host{tree, {.ui = &ui}};
  Node& canvas = tree.CreateNode("Canvas");
};

void BM_OutfitRedraw(benchmark::State& state) {
  Scene scene;
  SkeletonView& view = scene.AddView(0);
  view.state.SetAnimation(0, "idle", true);
  std::vector<std::string> pieces;
  for (int k = 0; k < kPieces; ++k) pieces.push_back(Name("piece/piece_", k));
  Skin outfit("new-skin");
  auto redraw = [&] {
    outfit.Clear();
    for (const std::string& piece : pieces) outfit.AddSkin(*scene.data->FindSkin(piece));
    view.ShowSkin(outfit);
  };
  redraw();  // the outfit's memory is in place from here on

  const long long before = bench::AllocationCount();
  for (auto _ : state) {
    redraw();
    benchmark::DoNotOptimize(view.skeleton.Slots().data());
  }
  state.counters["allocs/redraw"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_OutfitRedraw)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_TwentyViewsFrame(benchmark::State& state) {
  Scene scene;
  int blinks = 0;
  std::vector<Subscription> listeners;
  for (int i = 0; i < kViews; ++i) {
    SkeletonView& view = scene.AddView(i);
    TrackEntry* entry = view.state.SetAnimation(0, "idle", true);
    entry->time = i * 0.1;  // out of step with each other
    listeners.push_back(view.state.events.Subscribe([&blinks](const AnimationEvent& e) { blinks += e.intValue; }));
  }
  FixedStepDriver(scene.host).Seconds(2.5);  // a whole loop: the draw list has reached its largest size

  const long long before = bench::AllocationCount();
  for (auto _ : state) scene.host.RunFrame(FixedStepDriver::kDefaultStep);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
  state.counters["quads"] = static_cast<double>(scene.ui.drawList.Vertices().size() / 4);
  state.counters["commands"] = static_cast<double>(scene.ui.drawList.Commands().size());
  benchmark::DoNotOptimize(blinks);
}
BENCHMARK(BM_TwentyViewsFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace glimmora

BENCHMARK_MAIN();
