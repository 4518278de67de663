#include "personnel/code_lists.h"

#include "platform/text/big5_width.h"

namespace deruriro::personnel {

db::Result<std::vector<CodeRow>> codeRows(db::Database& db, const QString& table, const QString& codeField,
                                          const QStringList& textFields)
{
    QStringList columns{db.quoteName(codeField)};
    for (const QString& f : textFields)
        columns << db.quoteName(f);
    db::Result<db::Statement> stmt = db.prepare(u"SELECT %1 FROM %2 ORDER BY %3, %4"_qs.arg(
        columns.join(u", "_qs), db.qualifiedTable(u"RZ"_qs, table),
        db.dialect().orderSql(db.quoteName(codeField), db::FieldType::Character),
        db.quoteName(QString::fromLatin1(db::kRowIdColumn))));
    if (!stmt)
        return stmt.error();
    std::vector<CodeRow> rows;
    for (;;) {
        const db::Result<bool> row = stmt->next();
        if (!row)
            return row.error();
        if (!*row)
            break;
        CodeRow r{text::trimRight(stmt->text(0)), {}};
        for (int c = 1; c <= textFields.size(); ++c)
            r.texts << text::trimRight(stmt->text(c));
        rows.push_back(std::move(r));
    }
    return rows;
}

db::Result<std::vector<CodeRow>> departmentRows(db::Database& db)
{
    return codeRows(db, u"DEPT"_qs, u"deptno"_qs, {u"deptname"_qs});
}

} // namespace deruriro::personnel
