/*
 * Reads a list with one ordered select: the code is column 0, the texts follow in the order asked
 * for, and departmentRows is the same read with table and fields filled in.
 */
#include "personnel/code_lists.h"

#include "platform/db/query.h"
#include "platform/text/big5_width.h"

namespace deruriro::personnel {

db::Result<std::vector<CodeRow>> codeRows(db::Database& db, const QString& table, const QString& codeField,
                                          const QStringList& textFields)
{
    db::Rows stored = db::Select(db, u"RZ"_qs, table).fields(QStringList{codeField} + textFields).orderBy(codeField).rows();
    std::vector<CodeRow> rows;
    for (const db::Row& row : stored) {
        CodeRow r{text::trimRight(row.text(0)), {}};
        // Texts start at column 1, after the code; with two text fields c runs 1, 2.
        for (int c = 1; c <= textFields.size(); ++c)
            r.texts << text::trimRight(row.text(c));
        rows.push_back(std::move(r));
    }
    // Tested after the loop, so a failed read returns its error and not the rows gathered so far.
    if (!stored.ok())
        return stored.error();
    return rows;
}

db::Result<std::vector<CodeRow>> departmentRows(db::Database& db)
{
    return codeRows(db, u"DEPT"_qs, u"deptno"_qs, {u"deptname"_qs});
}

} // namespace deruriro::personnel
