/*
 * Assembles a zip archive in memory. Each add appends a local header and the entry's data and
 * remembers what was written; finish repeats those records as the central directory, adds the end
 * record and gives the bytes away. Adding therefore comes first, and finish is the last call on a
 * writer.
 */
#include "platform/report/zip_writer.h"

#include "platform/report/little_endian.h"

#include <array>

namespace deruriro::report {

// Table-driven CRC-32 with the reflected polynomial, as zip uses it: the text "123456789" gives
// 0xCBF43926 and empty data gives 0.
quint32 crc32(const QByteArray& data)
{
    // Built once, on the first call; entry i is the effect of shifting byte i through eight steps.
    static const std::array<quint32, 256> table = [] {
        std::array<quint32, 256> t{};
        for (quint32 i = 0; i < 256; ++i) {
            quint32 c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    quint32 c = 0xFFFFFFFFu;
    for (char b : data)
        c = table[(c ^ quint8(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

namespace {

// 1980-01-01 00:00, the earliest time a zip entry can carry: the file's content, not the moment it
// was written, is what matters here.
constexpr quint16 kDosTime = 0;
// Years since 1980 from bit 9, the month from bit 5, the day below: 33 for January 1st.
constexpr quint16 kDosDate = (0 << 9) | (1 << 5) | 1;

} // namespace

void ZipWriter::add(const QString& name, const QByteArray& data, bool compress)
{
    Entry e;
    e.name = name.toUtf8();
    e.crc = crc32(data);
    e.size = quint32(data.size());
    // Taken before the header is appended, because the directory must point at the header, not at
    // the data.
    e.offset = quint32(out_.size());
    QByteArray packed;
    if (compress && !data.isEmpty()) {
        // qCompress gives a 4-byte length, the 2-byte zlib header, the deflate stream and a 4-byte
        // Adler-32; a zip entry holds the bare stream.
        const QByteArray z = qCompress(data, 6);
        // Six bytes go from the front and four from the back: 30 bytes from qCompress leave the 20
        // from index 6.
        packed = z.mid(6, z.size() - 10);
        e.method = 8;
    } else {
        packed = data;
        e.method = 0;
    }
    e.packedSize = quint32(packed.size());
    put32(out_, 0x04034b50);
    put16(out_, 20);
    put16(out_, 0x0800); // names in UTF-8
    put16(out_, e.method);
    put16(out_, kDosTime);
    put16(out_, kDosDate);
    // The checksum covers the unpacked data. Packing is already done, so both sizes can stand in
    // the header and no data descriptor has to follow.
    put32(out_, e.crc);
    put32(out_, e.packedSize);
    put32(out_, e.size);
    put16(out_, quint16(e.name.size()));
    put16(out_, 0);
    out_.append(e.name);
    out_.append(packed);
    entries_.push_back(std::move(e));
}

QByteArray ZipWriter::finish()
{
    const quint32 directory = quint32(out_.size());
    for (const Entry& e : entries_) {
        put32(out_, 0x02014b50);
        put16(out_, 20);
        put16(out_, 20);
        put16(out_, 0x0800);
        put16(out_, e.method);
        put16(out_, kDosTime);
        put16(out_, kDosDate);
        // These values must agree with the entry's local header, hence they come from the stored
        // record.
        put32(out_, e.crc);
        put32(out_, e.packedSize);
        put32(out_, e.size);
        put16(out_, quint16(e.name.size()));
        put16(out_, 0);
        put16(out_, 0);
        put16(out_, 0);
        put16(out_, 0);
        put32(out_, 0);
        put32(out_, e.offset);
        out_.append(e.name);
    }
    const quint32 size = quint32(out_.size()) - directory;
    put32(out_, 0x06054b50);
    put16(out_, 0);
    put16(out_, 0);
    // The count stands twice: entries on this disk and entries in all, the same for an archive in
    // one piece.
    put16(out_, quint16(entries_.size()));
    put16(out_, quint16(entries_.size()));
    put32(out_, size);
    put32(out_, directory);
    put16(out_, 0);
    return std::move(out_);
}

} // namespace deruriro::report
