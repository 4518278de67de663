/*
 * Puts a layer between SQLite and the system's file access that kills the process at a chosen
 * change to the files. Once installed, it is the default for connections opened without naming
 * another layer. Each opened file wraps the system's own file: calls are passed through, while
 * writes, truncations, syncs and deletions are counted first. The countdown is one plain counter
 * shared by all files and connections, so it has to be armed after the layer is installed and any
 * setup writes are done.
 */
#include "crash_vfs.h"

#include <sqlite3.h>

#include <csignal>
#include <stdexcept>

namespace deruriro::db::testing {
namespace {

// Also serves as the mark that the layer is installed.
sqlite3_vfs* systemVfs = nullptr;
sqlite3_vfs crashVfs;
long changesLeft = 0;

void countChange()
{
    // The count drops before the change is passed on: armed with 3, two changes go through and the
    // third never reaches the file. At 0 nothing is counted. SIGKILL cannot be caught, so no
    // destructor or rollback gets to run.
    if (changesLeft > 0 && --changesLeft == 0)
        std::raise(SIGKILL);
}

// `base` must stay the first member, because SQLite holds only a pointer to it and the casts here
// turn that pointer back into the whole struct.
struct CrashFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<CrashFile*>(f)->real; }

int fileClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int fileRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) { return real(f)->pMethods->xRead(real(f), buf, n, at); }
int fileWrite(sqlite3_file* f, const void* buf, int n, sqlite3_int64 at)
{
    countChange();
    return real(f)->pMethods->xWrite(real(f), buf, n, at);
}
int fileTruncate(sqlite3_file* f, sqlite3_int64 size)
{
    countChange();
    return real(f)->pMethods->xTruncate(real(f), size);
}
int fileSync(sqlite3_file* f, int flags)
{
    countChange();
    return real(f)->pMethods->xSync(real(f), flags);
}
int fileSize(sqlite3_file* f, sqlite3_int64* size) { return real(f)->pMethods->xFileSize(real(f), size); }
int fileLock(sqlite3_file* f, int level) { return real(f)->pMethods->xLock(real(f), level); }
int fileUnlock(sqlite3_file* f, int level) { return real(f)->pMethods->xUnlock(real(f), level); }
int fileCheckReservedLock(sqlite3_file* f, int* out) { return real(f)->pMethods->xCheckReservedLock(real(f), out); }
int fileControl(sqlite3_file* f, int op, void* arg) { return real(f)->pMethods->xFileControl(real(f), op, arg); }
int fileSectorSize(sqlite3_file* f) { return real(f)->pMethods->xSectorSize(real(f)); }
int fileDeviceCharacteristics(sqlite3_file* f) { return real(f)->pMethods->xDeviceCharacteristics(real(f)); }

// Version 1: rollback journals need neither shared memory nor memory mapping.
const sqlite3_io_methods crashMethods = {1,        fileClose, fileRead,          fileWrite,
                                         fileTruncate, fileSync,  fileSize,          fileLock,
                                         fileUnlock,   fileCheckReservedLock, fileControl, fileSectorSize,
                                         fileDeviceCharacteristics, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    auto* file = reinterpret_cast<CrashFile*>(f);
    // The system's file object lives directly behind this struct, in the extra room that
    // `szOsFile` asks SQLite to allocate.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    const int rc = systemVfs->xOpen(systemVfs, name, file->real, flags, outFlags);
    // SQLite calls `xClose` whenever the methods are set, even after a failed open, so they are
    // set only if the real file has methods to forward to.
    file->base.pMethods = file->real->pMethods ? &crashMethods : nullptr;
    return rc;
}

int vfsDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    // Deletions count because removing the rollback journal is what completes a commit in SQLite's
    // delete mode.
    countChange();
    return systemVfs->xDelete(systemVfs, name, syncDir);
}

} // namespace

void installCrashVfs()
{
    // A second run would find this layer as the default and take it for the system's, and every
    // call would then forward to itself.
    if (systemVfs)
        return;
    systemVfs = sqlite3_vfs_find(nullptr);
    if (!systemVfs)
        throw std::runtime_error("no SQLite file layer");
    crashVfs = *systemVfs;
    crashVfs.zName = "crash";
    // Room for both the wrapper and the system's file object, which `vfsOpen` places one after the
    // other.
    crashVfs.szOsFile = int(sizeof(CrashFile)) + systemVfs->szOsFile;
    crashVfs.xOpen = vfsOpen;
    crashVfs.xDelete = vfsDelete;
    sqlite3_vfs_register(&crashVfs, 1);
}

void armCrashAt(long n) { changesLeft = n; }

} // namespace deruriro::db::testing
