#pragma once
// A fresh game whose persistent data folder is a temporary folder, with a restart that keeps
// the store and the files, and a way to let the background worker and the routines finish.
#include <cstdint>
#include <future>
#include <memory>

#include "engine/core/Async.h"
#include "engine/gfx/Image.h"
#include "engine/host/FixedStepDriver.h"
#include "engine/io/DataFolder.h"
#include "game/album/AlbumManager.h"
#include "tests/testkit/GameTest.h"
#include "tests/testkit/TempDir.h"

namespace glimmora::albumtest {

class AlbumTest : public testkit::GameTest {
 protected:
  AlbumTest() { SetDataFolder(data.Path()); }
  ~AlbumTest() override {
    WaitForBackgroundJobs();
    SetDataFolder({});
  }

  AlbumManager& Album() { return *AlbumManager::Instance(); }
  void Frames(int count) { driver.Frames(count); }
  // Runs frames until every file operation the routines start has finished.
  void Settle() { driver.Settle(); }
  // The game ends and starts again on the same store and data folder.
  void Restart() { RestartGame(); }

  testkit::TempDir data;
};

// Three small outfits, told apart by their skin piece.
inline const Outfit kOutfitA{{TypeItem::skin, 2, -1}, {TypeItem::hair, 4, 2}};
inline const Outfit kOutfitB{{TypeItem::skin, 1, -1}, {TypeItem::hair, 7, 0}};
inline const Outfit kOutfitC{{TypeItem::skin, 3, -1}, {TypeItem::wings, 1, 1}};

// A picture of one colour (premultiplied RGBA).
inline Image SolidImage(int width, int height, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  Image image(width, height);
  for (std::size_t i = 0; i < image.pixels.size(); i += 4) {
    image.pixels[i] = r;
    image.pixels[i + 1] = g;
    image.pixels[i + 2] = b;
    image.pixels[i + 3] = 255;
  }
  return image;
}

// Holds the background worker busy until released (or destroyed), so a test can see what the
// game does while its file operations are still waiting.
class WorkerGate {
 public:
  WorkerGate() {
    RunAsync([opened = opened.get_future().share()] {
      opened.wait();
      return 0;
    });
  }
  ~WorkerGate() { Open(); }
  void Open() {
    if (!isOpen) opened.set_value();
    isOpen = true;
  }

 private:
  std::promise<void> opened;
  bool isOpen = false;
};

}  // namespace glimmora::albumtest
