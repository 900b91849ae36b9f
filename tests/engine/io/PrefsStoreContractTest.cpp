// The preference store's contract, run against both backends: the SQLite file the game uses and
// the in-memory one tests use. Each fixture opens stores on lasting contents, so a test can close
// a store and reopen it the way the game does between runs.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/io/MemoryPrefsBackend.h"
#include "engine/io/PrefsStore.h"
#include "tests/engine/io/PrefsSqliteProbe.h"
#include "tests/testkit/TempDir.h"

namespace glimmora {
namespace {

// Each Open() builds a new store and a new backend over the same shared data, so flushed contents
// outlive any one store.
class MemoryBackend {
 public:
  std::unique_ptr<PrefsStore> Open() { return std::make_unique<PrefsStore>(std::make_unique<MemoryPrefsBackend>(data)); }
  long RowWrites() const { return data->rowWrites; }

 private:
  std::shared_ptr<MemoryPrefsData> data = std::make_shared<MemoryPrefsData>();
};

class SqliteBackend {
 public:
  // Triggers on the store's table count every row inserted, updated or deleted, whichever way
  // the store writes them.
  SqliteBackend() {
    // The store must be opened once first: QuerySqlite opens without the create flag, and the
    // triggers need an existing prefs table. The returned store is dropped at once.
    Open();
    const std::string result = testkit::QuerySqlite(File(),
        "CREATE TABLE row_writes (n INTEGER NOT NULL); INSERT INTO row_writes VALUES (0);"
        "CREATE TRIGGER count_inserts AFTER INSERT ON prefs BEGIN UPDATE row_writes SET n = n + 1; END;"
        "CREATE TRIGGER count_updates AFTER UPDATE ON prefs BEGIN UPDATE row_writes SET n = n + 1; END;"
        "CREATE TRIGGER count_deletes AFTER DELETE ON prefs BEGIN UPDATE row_writes SET n = n + 1; END;");
    // EXPECT rather than ASSERT, because a fatal assertion returns from the function, which gtest
    // does not support in a constructor.
    EXPECT_EQ(result, "");
  }
  std::unique_ptr<PrefsStore> Open() { return PrefsStore::OpenInFolder(dir.Path()); }
  // Reads over a separate connection, so only committed rows count. If the query failed, its
  // "error: ..." text would make std::stol throw.
  long RowWrites() const { return std::stol(testkit::QuerySqlite(File(), "SELECT n FROM row_writes")); }

 private:
  std::filesystem::path File() const { return dir / "prefs.db"; }
  testkit::TempDir dir;
};

template <typename Backend>
class PrefsStoreContractTest : public testing::Test {
 protected:
  // Closes `store` and opens a new one on the same contents.
  void Reopen(std::unique_ptr<PrefsStore>& store) {
    // The old store is destroyed before the new one opens; a plain assignment would open the
    // second while the first still existed.
    store.reset();
    store = backend.Open();
  }

