/*
 * Wraps a real store and keeps, in `held`, a copy of what it contains, so each commit's result can
 * be worked out before the store is touched. LoadAll must run first to fill that copy. Commit then
 * writes the pending note, calls the store and writes the acked note, and the static readers
 * decode both notes from the folder afterwards.
 */
#include "tests/crash/CommitRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <bit>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <utility>

namespace glimmora::crash {
namespace {

constexpr const char* kAcked = "acked.json";
constexpr const char* kPending = "pending.json";

// [[key, 0, int] | [key, 1, float bits] | [key, 2, text], ...]: exact, floats included.
std::string Encode(const PrefsMap& values) {
  nlohmann::json rows = nlohmann::json::array();
  for (const auto& [key, value] : values) {
    if (const int* number = std::get_if<int>(&value)) {
      rows.push_back({key, 0, *number});
    } else if (const float* real = std::get_if<float>(&value)) {
      // The bit pattern survives the JSON text unchanged: 1.5f is written as 1069547520 and cast
      // back in Decode.
      rows.push_back({key, 1, std::bit_cast<std::uint32_t>(*real)});
    } else {
      rows.push_back({key, 2, std::get<std::string>(value)});
    }
  }
  // With the default handler, dump throws on text that is not valid UTF-8.
  return rows.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

// A missing file, or text that does not parse to an array, gives none; parsing with exceptions off
// yields a discarded value, which fails the is_array check.
std::optional<PrefsMap> Decode(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream text;
  text << in.rdbuf();
  const nlohmann::json rows = nlohmann::json::parse(text.str(), nullptr, false);
  if (!rows.is_array()) return std::nullopt;
  PrefsMap values;
  for (const nlohmann::json& row : rows) {
    const std::string key = row[0];
    switch (row[1].get<int>()) {
      case 0: values.emplace(key, row[2].get<int>()); break;
      case 1: values.emplace(key, std::bit_cast<float>(row[2].get<std::uint32_t>())); break;
      default: values.emplace(key, row[2].get<std::string>()); break;
    }
  }
  return values;
}

// Plain system calls, past the fault hook: the notes are the harness's, not the game's data,
// and a stop can only come inside one of the game's steps, never half-way through a note.
void Note(const std::filesystem::path& file, const std::string& text) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  // write may take fewer bytes than asked, so go on from where it ended.
  for (std::size_t done = 0; done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

}  // namespace

CommitRecorder::CommitRecorder(std::unique_ptr<PrefsBackend> store, std::filesystem::path folder)
    : store(std::move(store)), folder(std::move(folder)) {}

PrefsMap CommitRecorder::LoadAll() {
  held = store->LoadAll();
  std::filesystem::remove(folder / kPending);
  Note(folder / kAcked, Encode(held));
  return held;
}

bool CommitRecorder::Commit(const PrefsChanges& changes) {
  // The clear comes before the keys: {a:1, b:2} with clearAll and b=3 becomes {b:3}. A null value
  // removes its key.
  PrefsMap next = changes.clearAll ? PrefsMap{} : held;
  for (const auto& [key, value] : changes.keys) {
    if (value) {
      next.insert_or_assign(std::string(key), *value);
    } else if (const auto it = next.find(key); it != next.end()) {
      next.erase(it);
    }
  }
  // Must precede the store's commit: a stop inside that call may leave either the old or the new
  // values on disk.
  Note(folder / kPending, Encode(next));
  // On failure `held` and the acked note keep the earlier values.
  if (!store->Commit(changes)) return false;
  held = std::move(next);
  Note(folder / kAcked, Encode(held));
  return true;
}

std::optional<PrefsMap> CommitRecorder::Acked(const std::filesystem::path& folder) { return Decode(folder / kAcked); }
std::optional<PrefsMap> CommitRecorder::Pending(const std::filesystem::path& folder) {
  return Decode(folder / kPending);
}

}  // namespace glimmora::crash
