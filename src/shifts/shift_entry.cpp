/*
 * Reads the shift rows through the maintenance view and hands them on, in the field order of
 * WITEM, to the browse list's copy or to the code range that a print run inserts. eachShift is the
 * shared reader: it pushes one row after another to a callback, and a failure from the callback
 * ends the walk. The small functions turn settings and a search answer into masks, texts and
 * layout variables. No rows are kept between calls, so each request reads the shifts afresh.
 */
#include "shifts/shift_entry.h"

#include "core/mark_catalogue.h"
#include "core/utilities.h"
#include "personnel/work_tables.h"
#include "platform/db/errors.h"
#include "platform/text/big5_width.h"
#include "shifts/print_runs.h"

#include <algorithm>

namespace deruriro::shifts {
namespace {

// Every shift row in code order with the fields of WITEM in table order, read through the
// maintenance view in a session of its own, so no screen's rows move.
template <typename Take>
db::Status eachShift(db::Database& db, Take take)
{
    const std::vector<db::FieldDef> fields = tableFields(db, u"RZ"_qs, u"WITEM"_qs);
    db::DataSession shifts(db);
    db::Result<db::RowSet*> rows = shifts.open(u"WITEM_V"_qs, db::Buffering::Row);
    if (!rows)
        return rows.error();
    std::vector<int> columns;
    // The view's columns are matched by name, so they may stand in another order than the table's.
    // A field the view lacks ends the call before any row is handed out.
    for (const db::FieldDef& f : fields) {
        columns.push_back((*rows)->fieldIndex(f.name));
        if (columns.back() < 0)
            return db::errors::definition(u"WITEM_V has no field %1"_qs.arg(f.name));
    }
    // One buffer serves every row and is overwritten by the next, so a callback must copy whatever
    // it keeps.
    std::vector<db::Value> row(fields.size());
    for (int r = 0; r < (*rows)->rowCount(); ++r) {
        for (size_t f = 0; f < fields.size(); ++f)
            row[f] = (*rows)->valueAt(r, columns[f]);
        if (db::Status s = take(row); !s)
            return s;
    }
    return {};
}

} // namespace

// Only the upper end is capped here: a digit of 3 gives 2, a digit of 1 stays 1.
int hourDecimals(const core::Settings& settings) { return std::min(settings.digit(core::Mark::HourDecimals), 2); }

QString hourMask(int decimals)
{
    // The clamp keeps the decimals to a single digit character, also for callers that did not go
    // through hourDecimals.
    return core::getimk(kHourBoxWidth, QChar(u'0' + std::clamp(decimals, 0, 2)));
}

QString shiftSearchAnswerText(const std::optional<QString>& code)
{
    // Only an absent code counts as a cancel; a present but empty one is padded to four blanks.
    return code ? text::padToWidth(*code, kShiftCodeWidth) : u"NOSH"_qs;
}

db::Result<db::RowSet*> buildShiftBrowseList(db::DataSession& session, const QString& table)
{
    db::Database& db = session.database();
    return personnel::makeWorkTable(session, {table, tableFields(db, u"RZ"_qs, u"WITEM"_qs), {}},
                                    [&db](db::RowInserter& insert, db::Transaction& tx) {
                                        // The rows are inserted in the order they are read, under
                                        // the transaction handed in; the first failed insert stops
                                        // the reading and its error is returned.
                                        return eachShift(db, [&](const std::vector<db::Value>& row) -> db::Status {
                                            if (db::Result<qint64> r = insert.insert(tx, row); !r)
                                                return r.error();
                                            return {};
                                        });
                                    });
}

db::Result<std::vector<std::vector<db::Value>>> shiftsInRange(db::Database& db, const QString& from, const QString& to)
{
    // Both bounds get the width of a stored code, so a short bound such as "A" is compared as "A"
    // and three blanks.
    const db::Value low = db::Value::character(text::padToWidth(from, kShiftCodeWidth));
    const db::Value high = db::Value::character(text::padToWidth(to, kShiftCodeWidth));
    const std::vector<db::FieldDef> fields = tableFields(db, u"RZ"_qs, u"WITEM"_qs);
    const auto code = std::find_if(fields.begin(), fields.end(), [](const db::FieldDef& f) { return f.name == u"worktype"; });
    if (code == fields.end())
        return db::errors::definition(u"no field WITEM.worktype"_qs);
    const size_t at = size_t(code - fields.begin());
    std::vector<std::vector<db::Value>> rows;
    if (db::Status s = eachShift(db, [&](const std::vector<db::Value>& row) -> db::Status {
            // With `from` above `to` no row passes both tests, and the result is an empty list,
            // not an error.
            if (db::compare(row[at], low) >= 0 && db::compare(row[at], high) <= 0)
                rows.push_back(row);
            return {};
        });
        !s)
        return s.error();
    return rows;
}

report::Variables shiftPrintVariables(const core::Settings& settings)
{
    report::Variables v;
    v.set(u"nQtydec"_qs, db::Value::numeric(settings.digit(core::Mark::ParameterQuantityDecimals)));
    v.set(u"nPridec"_qs, db::Value::numeric(settings.digit(core::Mark::ParameterPriceDecimals)));
    v.set(u"nAmodec"_qs, db::Value::numeric(settings.digit(core::Mark::ParameterAmountDecimals)));
    // This digit is passed on without the cap of hourDecimals, so a setting of 3 reaches the
    // layout as 3.
    v.set(u"nMindec"_qs, db::Value::numeric(settings.digit(core::Mark::HourDecimals)));
    return v;
}

db::Status printShifts(const output::OutputContext& context, const QString& from, const QString& to, int mode,
                       int first, int last, const QString& exportProgram)
{
    db::Database& db = context.services.database;
    // The range is read in full before the run starts, so a failed read returns its error without
    // starting any output.
    db::Result<std::vector<std::vector<db::Value>>> rows = shiftsInRange(db, from, to);
    if (!rows)
        return rows.error();
    return runPrint(
        context, tableFields(db, u"RZ"_qs, u"WITEM"_qs),
        [&rows](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
            for (const std::vector<db::Value>& row : *rows)
                if (db::Result<qint64> r = insert.insert(tx, row); !r)
                    return r.error();
            return {};
        },
        shiftPrintVariables(context.services.settings), QString::fromLatin1(kShiftPrintLayout), mode, first, last,
        exportProgram);
}

} // namespace deruriro::shifts
