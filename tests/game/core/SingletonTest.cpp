/*
 * Pins down how SingletonDontDestroy finds, creates and gives up its instance. Instance() looks
 * for a manager in the tree, creates a node for one if the search finds none, and returns null
 * once the instance has been destroyed. The last test covers SingletonRegistry::ForgetAll, which
 * also resets the static values the panels share.
 */
#include "game/core/SingletonDontDestroy.h"

#include "engine/core/Log.h"
#include "game/core/PanelValues.h"
#include "game/core/SingletonRegistry.h"
#include "tests/testkit/GameTest.h"

namespace glimmora {

class TestManager : public SingletonDontDestroy<TestManager> {};

namespace {

class Singleton : public testkit::GameTest {};

TEST_F(Singleton, CreatedOnFirstUseWhenTheTreeHasNone) {
  TestManager* manager = TestManager::Instance();
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->GetNode().Name(), "[singleton]TestManager");
  EXPECT_EQ(TestManager::Instance(), manager);
  EXPECT_EQ(tree->FindComponents<TestManager>().size(), 1u);
}

TEST_F(Singleton, PlacedManagerIsFoundAndASecondOneIsReported) {
  LogCapture capture;
  TestManager& placed = tree->CreateNode("Managers").AddComponent<TestManager>();
  // The duplicate is tolerated: the one placed first is handed out and a single error line is
  // logged.
  tree->CreateNode("Duplicate").AddComponent<TestManager>();
  EXPECT_EQ(TestManager::Instance(), &placed);
  EXPECT_EQ(capture.Errors(),
            std::vector<std::string>{"[Singleton] Something went really wrong  - there should never be more than 1 "
                                     "singleton! Reopening the scene might fix it."});
}

TEST_F(Singleton, HiddenManagerIsNotFound) {
  Node& holder = tree->CreateNode("Managers");
  holder.AddComponent<TestManager>();
  holder.SetActive(false);
  // The search passes over hidden nodes, so a second manager is created beside the hidden one.
  EXPECT_EQ(TestManager::Instance()->GetNode().Name(), "[singleton]TestManager");
}

TEST_F(Singleton, NothingIsHandedOutOnceTheInstanceIsDestroyed) {
  TestManager::Instance()->GetNode().Destroy();
  driver.Frames(1);
  EXPECT_TRUE(TestManager::ApplicationIsQuitting());
  // Code that runs during shutdown therefore has to expect null here.
  EXPECT_EQ(TestManager::Instance(), nullptr);
  EXPECT_EQ(tree->FindComponents<TestManager>(true).size(), 0u);  // and none was re-created
}

TEST_F(Singleton, ForgettingTheManagersStartsThePanelsClassWideValuesOver) {
  // All four values are moved off their starting points first, as the reset could not be seen
  // otherwise. The two levels start at 1, not 0.
  PanelValues::showTutorial = PanelValues::loadingDone = true;
  PanelValues::levelChapter = 2;
  PanelValues::levelStory = 7;
  SingletonRegistry::ForgetAll();
  EXPECT_FALSE(PanelValues::showTutorial);
  EXPECT_FALSE(PanelValues::loadingDone);
  EXPECT_EQ(PanelValues::levelChapter, 1);
  EXPECT_EQ(PanelValues::levelStory, 1);
}

}  // namespace
}  // namespace glimmora
