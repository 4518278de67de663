/*
 * Counts the changes made to a database and kills the process when an armed countdown runs out.
 * SQLite connections reach the counter through a file layer that wraps each opened file, server
 * connections through an engine wrapper that also wraps the statements it prepares. Both layers,
 * and outside callers of countChange, share one countdown and one total, which armCrashAt sets
 * together. The file layer has to be installed before the connections it should watch are opened,
 * while arming can wait until just before the work under test.
 */
#include "support/crash_vfs.h"

#include <sqlite3.h>

#include <csignal>
#include <stdexcept>

namespace deruriro::db::testing {
namespace {

// Null until installCrashVfs has run, which is also how a second call is recognised. The open and
// delete functions below call through it.
sqlite3_vfs* systemVfs = nullptr;
// Has static life because SQLite keeps the pointer it is given at registration and does not copy
// the structure.
sqlite3_vfs crashVfs;
// Zero means no crash is armed; changes are then only counted.
long changesLeft = 0;
long changesSeen = 0;

} // namespace

// Callers count first and act afterwards, so the fatal change is not made. Armed at 3, the
// countdown goes 2, 1, 0 and the third call dies with two changes done. SIGKILL cannot be caught,
// so no destructor, exit handler or buffer flush runs.
void countChange()
{
    ++changesSeen;
    // The first test keeps the countdown from going below zero, so an unarmed run goes on counting
    // without end.
    if (changesLeft > 0 && --changesLeft == 0)
        std::raise(SIGKILL);
}

long changesCounted() { return changesSeen; }

namespace {

// The base must stay the first member: SQLite holds only a pointer to it, and real() casts that
// pointer back to the whole structure. The system's own file object lies directly behind, in the
// same block of memory.
struct CrashFile {
    sqlite3_file base;
    sqlite3_file* real;
};

sqlite3_file* real(sqlite3_file* f) { return reinterpret_cast<CrashFile*>(f)->real; }

// Closes the system's file but frees nothing, as SQLite allocated the block that holds both
// objects.
int fileClose(sqlite3_file* f) { return real(f)->pMethods->xClose(real(f)); }
int fileRead(sqlite3_file* f, void* buf, int n, sqlite3_int64 at) { return real(f)->pMethods->xRead(real(f), buf, n, at); }
// Counted before the bytes are passed on, so a kill here leaves none of this write in the file.
// Reads, locks and size queries are not counted.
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
// A kill here comes before the sync, with the earlier writes already handed to the operating
// system.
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

// SQLite passes a block of szOsFile bytes, which this splits in two: a CrashFile in front and the
// system's file object after it.
int vfsOpen(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags)
{
    auto* file = reinterpret_cast<CrashFile*>(f);
    // One CrashFile past the start is the first byte of the room added for the system's file.
    file->real = reinterpret_cast<sqlite3_file*>(file + 1);
    const int rc = systemVfs->xOpen(systemVfs, name, file->real, flags, outFlags);
    // SQLite calls xClose after an open whenever pMethods is set, even if the open failed.
    // Following the system's choice keeps a close from reaching a file that has no methods.
    file->base.pMethods = file->real->pMethods ? &crashMethods : nullptr;
    return rc;
}

// With rollback journals in delete mode, removing the journal is what commits a transaction. A
// kill just before it leaves the journal for the next connection to roll back.
int vfsDelete(sqlite3_vfs*, const char* name, int syncDir)
{
    countChange();
    return systemVfs->xDelete(systemVfs, name, syncDir);
}

} // namespace

// Repeating the work would find the crash layer itself as the default, and its functions would
// then call themselves without end.
void installCrashVfs()
{
    if (systemVfs)
        return;
    // A null name asks for the current default, so this must come before the registration below.
    systemVfs = sqlite3_vfs_find(nullptr);
    if (!systemVfs)
        throw std::runtime_error("no SQLite file layer");
    // Starting from a copy keeps the system's functions for everything not replaced, such as path
    // and existence checks.
    crashVfs = *systemVfs;
    crashVfs.zName = "crash";
    // Room for both parts of the block that vfsOpen divides; with less, the system's file object
    // would run past the end.
    crashVfs.szOsFile = int(sizeof(CrashFile)) + systemVfs->szOsFile;
    crashVfs.xOpen = vfsOpen;
    crashVfs.xDelete = vfsDelete;
    // The 1 makes it the default, so connections need not name it.
    sqlite3_vfs_register(&crashVfs, 1);
}

namespace {

// Counts steps and passes the rest through. Each step counts, so fetching a further row of a query
// is a possible crash point as well.
class CrashingStatement final : public StatementImpl {
public:
    explicit CrashingStatement(std::unique_ptr<StatementImpl> inner) : inner_(std::move(inner)) {}
    void bindText(int i, const QString& s) override { inner_->bindText(i, s); }
    void bindUtf8(int i, QByteArrayView utf8) override { inner_->bindUtf8(i, utf8); }
    void bindReal(int i, double v) override { inner_->bindReal(i, v); }
    void bindInteger(int i, qint64 v) override { inner_->bindInteger(i, v); }
    void bindBlob(int i, const QByteArray& b) override { inner_->bindBlob(i, b); }
    Result<bool> step() override
    {
        countChange();
        return inner_->step();
    }
    void reset() override { inner_->reset(); }
    int columnCount() const override { return inner_->columnCount(); }
    QString columnName(int c) const override { return inner_->columnName(c); }
    QString columnText(int c) const override { return inner_->columnText(c); }
    QByteArrayView columnUtf8(int c) const override { return inner_->columnUtf8(c); }
    double columnReal(int c) const override { return inner_->columnReal(c); }
    qint64 columnInteger(int c) const override { return inner_->columnInteger(c); }
    QByteArray columnBlob(int c) const override { return inner_->columnBlob(c); }
    qint64 lastInsertRowId() const override { return inner_->lastInsertRowId(); }
    int changes() const override { return inner_->changes(); }

private:
    std::unique_ptr<StatementImpl> inner_;
};

// Only execute, begin, commit and the steps of prepared statements count here. Rollback,
// attaching, and the copying or replacing of storage pass through uncounted.
class CrashingEngine final : public Engine {
public:
    explicit CrashingEngine(std::unique_ptr<Engine> inner) : inner_(std::move(inner)) {}
    EngineKind kind() const override { return inner_->kind(); }
    Status attach(const QString& c, const QString& l) override { return inner_->attach(c, l); }
    Status detach(const QString& c) override { return inner_->detach(c); }
    Status execute(const QString& sql) override
    {
        countChange();
        return inner_->execute(sql);
    }
    // Preparing does not count, but the statement must be wrapped or its steps would escape the
    // counter. An error is returned as it came.
    Result<std::unique_ptr<StatementImpl>> prepare(const QString& sql) override
    {
        auto p = inner_->prepare(sql);
        if (!p)
            return p.error();
        return std::unique_ptr<StatementImpl>(std::make_unique<CrashingStatement>(std::move(p).value()));
    }
    Status begin() override
    {
        countChange();
        return inner_->begin();
    }
    // Has two crash points. For a begin, one step and a commit, the changes are 1, 2, then 3 and
    // 4: dying at 3 leaves the work uncommitted, dying at 4 leaves it committed with the caller
    // never told. The second is counted even when the commit failed.
    Status commit() override
    {
        countChange();
        Status s = inner_->commit();
        countChange();
        return s;
    }
    void rollback() override { inner_->rollback(); }
    bool inTransaction() const override { return inner_->inTransaction(); }
    Result<bool> tableExists(const QString& c, const QString& t) override { return inner_->tableExists(c, t); }
    Result<QStringList> tableNames(const QString& c) override { return inner_->tableNames(c); }
    Result<std::vector<StoredColumn>> storedColumns(const QString& c, const QString& t) override
    {
        return inner_->storedColumns(c, t);
    }
    Result<qint64> rowIdHighWater(const QString& c, const QString& t) override { return inner_->rowIdHighWater(c, t); }
    Status setRowIdHighWater(const QString& c, const QString& t, qint64 r) override
    {
        return inner_->setRowIdHighWater(c, t, r);
    }
    QString storageLocation(const QString& f, const QString& c) const override { return inner_->storageLocation(f, c); }
    QString stagingLocation(const QString& l) const override { return inner_->stagingLocation(l); }
    Result<bool> storageExists(const QString& l) override { return inner_->storageExists(l); }
    Status removeStorage(const QString& l) override { return inner_->removeStorage(l); }
    Status replaceStorage(const QString& f, const QString& t) override { return inner_->replaceStorage(f, t); }
    bool copiesFiles() const override { return inner_->copiesFiles(); }
    Status copyToFile(const QString& c, const QString& f) override { return inner_->copyToFile(c, f); }
    Status copyToFiles(const std::vector<std::pair<QString, QString>>& cf) override { return inner_->copyToFiles(cf); }
    Status copyFromFile(const QString& f, const QString& c) override { return inner_->copyFromFile(f, c); }
    Status copyStorageToFile(const QString& l, const QString& f) override { return inner_->copyStorageToFile(l, f); }
    QString workContainer() const override { return inner_->workContainer(); }
    QString quoteName(const QString& n) const override { return inner_->quoteName(n); }
    QString qualifiedTable(const QString& c, const QString& t) const override { return inner_->qualifiedTable(c, t); }
    QString columnDeclaration(const FieldDef& f) const override { return inner_->columnDeclaration(f); }
    QString rowIdDeclaration() const override { return inner_->rowIdDeclaration(); }
    QString createIndexSql(const QString& c, const QString& t, const QString& i,
                           const std::vector<IndexTerm>& terms) const override
    {
        return inner_->createIndexSql(c, t, i, terms);
    }
    QString dropIndexSql(const QString& c, const QString& i) const override { return inner_->dropIndexSql(c, i); }
    QString dateDisplaySql(const QString& c, DateDisplay d) const override { return inner_->dateDisplaySql(c, d); }
    QString orderSql(const QString& c, FieldType t) const override { return inner_->orderSql(c, t); }
    QString insertSql(const QString& t, const QStringList& c) const override { return inner_->insertSql(t, c); }
    QString insertRowsSql(const QString& t, const QStringList& c, int rows) const override
    {
        return inner_->insertRowsSql(t, c, rows);
    }
    QString forUpdateSql() const override { return inner_->forUpdateSql(); }
    QString entryOrderSql(bool r) const override { return inner_->entryOrderSql(r); }

private:
    std::unique_ptr<Engine> inner_;
};

} // namespace

// Takes over the engine, which must not be null because the calls are forwarded to it without a
// check.
std::unique_ptr<Engine> crashingEngine(std::unique_ptr<Engine> inner)
{
    return std::make_unique<CrashingEngine>(std::move(inner));
}

// Also restarts the total, so arming with 0, running the work and reading changesCounted() gives
// the number of crash points in it.
void armCrashAt(long n)
{
    changesLeft = n;
    changesSeen = 0;
}

} // namespace deruriro::db::testing
