// What the store offers beyond its backend contract: dumps in key order and the main store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/io/PrefsStore.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

TEST(PrefsStoreTest, DumpsListEveryKeyInKeyOrder) {
  auto store = PrefsStore::InMemory();
  store->SetString("b", "say \"hi\"\n");
  store->SetFloat("c", 0.1f);
  store->SetInt("a", 3);
  store->SetString("d", "\xFF not UTF-8");

  std::vector<std::string> keys;
  store->ForEach([&keys](const std::string& key, const PrefsValue&) { keys.push_back(key); });
  EXPECT_EQ(keys, (std::vector<std::string>{"a", "b", "c", "d"}));
  EXPECT_EQ(store->DumpJson(), R"({"a":3,"b":"say \"hi\"\n","c":0.1,"d":")" "\xEF\xBF\xBD" R"( not UTF-8"})");
  EXPECT_EQ(PrefsStore::InMemory()->DumpJson(), "{}");
}

TEST(PrefsStoreTest, MainIsTheInstalledStoreElseAnInMemoryOne) {
  PrefsStore& fallback = PrefsStore::Main();
  fallback.SetInt("key", 1);
  EXPECT_EQ(&PrefsStore::Main(), &fallback);

  auto installed = PrefsStore::InMemory();
  PrefsStore::SetMain(installed.get());
  EXPECT_EQ(&PrefsStore::Main(), installed.get());
  EXPECT_FALSE(PrefsStore::Main().HasKey("key"));

  PrefsStore::SetMain(nullptr);
  EXPECT_EQ(&PrefsStore::Main(), &fallback);
}

// Changes made in a flush group reach the disk in one commit at its end, however many flushes
// were asked for inside it (nested groups included).
TEST(PrefsStoreTest, AFlushGroupCommitsOnceAtItsEnd) {
  testkit::TempDir dir;
  auto store = PrefsStore::OpenInFolder(dir.Path());
  auto onDisk = [&dir](const char* key) { return PrefsStore::OpenInFolder(dir.Path())->GetInt(key, -1); };
  {
    PrefsStore::FlushGroup outer(*store);
    store->SetInt("gems", 900);
    EXPECT_FALSE(store->Flush());
    {
      PrefsStore::FlushGroup inner(*store);
      store->SetInt("bought", 1);
      EXPECT_FALSE(store->Flush());
    }
    EXPECT_EQ(onDisk("gems"), -1);
    EXPECT_EQ(onDisk("bought"), -1);
  }
  EXPECT_EQ(onDisk("gems"), 900);
  EXPECT_EQ(onDisk("bought"), 1);
}

}  // namespace
}  // namespace glimmora
