// Avatar benchmarks on the baked character art:
//   BM_ChangeSkin             redrawing an outfit with a piece in every one of the 20 slots
//                             (Character::ChangeSkin: the named skins combined, then shown);
//   BM_TwentyCharactersFrame  one tree frame of 20 dressed characters playing their idle
//                             animation, each advanced, applied and drawn into the one draw list;
//   BM_BakedArtMemory         the whole game started at 1080×1920 and taken to the editor: the
//                             pictures its texture store then holds (character atlas pages, the
//                             item icon atlas, glyph pages and the UI pictures), in MB.
// The art comes from the build's baked folder and content/ (bench/support/BenchAssets.h).
#include <benchmark/benchmark.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "bench/support/AllocationCounter.h"
#include "bench/support/InstalledGame.h"
#include "engine/core/Log.h"
#include "engine/core/Tree.h"
#include "engine/host/FixedStepDriver.h"
#include "engine/skeleton/Animation.h"
#include "engine/skeleton/SkeletonView.h"
#include "engine/ui/Canvas.h"
#include "game/avatar/AvatarArt.h"
#include "game/avatar/Character.h"
#include "game/avatar/DataItemManager.h"
#include "game/core/UIManager.h"
#include "game/scene/EditorBuilders.h"
#include "game/scene/UiBuilder.h"

namespace glimmora {
namespace {

constexpr int kViews = 20;

// An outfit with piece 1 in colour 2 in every slot: the baked art has a skin for each (by its
// full name or one of the shorter fallbacks), so every slot adds a skin to the redraw.
Outfit EverySlotFilled() {
  Outfit outfit;
  for (int slot = 0; slot < kTypeItemCount; ++slot) outfit.push_back({static_cast<TypeItem>(slot), 1, 2});
  return outfit;
}

// A bare canvas of 1080×1920 pixels on which characters are placed as the screens place them.
struct CharacterStage : bench::InstalledGame {
  CharacterStage() : InstalledGame(false) { canvas.AddComponent<Canvas>(); }

  // A character in a cell of a 5 × 4 grid, its card `scale` times the artboard, wearing
  // `outfit`.
  Character& AddCharacter(int index, float scale, const Outfit& outfit) {
    const Vec2 card{AvatarArt::kArtboardWidth * scale, AvatarArt::kArtboardHeight * scale};
    const Vec2 cell{static_cast<float>(index % 5), static_cast<float>(index / 5)};
    Character* character = nullptr;
    {
      Tree::BuildScope building(*tree);  // the view is in place before the character starts
      Node& node = AddRect(canvas, "character_" + std::to_string(index),
                           {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .pivot = {0, 0},
                            .position = {cell.x * card.x, cell.y * card.y},
                            .size = card});
      character = &node.AddComponent<Character>();
      DressCharacterView(*character, scale);
    }
    *character->dataItemCharacters = outfit;
    character->ChangeSkin();
    return *character;
  }

