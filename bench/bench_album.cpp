// A large album: the start of the game (the loading screen reads the album and fills the album
// and profile grids, the album looks for missing previews) and the opening of the album screen
// and of the profile popup, with 10,000 and 100,000 stored entries, and with one entry named by
// 10 MB of text. Every entry has its preview file (one picture, hard-linked under every name).
//   BM_PreviewRedraw  one missing preview drawn again from its outfit in the preview booth (the
//                     avatar dressed, laid out and painted a band of rows a frame on the
//                     software renderer at the 1080×1920 bench screen): the frames it takes and
//                     the worst frame's main-thread time (the first band with the set-up; the
//                     others with the rest of the game's frame).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "bench/support/InstalledGame.h"
#include "engine/assets/AssetLoader.h"
#include "engine/gfx/Image.h"
#include "engine/host/FixedStepDriver.h"
#include "engine/io/Files.h"
#include "engine/ui/RecyclingGrid.h"
#include "game/album/AlbumManager.h"
#include "game/album/AlbumPanel.h"
#include "game/avatar/SO_DefaultItem.h"
#include "game/editor/PreviewBooth.h"
#include "game/home/InforPanel.h"

namespace glimmora {
namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point start) { return std::chrono::duration<double, std::milli>(Clock::now() - start).count(); }

// `count` entries of one outfit; entry 0 named by `firstNameBytes` bytes when not 0.
void StoreAlbum(PrefsStore& prefs, int count, std::size_t firstNameBytes) {
  DataAlbum album;
  album.dataItemsAlbum.assign(static_cast<std::size_t>(count),
                              DataItemAlbum{{{TypeItem::skin, 1, -1}, {TypeItem::hair, 4, 2}}, "New Avatar", true, 0});
  if (firstNameBytes > 0) album.dataItemsAlbum[0].nameItem.assign(firstNameBytes, 'a');
  prefs.SetString(AlbumManager::KEY_SAVE_DATA_ALBUM, ToJson(album));
  const std::vector<std::uint8_t> png = EncodePng(Image(64, 80));
  // A file takes some 65,000 links at most: a new copy every 60,000.
  constexpr int kLinksPerCopy = 60000;
  std::filesystem::path copy;
  for (int index = 0; index < count; ++index) {
    const std::filesystem::path preview = AlbumManager::ConvertShortPathToFullPath(AlbumManager::PreviewFileName(index));
    if (index % kLinksPerCopy == 0) {
      WriteFileAtomic(preview, png);
      copy = preview;
    } else {
      std::filesystem::create_hard_link(copy, preview);
    }
  }
}

void BM_LargeAlbum(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  const std::size_t nameBytes = static_cast<std::size_t>(state.range(1));
  double startMs = 0, albumMs = 0, profileMs = 0;
  std::size_t tiles = 0, choices = 0;
  for (auto _ : state) {
    bench::InstalledGame game(true);
    StoreAlbum(*game.prefs, count, nameBytes);
    FixedStepDriver driver(*game.host);

    Clock::time_point start = Clock::now();
    game.StartAtHome();
    startMs += Since(start);

    UIManager* manager = UIManager::Instance();
    if (!manager || !manager->AlbumPanel() || !manager->AlbumPanel()->tiles || !manager->InforPanel() ||
        !manager->InforPanel()->choices) {
      state.SkipWithError("the album screens are missing");
      return;
    }
    UIManager& ui = *manager;
    start = Clock::now();
    ui.ActiveAlbumPanel(true);
    driver.Settle();  // the previews of the tiles on screen are read and decoded
    albumMs += Since(start);
    tiles += ui.AlbumPanel()->tiles->Cells().size();
    ui.ActiveAlbumPanel(false);

    start = Clock::now();
    ui.ActiveInforPanel(true);
    driver.Seconds(0.6);  // the popup's opening
    driver.Settle();
    profileMs += Since(start);
    choices += ui.InforPanel()->choices->Cells().size();
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["start_ms"] = startMs / runs;
  state.counters["open_album_ms"] = albumMs / runs;
  state.counters["open_profile_ms"] = profileMs / runs;
  state.counters["tiles"] = static_cast<double>(tiles) / runs;
  state.counters["choices"] = static_cast<double>(choices) / runs;
}
void BM_PreviewRedraw(benchmark::State& state) {
  bench::InstalledGame game(false);
  game.StartAtHome();
  PreviewBooth* booth = game.tree->FindComponent<PreviewBooth>();
  const std::optional<SO_DefaultItem> outfit = AssetLoader::Main().LoadRecord<SO_DefaultItem>(SO_DefaultItem::kDefaultOutfitPath);
  if (!booth || !outfit) {
    state.SkipWithError("no preview booth or no default outfit");
    return;
  }
  const DataItemAlbum entry{outfit->data, AlbumManager::kNewAvatarName, true, 0};
  double worstMs = 0;
  int frames = 0;
  std::size_t pixels = 0;
  for (auto _ : state) {
    Image picture;
    // The album starts a redraw from a frame's hooks: the set-up and the first band count there.
    const Clock::time_point start = Clock::now();
    booth->StartRoutine(booth->Draw(entry, picture));
    worstMs = std::max(worstMs, Since(start));
    frames = 0;
    while (picture.Empty() && frames < 60) {
      worstMs = std::max(worstMs, game.TimedFrame() * 1000);
      ++frames;
    }
    pixels = picture.pixels.size() / 4;
  }
  state.counters["worst_frame_ms"] = worstMs;
  state.counters["frames"] = frames;
  state.counters["picture_pixels"] = static_cast<double>(pixels);
}
BENCHMARK(BM_PreviewRedraw)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_LargeAlbum)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 10 << 20})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glimmora

BENCHMARK_MAIN();
