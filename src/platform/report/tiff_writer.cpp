/*
 * Builds a little-endian TIFF in one byte array and hands it to the device in a single write, so
 * the device needs no seeking. Pixel rows go through packBits into strips of 64 rows, and each
 * strip's offset and packed length are noted as it is written. The directory comes last because it
 * refers to positions known only by then; the header's offset is patched once it is reached.
 */
#include "platform/report/tiff_writer.h"

#include "platform/report/little_endian.h"

#include <vector>

namespace deruriro::report {

QByteArray packBits(const uchar* data, int size)
{
    QByteArray out;
    int i = 0;
    while (i < size) {
        int run = 1;
        while (i + run < size && run < 128 && data[i + run] == data[i])
            ++run;
        // Bytes A A A B C C come out as (-2, A), (0, B), (-1, C). With runs capped at 128 the
        // smallest control byte is -127.
        if (run >= 2) {
            out.append(char(1 - run));
            out.append(char(data[i]));
            i += run;
            continue;
        }
        // A literal run ends where two equal bytes begin a repeat.
        int n = 1;
        while (i + n < size && n < 128 && !(i + n + 1 < size && data[i + n] == data[i + n + 1]))
            ++n;
        out.append(char(n - 1));
        out.append(reinterpret_cast<const char*>(data + i), n);
        i += n;
    }
    return out;
}

bool writeTiff(const QImage& source, int dotsPerInch, QIODevice& out)
{
    const QImage image = source.convertToFormat(QImage::Format_RGB888);
    // A null source or a failed conversion ends here, before the device is touched.
    if (image.isNull())
        return false;
    const int width = image.width();
    const int height = image.height();
    const int rowsPerStrip = 64;
    // Rounded up: 130 rows give (130 + 63) / 64 = 3 strips, of 64, 64 and 2 rows.
    const int strips = (height + rowsPerStrip - 1) / rowsPerStrip;

    // Header, then the strips, then the arrays the directory points to, then the directory.
    QByteArray file("II*\0", 4);
    put32(file, 0); // the directory's offset, filled in at the end
    std::vector<quint32> offsets;
    std::vector<quint32> counts;
    for (int s = 0; s < strips; ++s) {
        offsets.push_back(quint32(file.size()));
        const int last = std::min(height, (s + 1) * rowsPerStrip);
        // Only width * 3 bytes are packed, since QImage pads its scan lines to 4 bytes and the
        // padding is no pixel data.
        for (int y = s * rowsPerStrip; y < last; ++y)
            file.append(packBits(image.constScanLine(y), width * 3));
        counts.push_back(quint32(file.size()) - offsets.back());
    }
    // TIFF wants these positions even. Everything added from here to the directory has an even
    // length, so one pad byte serves them all.
    if (file.size() % 2)
        file.append('\0');
    const quint32 bitsAt = quint32(file.size());
    put16(file, 8);
    put16(file, 8);
    put16(file, 8);
    const quint32 resolutionAt = quint32(file.size());
    put32(file, quint32(dotsPerInch));
    put32(file, 1);
    const quint32 offsetsAt = quint32(file.size());
    for (quint32 o : offsets)
        put32(file, o);
    const quint32 countsAt = quint32(file.size());
    for (quint32 c : counts)
        put32(file, c);

    const quint32 directoryAt = quint32(file.size());
    qToLittleEndian(directoryAt, file.data() + 4);
    struct Entry {
        quint16 tag, type;
        quint32 count, value;
    };
    enum : quint16 { Short = 3, Long = 4, Rational = 5 };
    // A single LONG fits the entry's own value field, so one strip's offset and count stand there
    // directly; more strips need the position of the array.
    const bool oneStrip = strips == 1;
    // TIFF requires the entries in ascending order of tag.
    const Entry entries[] = {
        {256, Long, 1, quint32(width)},
        {257, Long, 1, quint32(height)},
        {258, Short, 3, bitsAt},
        {259, Short, 1, 32773}, // PackBits
        {262, Short, 1, 2},     // RGB
        {273, Long, quint32(strips), oneStrip ? offsets[0] : offsetsAt},
        {277, Short, 1, 3},
        {278, Long, 1, quint32(rowsPerStrip)},
        {279, Long, quint32(strips), oneStrip ? counts[0] : countsAt},
        {282, Rational, 1, resolutionAt},
        {283, Rational, 1, resolutionAt},
        {296, Short, 1, 2}, // inches
    };
    put16(file, quint16(std::size(entries)));
    for (const Entry& e : entries) {
        put16(file, e.tag);
        put16(file, e.type);
        put32(file, e.count);
        if (e.type == Short && e.count == 1) {
            put16(file, quint16(e.value)); // a short sits in the first half of the field
            put16(file, 0);
        } else {
            put32(file, e.value);
        }
    }
    put32(file, 0); // no next directory
    // A short write counts as a failure, as does an error.
    return out.write(file) == file.size();
}

} // namespace deruriro::report
