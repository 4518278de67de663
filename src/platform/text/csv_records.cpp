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

CsvRecords readCsvRecords(const QByteArray& bytes, const std::vector<int>& widths, const char* codePage)
{
    CsvRecords out;
    // A line break byte never occurs inside a double-byte character, so the bytes split safely.
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype n = 0; n < lines.size(); ++n) {
        QByteArray line = lines[n];
        if (line.endsWith('\r'))
            line.chop(1);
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
