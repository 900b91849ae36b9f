/*
 * Applies each flush straight to a shared in-memory map, so it survives the backend and Commit
 * cannot report failure.
 */
#include "engine/io/MemoryPrefsBackend.h"

#include <utility>

namespace glimmora {

MemoryPrefsBackend::MemoryPrefsBackend(std::shared_ptr<MemoryPrefsData> data) : data(std::move(data)) {}

PrefsMap MemoryPrefsBackend::LoadAll() { return data->values; }

bool MemoryPrefsBackend::Commit(const PrefsChanges& changes) {
  if (changes.clearAll) {
    // A clear counts one write for each key it removes, so clearing three keys and then setting
    // one adds four.
    data->rowWrites += static_cast<long>(data->values.size());
    data->values.clear();
  }
  for (const auto& [key, value] : changes.keys) {
    if (value) {
      data->values.insert_or_assign(std::string(key), *value);
      ++data->rowWrites;
    } else if (auto it = data->values.find(key); it != data->values.end()) {
      data->values.erase(it);
      ++data->rowWrites;
    }
  }
  return true;
}

}  // namespace glimmora