  Node& canvas = tree->CreateNode("Canvas");
};

void BM_ChangeSkin(benchmark::State& state) {
  CharacterStage stage;
  Character& character = stage.AddCharacter(0, 0.55f, EverySlotFilled());  // the editor's card
  stage.host->RunFrame(FixedStepDriver::kDefaultStep);
  if (!character.skeletonView->Data()) {
    state.SkipWithError("no baked character art: build the content first");
    return;
  }
  character.ChangeSkin();  // the combined skin's memory is in place from here on
  stage.log.Clear();

  const long long before = bench::AllocationCount();
  for (auto _ : state) {
    character.ChangeSkin();
    benchmark::DoNotOptimize(character.skeletonView->skeleton.Slots().data());
  }
  state.counters["allocs/redraw"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
  if (stage.log.Contains(Character::kMissingSkinLine)) state.SkipWithError("a slot of the outfit has no skin");
}
BENCHMARK(BM_ChangeSkin)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

void BM_TwentyCharactersFrame(benchmark::State& state) {
  CharacterStage stage;
  const Outfit outfit = EverySlotFilled();
  constexpr double kOffset = 0.1;  // each view this much further into its loop than the one before
  for (int i = 0; i < kViews; ++i) {
    Character& character = stage.AddCharacter(i, 0.2f, outfit);
    TrackEntry* idle = character.skeletonView->state.SetAnimation(0, AvatarArt::kIdleAnimation, true);
    if (idle) idle->time = i * kOffset;
  }
  const AvatarArt* art = AvatarArt::Loaded();
  const Animation* idle = art && art->data ? art->data->FindAnimation(AvatarArt::kIdleAnimation) : nullptr;
  if (!idle) {
    state.SkipWithError("no baked character art with an idle animation: build the content first");
    return;
  }
  // Every view past the end of its first loop (the first loop's end still allocates), with the
  // draw list at its largest.
  FixedStepDriver(*stage.host).Seconds(idle->duration + 1);

  const long long before = bench::AllocationCount();
  for (auto _ : state) stage.host->RunFrame(FixedStepDriver::kDefaultStep);
  state.counters["allocs/frame"] =
      benchmark::Counter(static_cast<double>(bench::AllocationCount() - before), benchmark::Counter::kAvgIterations);
  state.counters["quads"] = static_cast<double>(stage.ui.drawList.Vertices().size() / 4);
  state.counters["commands"] = static_cast<double>(stage.ui.drawList.Commands().size());
}
BENCHMARK(BM_TwentyCharactersFrame)->Unit(benchmark::kMicrosecond)->Repetitions(9)->ReportAggregatesOnly(true);

double Megabytes(const Image& image) { return static_cast<double>(image.pixels.size()) / (1024.0 * 1024.0); }

// The whole game on a 1080×1920 screen, loaded and in the editor.
struct Game : bench::InstalledGame {
  Game() : InstalledGame(true) { StartInEditor(); }
};

// Each timed iteration starts the game from nothing; the counters split the texture store by
// owner. Every texture keeps its picture on the CPU side (the software renderer samples it, the
// window's renderer uploads it), so these are the bytes the game holds for pictures.
void BM_BakedArtMemory(benchmark::State& state) {
  double character = 0, icons = 0, glyphs = 0, total = 0;
  int errors = 0;
  for (auto _ : state) {
    Game game;
    state.PauseTiming();
    errors = game.log.CountErrors();
    const TextureStore& store = game.context.textures;
    std::set<TextureId> counted;
    auto add = [&](TextureId id, double& sum) {
      if (store.Contains(id) && counted.insert(id).second) sum += Megabytes(store.Get(id));
    };
    character = icons = glyphs = total = 0;
    if (const AvatarArt* art = AvatarArt::Loaded(); art && art->atlas) {
      for (const TextureId page : art->atlas->Pages()) add(page, character);
    }
    if (const DataItemManager* catalog = DataItemManager::Instance()) {
      for (const auto& slotIcons : catalog->DataSprites) {
        for (const Sprite* icon : slotIcons) add(icon->texture, icons);
      }
    }
    for (int page = 0; page < game.text->Atlas().PageCount(); ++page) add(game.context.GlyphPage(page), glyphs);
    for (TextureId id = 0; id < store.IdLimit(); ++id) {
      if (store.Contains(id)) total += Megabytes(store.Get(id));
    }
    state.ResumeTiming();
  }
  state.counters["character_MB"] = character;
  state.counters["icons_MB"] = icons;
  state.counters["glyphs_MB"] = glyphs;
  state.counters["ui_pictures_MB"] = total - character - icons - glyphs;
  state.counters["baked_art_MB"] = total - glyphs;
  state.counters["total_MB"] = total;
  state.counters["log_errors"] = errors;
  if (character == 0 || icons == 0) state.SkipWithError("no baked art: build the content first");
}
BENCHMARK(BM_BakedArtMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace glimmora

BENCHMARK_MAIN();
