/*
 * Follows remote values from their source (a local HTTP server, a file or the bundled document) to
 * the switches they set. Start stores the source in ServiceOptions, builds the service manager and
 * the handle, and runs frames until the fetch has ended; its switches append key and value to
 * `applied`, which the tests compare in order. `applied` and the log outlive a restart of the
 * game, so a test that starts again clears what it compares.
 */
#include "game/services/RemoteConfigHandle.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Files.h"
#include "engine/io/PrefsStore.h"
#include "engine/net/HttpClient.h"
#include "game/home/NoInternetPanel.h"
#include "game/services/SdkServiceManager.h"
#include "game/services/ServiceOptions.h"
#include "tests/testkit/GameTest.h"
#include "tests/testkit/LocalHttpServer.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

using testkit::LocalHttpServer;
using Applied = std::vector<std::pair<std::string, bool>>;

// The services' manager with the remote values' handle, whose switches record what they get.
class RemoteConfigTest : public testkit::GameTest {
 protected:
  RemoteConfigTest() { SetDataFolder(data.Path()); }
  // The options and the data folder are global, so they are put back here, while `data` still
  // exists, before the next test runs.
  ~RemoteConfigTest() override {
    ServiceOptions::Reset();
    SetDataFolder({});
  }

  // Starts the services with remote values from `source` (none: as the deployment settings say)
  // and runs frames until the fetch has ended; returns how many frames ran while it was under way.
  int Start(std::optional<std::string> source, double timeoutSeconds = 10) {
    ServiceOptions::remoteConfigSource = source;
    {
      Tree::BuildScope building(*tree);
      Node& node = tree->CreateNode("SdkServiceManager");
      node.AddComponent<SdkServiceManager>();
      handle = &node.CreateChild("RemoteConfigHandle").AddComponent<RemoteConfigHandle>();
      handle->fetchTimeoutSeconds = timeoutSeconds;
      // This order is the one `applied` must show, whatever order the document lists its keys in.
      for (const char* key : {"RATING_GAME", "HIEN_QC", "SHOW_POPUP_NO_INTERNET", "SHOW_TUTORIAL"}) {
        handle->switches.push_back({key, [this, key](bool on) { applied.emplace_back(key, on); }});
      }
    }
    driver.Settle();  // the dependency check, then the fetch is sent
    int frames = 0;
    // The sleep gives the server real time to answer between frames, and the cap ends the wait,
    // after 10 seconds or more, if a request never finishes. With no HTTP request in flight the
    // loop runs no frames and Start returns 0.
    for (; HttpClient::InFlight() > 0 && frames < 5000; ++frames) {
      driver.Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    driver.Settle();  // the fetch's end reaches the handle; a file read finishes
    return frames;
  }

  testkit::TempDir data;
  LocalHttpServer server;
  LogCapture log;
  RemoteConfigHandle* handle = nullptr;
  Applied applied;
};

TEST_F(RemoteConfigTest, SwitchesFromTheServerAreAppliedInOrder) {
  // Values need not be JSON booleans: the number 1 counts as true and the string "false" as false.
  // OTHER has no switch and is ignored without an error.
  server.Serve("/config", {.body = R"({"SHOW_TUTORIAL": true, "SHOW_POPUP_NO_INTERNET": 1,
                                       "HIEN_QC": "false", "RATING_GAME": true, "OTHER": 3})"});
  Start(server.Url("/config"));
  EXPECT_EQ(applied, (Applied{{"RATING_GAME", true}, {"HIEN_QC", false}, {"SHOW_POPUP_NO_INTERNET", true},
                              {"SHOW_TUTORIAL", true}}));
  EXPECT_TRUE(log.Contains("Remote data loaded and ready (last fetch time "));
  EXPECT_EQ(log.CountErrors(), 0);
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(RemoteConfigTest, AMissingOrUnreadableValueLeavesItsSwitchWithOneErrorLine) {
  server.Serve("/config", {.body = R"({"RATING_GAME": false, "HIEN_QC": "maybe", "SHOW_POPUP_NO_INTERNET": false})"});
  Start(server.Url("/config"));
  EXPECT_EQ(applied, (Applied{{"RATING_GAME", false}, {"SHOW_POPUP_NO_INTERNET", false}}));
  const std::vector<std::string> errors = log.Errors();
  // One error for the unreadable "maybe" and one for the absent SHOW_TUTORIAL, in the order of the
  // switches; the two good values are still applied.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("HIEN_QC"), std::string::npos);
  EXPECT_NE(errors[1].find("SHOW_TUTORIAL"), std::string::npos);
}

TEST_F(RemoteConfigTest, AFailedFetchAppliesNothing) {
  // The body is readable and names a real switch, so only the status can make the fetch fail.
  server.Serve("/broken", {.status = 500, .body = R"({"HIEN_QC": false})"});
  server.Serve("/garbled", {.body = "HIEN_QC=false"});
  for (const char* path : {"/broken", "/garbled", "/missing"}) {
    SCOPED_TRACE(path);
    RestartGame();
    applied.clear();
    log.Clear();
    Start(server.Url(path));
    EXPECT_TRUE(applied.empty());
    EXPECT_FALSE(log.Contains("Remote data loaded"));
    EXPECT_EQ(log.CountErrors(), 1);
  }
}

TEST_F(RemoteConfigTest, ASlowServerTimesOutWhileFramesGoOn) {
  server.Serve("/slow", {.body = R"({"HIEN_QC": false})", .delaySeconds = 3});
  // The fetch may take 1.5 seconds and the server answers after 3, so the handle has to give up
  // first. A fetch that blocked the frame loop would leave the count near zero.
  const int framesWhileWaiting = Start(server.Url("/slow"), 1.5);
  EXPECT_GT(framesWhileWaiting, 10);  // the frames never waited for the answer
  EXPECT_TRUE(applied.empty());
  EXPECT_TRUE(log.Contains("nothing is applied"));
}

TEST_F(RemoteConfigTest, ValuesFromAFileOrTheBundledDocument) {
  const std::string file = (data / "remote.json").string();
  // Each value is the opposite of the shipped one checked below, so neither half can pass with the
  // other's values.
  const std::string text = R"({"RATING_GAME": false, "HIEN_QC": false, "SHOW_POPUP_NO_INTERNET": true, "SHOW_TUTORIAL": false})";
  ASSERT_TRUE(WriteFileAtomic(file, {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}));
  Start(file);
  EXPECT_EQ(applied, (Applied{{"RATING_GAME", false}, {"HIEN_QC", false}, {"SHOW_POPUP_NO_INTERNET", true},
                              {"SHOW_TUTORIAL", false}}));

  // No URL in the deployment settings: the shipped values.
  RestartGame();
  applied.clear();
  Start(std::nullopt);
  EXPECT_EQ(applied, (Applied{{"RATING_GAME", true}, {"HIEN_QC", true}, {"SHOW_POPUP_NO_INTERNET", false},
                              {"SHOW_TUTORIAL", true}}));
}

// A switch turned off removes its key; the removal is durable at once, not lost to a kill.
TEST_F(RemoteConfigTest, ASwitchTurnedOffStaysOffAfterAKill) {
  testkit::TempDir storeFolder;
  std::unique_ptr<PrefsStore> disk = PrefsStore::OpenInFolder(storeFolder.Path());
  // The panel reads and writes through the main store, so the store on disk has to take its place
  // before the key is set.
  PrefsStore::SetMain(disk.get());
  NoInternetPanel::SHOW_POPUP_NO_INTERNET(true);
  server.Serve("/config", {.body = R"({"SHOW_POPUP_NO_INTERNET": false})"});
  ServiceOptions::remoteConfigSource = server.Url("/config");
  {
    Tree::BuildScope building(*tree);
    Node& node = tree->CreateNode("SdkServiceManager");
    node.AddComponent<SdkServiceManager>();
    // Built by hand because the switches Start adds only record their values, while this one has
    // to change the stored key.
    node.CreateChild("RemoteConfigHandle").AddComponent<RemoteConfigHandle>().switches = {
        {"SHOW_POPUP_NO_INTERNET", [](bool on) { NoInternetPanel::SHOW_POPUP_NO_INTERNET(on); }}};
  }
  for (int frames = 0; !log.Contains("Remote data loaded") && frames < 5000; ++frames) {
    driver.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_FALSE(NoInternetPanel::SHOW_POPUP_NO_INTERNET());
  // The main store must point back to the fixture's own before `disk` is destroyed, or it would be
  // left dangling.
  PrefsStore::SetMain(prefs.get());
  disk.reset();  // killed: nothing more is flushed
  // Opening the folder anew reads what reached the disk, not what the first store held in memory.
  EXPECT_FALSE(PrefsStore::OpenInFolder(storeFolder.Path())->HasKey(NoInternetPanel::kShowPopupNoInternet));
}

TEST_F(RemoteConfigTest, NoneFetchesNothing) {
  Start("none");
  EXPECT_TRUE(applied.empty());
  EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
}  // namespace glimmora
