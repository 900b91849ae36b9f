/*
 * Checks how one dependency check spreads to the ISdkService components below the manager, and
 * whether the push handle answers a message afterwards. Start sets the data folder and builds the
 * tree, and driver.Settle must run before the expectations so that the result has been handed out.
 * The recording handles append to one shared list, so its order is the order of the calls; the
 * push handle is judged by its status and by the captured log.
 */
#include "game/services/SdkServiceManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/platform/PushMessages.h"
#include "game/services/PushMessagesHandle.h"
#include "tests/testkit/GameTest.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

// A handle that notes the result it was given.
struct RecordingHandle : Component, ISdkService {
  std::vector<std::string>* calls = nullptr;
  void InitSdkService(DependencyStatus result) override {
    calls->push_back(GetNode().Name() + " " + DependencyStatusName(result));
  }
};

class SdkServiceManagerTest : public testkit::GameTest {
 protected:
  // The folder is a process-wide setting, so it is cleared before the data member goes and before
  // another test runs.
  ~SdkServiceManagerTest() override { SetDataFolder({}); }

  // The manager with a handle, a hidden holder with another below it, and the push handle.
  void Start(const std::filesystem::path& dataFolder) {
    SetDataFolder(dataFolder);
    Tree::BuildScope building(*tree);
    Node& manager = tree->CreateNode("SdkServiceManager");
    manager.AddComponent<SdkServiceManager>();
    manager.CreateChild("first").AddComponent<RecordingHandle>().calls = &calls;
    Node& hidden = manager.CreateChild("hidden");
    hidden.CreateChild("second").AddComponent<RecordingHandle>().calls = &calls;
    // Only the holder is switched off; the handle below it is inactive through its parent alone.
    hidden.SetActive(false);
    push = &manager.CreateChild("PushMessagesHandle").AddComponent<PushMessagesHandle>();
  }

  testkit::TempDir data;
  LogCapture log;
  std::vector<std::string> calls;
  PushMessagesHandle* push = nullptr;
};

TEST_F(SdkServiceManagerTest, EveryHandleGetsTheCheckInHierarchyOrderHiddenOnesToo) {
  Start(data.Path());
  driver.Settle();
  EXPECT_EQ(calls, (std::vector<std::string>{"first Available", "second Available"}));
  EXPECT_EQ(push->dependencyStatus, DependencyStatus::Available);
  PushMessages::messageReceived.Publish({.from = "studio", .body = "hi"});
  EXPECT_TRUE(log.Contains("Received a new message from: studio"));
}

TEST_F(SdkServiceManagerTest, AnUnusableDataFolderLeavesEveryHandleIdle) {
  // Nothing creates this folder below data, so the check finds it unusable.
  Start(data / "never-made");
  driver.Settle();
  EXPECT_EQ(calls, (std::vector<std::string>{"first UnavailableDataFolder", "second UnavailableDataFolder"}));
  PushMessages::messageReceived.Publish({.from = "studio", .body = "hi"});
  EXPECT_FALSE(log.Contains("Received a new message"));
  EXPECT_TRUE(log.Contains("dependency check failed: UnavailableDataFolder"));
}

}  // namespace
}  // namespace glimmora