  // Tests reach this as this->backend, since the base class depends on the type parameter.
  Backend backend;
};

using Backends = testing::Types<MemoryBackend, SqliteBackend>;
class BackendNames {
 public:
  template <typename T>
  static std::string GetName(int) {
    return std::is_same_v<T, MemoryBackend> ? "Memory" : "Sqlite";
  }
};
TYPED_TEST_SUITE(PrefsStoreContractTest, Backends, BackendNames);

TYPED_TEST(PrefsStoreContractTest, ValuesOfEachTypeReadBackAtOnceAndAfterReopen) {
  auto store = this->backend.Open();
  const char raw[] = "line\nwith \0 nul, \xC3\xA9t\xC3\xA9 and \xE5\x90\x8D";
  // The explicit length keeps the embedded nul and drops only the terminator; building the string
  // from raw alone would stop at the nul.
  const std::string bytes(raw, sizeof raw - 1);
  store->SetInt("int", -42);
  store->SetInt("max", 2147483647);
  store->SetFloat("float", 0.1f);
  store->SetString("text", bytes);
  store->SetString("empty", "");
  store->SetString("it's \"quoted\"; DROP TABLE prefs; --", "key with SQL in it");
  // Pass 0 reads from the store that was just filled, then flushes and reopens it, so pass 1 reads
  // what was stored. The flush in pass 1 has no changes to write and must still succeed.
  for (int pass = 0; pass < 2; ++pass) {
    SCOPED_TRACE(pass == 0 ? "before flush" : "after reopen");
    EXPECT_EQ(store->GetInt("int"), -42);
    EXPECT_EQ(store->GetInt("max"), 2147483647);
    EXPECT_EQ(store->GetFloat("float"), 0.1f);
    EXPECT_EQ(store->GetString("text"), bytes);
    EXPECT_TRUE(store->HasKey("empty"));
    // The default differs from the stored text, so a stored empty string cannot be mistaken for a
    // missing key.
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->GetString("it's \"quoted\"; DROP TABLE prefs; --"), "key with SQL in it");
    ASSERT_TRUE(store->Flush());
    this->Reopen(store);
  }
}

TYPED_TEST(PrefsStoreContractTest, MissingKeysAndTypeMismatchesReturnTheDefault) {
  auto store = this->backend.Open();
  store->SetInt("int", 1);
  store->SetFloat("float", 1.5f);
  store->SetString("string", "text");
  // What each getter returns for each key, with defaults 7, 2.5 and "default".
  struct Case {
    const char* key;
    bool present;
    int asInt;
    float asFloat;
    const char* asString;
  };
  // Numbers are not converted between types: the int 1 read as a float gives the default 2.5, not
  // 1.0.
  const Case cases[] = {
      {"int", true, 1, 2.5f, "default"},
      {"float", true, 7, 1.5f, "default"},
      {"string", true, 7, 2.5f, "text"},
      {"missing", false, 7, 2.5f, "default"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(store->HasKey(c.key), c.present);
    EXPECT_EQ(store->GetInt(c.key, 7), c.asInt);
    EXPECT_EQ(store->GetFloat(c.key, 2.5f), c.asFloat);
    EXPECT_EQ(store->GetString(c.key, "default"), c.asString);
  }
  EXPECT_EQ(store->GetInt("missing"), 0);
  EXPECT_EQ(store->GetFloat("missing"), 0.0f);
  EXPECT_EQ(store->GetString("missing"), "");
}

TYPED_TEST(PrefsStoreContractTest, SettingAnotherTypeReplacesTheValueAndItsType) {
  auto store = this->backend.Open();
  store->SetInt("key", 5);
  // Flushing the int first makes the second flush replace a stored value of another type instead
  // of adding a new key.
  ASSERT_TRUE(store->Flush());
  store->SetString("key", "five");
  ASSERT_TRUE(store->Flush());
  this->Reopen(store);
  EXPECT_EQ(store->GetString("key"), "five");
  EXPECT_EQ(store->GetInt("key", -1), -1);
}

TYPED_TEST(PrefsStoreContractTest, DeletesAreVisibleAtOnceAndDurableAfterFlush) {
  auto store = this->backend.Open();
  for (const char* key : {"a", "b", "c"}) store->SetInt(key, 1);
  ASSERT_TRUE(store->Flush());

  store->DeleteKey("a");
  // Deleting a key that does not exist must not make the next flush fail.
  store->DeleteKey("never-set");
  EXPECT_FALSE(store->HasKey("a"));
  ASSERT_TRUE(store->Flush());
  this->Reopen(store);
  EXPECT_FALSE(store->HasKey("a"));
  EXPECT_TRUE(store->HasKey("b"));
  EXPECT_TRUE(store->HasKey("c"));

  // The clear and the new value of "c" go out in one flush, so their order matters: clearing after
  // writing "c" would lose the 2.
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("b"));
  store->SetInt("c", 2);  // set again after DeleteAll: the one key that remains
  ASSERT_TRUE(store->Flush());
  this->Reopen(store);
  EXPECT_FALSE(store->HasKey("b"));
  EXPECT_EQ(store->GetInt("c"), 2);
}

TYPED_TEST(PrefsStoreContractTest, UnflushedChangesAreNotDurable) {
  auto store = this->backend.Open();
  store->SetInt("kept", 1);
  store->SetInt("deleted", 1);
  ASSERT_TRUE(store->Flush());
  store->SetInt("kept", 2);
  store->SetInt("new", 1);
  store->DeleteKey("deleted");
  // Closing a store must not flush it: the change, the new key and the deletion are all dropped
  // with it.
  this->Reopen(store);
  EXPECT_EQ(store->GetInt("kept"), 1);
  EXPECT_FALSE(store->HasKey("new"));
  EXPECT_TRUE(store->HasKey("deleted"));

  store->DeleteAll();
  this->Reopen(store);
  EXPECT_TRUE(store->HasKey("kept"));
}

TYPED_TEST(PrefsStoreContractTest, FlushWritesOnlyTheKeysChangedSinceTheLastFlush) {
  auto store = this->backend.Open();
  // With 500 keys, a flush that rewrote the whole store would stand out clearly in the row count.
  for (int i = 0; i < 500; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'x'));
  ASSERT_TRUE(store->Flush());
  // The first flush has already been counted, so the checks below compare against this baseline.
  const long before = this->backend.RowWrites();

  store->SetInt("key1", 1);
  store->SetInt("key1", 2);  // changed twice, written once
  store->DeleteKey("key2");
  store->SetString("key3", std::string(100, 'x'));  // same value: nothing to write
  ASSERT_TRUE(store->Flush());
  // One row for key1 and one for the deletion of key2; key3 adds none. The second flush must leave
  // the difference at 2.
  EXPECT_EQ(this->backend.RowWrites() - before, 2);
  ASSERT_TRUE(store->Flush());
  EXPECT_EQ(this->backend.RowWrites() - before, 2);

  this->Reopen(store);
  EXPECT_EQ(store->GetInt("key1"), 2);
  EXPECT_FALSE(store->HasKey("key2"));
  EXPECT_EQ(store->GetString("key499"), std::string(100, 'x'));
}

}  // namespace
}  // namespace glimmora
