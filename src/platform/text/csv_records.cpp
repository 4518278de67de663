#include "platform/text/csv_records.h"

#include "platform/text/big5_width.h"

namespace deruriro::text {

QStringList splitCsvLine(QStringView line)
{
    QStringList fields;
    QString field;
    bool quoted = false;
    bool atStart = true; // a quote opens a field only as its first character
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (quoted) {
            if (c != u'"') {
                field += c;
            } else if (i + 1 < line.size() && line.at(i + 1) == u'"') {
                field += c;
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == u',') {
            fields << field;
            field.clear();
            atStart = true;
            continue;
        } else if (c == u'"' && atStart) {
            quoted = true;
        } else {
            field += c;
        }
        atStart = false;
    }
    fields << field;
    return fields;
}

namespace {

// Lines ended by CR LF, LF or a lone CR alike, as files from other programs end them. A line break
// byte never occurs inside a double-byte character, so the bytes split safely.
QList<QByteArray> splitLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (c != '\n' && c != '\r')
            continue;
        lines << bytes.mid(start, i - start);
        if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    lines << bytes.mid(start);
    return lines;
}

} // namespace

CsvRecords readCsvRecords(const QByteArray& bytes, const std::vector<int>& widths, const char* codePage)
{
    CsvRecords out;
    const QList<QByteArray> lines = splitLines(bytes);
    for (qsizetype n = 0; n < lines.size(); ++n) {
        const QByteArray& line = lines[n];
        if (n == lines.size() - 1 && line.isEmpty())
            break; // the end of the last line, not a line
        if (n == 0)
            continue; // the header, whatever it holds
        const Decoded decoded = decode(line, codePage);
        if (decoded.badOffset) {
            out.records.clear();
            out.badLine = int(n + 1);
            return out;
        }
        const QStringList fields = splitCsvLine(decoded.text);
        QStringList record;
        record.reserve(qsizetype(widths.size()));
        for (size_t f = 0; f < widths.size(); ++f)
            record << (qsizetype(f) < fields.size() ? cutToWidth(fields[qsizetype(f)], widths[f]) : QString());
        out.records.push_back(std::move(record));
    }
    return out;
}

} // namespace deruriro::text
