// A small zip writer for the OpenDocument file: entries stored or deflated (zlib's deflate through
// qCompress, whose zlib wrapper is taken off), in the order added, with their CRC-32. Qt's own zip
// writer is private, and an ODT needs no more than this.
#pragma once
#include <QByteArray>
#include <QString>

#include <vector>

namespace deruriro::report {

class ZipWriter {
public:
    // `compress` false stores the entry as it is (the ODT's mimetype must be stored, and first).
    void add(const QString& name, const QByteArray& data, bool compress = true);
    // The whole archive: the entries, the central directory and its end record.
    QByteArray finish();

private:
    struct Entry {
        QByteArray name;
        quint32 crc = 0;
        quint32 size = 0;
        quint32 packedSize = 0;
        quint16 method = 0;
        quint32 offset = 0;
    };
    QByteArray out_;
    std::vector<Entry> entries_;
};

quint32 crc32(const QByteArray& data);

} // namespace deruriro::report
