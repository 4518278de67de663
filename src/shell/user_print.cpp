/*
 * Prints a user from the editor's buffers: the rights rows are copied into a work table, fields of
 * the user's row become report variables, and the output routine runs over both. As the rows come
 * from the row set and not from USERITEM, edits not yet saved are printed too. The report runs
 * only after a successful copy, while the removal of the work table is tried either way.
 */
#include "shell/user_print.h"

#include "output/output_routine.h"

namespace deruriro::shell {
namespace {

// The password's copy in a rights row is kept blank, but it never goes further than the editor.
bool printable(const db::ViewField& f) { return f.field.name.compare(u"logid", Qt::CaseInsensitive) != 0; }

// The rights rows as the editor shows them, in a work table of the run.
db::Status copyRows(db::Database& db, const QString& name, const db::RowSet& lines)
{
    db::TableDef def{name, {}, {}};
    // Holds, for each column of the work table, its index in the row set. If logid were at index 1
    // of four fields, this would be 0, 2, 3, and the values below would still meet their own
    // columns.
    std::vector<int> columns;
    for (int i = 0; i < int(lines.fields().size()); ++i)
        if (printable(lines.fields()[size_t(i)])) {
            def.fields.push_back(lines.fields()[size_t(i)].field);
            columns.push_back(i);
        }
    // The table is made before the transaction begins, so it can exist even when the filling
    // fails; printUser therefore looks for it after a failed copy as well.
    if (db::Status s = db.createTable(db.workContainer(), def); !s)
        return s;
    auto insert = db.prepareInsert(db.workContainer(), name);
    if (!insert)
        return insert.error();
    auto tx = db.begin();
    if (!tx)
        return tx.error();
    std::vector<db::Value> values(columns.size());
    for (int row = 0; row < lines.rowCount(); ++row) {
        for (size_t c = 0; c < columns.size(); ++c)
            values[c] = lines.valueAt(row, columns[c]);
        if (auto r = insert->insert(*tx, values); !r)
            return r.error();
    }
    // A failed insert returns before this commit, so success is reported only once every row is
    // in.
    return tx->commit();
}

} // namespace

report::Variables userPrintVariables(const db::RowSet& user)
{
    static const std::pair<const char16_t*, const char*> kNamed[] = {
        {u"cLogno", "logno"},       {u"cLogname", "logname"},   {u"cDeptno", "deptno"},     {u"cAddress", "address"},
        {u"cTel", "tel"},           {u"cLogname2", "logname2"}, {u"cLogname3", "logname3"}, {u"cLogname4", "logname4"},
        {u"cLogname5", "logname5"}, {u"cRem", "rem"},
    };
    report::Variables variables;
    // Values come from the current row of `user`, so it must stand on the user to be printed.
    for (const auto& [name, field] : kNamed)
        variables.set(QString::fromUtf16(name), user.value(field));
    return variables;
}

db::Status printUser(const output::OutputContext& context, const db::RowSet& user, const db::RowSet& lines, int mode,
                     int first, int last, const QString& exportProgram)
{
    db::Database& db = context.services.database;
    const QString name = context.services.tempNames.tempfile(u'C');
    db::Status copied = copyRows(db, name, lines);
    if (copied) {
        report::Variables variables = userPrintVariables(user);
        variables.set(u"nTotpage"_qs, db::Value::numeric(-1));
        output::xReport2(context, {db.workContainer(), name}, variables, mode, QString::fromLatin1(kUserPrintLayout), first,
                         last, exportProgram);
    }
    // Whatever the output did, the copy goes with the run of it.
    if (const db::Result<bool> exists = db.tableExists(db.workContainer(), name); exists && *exists)
        (void)db.dropTable(db.workContainer(), name);
    // Tells only how the copy went; a failed drop does not turn a finished print into an error.
    return copied;
}

} // namespace deruriro::shell
