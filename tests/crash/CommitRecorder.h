#pragma once
// The store backend of a crash-harness child: it passes every call to the real store and writes
// down, outside the data folder, what the store holds after the last commit that returned
// ("acked") and what the commit under way would make it hold ("pending"). After a stop the
// harness finds one of the two on the disk, or a flush that returned was lost.
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/io/PrefsBackend.h"

namespace glimmora::crash {

class CommitRecorder : public PrefsBackend {
 public:
  CommitRecorder(std::unique_ptr<PrefsBackend> store, std::filesystem::path folder);

  PrefsMap LoadAll() override;
  bool Commit(const PrefsChanges& changes) override;

  // What a stopped child wrote down in `folder`: none for a state it never wrote.
  static std::optional<PrefsMap> Acked(const std::filesystem::path& folder);
  static std::optional<PrefsMap> Pending(const std::filesystem::path& folder);

 private:
  std::unique_ptr<PrefsBackend> store;
  std::filesystem::path folder;
  PrefsMap held;  // what the store holds once the last commit returned
};

}  // namespace glimmora::crash
