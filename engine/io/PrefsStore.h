#pragma once
// The preference store: int, float and string values by key. Every value is held in memory, so
// reads and writes are immediate; Flush() makes the writes since the last flush durable by
// handing only the changed keys to the backend. Reading a key as another type than it was
// written with returns the default. Use it from the game thread only.
#include <filesystem>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/io/PrefsBackend.h"

namespace glimmora {

class PrefsStore {
 public:
  // Loads everything the backend holds.
  explicit PrefsStore(std::unique_ptr<PrefsBackend> backend);
  PrefsStore(const PrefsStore&) = delete;
  PrefsStore& operator=(const PrefsStore&) = delete;

  // The store file `prefs.db` in `dataDir`, creating the folder when missing. Never null: when
  // the folder or the file cannot be written (read-only, a full disk) it logs one error line,
  // reports the failure to SaveHealth and returns a store holding what could be read; its
  // flushes fail, keeping their changes, until the store can be written again.
  static std::unique_ptr<PrefsStore> OpenInFolder(const std::filesystem::path& dataDir);
  static std::unique_ptr<PrefsStore> InMemory();

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes the changes since the last flush in one commit; true when they are all durable. When
  // the backend fails (it logs why), the changes stay pending and the next flush retries them.
  // Each commit's outcome goes to SaveHealth.
  bool Flush();

  // While a FlushGroup of the store lives, Flush() commits nothing and returns false (nothing is
  // durable yet); the last group's end flushes once. Changes that belong together (a payment and
  // what it bought) so reach the disk in one commit or not at all.
  class FlushGroup {
   public:
    explicit FlushGroup(PrefsStore& store) : store(store) { ++store.heldFlushes; }
    ~FlushGroup() {
      if (--store.heldFlushes == 0) store.Flush();
    }
    FlushGroup(const FlushGroup&) = delete;
    FlushGroup& operator=(const FlushGroup&) = delete;

   private:
    PrefsStore& store;
  };

  // Every key with its value, in key order.
  void ForEach(const std::function<void(const std::string& key, const PrefsValue& value)>& visit) const;
  // {"KEY": 1, "OTHER": "text", "F": 0.5} in key order.
  std::string DumpJson() const;

  // The store the game uses. SetMain installs one (not owned; null uninstalls it); with none
  // installed, Main() creates an in-memory store on first use.
  static PrefsStore& Main();
  static void SetMain(PrefsStore* store);

 private:
  template <typename T>
  const T* Find(std::string_view key) const;
  void Set(std::string_view key, PrefsValue value);
  void MarkDirty(std::string_view key);

  std::unique_ptr<PrefsBackend> backend;
  PrefsMap values;
  // Keys set or deleted since the last successful flush.
  std::set<std::string, std::less<>> dirtyKeys;
  // DeleteAll was called since the last successful flush.
  bool clearAllPending = false;
  int heldFlushes = 0;  // FlushGroups alive
};

}  // namespace glimmora
