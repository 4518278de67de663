/*
 * Takes one applicant's record and its three sets of lines into the row sets of the employee
 * screen. The rows are first read into plain name and value pairs, then written field by field
 * wherever the target has a field of that name. The copy itself does not ask before replacing
 * lines: a caller has to consult copyAsksFirst beforehand.
 */
#include "personnel/applicant_copy.h"

#include "platform/db/errors.h"
#include "platform/db/query.h"

namespace deruriro::personnel {
namespace {

// Holds names and values apart from the query, so the rows can be kept while the other tables are
// read.
struct SourceRow {
    std::vector<std::pair<QString, db::Value>> values;
};

// The rows of an applicant table for the number, every field, in line order.
db::Result<std::vector<SourceRow>> applicantRows(db::Database& db, const QString& table, const QString& tradeno,
                                                 const QStringList& only = {})
{
    const db::TableDef* def = db.table(u"RZ"_qs, table);
    if (!def)
        return db::errors::definition(table);
    QStringList fields;
    bool numbered = false;
    // The select is built from the table's own definition, so a wanted name the table lacks is
    // left out instead of failing the query. The line number is looked for among all fields, even
    // those not wanted, as it only decides the order.
    for (const db::FieldDef& f : def->fields) {
        if (only.isEmpty() || only.contains(f.name, Qt::CaseInsensitive))
            fields << f.name;
        numbered = numbered || f.name.compare(u"line_no", Qt::CaseInsensitive) == 0;
    }
    db::Select select(db, u"RZ"_qs, table);
    select.fields(fields).equals(u"tradeno"_qs, db::Value::character(tradeno));
    // A table without line numbers, such as one holding a single record per applicant, is read
    // without an order.
    if (numbered)
        select.orderBy(u"line_no"_qs);
    std::vector<SourceRow> rows;
    db::Rows stored = select.rows();
    for (const db::Row& r : stored) {
        SourceRow row;
        for (size_t i = 0; i < stored.fields().size(); ++i)
            row.values.emplace_back(stored.fields()[i].name, r.value(int(i)));
        rows.push_back(std::move(row));
    }
    if (!stored.ok())
        return stored.error();
    return rows;
}

// Writes the named values into the current row of `view`, the fields it has; the employee number
// of a line is left for the save to stamp.
db::Status writeInto(db::RowSet& view, const SourceRow& row, bool isLine)
{
    // Fields the view lacks are passed over silently. Names are compared without regard to case
    // for the employee number. The first value the view refuses ends the copy of the row with its
    // error.
    for (const auto& [name, value] : row.values) {
        if (view.fieldIndex(name) < 0 || (isLine && name.compare(u"salesno", Qt::CaseInsensitive) == 0))
            continue;
        if (db::Status s = view.setValue(name, value); !s)
            return s;
    }
    return {};
}

} // namespace

const QStringList& applicantFields()
{
    static const QStringList fields = {
        u"salesname"_qs, u"birthdate"_qs, u"idno"_qs,       u"sex"_qs,        u"marr"_qs,       u"edu"_qs,
        u"schoolname"_qs, u"spec1"_qs,    u"spec2"_qs,      u"spec3"_qs,      u"add1"_qs,       u"add2"_qs,
        u"email"_qs,     u"tel"_qs,       u"fax"_qs,        u"mobtel"_qs,     u"bbcall"_qs,     u"attention"_qs,
        u"relatn"_qs,    u"tel_att"_qs,   u"deptno"_qs,     u"posin"_qs,      u"tallh"_qs,      u"wegt"_qs,
        u"bloodtype"_qs, u"bornl"_qs,     u"cur1"_qs,       u"cur2"_qs,       u"paspotno1"_qs,  u"paspotno2"_qs,
        u"r1"_qs,        u"r2"_qs,        u"atype"_qs,      u"adate"_qs,      u"akind"_qs,      u"drvidbic"_qs,
        u"drvidcar"_qs,  u"otherdrvid"_qs, u"langche"_qs,   u"langtai"_qs,    u"langhawa"_qs,   u"langeng"_qs,
        u"langjap"_qs,   u"langoth"_qs,   u"hobby1"_qs,     u"hobby2"_qs,     u"hobby3"_qs,     u"remark"_qs,
    };
    return fields;
}

bool copyAsksFirst(const db::RowSet& employment)
{
    // An empty view has no row 0 to read, so this must come first.
    if (employment.rowCount() == 0)
        return false;
    // Only the first row counts: a line numbered 1 makes the copy ask, while a first row still
    // numbered 0 is treated as no line at all.
    return employment.valueAt(0, employment.fieldIndex("line_no")).toNumber() != 0;
}

db::Result<ApplicantCopy> copyApplicant(db::Database& db, const QString& tradeno, const EmployeeBuffers& into)
{
    // Everything is read before anything is changed, so a failed read leaves the employee whole.
    const db::Result<std::vector<SourceRow>> applicant = applicantRows(db, u"INTVIEW"_qs, tradeno, applicantFields());
    if (!applicant)
        return applicant.error();
    if (applicant->empty())
        return ApplicantCopy::NotFound;
    // The position in this array ties each table to its view; the rows read below are stored in
    // the same order and found again by the same index.
    const std::pair<const char16_t*, db::RowSet*> lineTables[] = {
        {u"INTCOM", &into.employment}, {u"INTFAM", &into.family}, {u"INTRAN", &into.training}};
    std::vector<std::vector<SourceRow>> lines;
    for (const auto& [table, view] : lineTables) {
        db::Result<std::vector<SourceRow>> rows = applicantRows(db, QString::fromUtf16(table), tradeno);
        if (!rows)
            return rows.error();
        lines.push_back(std::move(*rows));
    }

    // Only the first row found for the number is used for the employee record.
    if (db::Status s = writeInto(into.employee, applicant->front(), false); !s)
        return s.error();
    for (size_t i = 0; i < lines.size(); ++i) {
        db::RowSet& view = *lineTables[i].second;
        // The old lines go even when the applicant has none of that kind: without family lines to
        // copy, the employee's family list ends up empty.
        view.deleteAllRows();
        for (const SourceRow& row : lines[i]) {
            // The new row becomes the current one, and that is the row writeInto fills.
            view.appendRow();
            if (db::Status s = writeInto(view, row, true); !s)
                return s.error();
        }
        // Appending leaves the view on its last line, so it is set back to the first.
        view.top();
    }
    return ApplicantCopy::Copied;
}

} // namespace deruriro::personnel
