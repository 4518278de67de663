#include "platform/os/bounded_file.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace deruriro::os {

BoundedRead readBoundedFile(const QString& path, qint64 maxBytes)
{
    BoundedRead out;
    auto fail = [&](BoundedRead::Status status, const QString& detail) {
        out.status = status;
        out.bytes.clear();
        out.detail = detail;
        return out;
    };
    // Without O_NONBLOCK, opening a pipe for reading waits for a writer that may never come.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int error = errno;
        if (error == ENOENT)
            return fail(BoundedRead::Status::Missing, u"%1 does not exist"_qs.arg(path));
        return fail(BoundedRead::Status::Unreadable, u"%1: %2"_qs.arg(path, QString::fromLocal8Bit(std::strerror(error))));
    }
    struct Closer {
        int fd;
        ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return fail(BoundedRead::Status::Unreadable, u"%1: %2"_qs.arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    if (!S_ISREG(info.st_mode))
        return fail(BoundedRead::Status::NotAFile, u"%1 is not a regular file"_qs.arg(path));
    if (info.st_size > maxBytes)
        return fail(BoundedRead::Status::TooLarge, u"%1 is larger than %2 bytes"_qs.arg(path).arg(maxBytes));
    // Room for what fstat said and one byte more, grown only for a file that grows meanwhile; one
    // byte past the bound tells a file that became too large.
    out.bytes.resize(qsizetype(info.st_size) + 1);
    qsizetype filled = 0;
    for (;;) {
        if (filled == out.bytes.size()) {
            if (filled > maxBytes)
                break;
            out.bytes.resize(qsizetype(std::min<qint64>(maxBytes + 1, 2 * qint64(filled))));
        }
        const ssize_t n = ::read(fd, out.bytes.data() + filled, size_t(out.bytes.size() - filled));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return fail(BoundedRead::Status::Unreadable, u"%1: %2"_qs.arg(path, QString::fromLocal8Bit(std::strerror(errno))));
        if (n == 0)
            break;
        filled += n;
    }
    if (filled > maxBytes)
        return fail(BoundedRead::Status::TooLarge, u"%1 is larger than %2 bytes"_qs.arg(path).arg(maxBytes));
    out.bytes.truncate(filled);
    return out;
}

} // namespace deruriro::os
