#pragma once
// A fresh game for each test: a new screen tree driven at a fixed 1/60 s, an in-memory
// preference store installed as the game's store, and no manager left over from earlier tests.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/FixedStepDriver.h"
#include "engine/core/Tree.h"
#include "engine/io/PrefsStore.h"
#include "game/core/SingletonRegistry.h"

namespace glimmora::testkit {

class GameTest : public ::testing::Test {
 protected:
  GameTest() {
    SingletonRegistry::ForgetAll();
    PrefsStore::SetMain(prefs.get());
    Tree::SetMain(tree.get());
  }
  ~GameTest() override {
    tree.reset();  // managers' last hooks still see the store
    SingletonRegistry::ForgetAll();
    PrefsStore::SetMain(nullptr);
  }

  std::unique_ptr<PrefsStore> prefs = PrefsStore::InMemory();
  std::unique_ptr<Tree> tree = std::make_unique<Tree>();
  FixedStepDriver driver{*tree};
};

}  // namespace glimmora::testkit
