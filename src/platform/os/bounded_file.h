// Reading a small file that people or other programs put in place (a settings file, a server
// setting, a key): only a regular file, and only up to a bound, so that a pipe, a device or a link
// to one, or a file that keeps growing, can neither hang the start nor fill the memory. The checks
// are made on the file as opened, so a file swapped in between cannot pass them.
#pragma once
#include <QByteArray>
#include <QString>

namespace deruriro::os {

struct BoundedRead {
    enum class Status {
        Ok,
        Missing,    // nothing of that name
        NotAFile,   // a folder, a pipe, a device, a socket, or a link to one
        TooLarge,   // more bytes than the bound
        Unreadable, // it could not be opened or read; `detail` says why
    };
    Status status = Status::Ok;
    QByteArray bytes;
    QString detail; // the system's words for a failure, in English
    bool ok() const { return status == Status::Ok; }
};

BoundedRead readBoundedFile(const QString& path, qint64 maxBytes);

} // namespace deruriro::os
