/*
 * Keeps all values in one map, loaded from a backend at construction, and serves reads from it
 * alone. Setters and deletes change the map at once and note the key as dirty; Flush turns those
 * notes into one change set for the backend and forgets them only when the commit succeeds.
 * Opening falls back to a store that holds what can be read when the folder or file cannot be
 * used.
 */
#include "engine/io/PrefsStore.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/NumberText.h"
#include "engine/io/DataFolder.h"
#include "engine/io/MemoryPrefsBackend.h"
#include "engine/io/SaveHealth.h"
#include "engine/io/SqlitePrefsBackend.h"

namespace glimmora {
namespace {

PrefsStore* installedMain = nullptr;

}  // namespace

// The map is filled through the member because the parameter of the same name has already been
// moved from; this relies on backend being declared before values.
PrefsStore::PrefsStore(std::unique_ptr<PrefsBackend> backend)
    : backend(std::move(backend)), values(this->backend->LoadAll()) {}

std::unique_ptr<PrefsStore> PrefsStore::OpenInFolder(const std::filesystem::path& dataDir) {
  const std::filesystem::path file = dataDir / "prefs.db";
  std::string whyNot;
  std::string problem;
  if (!EnsureFolder(dataDir, &whyNot)) {
    problem = "cannot create the data folder " + dataDir.string() + " (" + whyNot + ")";
  } else if (std::unique_ptr<SqlitePrefsBackend> sqlite = SqlitePrefsBackend::Open(file, whyNot)) {
    return std::make_unique<PrefsStore>(std::move(sqlite));
  } else {
    problem = "cannot open the store " + file.string() + " (" + whyNot + ")";
  }
  // Progress that can be read is shown; changes wait in memory until the store can be written.
  std::unique_ptr<SqlitePrefsBackend> reading = SqlitePrefsBackend::OpenForReading(file);
  Log::Error("prefs: " + problem + (reading->HasStore() ? "; its values are read" : "") +
             "; changes are kept in memory and saved once the store can be written");
  SaveHealth::Report(false);
  return std::make_unique<PrefsStore>(std::move(reading));
}

std::unique_ptr<PrefsStore> PrefsStore::InMemory() {
  return std::make_unique<PrefsStore>(std::make_unique<MemoryPrefsBackend>());
}

template <typename T>
const T* PrefsStore::Find(std::string_view key) const {
  // A missing key and a value of another type both give null, which the getters turn into their
  // default.
  const auto it = values.find(key);
  return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

int PrefsStore::GetInt(std::string_view key, int defaultValue) const {
  const int* value = Find<int>(key);
  return value ? *value : defaultValue;
}

float PrefsStore::GetFloat(std::string_view key, float defaultValue) const {
  const float* value = Find<float>(key);
  return value ? *value : defaultValue;
}

std::string PrefsStore::GetString(std::string_view key, std::string_view defaultValue) const {
  const std::string* value = Find<std::string>(key);
  return value ? *value : std::string(defaultValue);
}

void PrefsStore::SetInt(std::string_view key, int value) { Set(key, value); }
void PrefsStore::SetFloat(std::string_view key, float value) { Set(key, value); }
void PrefsStore::SetString(std::string_view key, std::string_view value) { Set(key, std::string(value)); }

void PrefsStore::Set(std::string_view key, PrefsValue value) {
  auto it = values.find(key);
  // The comparison includes the type: int 1 replaced by float 1.0 is a change and gets written.
  if (it == values.end()) {
    values.emplace(std::string(key), std::move(value));
  } else if (it->second == value) {
    return;  // unchanged: nothing for the next flush to write
  } else {
    it->second = std::move(value);
  }
  MarkDirty(key);
}

void PrefsStore::MarkDirty(std::string_view key) {
  if (dirtyKeys.find(key) == dirtyKeys.end()) dirtyKeys.emplace(key);
}

bool PrefsStore::HasKey(std::string_view key) const { return values.find(key) != values.end(); }

void PrefsStore::DeleteKey(std::string_view key) {
  const auto it = values.find(key);
  if (it == values.end()) return;
  values.erase(it);
  MarkDirty(key);
}

void PrefsStore::DeleteAll() {
  values.clear();
  // Earlier changes are covered by the clear. Setting A, deleting all, then setting B leaves a
  // clear plus B alone for the next flush.
  dirtyKeys.clear();
  clearAllPending = true;
}

bool PrefsStore::Flush() {
  if (heldFlushes > 0) return false;
  if (!clearAllPending && dirtyKeys.empty()) return true;
  PrefsChanges changes;
  changes.clearAll = clearAllPending;
  changes.keys.reserve(dirtyKeys.size());
  for (const std::string& key : dirtyKeys) {
    // A dirty key no longer in the map was deleted, and the null pointer tells the backend so. The
    // entries point into dirtyKeys and values, so neither may change before Commit returns.
    const auto it = values.find(key);
    changes.keys.emplace_back(key, it == values.end() ? nullptr : &it->second);
  }
  const bool saved = backend->Commit(changes);
  SaveHealth::Report(saved);
  if (!saved) return false;
  dirtyKeys.clear();
  clearAllPending = false;
  return true;
}

void PrefsStore::ForEach(const std::function<void(const std::string& key, const PrefsValue& value)>& visit) const {
  for (const auto& [key, value] : values) visit(key, value);
}

std::string PrefsStore::DumpJson() const {
  nlohmann::ordered_json dump = nlohmann::ordered_json::object();
  ForEach([&dump](const std::string& key, const PrefsValue& value) {
    if (const float* number = std::get_if<float>(&value)) {
      // Widened directly to double, 0.1f would print as 0.10000000149011612.
      dump[key] = ShortestDouble(*number);
    } else {
      std::visit([&](const auto& plain) { dump[key] = plain; }, value);
    }
  });
  // Strings are the player's bytes: invalid UTF-8 is replaced rather than thrown about.
  return dump.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

PrefsStore& PrefsStore::Main() {
  if (installedMain) return *installedMain;
  // Built once and kept until the process ends. Values written here are not carried over to a
  // store installed later.
  static std::unique_ptr<PrefsStore> fallback = InMemory();
  return *fallback;
}

void PrefsStore::SetMain(PrefsStore* store) { installedMain = store; }

}  // namespace glimmora
