// Writes a help table as sites bring one: `helpzv.dbf`, a dBASE table (helpno C(10), context N(5),
// topic C(40), details M) with the memo file (`.fpt`) beside it, texts in code page 950. The older
// layout numbers memo blocks in ten digits of text; the newer one in four little-endian bytes, and
// puts a 263-byte trailer after the field list.
#pragma once
#include "platform/text/code_page.h"

#include <QByteArray>
#include <QFile>
#include <QString>

#include <vector>

namespace deruriro::framework::testing {

struct HelpRow {
    QString helpno;
    QString topic;
    QString details;
    int context = 0;
    bool deleted = false;
};

struct HelpTableFile {
    QByteArray table;
    QByteArray memo;
};

inline HelpTableFile helpTableFile(const std::vector<HelpRow>& rows, bool binaryBlocks = false)
{
    auto le = [](quint32 v, int width) {
        QByteArray b;
        for (int i = 0; i < width; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
        return b;
    };
    auto be = [](quint32 v, int width) {
        QByteArray b;
        for (int i = width - 1; i >= 0; --i)
            b.append(char((v >> (8 * i)) & 0xFF));
        return b;
    };
    auto padded = [](const QString& s, int width) { return text::encode(s).leftJustified(width, ' ', true); };
    const int memoWidth = binaryBlocks ? 4 : 10;
    struct F {
        const char* name;
        char type;
        int length;
    };
    const F fields[] = {{"HELPNO", 'C', 10}, {"CONTEXT", 'N', 5}, {"TOPIC", 'C', 40}, {"DETAILS", 'M', memoWidth}};
    const int headerLength = 32 + 32 * 4 + 1 + (binaryBlocks ? 263 : 0);
    const int recordLength = 1 + 10 + 5 + 40 + memoWidth;

    HelpTableFile out;
    QByteArray& t = out.table;
    t.append(char(binaryBlocks ? 0x30 : 0xF5)).append("\x7C\x01\x05", 3);
    t.append(le(quint32(rows.size()), 4)).append(le(headerLength, 2)).append(le(recordLength, 2));
    t.append(QByteArray(20, '\0'));
    for (const F& f : fields) {
        t.append(QByteArray(f.name).leftJustified(11, '\0')).append(f.type).append(QByteArray(4, '\0'));
        t.append(char(f.length)).append('\0').append(QByteArray(14, '\0'));
    }
    t.append('\x0D');
    t.append(QByteArray(headerLength - t.size(), '\0'));

    const int blockSize = 64;
    QByteArray& m = out.memo;
    m = QByteArray(512, '\0');
    for (const HelpRow& r : rows) {
        t.append(r.deleted ? '*' : ' ');
        t.append(padded(r.helpno, 10)).append(QByteArray::number(r.context).rightJustified(5, ' '));
        t.append(padded(r.topic, 40));
        quint32 block = 0;
        if (!r.details.isEmpty()) {
            block = quint32(m.size() / blockSize);
            const QByteArray text = text::encode(r.details);
            QByteArray entry = be(1, 4) + be(quint32(text.size()), 4) + text;
            entry.append(QByteArray((blockSize - entry.size() % blockSize) % blockSize, '\0'));
            m.append(entry);
        }
        t.append(binaryBlocks ? le(block, 4)
                              : (block ? QByteArray::number(block).rightJustified(10, ' ') : QByteArray(10, ' ')));
    }
    t.append('\x1A');
    m.replace(0, 4, be(quint32(m.size() / blockSize), 4));
    m.replace(6, 2, be(blockSize, 2));
    return out;
}

} // namespace deruriro::framework::testing
