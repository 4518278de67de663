/*
 * Gathers everything in memory before anything is written: it checks the table definitions, reads
 * the lines in the range, looks up the names of each line and sorts the result. Only then is the
 * work table created and filled, in one transaction. Values go in by position, so the field list
 * of the new table and the values added to each row must grow in the same order. The print run
 * wraps this build with a temporary table name, the report and the drop of the table.
 */
#include "personnel/org_chart_print.h"

#include "core/field_lookup.h"
#include "output/output_routine.h"
#include "personnel/missing_table.h"
#include "platform/db/data_session.h"
#include "platform/db/query.h"
#include "platform/text/big5_collation.h"

#include <algorithm>

namespace deruriro::personnel {
namespace {

// Compares without regard to case and gives null when no field matches. The pointer leads into
// `table.fields` itself, so it holds only as long as that list lives unchanged; the position
// arithmetic further down depends on this.
const db::FieldDef* fieldOf(const db::TableDef& table, QStringView name)
{
    for (const db::FieldDef& f : table.fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// A line of the print: the line's fields as stored, then the names beside them.
struct PrintLine {
    // `values` is the row to insert; `level`, `orgno` and `number` repeat three of its values,
    // already converted, as the sort keys.
    std::vector<db::Value> values;
    double level = 0;
    QString orgno;
    double number = 0;
};

} // namespace

db::Status buildChartPrintTable(db::Database& db, const QString& table, const QString& from, const QString& to)
{
    const db::TableDef* lines = db.table(u"RZ"_qs, u"DORGITEM"_qs);
    const db::TableDef* nodes = db.table(u"RZ"_qs, u"DEPTORG"_qs);
    const db::TableDef* depts = db.table(u"RZ"_qs, u"DEPT"_qs);
    if (!lines || !nodes || !depts)
        return missingTable(!lines ? u"DORGITEM"_qs : !nodes ? u"DEPTORG"_qs : u"DEPT"_qs);
    const db::FieldDef* orgname = fieldOf(*nodes, u"orgname");
    const db::FieldDef* level = fieldOf(*nodes, u"deptleve");
    const db::FieldDef* deptname = fieldOf(*depts, u"deptname");
    // Checked before any position is worked out, since a null field pointer would make the
    // subtraction in `at` meaningless. The message names the table that lacks the field.
    if (!orgname || !level || !deptname || !fieldOf(*lines, u"orgno") || !fieldOf(*lines, u"deptno")
        || !fieldOf(*lines, u"line_no"))
        return missingTable(!deptname ? u"DEPT"_qs : !orgname || !level ? u"DEPTORG"_qs : u"DORGITEM"_qs);
    db::TableDef print{table, lines->fields, {}};
    // The order name, level, department name must match the three values pushed onto each line
    // below.
    print.fields.push_back(*orgname);
    print.fields.push_back(*level);
    print.fields.push_back(*deptname);

    db::Rows stored = db::Select(db, u"RZ"_qs, u"DORGITEM"_qs)
                          .between(u"orgno"_qs, db::Value::character(from), db::Value::character(to))
                          .rows();

    // The names are read from tables of a session of their own.
    db::DataSession names(db);
    db::Result<db::RowSet*> nodeRows = names.openTable(u"RZ"_qs, u"DEPTORG"_qs, db::Buffering::Row);
    if (!nodeRows)
        return nodeRows.error();
    db::Result<db::RowSet*> deptRows = names.openTable(u"RZ"_qs, u"DEPT"_qs, db::Buffering::Row);
    if (!deptRows)
        return deptRows.error();
    // Turns a field name into its index in a stored row by pointer distance from the first field:
    // the third field of DORGITEM gives 2.
    const auto at = [lines](QStringView field) { return size_t(fieldOf(*lines, field) - lines->fields.data()); };
    const size_t orgField = at(u"orgno"), deptField = at(u"deptno"), numberField = at(u"line_no");

    std::vector<PrintLine> rows;
    for (const db::Row& row : stored) {
        PrintLine line;
        line.values = row.values();
        // A copy, not a reference: the values pushed below can make the vector reallocate, and the
        // code is still read after that.
        const db::Value node = line.values[orgField];
        db::Result<db::Value> name = core::getfldname(node, **nodeRows, u"orgno", u"orgname");
        db::Result<db::Value> nodeLevel = core::getfldname(node, **nodeRows, u"orgno", u"deptleve");
        db::Result<db::Value> dept = core::getfldname(line.values[deptField], **deptRows, u"deptno", u"deptname");
        for (const db::Result<db::Value>* r : {&name, &nodeLevel, &dept})
            if (!*r)
                return r->error();
        line.values.push_back(*name);
        line.values.push_back(*nodeLevel);
        line.values.push_back(*dept);
        line.level = nodeLevel->toNumber();
        line.orgno = node.toText();
        line.number = line.values[numberField].toNumber();
        rows.push_back(std::move(line));
    }
    // A failed read shows only once the loop has ended, so without this check a broken read would
    // print as a shorter list.
    if (!stored.ok())
        return stored.error();
    std::stable_sort(rows.begin(), rows.end(), [](const PrintLine& a, const PrintLine& b) {
        if (a.level != b.level)
            return a.level < b.level;
        if (const int c = text::compareBig5(a.orgno, b.orgno); c != 0)
            return c < 0;
        return a.number < b.number;
    });

    // The table is made before the transaction begins, so the rollback below does not cover this
    // step; a caller has to drop the table even after an error.
    const QString work = db.workContainer();
    if (db::Status s = db.createTable(work, print); !s)
        return s;
    db::Result<db::RowInserter> insert = db.prepareInsert(work, table);
    if (!insert)
        return insert.error();
    db::Result<db::Transaction> tx = db.begin();
    if (!tx)
        return tx.error();
    for (const PrintLine& line : rows)
        if (const db::Result<qint64> r = insert->insert(*tx, line.values); !r) {
            tx->rollback();
            return r.error();
        }
    return tx->commit();
}

db::Status printChart(const output::OutputContext& context, const QString& from, const QString& to, int mode, int first,
                      int last, const QString& exportProgram)
{
    db::Database& db = context.services.database;
    const QString name = context.services.tempNames.tempfile(u'C');
    const db::Status built = buildChartPrintTable(db, name, from, to);
    // A failed build skips the report but not the drop that follows.
    if (built) {
        report::Variables variables;
        variables.set(u"nTotpage"_qs, db::Value::numeric(-1));
        output::xReport2(context, {db.workContainer(), name}, variables, mode, QString::fromLatin1(kChartPrintLayout),
                         first, last, exportProgram);
    }
    // Whatever the output did, or however far the table got, it goes with the run.
    if (const db::Result<bool> exists = db.tableExists(db.workContainer(), name); exists && *exists)
        (void)db.dropTable(db.workContainer(), name);
    // Reports the build alone; a failed drop is ignored because the outcome of the run is already
    // settled.
    return built;
}

} // namespace deruriro::personnel
