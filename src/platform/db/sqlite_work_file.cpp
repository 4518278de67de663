#include "platform/db/sqlite_work_file.h"

#include "platform/db/errors.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <map>
#include <utility>

namespace deruriro::db {
namespace {

// Hidden: the program's own files, which a clerk's copy of the folder has no use for.
constexpr QLatin1StringView kPrefix(".deruriro-work-");
constexpr QLatin1StringView kLockSuffix(".lock");
constexpr QLatin1StringView kDatabaseSuffix(".db");
constexpr QLatin1StringView kJournalSuffix(".db-journal");
// SQLite names a super-journal after the main file: "<main>-mj" and random hex digits.
constexpr QLatin1StringView kSuperJournalInfix(".db-mj");

QByteArray nativePath(const QString& path) { return QFile::encodeName(path); }

// Whether the lock file at `path` is still the file open as `fd`: a cleaner may have removed it
// between our create and our lock.
bool stillSameFile(int fd, const QString& path)
{
    struct stat opened {};
    struct stat named {};
    if (::fstat(fd, &opened) != 0 || ::stat(nativePath(path).constData(), &named) != 0)
        return false;
    return opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

// A super-journal is the NUL-terminated names of the journals of one commit.
bool namesAJournalThatExists(const QString& superJournal)
{
    QFile file(superJournal);
    if (!file.open(QIODevice::ReadOnly))
        return QFile::exists(superJournal); // unreadable: keep it
    const QByteArray names = file.readAll();
    for (const QByteArray& name : names.split('\0'))
        if (!name.isEmpty() && QFile::exists(QFile::decodeName(name)))
            return true;
    return false;
}

struct StaleRunFiles {
    bool hasLock = false;
    QStringList superJournals;
};

constexpr int kNameAttempts = 100;

} // namespace

SqliteWorkFile::SqliteWorkFile(QString folder, QString stem, int lockFd)
    : folder_(std::move(folder)), stem_(std::move(stem)), lockFd_(lockFd)
{
    databasePath_ = QDir(folder_).filePath(stem_ + kDatabaseSuffix);
}

SqliteWorkFile::SqliteWorkFile(SqliteWorkFile&& other) noexcept
    : folder_(std::move(other.folder_)), stem_(std::move(other.stem_)),
      databasePath_(std::move(other.databasePath_)), lockFd_(std::exchange(other.lockFd_, -1))
{
}

SqliteWorkFile::~SqliteWorkFile()
{
    if (lockFd_ < 0)
        return;
    const QDir dir(folder_);
    QFile::remove(databasePath_);
    QFile::remove(dir.filePath(stem_ + kJournalSuffix));
    // The lock goes last, so no cleaner takes this run for dead while its files remain.
    QFile::remove(dir.filePath(stem_ + kLockSuffix));
    ::close(lockFd_);
}

Result<SqliteWorkFile> SqliteWorkFile::create(const QString& folder)
{
    if (folder.isEmpty())
        return errors::definition(u"no folder for the work file"_qs);
    const QDir dir(folder);
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const QString stem = kPrefix + QString::number(QRandomGenerator::system()->generate64() & 0xFFFFFFFFFFFFull, 16);
        const QString lockPath = dir.filePath(stem + kLockSuffix);
        const int fd = ::open(nativePath(lockPath).constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (fd < 0) {
            if (errno == EEXIST)
                continue;
            return errors::engine(u"cannot create the work file in %1: %2"_qs
                                      .arg(folder, QString::fromLocal8Bit(std::strerror(errno))));
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0 && stillSameFile(fd, lockPath))
            return SqliteWorkFile(folder, stem, fd);
        ::close(fd);
    }
    return errors::engine(u"cannot create the work file in %1"_qs.arg(folder));
}

void SqliteWorkFile::clearStaleRuns() const
{
    const QDir dir(folder_);
    std::map<QString, StaleRunFiles> runs;
    for (const QString& name : dir.entryList({QString(kPrefix) + u'*'}, QDir::Files | QDir::Hidden)) {
        const qsizetype mj = name.indexOf(kSuperJournalInfix);
        const qsizetype dot = mj >= 0 ? mj : name.indexOf(u'.', kPrefix.size());
        if (dot <= kPrefix.size())
            continue;
        const QString stem = name.left(dot);
        if (stem == stem_)
            continue;
        StaleRunFiles& run = runs[stem];
        if (mj >= 0)
            run.superJournals << dir.filePath(name);
        else if (name.endsWith(kLockSuffix))
            run.hasLock = true;
    }

    for (const auto& [stem, files] : runs) {
        const QString lockPath = dir.filePath(stem + kLockSuffix);
        int fd = -1;
        if (files.hasLock) {
            fd = ::open(nativePath(lockPath).constData(), O_RDWR | O_CLOEXEC);
            if (fd < 0)
                continue;
            if (::flock(fd, LOCK_EX | LOCK_NB) != 0) { // alive
                ::close(fd);
                continue;
            }
        }
        // A run creates its lock before anything else, so files without one are a dead run's.
        QFile::remove(dir.filePath(stem + kDatabaseSuffix));
        QFile::remove(dir.filePath(stem + kJournalSuffix));
        // A super-journal whose containers' journals still wait for recovery stays: without it
        // they would be taken as committed.
        for (const QString& superJournal : files.superJournals)
            if (!namesAJournalThatExists(superJournal))
                QFile::remove(superJournal);
        if (fd >= 0) {
            QFile::remove(lockPath);
            ::close(fd);
        }
    }
}

} // namespace deruriro::db
