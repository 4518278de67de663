/*
 * Prints a month of schedule rows as a calendar held in one wide record. The year and month texts
 * become the first of the month, the rows of that month are read and given their names, and each
 * day's entries are joined into the cell that calendarCell assigns. The field list and the value
 * list are built separately and match by position only. Bad input and an empty selection end with
 * a message and a successful status; database errors go back to the caller.
 */
#include "modules/month_roster.h"

#include "core/date_format.h"
#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "core/settings.h"
#include "core/utilities.h"
#include "personnel/employee_selection.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"
#include "shifts/print_runs.h"

#include <QCoreApplication>

namespace deruriro::modules {
namespace {

using db::FieldType;
using db::Value;

constexpr int kTaiwanYearOffset = 1911;

QString said(const char* text) { return QCoreApplication::translate("modules::month_roster", text); }

} // namespace

std::optional<QDate> rosterMonth(const QString& yearText, const QString& monthText, bool taiwanYear)
{
    const int year = int(core::leadingNumber(yearText.trimmed()));
    const int month = int(core::leadingNumber(monthText.trimmed()));
    if (year == 0 || month == 0)
        return std::nullopt;
    // The offset turns year 113 into 2024. A month such as 13 passes the zero test above and is
    // caught by isValid below.
    const QDate first(year + (taiwanYear ? kTaiwanYearOffset : 0), month, 1);
    return first.isValid() ? std::optional(first) : std::nullopt;
}

QString rosterYearText(const QDate& today, bool taiwanYear)
{
    return u"%1"_qs.arg(today.year() - (taiwanYear ? kTaiwanYearOffset : 0), 4, 10, QChar(u'0'));
}

QString rosterEntry(const QString& name, const QString& worktype)
{
    // Cut first, then padded, because either step alone would leave names of uneven width;
    // together they start every shift code in the same column. The carriage return ends the
    // entry's line within the cell.
    return text::padToWidth(text::cutToWidth(name, kRosterNameWidth), kRosterNameWidth) + u' '
           + text::trimRight(worktype) + u'\r';
}

int calendarCell(const QDate& first, int day)
{
    // Qt counts Monday as 1 and Sunday as 7, so the remainder turns Sunday into 0 and moves it to
    // the front of the week.
    const int offset = first.dayOfWeek() % 7 + 1; // Sunday 1 .. Saturday 7
    // For a month that begins on a Friday the offset is 6, so day 31 falls on 36 and wraps to cell
    // 1. From a Saturday, days 30 and 31 give 36 and 37 and wrap to cells 1 and 2, both before the
    // first day's cell 7.
    const int cell = offset + day - 1;
    return cell > kCalendarCells ? cell - kCalendarCells : cell;
}

CalendarRecord calendarRecord(const QDate& first, const std::vector<CalendarRow>& rows, RosterLayout layout,
                              int firstListEntries)
{
    // Negative counts also fall back to the default.
    const int inFirst = firstListEntries > 0 ? firstListEntries : kDefaultFirstListEntries;
    CalendarRecord record;
    const int days = first.daysInMonth();
    for (int d = 1; d <= days; ++d) {
        const QDate date = first.addDays(d - 1);
        QString lists[2];
        int k = 0;
        for (const CalendarRow& row : rows) {
            if (row.datadate != date)
                continue;
            // Counts the day's entries over both lists: with a limit of 5 in landscape, the sixth
            // opens the second list. In portrait the second list stays empty.
            ++k;
            const bool second = layout == RosterLayout::Landscape && k > inFirst;
            lists[second ? 1 : 0] += rosterEntry(row.name, row.worktype);
        }
        // Cells count from 1 and the arrays from 0. Cells that no day reaches keep their empty
        // texts.
        const size_t cell = size_t(calendarCell(first, d) - 1);
        record.day[cell] = QString::number(d);
        // Entries beyond the width are dropped without notice. With a four-letter code an entry
        // takes 8 + 1 + 4 + 1 = 14 bytes, so 14 whole entries fit in 200 and the fifteenth is cut.
        record.first[cell] = text::cutToWidth(lists[0], kCalendarListWidth);
        record.second[cell] = text::cutToWidth(lists[1], kCalendarListWidth);
    }
    return record;
}

std::vector<db::FieldDef> calendarFields()
{
    std::vector<db::FieldDef> fields;
    const auto add = [&fields](const char* prefix, int width) {
        for (int n = 1; n <= kCalendarCells; ++n)
            fields.push_back({QString::fromLatin1(prefix) + QString::number(n), FieldType::Character, width, 0});
    };
    // This order, all of A, then AW, then AX, must stay the same as in calendarValues, which
    // supplies its values without names.
    add("A", 2);
    add("AW", kCalendarListWidth);
    add("AX", kCalendarListWidth);
    return fields;
}

std::vector<db::Value> calendarValues(const CalendarRecord& record)
{
    std::vector<db::Value> values;
    for (const auto* texts : {&record.day, &record.first, &record.second})
        for (const QString& t : *texts)
            values.push_back(Value::character(t));
    return values;
}

db::Result<std::vector<CalendarRow>> rosterRows(db::Database& db, const MonthRosterRequest& request, const QDate& first)
{
    const auto bound = [](const QString& typed) { return Value::character(personnel::keyBound(typed)); };
    db::Rows stored = db::Select(db, u"VK"_qs, u"STITEM"_qs)
                          .fields({u"salesno"_qs, u"worktype"_qs, u"datadate"_qs})
                          .between(u"salesno"_qs, bound(request.salesFrom), bound(request.salesTo))
                          .between(u"deptno"_qs, bound(request.deptFrom), bound(request.deptTo))
                          .between(u"worktype"_qs, bound(request.worktypeFrom), bound(request.worktypeTo))
                          .between(u"datadate"_qs, Value::date(first), Value::date(first.addMonths(1).addDays(-1)))
                          .unordered()
                          .rows();
    // The employee number is kept beside the row because CalendarRow has no field for it and the
    // name lookup below needs it.
    std::vector<std::pair<QString, CalendarRow>> found;
    for (const db::Row& r : stored)
        found.push_back({r.text(0), CalendarRow{r.value(2).toDate(), {}, r.text(1)}});
    // Tested before the empty check, so that a failed read is not reported as a month without
    // schedule rows.
    if (!stored.ok())
        return stored.error();
    std::vector<CalendarRow> rows;
    if (found.empty())
        return rows;
    db::Result<db::KeyedRead> names = db::KeyedRead::prepare(db, u"RZ"_qs, u"SALES"_qs, u"salesno"_qs, {u"salesname"_qs});
    if (!names)
        return names.error();
    for (auto& [salesno, row] : found) {
        db::Result<std::optional<std::vector<Value>>> name = names->find(Value::character(salesno));
        if (!name)
            return name.error();
        // An employee number without a name record keeps its row, with a blank name.
        if (*name)
            row.name = (**name)[0].toText();
        rows.push_back(std::move(row));
    }
    return rows;
}

QString monthRosterLayout(RosterLayout layout)
{
    return layout == RosterLayout::Landscape ? u"rpmonlist2"_qs : u"rpmonlist1"_qs;
}

db::Status printMonthRoster(const output::OutputContext& context, const MonthRosterRequest& request,
                            const reports::DailyOutput& output)
{
    core::MessageService& messages = context.services.messages;
    const bool taiwanYear = core::dateFormatFromSetting(context.services.settings.character(core::Mark::DateFormat))
                            == core::DateFormat::TaiwanYear;
    const std::optional<QDate> first = rosterMonth(request.yearText, request.monthText, taiwanYear);
    if (!first) {
        // The user has been told, so the status is success and the caller has no error to report.
        core::msgbox(messages, core::MessageKind::Information, said("查詢年度未輸入或輸入錯誤,請檢查"));
        return {};
    }
    db::Result<std::vector<CalendarRow>> rows = rosterRows(context.services.database, request, *first);
    if (!rows)
        return rows.error();
    if (rows->empty()) {
        core::msgbox(messages, core::MessageKind::Information, said("無任何排班資料"));
        return {};
    }
    const CalendarRecord record = calendarRecord(*first, *rows, request.layout, request.firstListEntries);
    report::Variables v;
    // The layout receives the Western year even when the year was typed as a Taiwan year: 113
    // arrives as 2024.
    v.set(u"nYear"_qs, Value::numeric(first->year()));
    v.set(u"nMonth"_qs, Value::numeric(first->month()));
    return shifts::runPrint(
        context, calendarFields(),
        [&record](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
            if (db::Result<qint64> r = insert.insert(tx, calendarValues(record)); !r)
                return r.error();
            return {};
        },
        std::move(v), monthRosterLayout(request.layout), output.mode, output.first, output.last, output.exportProgram);
}

} // namespace deruriro::modules
