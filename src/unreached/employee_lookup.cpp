/*
 * Finds employees from three search boxes and turns the result into what the caller needs.
 * lookUpEmployees runs the query and notes which box decided; lookupAnswer then gives a direct
 * answer or leaves the choice to a list, for which storeLookupRows writes the rows to a work
 * table. employeeLookupText turns the final answer into the text handed back.
 */
#include "unreached/employee_lookup.h"

#include "personnel/work_tables.h"
#include "platform/text/big5_width.h"

namespace deruriro::unreached {

db::Result<EmployeeLookup> lookUpEmployees(db::Database& db, const EmployeeLookupBoxes& boxes)
{
    EmployeeLookup lookup;
    // Blanks in the ID number are kept for the query and trimmed only for the emptiness test
    // below. The name parts are trimmed, since padding would otherwise become part of the text
    // searched for.
    const QString idno = text::cutToWidth(boxes.idno, 10);
    const QString chinese = text::trimBlanks(text::cutToWidth(boxes.salesname, 20));
    const QString english = text::trimBlanks(text::cutToWidth(boxes.esalesname, 40));
    personnel::EmployeeQuery query(db);
    // Stays null for an ID number, which leaves those rows in the order the query gave them.
    const char* sortedBy = nullptr;
    if (!text::trimBlanks(idno).isEmpty()) {
        lookup.by = EmployeeLookupBy::IdNumber;
        query.equals("idno", db::Value::character(idno));
    } else if (!chinese.isEmpty()) {
        lookup.by = EmployeeLookupBy::ChineseName;
        query.contains("salesname", chinese);
        sortedBy = "salesname";
    } else if (!english.isEmpty()) {
        lookup.by = EmployeeLookupBy::EnglishName;
        query.contains("esalesname", english);
        sortedBy = "esalesname";
    } else {
        // With all three boxes blank no query is run, and lookupAnswer reports nothing found.
        return lookup;
    }
    db::Result<personnel::EmployeeRows> rows = query.run();
    if (!rows)
        return rows.error();
    lookup.found = std::move(rows).value();
    if (sortedBy)
        lookup.found.sortBy(QString::fromLatin1(sortedBy));
    return lookup;
}

std::optional<framework::SearchAnswer> lookupAnswer(const EmployeeLookup& lookup)
{
    using Kind = framework::SearchAnswer::Kind;
    const auto& rows = lookup.found.rows;
    const bool idNumber = lookup.by == EmployeeLookupBy::IdNumber;
    if (rows.empty() || lookup.by == EmployeeLookupBy::Nothing)
        return framework::SearchAnswer{Kind::NothingFound, {}};
    // Two employees sharing an ID number give the first one's number, while two matching a name
    // part give no answer here.
    if (rows.size() > 1 && !idNumber)
        return std::nullopt;
    const int salesno = lookup.found.field(u"salesno");
    return framework::SearchAnswer{Kind::Number, text::trimRight(rows.front()[size_t(salesno)].toText())};
}

db::Status storeLookupRows(db::Database& db, const QString& table, const EmployeeLookup& lookup)
{
    // This order fixes both the table's columns and the values of each row, through the positions
    // kept in at. A missing field is reported before the work table is filled.
    const char* names[] = {"salesno", "salesname", "esalesname", "idno", "startdate"};
    std::vector<db::FieldDef> columns;
    std::vector<int> at;
    for (const char* name : names) {
        const int f = lookup.found.field(QString::fromLatin1(name));
        if (f < 0)
            return db::Error{db::ErrorKind::Definition, u"SALES has no field %1"_qs.arg(QLatin1String(name)), {}};
        at.push_back(f);
        columns.push_back(lookup.found.fields[size_t(f)]);
    }
    return personnel::fillWorkTable(db, {table, columns, {}}, [&](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
        for (const std::vector<db::Value>& row : lookup.found.rows) {
            std::vector<db::Value> values;
            for (const int f : at)
                values.push_back(row[size_t(f)]);
            if (const db::Result<qint64> r = insert.insert(tx, values); !r)
                return r.error();
        }
        return {};
    });
}

QString employeeLookupText(const framework::SearchAnswer& answer, const QString& handedIn)
{
    switch (answer.kind) {
    case framework::SearchAnswer::Kind::Number: return text::padToWidth(answer.number, 10);
    case framework::SearchAnswer::Kind::NothingFound: return handedIn;
    // Leaves the switch for the ten blanks below, the same width as a padded number.
    case framework::SearchAnswer::Kind::Cancelled: break;
    }
    return QString(10, u' ');
}

} // namespace deruriro::unreached
