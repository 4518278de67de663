// Comma-separated text files as the imports read them: one record per line (lines ended by CR LF, LF
// or CR alike), fields by position, a field optionally in double quotes (a doubled quote inside
// stands for one), the first line a header that is skipped whatever it holds. The bytes are decoded from the file's code page line by line,
// and each field is cut to its width in Big5 bytes; fields missing at the end of a line are blank,
// fields beyond the widths given are ignored.
#pragma once
#include "platform/text/code_page.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace deruriro::text {

struct CsvRecords {
    std::vector<QStringList> records; // each exactly as many fields as widths were given
    // The first line after the header (lines counted from 1, the header being line 1) holding a
    // byte the code page cannot read; no records are given then.
    std::optional<int> badLine;
};

CsvRecords readCsvRecords(const QByteArray& bytes, const std::vector<int>& widths, const char* codePage = kBig5CodePage);

// The fields of one decoded line, unquoted, without the widths.
QStringList splitCsvLine(QStringView line);

} // namespace deruriro::text
