/*
 * Turns a holiday search answer into a month key, and lists the holiday lines of a month range
 * with each month's working days beside them. The list rows come from one fill function, used both
 * to make a named work table and to feed a print run, so the two hold the same rows. That fill
 * reads the month headers into a map first and then joins them to the lines in memory. Its values
 * must match the columns given with it, with the working days last.
 */
#include "unreached/holiday_list.h"

#include "personnel/work_tables.h"
#include "shifts/print_runs.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"

#include <map>

namespace deruriro::unreached {

QString holidayMonthText(const framework::SearchAnswer& answer, const QString& handedIn)
{
    switch (answer.kind) {
    // Cutting and then padding makes the key exactly six wide: `2024` gets two blanks, and a
    // longer entry loses its tail.
    case framework::SearchAnswer::Kind::Number: return text::padToWidth(text::cutToWidth(answer.number, kMonthKeyWidth), kMonthKeyWidth);
    case framework::SearchAnswer::Kind::NothingFound: return handedIn;
    case framework::SearchAnswer::Kind::Cancelled: break;
    }
    return u"NOSHOW"_qs;
}

namespace {

std::vector<db::FieldDef> listColumns(db::Database& db)
{
    std::vector<db::FieldDef> columns;
    if (const db::TableDef* items = db.table(u"RZ"_qs, u"HOLITEM"_qs))
        columns = items->fields;
    // This column has to stay last, because the fill appends its value after those of the HOLITEM
    // row.
    columns.push_back({u"hwkday"_qs, db::FieldType::Character, 2, 0});
    return columns;
}

// The rows of the list through the work table's inserter; `count` counts them.
personnel::WorkTableFill listFill(db::Database& db, const QString& from, const QString& to, int& count)
{
    // The bounds are copied into the callback, but the database and the counter are held by
    // reference and must outlive it.
    return [&db, from, to, &count](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
        const db::Value first = db::Value::character(text::cutToWidth(from, kMonthKeyWidth));
        const db::Value last = db::Value::character(text::cutToWidth(to, kMonthKeyWidth));
        // The working days of the months in the range, each month's first header row: one query.
        std::map<QString, QString> workingDays;
        db::Rows headers
            = db::Select(db, u"RZ"_qs, u"HOLIDAY"_qs).fields({u"hmonth"_qs, u"hwkday"_qs}).between(u"hmonth"_qs, first, last).rows();
        // try_emplace keeps the first header of a month and ignores later ones. The key is trimmed
        // here and again at the lookup, so padding can't keep a month from matching.
        for (const db::Row& row : headers)
            workingDays.try_emplace(text::trimRight(row.text(0)), text::formatFixed(row.number(1), 0));
        if (!headers.ok())
            return headers.status();
        db::Rows rows = db::Select(db, u"RZ"_qs, u"HOLITEM"_qs).between(u"hmonth"_qs, first, last).orderBy(u"hmonth"_qs).rows();
        for (const db::Row& row : rows) {
            std::vector<db::Value> values = row.values();
            const auto days = workingDays.find(text::trimRight(row.value(u"hmonth").toText()));
            values.push_back(db::Value::character(days == workingDays.end() ? QString() : days->second));
            if (const db::Result<qint64> r = insert.insert(tx, values); !r)
                return r.error();
            // Counted after the insert has succeeded, so a refused row is not included.
            ++count;
        }
        return rows.status();
    };
}

} // namespace

db::Result<int> buildHolidayList(db::Database& db, const QString& table, const QString& from, const QString& to)
{
    int count = 0;
    if (db::Status s = personnel::fillWorkTable(db, {table, listColumns(db), {}}, listFill(db, from, to, count)); !s)
        return s.error();
    return count;
}

db::Status printHolidayList(const output::OutputContext& context, const QString& from, const QString& to,
                            const HolidayPrintRun& run)
{
    db::Database& db = context.services.database;
    report::Variables variables;
    // The layout gets the bounds cut to the same width as the query uses, so both speak of the
    // same range.
    variables.set(u"cBmonth"_qs, db::Value::character(text::cutToWidth(from, kMonthKeyWidth)));
    variables.set(u"cEmonth"_qs, db::Value::character(text::cutToWidth(to, kMonthKeyWidth)));
    // The fill needs a counter, though the total is not handed back from a print.
    int count = 0;
    return shifts::runPrint(context, listColumns(db), listFill(db, from, to, count), variables, kHolidayListLayout,
                            run.mode, run.first, run.last, run.exportProgram);
}

} // namespace deruriro::unreached
