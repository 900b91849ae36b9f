#pragma once
// A fresh game for each test: a new screen tree driven by its frame host at a fixed 1/60 s, an
// in-memory preference store installed as the game's store, and no manager left over from
// earlier tests. Fixtures with a UI, a renderer or audio give the host those parts.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Tree.h"
#include "engine/host/FixedStepDriver.h"
#include "engine/io/PrefsStore.h"
#include "game/core/SingletonRegistry.h"

namespace glimmora::testkit {

class GameTest : public ::testing::Test {
 protected:
  explicit GameTest(FrameParts parts = {}, EngineServiceSet services = {})
      : host(*tree, parts, WithGame(std::move(services))) {}
  ~GameTest() override {
    tree.reset();  // managers' last hooks still see the store
    SingletonRegistry::ForgetAll();
  }

  // The game ends and starts again: a new tree on the same store, every manager forgotten.
  void RestartGame() {
    tree.reset();
    SingletonRegistry::ForgetAll();
    tree = std::make_unique<Tree>();
    host.UseTree(*tree);
  }

  std::unique_ptr<PrefsStore> prefs = PrefsStore::InMemory();
  std::unique_ptr<Tree> tree = std::make_unique<Tree>();
  FrameHost host;
  FixedStepDriver driver{host};

 private:
  // The fixture's own store and tree, after forgetting the managers of the test before.
  EngineServiceSet WithGame(EngineServiceSet services) {
    SingletonRegistry::ForgetAll();
    services.prefs = prefs.get();
    services.tree = tree.get();
    return services;
  }
};

}  // namespace glimmora::testkit
