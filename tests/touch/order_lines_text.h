// The order lines as "line_no name kpkno gbpkno qty x price note", joined by " | ": the form the
// restaurant tests compare whole orders in. The note is the line's kind unless a test names another field.
#pragma once
#include "platform/db/row_set.h"

#include <QStringList>

#include <string>

namespace deruriro::touch::testing {

inline std::string orderLinesText(const db::RowSet& lines, const char* note = "okind")
{
    QStringList out;
    for (int i = 0; i < lines.rowCount(); ++i) {
        auto v = [&](const char* f) { return lines.valueAt(i, lines.fieldIndex(QString::fromLatin1(f))); };
        out << QStringLiteral("%1 %2 k%3 g%4 %5x%6 %7")
                   .arg(v("line_no").toNumber())
                   .arg(v("goodname2").toText().trimmed())
                   .arg(v("pkno").toNumber())
                   .arg(v("bpkno").toNumber())
                   .arg(v("tradeqty").toNumber())
                   .arg(v("saleprice").toNumber())
                   .arg(v(note).toText().trimmed())
                   .trimmed();
    }
    return out.join(u" | ").toStdString();
}

} // namespace deruriro::touch::testing
