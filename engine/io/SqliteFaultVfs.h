#pragma once
// The preference store's database reaches the disk through a thin SQLite VFS of our own that
// passes every call to the system's VFS, except that each write and sync first asks DiskFaults
// (DiskFaults.h). A refused write fails as a full disk would (SQLITE_FULL), a refused sync as a
// failed fsync, so the store's failure handling and the crash harness see real SQLite errors.
namespace glimmora {

// Registers the VFS as SQLite's default, once per process; later calls do nothing. Returns false
// when SQLite has no system VFS to wrap.
bool InstallSqliteFaultVfs();

}  // namespace glimmora
