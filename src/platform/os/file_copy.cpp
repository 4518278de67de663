/*
 * Copies files and modes by plain POSIX calls, each path first put into the file system's own
 * encoding. A copy goes block by block through writeAll into the part file, then gets its mode, is
 * closed, and is renamed last, so a reader of the target finds the old file or the whole new one.
 * Every function answers with a bool alone.
 */
#include "platform/os/file_copy.h"

#include <QFile>

#include <cerrno>
#include <cstdio>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace deruriro::os {
namespace {

constexpr size_t kChunk = size_t(1) << 20;

bool writeAll(int fd, const char* data, size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR)
            continue;
        // A write may take fewer bytes than asked, so the loop moves on by n; a return of 0 counts
        // as failure, else it could spin forever.
        if (n <= 0)
            return false;
        data += n;
        size -= size_t(n);
    }
    return true;
}

} // namespace

bool copyFileKeepingMode(const QString& from, const QString& to)
{
    const QByteArray source = QFile::encodeName(from);
    const QByteArray target = QFile::encodeName(to);
    const QByteArray part = target + ".part";
    const int in = ::open(source.constData(), O_RDONLY | O_CLOEXEC);
    if (in < 0)
        return false;
    struct stat st {};
    if (::fstat(in, &st) != 0) {
        ::close(in);
        return false;
    }
    // Drops the file type: 0100640 becomes 0640.
    const mode_t mode = st.st_mode & 07777;
    ::unlink(part.constData());
    const int out = ::open(part.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (out < 0) {
        ::close(in);
        return false;
    }
    bool ok = true;
    std::vector<char> buffer(kChunk);
    for (;;) {
        const ssize_t n = ::read(in, buffer.data(), buffer.size());
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ok = false;
        if (n <= 0)
            break;
        if (!writeAll(out, buffer.data(), size_t(n))) {
            ok = false;
            break;
        }
    }
    // The creation mode passed through the umask; the copy takes the source's bits as they are.
    ok = ::fchmod(out, mode) == 0 && ok;
    // close may report a write error held back until now; standing left of && it runs even after a
    // failure.
    ok = ::close(out) == 0 && ok;
    ::close(in);
    if (ok)
        ok = std::rename(part.constData(), target.constData()) == 0;
    if (!ok)
        ::unlink(part.constData());
    return ok;
}

bool takeMode(const QString& from, const QString& to)
{
    struct stat st {};
    if (::stat(QFile::encodeName(from).constData(), &st) != 0)
        return errno == ENOENT;
    return ::chmod(QFile::encodeName(to).constData(), st.st_mode & 07777) == 0;
}

bool renameReplacing(const QString& from, const QString& to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace deruriro::os
