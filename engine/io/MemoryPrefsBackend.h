#pragma once
// A backend that "stores" into memory: the store of tests, and the fallback when the data folder
// cannot be written. Its contents live apart from the backend, so a test can reopen a store on
// them the way the game reopens a file.
#include <memory>

#include "engine/io/PrefsBackend.h"

namespace glimmora {

struct MemoryPrefsData {
  PrefsMap values;
  // Keys written or removed by commits, so a test can see how much a flush wrote.
  long rowWrites = 0;
};

class MemoryPrefsBackend : public PrefsBackend {
 public:
  explicit MemoryPrefsBackend(std::shared_ptr<MemoryPrefsData> data = std::make_shared<MemoryPrefsData>());

  PrefsMap LoadAll() override;
  bool Commit(const PrefsChanges& changes) override;

 private:
  std::shared_ptr<MemoryPrefsData> data;
};

}  // namespace glimmora
