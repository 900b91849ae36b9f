#include "engine/io/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/io/DataFolder.h"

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

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// A name no other writer uses at the same time, in the target's folder so the rename stays on
// one file system.
std::filesystem::path TemporaryPathBeside(const std::filesystem::path& path) {
  static std::atomic<unsigned> counter{0};
  std::filesystem::path temporary = path;
  temporary += ".tmp." + std::to_string(::getpid()) + "." + std::to_string(counter.fetch_add(1));
  return temporary;
}

// Makes the rename itself durable. Best effort: some file systems cannot sync a folder, and the
// file is already complete and in place by now.
void SyncFolderOf(const std::filesystem::path& path) {
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (fd.Get() >= 0) ::fsync(fd.Get());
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

bool WriteFileAtomic(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  const std::filesystem::path temporary = TemporaryPathBeside(path);
  FileDescriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
  if (fd.Get() < 0) return LogFailure("cannot write", path);
  if (!WriteAll(fd.Get(), bytes) || ::fsync(fd.Get()) != 0 || !fd.Close() ||
      ::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return LogFailure("cannot write", path, error);
  }
  SyncFolderOf(path);
  return true;
}

bool MoveFile(const std::filesystem::path& from, const std::filesystem::path& to) {
  if (::rename(from.c_str(), to.c_str()) != 0) return LogFailure("cannot rename", from);
  SyncFolderOf(to);
  return true;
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
