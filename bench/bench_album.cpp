// A large album: the start of the game (the loading screen reads the album and fills the album
// and profile grids) and the opening of the album screen and of the profile popup, with 10,000
// and 100,000 stored entries, and with one entry named by 10 MB of text. The newest entries have
// their preview files, as the tiles on screen read them.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/support/InstalledGame.h"
#include "engine/gfx/Image.h"
#include "engine/host/FixedStepDriver.h"
#include "engine/io/Files.h"
#include "engine/ui/RecyclingGrid.h"
#include "game/album/AlbumManager.h"
#include "game/album/AlbumPanel.h"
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
  Image picture(64, 80);
  const std::vector<std::uint8_t> png = EncodePng(picture);
  for (int index = std::max(0, count - 40); index < count; ++index) {
    WriteFileAtomic(AlbumManager::ConvertShortPathToFullPath(AlbumManager::PreviewFileName(index)), png);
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
BENCHMARK(BM_LargeAlbum)
    ->Args({10000, 0})
    ->Args({100000, 0})
    ->Args({10000, 10 << 20})
    ->Iterations(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace glimmora

BENCHMARK_MAIN();
