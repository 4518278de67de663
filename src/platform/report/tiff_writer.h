// A baseline TIFF writer: 24-bit RGB, each row PackBits packed, which every TIFF reader must read.
// Qt's own TIFF plugin is not part of the stack, and a page picture needs nothing more.
#pragma once
#include <QIODevice>
#include <QImage>

namespace deruriro::report {

// Writes the image (any format; it is taken as RGB) with its resolution in dots per inch.
bool writeTiff(const QImage& image, int dotsPerInch, QIODevice& out);

// PackBits, one row: runs of 2 to 128 equal bytes as (1 - n, byte), other bytes in literal runs of
// up to 128 as (n - 1, bytes...).
QByteArray packBits(const uchar* data, int size);

} // namespace deruriro::report
