/*
 * Puts a layer between SQLite and the system's file access that can make writes and syncs fail on
 * demand. Once registered as the default VFS, it opens each file through the system's VFS and
 * wraps the result, so later calls on that file arrive here first. Write and Sync ask DiskFaults
 * for permission; the other calls are passed on unchanged. Installation must come before a
 * database is opened, since open connections keep the VFS they started with.
 */
#include "engine/io/SqliteFaultVfs.h"

#include <sqlite3.h>

#include <mutex>

#include "engine/io/DiskFaults.h"

namespace glimmora {
namespace {

sqlite3_vfs* systemVfs = nullptr;
// SQLite keeps pointers to this object and to the method table, so both must live as long as the
// process uses SQLite.
sqlite3_vfs faultVfs{};
sqlite3_io_methods faultMethods{};

// Our file: the system's file follows it in the same allocation.
struct FaultFile {
  // Must stay the first member: SQLite only knows the file as a sqlite3_file pointer, and Real
  // casts that back to FaultFile.
  sqlite3_file base;
  sqlite3_file* real;
};

sqlite3_file* Real(sqlite3_file* file) { return reinterpret_cast<FaultFile*>(file)->real; }

int Close(sqlite3_file* file) { return Real(file)->pMethods->xClose(Real(file)); }
int Read(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
  return Real(file)->pMethods->xRead(Real(file), buffer, amount, offset);
}
int Write(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
  // A refused write returns before anything reaches the system's file, and SQLite sees the code of
  // a full disk.
  if (!DiskFaults::Allow(DiskStep::Write)) return SQLITE_FULL;
  return Real(file)->pMethods->xWrite(Real(file), buffer, amount, offset);
}
int Truncate(sqlite3_file* file, sqlite3_int64 size) { return Real(file)->pMethods->xTruncate(Real(file), size); }
int Sync(sqlite3_file* file, int flags) {
  // Earlier writes may already have been passed to the system; the error tells SQLite that they
  // are not confirmed on disk.
  if (!DiskFaults::Allow(DiskStep::Sync)) return SQLITE_IOERR_FSYNC;
  return Real(file)->pMethods->xSync(Real(file), flags);
}
int FileSize(sqlite3_file* file, sqlite3_int64* size) { return Real(file)->pMethods->xFileSize(Real(file), size); }
int Lock(sqlite3_file* file, int level) { return Real(file)->pMethods->xLock(Real(file), level); }
int Unlock(sqlite3_file* file, int level) { return Real(file)->pMethods->xUnlock(Real(file), level); }
int CheckReservedLock(sqlite3_file* file, int* out) {
  return Real(file)->pMethods->xCheckReservedLock(Real(file), out);
}
int FileControl(sqlite3_file* file, int op, void* arg) { return Real(file)->pMethods->xFileControl(Real(file), op, arg); }
int SectorSize(sqlite3_file* file) { return Real(file)->pMethods->xSectorSize(Real(file)); }
int DeviceCharacteristics(sqlite3_file* file) { return Real(file)->pMethods->xDeviceCharacteristics(Real(file)); }
int ShmMap(sqlite3_file* file, int page, int pageSize, int extend, void volatile** out) {
  return Real(file)->pMethods->xShmMap(Real(file), page, pageSize, extend, out);
}
int ShmLock(sqlite3_file* file, int offset, int n, int flags) {
  return Real(file)->pMethods->xShmLock(Real(file), offset, n, flags);
}
void ShmBarrier(sqlite3_file* file) { Real(file)->pMethods->xShmBarrier(Real(file)); }
int ShmUnmap(sqlite3_file* file, int deleteFlag) { return Real(file)->pMethods->xShmUnmap(Real(file), deleteFlag); }
int Fetch(sqlite3_file* file, sqlite3_int64 offset, int amount, void** out) {
  return Real(file)->pMethods->xFetch(Real(file), offset, amount, out);
}
int Unfetch(sqlite3_file* file, sqlite3_int64 offset, void* pointer) {
  return Real(file)->pMethods->xUnfetch(Real(file), offset, pointer);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  auto* ours = reinterpret_cast<FaultFile*>(file);
  // One step past our struct is the space reserved by szOsFile. With 8-byte pointers FaultFile
  // takes 16 bytes, so the system's file starts at byte 16.
  ours->real = reinterpret_cast<sqlite3_file*>(ours + 1);
  ours->base.pMethods = nullptr;  // nothing to close when the system's open fails
  // The system's functions get their own VFS object, not ours, because they may read their private
  // data from it.
  const int code = systemVfs->xOpen(systemVfs, name, ours->real, flags, outFlags);
  // SQLite calls xClose whenever pMethods is set, even after a failed open. Following the system's
  // choice means its file is closed exactly when it asks to be.
  if (ours->real->pMethods) ours->base.pMethods = &faultMethods;
  return code;
}

// The rest of the VFS is the system's own.
int Delete(sqlite3_vfs*, const char* name, int syncDir) { return systemVfs->xDelete(systemVfs, name, syncDir); }
int Access(sqlite3_vfs*, const char* name, int flags, int* out) { return systemVfs->xAccess(systemVfs, name, flags, out); }
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return systemVfs->xFullPathname(systemVfs, name, size, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return systemVfs->xDlOpen(systemVfs, name); }
void DlError(sqlite3_vfs*, int size, char* out) { systemVfs->xDlError(systemVfs, size, out); }
// Returns a pointer to a function taking and returning nothing, the type SQLite gives to a
// looked-up symbol.
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) { return systemVfs->xDlSym(systemVfs, handle, symbol); }
void DlClose(sqlite3_vfs*, void* handle) { systemVfs->xDlClose(systemVfs, handle); }
int Randomness(sqlite3_vfs*, int size, char* out) { return systemVfs->xRandomness(systemVfs, size, out); }
int Sleep(sqlite3_vfs*, int microseconds) { return systemVfs->xSleep(systemVfs, microseconds); }
int CurrentTime(sqlite3_vfs*, double* out) { return systemVfs->xCurrentTime(systemVfs, out); }
int GetLastError(sqlite3_vfs*, int size, char* out) { return systemVfs->xGetLastError(systemVfs, size, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) { return systemVfs->xCurrentTimeInt64(systemVfs, out); }

bool Register() {
  // Must run before our VFS is registered as the default; afterwards this lookup would return our
  // own VFS and each forwarded call would recurse.
  systemVfs = sqlite3_vfs_find(nullptr);
  // xCurrentTimeInt64 exists only from version 2 of the VFS structure, and ours forwards to it.
  if (!systemVfs || systemVfs->iVersion < 2) return false;
  // Version 3 tells SQLite that the shared-memory entries (version 2) and the fetch entries
  // (version 3) are present.
  faultMethods = {.iVersion = 3,
                  .xClose = Close,
                  .xRead = Read,
                  .xWrite = Write,
                  .xTruncate = Truncate,
                  .xSync = Sync,
                  .xFileSize = FileSize,
                  .xLock = Lock,
                  .xUnlock = Unlock,
                  .xCheckReservedLock = CheckReservedLock,
                  .xFileControl = FileControl,
                  .xSectorSize = SectorSize,
                  .xDeviceCharacteristics = DeviceCharacteristics,
                  .xShmMap = ShmMap,
                  .xShmLock = ShmLock,
                  .xShmBarrier = ShmBarrier,
                  .xShmUnmap = ShmUnmap,
                  .xFetch = Fetch,
                  .xUnfetch = Unfetch};
  // Version 2 stops short of the system-call entries, so those can stay null. szOsFile must cover
  // both files, since SQLite allocates that many bytes for each open file.
  faultVfs = {.iVersion = 2,
              .szOsFile = static_cast<int>(sizeof(FaultFile)) + systemVfs->szOsFile,
              .mxPathname = systemVfs->mxPathname,
              .pNext = nullptr,
              .zName = "glimmora-faults",
              .pAppData = nullptr,
              .xOpen = Open,
              .xDelete = Delete,
              .xAccess = Access,
              .xFullPathname = FullPathname,
              .xDlOpen = DlOpen,
              .xDlError = DlError,
              .xDlSym = DlSym,
              .xDlClose = DlClose,
              .xRandomness = Randomness,
              .xSleep = Sleep,
              .xCurrentTime = CurrentTime,
              .xGetLastError = GetLastError,
              .xCurrentTimeInt64 = CurrentTimeInt64,
              .xSetSystemCall = nullptr,
              .xGetSystemCall = nullptr,
              .xNextSystemCall = nullptr};
  // The 1 makes this the default VFS, so databases opened without naming a VFS go through it.
  return sqlite3_vfs_register(&faultVfs, 1) == SQLITE_OK;
}

}  // namespace

bool InstallSqliteFaultVfs() {
  // The static runs Register once, even with several threads calling. A failure is remembered too,
  // so later calls return false without trying again.
  static const bool installed = Register();
  return installed;
}

}  // namespace glimmora
