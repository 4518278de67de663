// Chinese text between the traditional Big5 (code page 950) and the simplified GB (code page 936)
// forms, for one text or for every text field of a table. Texts are Unicode inside the program, so
// a conversion takes and gives QString: the characters are simplified or made traditional by ICU,
// and the result is what the target code page can hold, each character it cannot hold written as
// one '?', as a conversion to that code page writes it. The checked forms also say whether
// anything was lost that way; the table conversion uses them and loses nothing to the code page.
// Simplifying merges characters (註 and 注 both become 注), so GB and back is not always the text
// it started from.
#pragma once
#include "core/message_service.h"
#include "platform/db/database.h"

#include <QString>

namespace deruriro::core {

struct CodeConversion {
    QString text;
    bool whole = true; // false when the target code page could not hold some character
};

// `big2gb`: the text as code page 936 holds it, simplified first when `simplify`.
CodeConversion convertToGb(const QString& text, bool simplify);
QString big2gb(const QString& text, bool simplify);

// `gb2big`: the text made traditional, as code page 950 holds it.
CodeConversion convertToBig5(const QString& text);
QString gb2big(const QString& text);

// `setdb_code`: converts every character and memo field of every row of the table ('BIG' with
// gb2big, 'GB' with big2gb simplifying, 'GB2' with big2gb keeping the traditional forms; any letter
// case), under a table lock and in one transaction. Another target changes nothing. The table is
// found as TableAccess finds it (work container, then VK, then RZ). When a text would lose a
// character to the code page, or a character field's text would no longer fit its width, the
// table is left as it was and the error names the field.
db::Status setdb_code(db::Database& db, MessageService& messages, const QString& table,
                      const QString& target);

} // namespace deruriro::core
