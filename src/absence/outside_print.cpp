/*
 * Produces the rows of a printed outside-work document. `outsidePrintColumns` gives the columns
 * and `outsidePrintFill` a callback that supplies values in the same order. `buildOutsidePrint`
 * uses the pair to make a named work table, and `printOutsideDocument` passes it to the print run.
 * Values meet their columns by position, so a change to one of the two needs the same change in
 * the other.
 */
#include "absence/outside_print.h"

#include "output/whole_pages.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"
#include "shifts/print_runs.h"

#include <QCoreApplication>

namespace deruriro::absence {
namespace {

const QString kAttendance = u"VK"_qs;
const QString kPersonnel = u"RZ"_qs;

db::Error missing(const QString& what)
{
    return {db::ErrorKind::Definition,
            QCoreApplication::translate("absence::outside_print", "找不到資料表(%1)").arg(what), what};
}

// Compares names without regard to case. The pointer leads into the table's own field list, so it
// is good for as long as that definition is; null means there is no such field.
const db::FieldDef* fieldOf(const db::TableDef& table, QStringView name)
{
    for (const db::FieldDef& f : table.fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// Cuts to a width of 10 first and trims the right side afterwards, so blanks left inside the ten
// columns go too and a padded number gives the same key as a bare one.
db::Value number(const QString& outsno) { return db::Value::character(text::trimRight(text::cutToWidth(outsno, 10))); }

} // namespace

db::Result<std::vector<db::FieldDef>> outsidePrintColumns(db::Database& db)
{
    const db::TableDef* lines = db.table(kAttendance, u"OUTSITEM"_qs);
    const db::TableDef* headers = db.table(kAttendance, u"OUTSIDE"_qs);
    const db::TableDef* sales = db.table(kPersonnel, u"SALES"_qs);
    if (!lines || !headers || !sales)
        return missing(!lines ? u"OUTSITEM"_qs : !headers ? u"OUTSIDE"_qs : u"SALES"_qs);
    // A copy, so the columns added below don't alter the definition of OUTSITEM itself.
    std::vector<db::FieldDef> columns = lines->fields;
    // This order is the one in which the fill appends its values: the header's pair, then the
    // employee's pair.
    for (const auto& [table, field] : {std::pair{headers, u"datadate"}, std::pair{headers, u"rem"},
                                       std::pair{sales, u"salesname"}, std::pair{sales, u"deptno"}}) {
        const db::FieldDef* f = fieldOf(*table, field);
        if (!f)
            return missing(table->name + u'.' + QString::fromUtf16(field));
        columns.push_back(*f);
    }
    return columns;
}

personnel::WorkTableFill outsidePrintFill(db::Database& db, const QString& outsno)
{
    // The number is captured by value and the database by reference. The callback can therefore
    // run after this function has returned, but the database must still exist then.
    return [&db, outsno](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
        db::Result<db::KeyedRead> header =
            db::KeyedRead::prepare(db, kAttendance, u"OUTSIDE"_qs, u"outsno"_qs, {u"datadate"_qs, u"rem"_qs});
        if (!header)
            return header.error();
        // Prepared once ahead of the loop and used again for every line.
        db::Result<db::KeyedRead> employee =
            db::KeyedRead::prepare(db, kPersonnel, u"SALES"_qs, u"salesno"_qs, {u"salesname"_qs, u"deptno"_qs});
        if (!employee)
            return employee.error();
        const db::Value key = number(outsno);
        // Two levels of answer: the outer result tells of a failed read, the inner optional is
        // empty when no header has this number.
        const db::Result<std::optional<std::vector<db::Value>>> head = header->find(key);
        if (!head)
            return head.error();
        // An empty date and an empty memo take the header's place when it isn't found. Without
        // them the row would be two values short and the employee's values would land in the wrong
        // columns.
        std::vector<db::Value> headerValues{db::Value::date(QDate()), db::Value::memo(QString())};
        if (*head)
            headerValues = **head;

        // Ordered by the number only: the lines come as they were stored.
        db::Rows rows = db::Select(db, kAttendance, u"OUTSITEM"_qs).equals(u"outsno"_qs, key).orderBy(u"outsno"_qs).rows();
        for (const db::Row& line : rows) {
            std::vector<db::Value> values = line.values();
            // Row values are reached by position, so this index has to follow if a field is put
            // ahead of `salesno` in OUTSITEM.
            const int salesField = 2; // OUTSITEM.salesno
            const db::Result<std::optional<std::vector<db::Value>>> who =
                employee->find(db::Value::character(text::trimRight(values[salesField].toText())));
            if (!who)
                return who.error();
            values.insert(values.end(), headerValues.begin(), headerValues.end());
            // An unknown employee doesn't drop the line; two blank values keep the row at its full
            // width.
            if (*who)
                values.insert(values.end(), (*who)->begin(), (*who)->end());
            else
                values.insert(values.end(), {db::Value::character(QString()), db::Value::character(QString())});
            if (const db::Result<qint64> r = insert.insert(tx, values); !r)
                return r.error();
        }
        // Passes on the status of the read itself, so that a reading error isn't hidden behind
        // inserts that succeeded.
        return rows.status();
    };
}

db::Status buildOutsidePrint(db::Database& db, const QString& table, const QString& outsno)
{
    const db::Result<std::vector<db::FieldDef>> columns = outsidePrintColumns(db);
    if (!columns)
        return columns.error();
    if (db::Status s = personnel::fillWorkTable(db, {table, *columns, {}}, outsidePrintFill(db, outsno)); !s)
        return s;
    // Padding comes after the fill because it depends on the number of lines: 31 lines are brought
    // up to 60 rows.
    return output::padToWholePages(db, table, kOutsidePrintPageLines);
}

db::Status printOutsideDocument(const output::OutputContext& context, const QString& outsno, int mode, int first,
                                int last, const QString& exportProgram)
{
    db::Database& db = context.services.database;
    const db::Result<std::vector<db::FieldDef>> columns = outsidePrintColumns(db);
    if (!columns)
        return columns.error();
    report::Variables variables;
    // The number travels as a variable beside the rows, so it is there even when the document has
    // no lines.
    variables.set(u"cOutsno"_qs, db::Value::character(text::trimRight(outsno)));
    // The page length goes along as the last argument; this path doesn't call `padToWholePages`
    // itself.
    return shifts::runPrint(context, *columns, outsidePrintFill(db, outsno), variables,
                            QString::fromLatin1(kOutsidePrintLayout), mode, first, last, exportProgram, {},
                            kOutsidePrintPageLines);
}

} // namespace deruriro::absence
