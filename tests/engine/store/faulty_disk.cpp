/*
 * Implements a SQLite VFS that passes calls on to the platform's default one, counting syncs and
 * refusing writes on request. The constructor looks up the real VFS, fills in the layer and
 * registers it as the default, so databases opened afterwards without naming a VFS go through
 * Open. Open places the real file object behind the wrapper and installs kMethods, whose functions
 * reach the real file through Inner. All state is global to this file, which is why only one
 * FaultyDisk may exist at a time.
 */
#include "tests/engine/store/faulty_disk.h"

#include <sqlite3.h>

#include <atomic>

namespace dash::test {
namespace {

// Set by the constructor before the layer is registered, so it is valid whenever SQLite calls one
// of the functions below.
sqlite3_vfs* real = nullptr;
// SQLite keeps the pointer it is given at registration and does not copy the struct, so this needs
// static storage.
sqlite3_vfs layer{};
// Atomic because a test may flip or read these while SQLite works on another thread.
std::atomic<bool> full{false};
std::atomic<int> syncCount{0};

// The base must stay the first member: SQLite handles the object as a sqlite3_file, and the casts
// in Inner and Open depend on both sharing one address.
struct File {
  sqlite3_file base;
  sqlite3_file* inner;
};

sqlite3_file* Inner(sqlite3_file* f) { return reinterpret_cast<File*>(f)->inner; }

int Close(sqlite3_file* f) { return Inner(f)->pMethods->xClose(Inner(f)); }
int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) {
  return Inner(f)->pMethods->xRead(Inner(f), buf, n, at);
}
int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at) {
  // Refused before the real write is called, so the file keeps its old content and no part of the
  // data lands.
  if (full) return SQLITE_FULL;
  return Inner(f)->pMethods->xWrite(Inner(f), buf, n, at);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  return Inner(f)->pMethods->xTruncate(Inner(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  // Counted before the real call, so a sync that fails is counted as well.
  ++syncCount;
  return Inner(f)->pMethods->xSync(Inner(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Inner(f)->pMethods->xFileSize(Inner(f), size);
}
int Lock(sqlite3_file* f, int level) { return Inner(f)->pMethods->xLock(Inner(f), level); }
int Unlock(sqlite3_file* f, int level) { return Inner(f)->pMethods->xUnlock(Inner(f), level); }
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Inner(f)->pMethods->xCheckReservedLock(Inner(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Inner(f)->pMethods->xFileControl(Inner(f), op, arg);
}
int SectorSize(sqlite3_file* f) { return Inner(f)->pMethods->xSectorSize(Inner(f)); }
int DeviceCharacteristics(sqlite3_file* f) {
  return Inner(f)->pMethods->xDeviceCharacteristics(Inner(f));
}
// With extend at 0 SQLite only asks for a region that already exists, so that request goes through
// even while the disk is full.
int ShmMap(sqlite3_file* f, int region, int size, int extend, void volatile** out) {
  // The index grows by writing to its file, which a full disk refuses.
  if (full && extend) return SQLITE_IOERR_SHMSIZE;
  return Inner(f)->pMethods->xShmMap(Inner(f), region, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Inner(f)->pMethods->xShmLock(Inner(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) { Inner(f)->pMethods->xShmBarrier(Inner(f)); }
int ShmUnmap(sqlite3_file* f, int remove) {
  return Inner(f)->pMethods->xShmUnmap(Inner(f), remove);
}
int Fetch(sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
  return Inner(f)->pMethods->xFetch(Inner(f), at, n, out);
}
int Unfetch(sqlite3_file* f, sqlite3_int64 at, void* p) {
  return Inner(f)->pMethods->xUnfetch(Inner(f), at, p);
}

// Version 3 tells SQLite that the shared-memory methods, which write-ahead logging uses, and the
// Fetch pair are present. The entries are matched by position, so their order must follow the
// declaration of sqlite3_io_methods.
const sqlite3_io_methods kMethods = {3,
                                     Close,
                                     Read,
                                     Write,
                                     Truncate,
                                     Sync,
                                     FileSize,
                                     Lock,
                                     Unlock,
                                     CheckReservedLock,
                                     FileControl,
                                     SectorSize,
                                     DeviceCharacteristics,
                                     ShmMap,
                                     ShmLock,
                                     ShmBarrier,
                                     ShmUnmap,
                                     Fetch,
                                     Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = reinterpret_cast<File*>(f);
  // SQLite allocates szOsFile bytes for each file, and the constructor asks for room for both
  // objects: the wrapper first, the real one directly after it.
  file->inner = reinterpret_cast<sqlite3_file*>(file + 1);
  const int code = real->xOpen(real, name, file->inner, flags, outFlags);
  // SQLite calls xClose even after a failed open if pMethods is set. Copying the null or non-null
  // state of the real file keeps Close from calling through a null table.
  file->base.pMethods = file->inner->pMethods ? &kMethods : nullptr;
  return code;
}

// The unix layer reads its own settings from its own struct: every call goes to it.
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  return real->xDelete(real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return real->xAccess(real, name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return real->xFullPathname(real, name, n, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return real->xDlOpen(real, name); }
void DlError(sqlite3_vfs*, int n, char* out) { real->xDlError(real, n, out); }
// Returns a pointer to a function taking no arguments, the form SQLite declares for xDlSym.
void (*DlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
  return real->xDlSym(real, handle, symbol);
}
void DlClose(sqlite3_vfs*, void* handle) { real->xDlClose(real, handle); }
int Randomness(sqlite3_vfs*, int n, char* out) { return real->xRandomness(real, n, out); }
int Sleep(sqlite3_vfs*, int us) { return real->xSleep(real, us); }
int CurrentTime(sqlite3_vfs*, double* out) { return real->xCurrentTime(real, out); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return real->xGetLastError(real, n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* out) {
  return real->xCurrentTimeInt64(real, out);
}

}  // namespace

FaultyDisk::FaultyDisk() {
  // A null name asks for the current default. This has to run before the layer is registered, or
  // the lookup would find the layer itself and every call would recurse.
  real = sqlite3_vfs_find(nullptr);
  layer = sqlite3_vfs{};
  // Version 2 covers the fields up to xCurrentTimeInt64; version 3 would also promise the
  // system-call methods, which are not filled in.
  layer.iVersion = 2;
  layer.szOsFile = static_cast<int>(sizeof(File)) + real->szOsFile;
  layer.mxPathname = real->mxPathname;
  layer.zName = "faulty-disk";
  layer.xOpen = Open;
  layer.xDelete = Delete;
  layer.xAccess = Access;
  layer.xFullPathname = FullPathname;
  layer.xDlOpen = DlOpen;
  layer.xDlError = DlError;
  layer.xDlSym = DlSym;
  layer.xDlClose = DlClose;
  layer.xRandomness = Randomness;
  layer.xSleep = Sleep;
  layer.xCurrentTime = CurrentTime;
  layer.xGetLastError = GetLastError;
  layer.xCurrentTimeInt64 = CurrentTimeInt64;
  // The flags outlive any one instance, so each new one starts with space on the disk and a count
  // of zero.
  full = false;
  syncCount = 0;
  sqlite3_vfs_register(&layer, 1);
}

FaultyDisk::~FaultyDisk() {
  sqlite3_vfs_unregister(&layer);
  // Registering an already known VFS again with 1 makes it the default once more.
  sqlite3_vfs_register(real, 1);
}

void FaultyDisk::SetFull(bool value) { full = value; }
int FaultyDisk::syncs() const { return syncCount; }

}  // namespace dash::test
