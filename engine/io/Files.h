#pragma once
// Whole-file reads and writes. Every failure logs one error line with the path and the system's
// reason, and returns none / false; nothing throws. The async forms run on the background worker
// (engine/core/Async.h), which runs jobs in order, so async writes to one file land in order.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Async.h"

namespace glimmora {

std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path);
std::optional<std::string> ReadTextFile(const std::filesystem::path& path);

// Writes a temporary file beside `path`, flushes it to the disk and renames it over `path`, so
// the file holds either its old or its new bytes, never part of them, whatever the moment of a
// crash. The folder must exist.
bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);

// Renames `from` to `to` in one step (both in one file system), replacing a file at `to`, and
// makes the rename durable: after a crash the file is under one name or the other.
bool MoveFile(const std::filesystem::path& from, const std::filesystem::path& to);

// A name beside `path` that no other writer uses at the same time: `path` + ".tmp." + process
// id + "." + number. WriteFileAtomic writes under such names; other writers that leave files to
// be finished later use them too, so a kill mid-way leaves only names RemoveStaleTemporaryFiles
// knows.
std::filesystem::path TemporaryPathBeside(const std::filesystem::path& path);

// Whether `name` is a temporary file's (TemporaryPathBeside) whose writer is gone: what a
// process killed mid-write left, never to be finished.
bool IsStaleTemporaryName(std::string_view name);

// Removes the temporary files (TemporaryPathBeside) left in `folder` when a process was killed
// mid-write, unless the process that writes them is still running. Returns how many were removed.
int RemoveStaleTemporaryFiles(const std::filesystem::path& folder);

// True for a regular file (or a link to one).
bool FileExists(const std::filesystem::path& path);
// True once nothing is at `path` any more: removed now, or not there in the first place.
bool RemoveFile(const std::filesystem::path& path);

AsyncResult<std::optional<std::vector<std::uint8_t>>> ReadFileAsync(std::filesystem::path path);
AsyncResult<bool> WriteFileAsync(std::filesystem::path path, std::vector<std::uint8_t> bytes);

}  // namespace glimmora
