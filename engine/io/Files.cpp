#include "engine/io/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <string_view>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"
#include "engine/io/DiskFaults.h"

namespace glimmora {
namespace {

// Logs "<action> <path>: <reason of the last system call>" and returns false.
bool LogFailure(const char* action, const std::filesystem::path& path, int error = errno) {
  Log::Error(std::string(action) + " " + path.string() + ": " + std::generic_category().message(error));
  return false;
}

// Closes the descriptor when it goes out of scope.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd(fd) {}
  ~FileDescriptor() {
    if (fd >= 0) ::close(fd);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int Get() const { return fd; }
  // Closes now so the caller can see the result (a delayed write error shows up here).
  bool Close() {
    const int result = ::close(fd);
    fd = -1;
    return result == 0;
  }

 private:
  int fd;
};

// Each step below first asks DiskFaults, which fails it with ENOSPC when a test says so.
bool Allowed(DiskStep step) {
  if (DiskFaults::Allow(step)) return true;
  errno = ENOSPC;
  return false;
}

// Written in pieces of at most this size, each one step: a big file fills a disk part-way.
constexpr std::size_t kWriteChunk = 64 * 1024;

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    if (!Allowed(DiskStep::Write)) return false;
    const ssize_t n = ::write(fd, bytes.data() + done, std::min(kWriteChunk, bytes.size() - done));
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

constexpr std::string_view kTemporaryMark = ".tmp.";

bool AllDigits(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The id of the process that wrote a temporary file of TemporaryPathBeside, or none for any
// other name.
std::optional<pid_t> WriterOfTemporary(std::string_view name) {
  const std::size_t mark = name.rfind(kTemporaryMark);
  if (mark == std::string_view::npos || mark == 0) return std::nullopt;
  const std::string_view rest = name.substr(mark + kTemporaryMark.size());
  const std::size_t dot = rest.find('.');
  if (dot == std::string_view::npos || !AllDigits(rest.substr(0, dot)) || !AllDigits(rest.substr(dot + 1)) ||
      dot > 9) {
    return std::nullopt;
  }
  return static_cast<pid_t>(std::stol(std::string(rest.substr(0, dot))));
}

bool ProcessRunning(pid_t pid) { return pid == ::getpid() || ::kill(pid, 0) == 0 || errno == EPERM; }

// Makes the rename itself durable. Best effort: some file systems cannot sync a folder, and the
// file is already complete and in place by now.
void SyncFolderOf(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() >= 0 && Allowed(DiskStep::Sync)) ::fsync(fd.Get());
  PersistDataFolder();
}

}  // namespace

std::optional<std::vector<std::uint8_t>> ReadFile(const std::filesystem::path& path) {
  FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.Get() < 0) {
    LogFailure("cannot read", path);
    return std::nullopt;
  }
  std::vector<std::uint8_t> bytes;
  struct stat info {};
  if (::fstat(fd.Get(), &info) == 0 && info.st_size > 0) bytes.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t chunk[64 * 1024];
  for (;;) {
    const ssize_t n = ::read(fd.Get(), chunk, sizeof chunk);
    if (n == 0) return bytes;
    if (n < 0) {
      if (errno == EINTR) continue;
      LogFailure("cannot read", path);
      return std::nullopt;
    }
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
}

std::optional<std::string> ReadTextFile(const std::filesystem::path& path) {
  std::optional<std::vector<std::uint8_t>> bytes = ReadFile(path);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

// In the target's folder, so the rename that finishes a write stays on one file system.
std::filesystem::path TemporaryPathBeside(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temporary = path;
  temporary += std::string(kTemporaryMark) + std::to_string(::getpid()) + "." + std::to_string(counter.fetch_add(1));
  return temporary;
}

bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path temporary = TemporaryPathBeside(path);
  FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (fd.Get() < 0) return LogFailure("cannot write", path);
  if (!WriteAll(fd.Get(), bytes) || !Allowed(DiskStep::Sync) || ::fsync(fd.Get()) != 0 || !fd.Close() ||
      !Allowed(DiskStep::Rename) || ::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return LogFailure("cannot write", path, error);
  }
  SyncFolderOf(path);
  return true;
}

bool MoveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (!Allowed(DiskStep::Rename) || ::rename(from.c_str(), to.c_str()) != 0) return LogFailure("cannot rename", from);
  SyncFolderOf(to);
  return true;
}

bool IsStaleTemporaryName(std::string_view name) {
  const std::optional<pid_t> writer = WriterOfTemporary(name);
  return writer && !ProcessRunning(*writer);
}

int RemoveStaleTemporaryFiles(const std::filesystem::path& folder) {
  std::error_code error;
  std::vector<std::filesystem::path> stale;
  for (std::filesystem::directory_iterator file(folder, error), end; !error && file != end; file.increment(error)) {
    if (IsStaleTemporaryName(file->path().filename().string())) stale.push_back(file->path());
  }
  int removed = 0;
  for (const std::filesystem::path& path : stale) {
    if (::unlink(path.c_str()) == 0) {
      ++removed;
    } else {
      LogFailure("cannot remove", path);
    }
  }
  if (removed > 0) Log::Info("removed " + std::to_string(removed) + " unfinished temporary files from " + folder.string());
  return removed;
}

bool FileExists(const std::filesystem::path& path) {
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

bool RemoveFile(const std::filesystem::path& path) {
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) {
    PersistDataFolder();
    return true;
  }
  return LogFailure("cannot remove", path);
}

AsyncResult<std::optional<std::vector<std::uint8_t>>> ReadFileAsync(std::filesystem::path path) {
  return RunAsync([path = std::move(path)] { return ReadFile(path); });
}

AsyncResult<bool> WriteFileAsync(std::filesystem::path path, std::vector<std::uint8_t> bytes) {
  return RunAsync([path = std::move(path), bytes = std::move(bytes)] { return WriteFileAtomic(path, bytes); });
}

}  // namespace glimmora
