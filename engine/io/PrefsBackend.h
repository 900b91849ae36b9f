#pragma once
// Where a PrefsStore keeps its values between runs. The store holds everything in memory and
// hands the backend only what changed at each flush.
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace glimmora {

using PrefsValue = std::variant<int, float, std::string>;
using PrefsMap = std::map<std::string, PrefsValue, std::less<>>;

// What one flush writes: each key changed since the last flush with its new value, or null when
// it was deleted. `clearAll` (a DeleteAll since the last flush) removes every stored key first.
// The pointers are valid for the duration of the Commit call only.
struct PrefsChanges {
  bool clearAll = false;
  std::vector<std::pair<std::string_view, const PrefsValue*>> keys;
};

class PrefsBackend {
 public:
  virtual ~PrefsBackend() = default;

  // Every stored key with its value; read once when a store opens.
  virtual PrefsMap LoadAll() = 0;
  // Writes all the changes or none of them. On failure it logs one error line and returns false;
  // what was stored before stays intact.
  virtual bool Commit(const PrefsChanges& changes) = 0;
};

}  // namespace glimmora
