/*
 * Finds temporary-card lines for a search and prepares and prints the temporary-card report. The
 * search carries whole line rows into a work table and replaces just the name in each. The report
 * reads a fixed set of line fields, adds the employee's name and the header's notes in memory, and
 * passes the finished rows to the print run, whole or cut into one stretch per number. Both routes
 * take names from a cache that lives for one call. A failure is returned as a value at the first
 * step that meets it.
 */
#include "absence/temporary_card_lists.h"

#include "personnel/employee_name.h"
#include "personnel/work_tables.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"
#include "shifts/print_runs.h"

#include <QCoreApplication>
#include <QHash>

#include <algorithm>

namespace deruriro::absence {
namespace {

// Typed codes are cut to this width before they are compared or returned; the report's name column
// has the same width, so names are cut to it too.
constexpr int kCodeWidth = 10;
const QString kAttendance = u"VK"_qs;
const QString kPersonnel = u"RZ"_qs;

// Input made up of blanks counts as not typed: it switches no input off and adds no condition to
// the search.
bool held(const QString& typed) { return !text::trimBlanks(typed).isEmpty(); }

db::Error missing(const QString& what)
{
    return {db::ErrorKind::Definition, QCoreApplication::translate("absence::temporary_card_lists", "找不到資料表(%1)").arg(what),
            what};
}

// The pointer leads into `table.fields` itself, so it holds only while that vector is unchanged;
// null when no field has the name, whatever its case.
const db::FieldDef* fieldOf(const db::TableDef& table, QStringView name)
{
    for (const db::FieldDef& f : table.fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// Works by pointer distance, which is valid because fieldOf returns an element of this same
// vector; -1 when the field is absent.
int indexOf(const db::TableDef& table, QStringView name)
{
    const db::FieldDef* f = fieldOf(table, name);
    return f ? int(f - table.fields.data()) : -1;
}

// The employees' names, each number read once.
class EmployeeNames {
public:
    explicit EmployeeNames(db::Database& db) : db_(db) {}

    db::Result<QString> of(const QString& salesno)
    {
        // Trailing blanks are dropped so that a padded number and a trimmed one share a single
        // entry.
        const QString key = text::trimRight(salesno);
        if (const auto it = names_.constFind(key); it != names_.constEnd())
            return *it;
        QString name;
        // A blank number is never looked up; it gets an empty name, which is remembered like the
        // others.
        if (!text::trimBlanks(key).isEmpty()) {
            const db::Result<std::optional<QString>> found = personnel::employeeName(db_, key);
            // A failed lookup leaves before the insert, so an error is not remembered as an empty
            // name.
            if (!found)
                return found.error();
            name = found->value_or(QString());
        }
        names_.insert(key, name);
        return name;
    }

private:
    db::Database& db_;
    QHash<QString, QString> names_;
};

db::FieldDef character(const char* name, int width) { return {QString::fromLatin1(name), db::FieldType::Character, width, 0}; }
db::FieldDef date(const char* name) { return {QString::fromLatin1(name), db::FieldType::Date, 0, 0}; }

} // namespace

CardSearchInputs cardSearchInputs(const QString& number, const QString& employee, const QString& card)
{
    // The tests run in order of precedence, and the flags stand for number, employee, card and
    // dates. With both an employee and a card typed, the second test answers and the card is
    // switched off, the same choice searchCardLines makes.
    if (held(number))
        return {true, false, false, false};
    if (held(employee))
        return {false, true, false, true};
    if (held(card))
        return {false, false, true, true};
    return {};
}

std::optional<framework::SearchAnswer> typedCardNumber(const CardLineSearch& search)
{
    // The cut comes before the blank test, so ten blanks followed by a letter give no answer.
    // "T12" comes back as T12 and seven blanks.
    const QString number = text::cutToWidth(search.tpcno, kCodeWidth);
    if (!held(number))
        return std::nullopt;
    return framework::SearchAnswer{framework::SearchAnswer::Kind::Number, text::padToWidth(number, kCodeWidth)};
}

db::Status searchCardLines(db::Database& db, const QString& table, const CardLineSearch& search)
{
    const db::TableDef* lines = db.table(kAttendance, u"TPCITEM"_qs);
    const db::TableDef* sales = db.table(kPersonnel, u"SALES"_qs);
    if (!lines || !sales)
        return missing(!lines ? u"TPCITEM"_qs : u"SALES"_qs);
    const int nameAt = indexOf(*lines, u"salesname"), salesAt = indexOf(*lines, u"salesno");
    const db::FieldDef* name = fieldOf(*sales, u"salesname");
    if (nameAt < 0 || salesAt < 0 || !name)
        return missing(nameAt < 0 || salesAt < 0 ? u"TPCITEM"_qs : u"SALES"_qs);

    // The line's own name field is never written; the list shows the employee's whole name.
    db::TableDef found{table, lines->fields, {}};
    // Only the definition at this position changes; the number and order of the fields stay those
    // of TPCITEM, so a line's values still fit the work table.
    found.fields[size_t(nameAt)] = *name;

    db::Select select(db, kAttendance, lines->name);
    select.between(u"rcpdate"_qs, db::Value::date(search.from), db::Value::date(search.to));
    if (held(search.salesno))
        select.equals(u"salesno"_qs, db::Value::character(text::trimRight(text::cutToWidth(search.salesno, kCodeWidth))));
    else if (held(search.incardno))
        select.equals(u"incardno"_qs, db::Value::character(text::trimRight(text::cutToWidth(search.incardno, kCodeWidth))));
    select.orderBy(u"tpcno"_qs);
    // No fields are named in the select: `nameAt` and `salesAt`, positions in the table
    // definition, are used directly as positions in each row's values.
    db::Rows rows = select.rows();
    EmployeeNames names(db);
    return personnel::fillWorkTable(db, found, [&](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
        for (const db::Row& line : rows) {
            std::vector<db::Value> values = line.values();
            const db::Result<QString> employee = names.of(values[size_t(salesAt)].toText());
            if (!employee)
                return employee.error();
            values[size_t(nameAt)] = db::Value::character(*employee);
            if (const db::Result<qint64> r = insert.insert(tx, values); !r)
                return r.error();
        }
        // The loop also ends when reading breaks off, so the status of the rows decides whether
        // the list is complete.
        return rows.status();
    });
}

// The order is shared with the rows built in cardReportRows, which are inserted by position: a
// field added or moved here must be added or moved there as well.
std::vector<db::FieldDef> cardReportFields()
{
    return {character("tpcno", 10),   date("datadate"),         {u"line_no"_qs, db::FieldType::Numeric, 5, 1},
            character("salesno", 10), character("salesname", 10), character("deptno", 10),
            character("incardno", 10), character("rcpname", 10),  date("rcpdate"),
            character("rcpnote", 60), date("busedate"),           date("eusedate"),
            character("tpcrem", 80),  {u"rem"_qs, db::FieldType::Memo, 0, 0}};
}

db::Result<std::vector<std::vector<db::Value>>> cardReportRows(db::Database& db, const CardReportSelection& s)
{
    // The order fixes the positions used below and in the report rows: 0 is the number, 2 the line
    // number, 3 the employee.
    static const QStringList lineFields{u"tpcno"_qs,    u"datadate"_qs, u"line_no"_qs, u"salesno"_qs,
                                        u"deptno"_qs,   u"incardno"_qs, u"rcpname"_qs, u"rcpdate"_qs,
                                        u"rcpnote"_qs,  u"busedate"_qs, u"eusedate"_qs};
    const auto code = [](const QString& typed) { return db::Value::character(text::trimRight(text::cutToWidth(typed, kCodeWidth))); };
    db::Rows lines = db::Select(db, kAttendance, u"TPCITEM"_qs)
                         .fields(lineFields)
                         .between(u"salesno"_qs, code(s.salesFrom), code(s.salesTo))
                         .between(u"rcpdate"_qs, db::Value::date(s.dateFrom), db::Value::date(s.dateTo))
                         .between(u"tpcno"_qs, code(s.numberFrom), code(s.numberTo))
                         .orderBy(u"tpcno"_qs)
                         .orderBy(u"salesno"_qs)
                         .orderBy(u"rcpdate"_qs)
                         .rows();
    std::vector<std::vector<db::Value>> out;
    EmployeeNames names(db);
    db::Result<db::KeyedRead> headers =
        db::KeyedRead::prepare(db, kAttendance, u"TPCARD"_qs, u"tpcno"_qs, {u"tpcrem"_qs, u"rem"_qs});
    if (!headers)
        return headers.error();
    // Keyed by the trimmed number, so a document of many lines reads its header once.
    QHash<QString, std::pair<QString, QString>> notes;
    for (const db::Row& line : lines) {
        const std::vector<db::Value> v = line.values();
        const db::Result<QString> name = names.of(v[3].toText());
        if (!name)
            return name.error();
        const QString number = text::trimRight(v[0].toText());
        if (!notes.contains(number)) {
            const db::Result<std::optional<std::vector<db::Value>>> header = headers->find(db::Value::character(number));
            if (!header)
                return header.error();
            // A number without a header is stored as two empty texts, so its later lines find an
            // entry and do not search again.
            notes.insert(number, *header ? std::pair((**header)[0].toText(), (**header)[1].toText()) : std::pair<QString, QString>());
        }
        // The reference is used only within this pass; a later insert into the hash could move the
        // entry.
        const std::pair<QString, QString>& note = notes[number];
        // The looked-up name goes in at position 4, so each line field from `v[4]` on lands one
        // place later: `v[4]`, the department, at 5 and `v[10]` at 11. The two header notes fill
        // 12 and 13.
        out.push_back({v[0], v[1], v[2], v[3], db::Value::character(text::cutToWidth(*name, kCodeWidth)), v[4], v[5],
                       v[6], v[7], v[8], v[9], v[10], db::Value::character(note.first), db::Value::memo(note.second)});
    }
    if (!lines.status())
        return lines.status().error();
    return out;
}

db::Result<bool> printCardReport(const output::OutputContext& context, const CardReportSelection& selection,
                                 const CardReportRun& run)
{
    const db::Result<std::vector<std::vector<db::Value>>> rows = cardReportRows(context.services.database, selection);
    if (!rows)
        return rows.error();
    if (rows->empty())
        return false;
    // Both layouts go through here with the same fields and run settings; only the rows and the
    // layout name differ.
    const auto out = [&](const std::vector<std::vector<db::Value>>& part, const char* layout) {
        return shifts::runPrint(
            context, cardReportFields(),
            [&part](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
                for (const std::vector<db::Value>& row : part)
                    if (const db::Result<qint64> r = insert.insert(tx, row); !r)
                        return r.error();
                return {};
            },
            {}, QString::fromLatin1(layout), run.mode, run.first, run.last, run.exportProgram);
    };
    if (!selection.perDocument) {
        if (db::Status s = out(*rows, kCardListLayout); !s)
            return s.error();
        return true;
    }
    // The rows come in number order: each document's run is one stretch of them.
    for (size_t begin = 0; begin < rows->size();) {
        const QString number = text::trimRight((*rows)[begin][0].toText());
        // The row at `begin` matches its own number, so `end` moves at least one row and the outer
        // loop finishes. For numbers A, A, B the stretches are rows 0 to 1, then row 2.
        size_t end = begin;
        while (end < rows->size() && text::trimRight((*rows)[end][0].toText()) == number)
            ++end;
        std::vector<std::vector<db::Value>> document(rows->begin() + std::ptrdiff_t(begin), rows->begin() + std::ptrdiff_t(end));
        // Line numbers compare as numbers, so 2 comes before 10. The stable sort leaves lines with
        // equal numbers in employee and receive-date order.
        std::stable_sort(document.begin(), document.end(),
                         [](const auto& a, const auto& b) { return a[2].toNumber() < b[2].toNumber(); });
        // The first document that fails ends the run, and the numbers after it are not attempted.
        if (db::Status s = out(document, kCardDocumentLayout); !s)
            return s.error();
        begin = end;
    }
    return true;
}

} // namespace deruriro::absence
