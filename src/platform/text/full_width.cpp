/*
 * Shifts printable ASCII by a fixed offset, 'A' 0x41 to 0xFF21; the blank goes apart, since its
 * full-width form is 0x3000, not 0xFF00.
 */
#include "platform/text/full_width.h"

namespace deruriro::text {

QString fullWidth(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == u' ')
            out += QChar(0x3000);
        else if (u > 0x20 && u < 0x7F)
            out += QChar(char16_t(u + 0xFEE0));
        else
            out += c;
    }
    return out;
}

} // namespace deruriro::text
