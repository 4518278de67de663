#include "shifts/shift_lookup.h"

#include "platform/text/big5_width.h"

namespace deruriro::shifts {
namespace {

QStringView withoutTrailingBlanks(QStringView s)
{
    while (!s.isEmpty() && s.back() == u' ')
        s.chop(1);
    return s;
}

// A text to look a key up by, borrowing the caller's characters: it must not outlive them or be
// kept in a table. Every punch and every line of a run looks up its employee's day.
QString borrowed(QStringView s)
{
    s = withoutTrailingBlanks(s);
    return QString::fromRawData(s.data(), s.size());
}

std::pair<QString, qint64> lookupKey(QStringView salesno, const QDate& date)
{
    return {borrowed(salesno), date.isValid() ? date.toJulianDay() : 0};
}

} // namespace

ShiftCalendar::ShiftCalendar(std::vector<ShiftRecord> shifts, std::vector<ScheduleRow> rows,
                             std::vector<RestDate> restDates, ScheduleOptions options)
    : options_(options), shifts_(std::move(shifts)), rows_(std::move(rows))
{
    // Walk backwards so that the first stored shift of a duplicated code wins.
    for (qsizetype i = qsizetype(shifts_.size()) - 1; i >= 0; --i) {
        const QString code = text::trimRight(shifts_[size_t(i)].worktype);
        if (!code.isEmpty())
            shiftByCode_.insert(code, i);
    }

    QHash<QString, QString> firstIndexText; // the date text of firstByIndex_, per employee
    QHash<qint64, QString> dateTexts;       // a schedule covers few distinct dates
    for (qsizetype i = 0; i < qsizetype(rows_.size()); ++i) {
        const ScheduleRow& row = rows_[size_t(i)];
        const DayKey key = dayKey(row.salesno, row.datadate);
        const QString& employee = key.first;
        rowsByDay_[key].push_back(i);

        // Strict comparisons keep the earliest stored row among equal keys.
        auto shown = dateTexts.constFind(key.second);
        if (shown == dateTexts.constEnd())
            shown = dateTexts.insert(key.second, core::formatDate(row.datadate, options_.dateFormat));
        const QString& dateText = *shown;
        const auto index = firstIndexText.constFind(employee);
        if (index == firstIndexText.constEnd() || dateText < *index) {
            firstIndexText.insert(employee, dateText);
            firstByIndex_.insert(employee, i);
        }
        const auto doc = firstByDocument_.constFind(employee);
        if (doc == firstByDocument_.constEnd()) {
            firstByDocument_.insert(employee, i);
        } else {
            const ScheduleRow& best = rows_[size_t(*doc)];
            const QString rowNo = text::trimRight(row.tradeno), bestNo = text::trimRight(best.tradeno);
            if (rowNo < bestNo || (rowNo == bestNo && row.line_no < best.line_no))
                firstByDocument_.insert(employee, i);
        }
        const auto latest = latestByDate_.constFind(employee);
        if (latest == latestByDate_.constEnd() || !(row.datadate < rows_[size_t(*latest)].datadate))
            latestByDate_.insert(employee, i);
    }

    for (const RestDate& rest : restDates)
        restDays_.insert(dayKey(rest.worktype, rest.holdate));
}

ShiftCalendar::DayKey ShiftCalendar::dayKey(QStringView salesno, const QDate& date)
{
    return {text::trimRight(salesno), date.isValid() ? date.toJulianDay() : 0};
}

const ShiftRecord* ShiftCalendar::shift(QStringView code) const
{
    const auto it = shiftByCode_.constFind(borrowed(code));
    return it == shiftByCode_.constEnd() ? nullptr : &shifts_[size_t(*it)];
}

const ScheduleRow* ShiftCalendar::scheduledRow(QStringView salesno, const QDate& date, RowChoice choice) const
{
    if (options_.multiShift) {
        const auto it = rowsByDay_.constFind(lookupKey(salesno, date));
        if (it == rowsByDay_.constEnd() || it->empty())
            return nullptr;
        return &rows_[size_t(choice == RowChoice::LatestRow ? it->back() : it->front())];
    }
    const QString employee = borrowed(salesno);
    const QHash<QString, qsizetype>& first = choice == RowChoice::DocumentLine ? firstByDocument_
                                             : choice == RowChoice::LatestRow  ? latestByDate_
                                                                               : firstByIndex_;
    const auto it = first.constFind(employee);
    return it == first.constEnd() ? nullptr : &rows_[size_t(*it)];
}

std::optional<DayShift> ShiftCalendar::dayShift(QStringView salesno, const QDate& date, RowChoice choice,
                                                bool allowScheduleTimes) const
{
    const ScheduleRow* row = scheduledRow(salesno, date, choice);
    if (!row)
        return std::nullopt;
    const ShiftRecord* found = shift(row->worktype);
    if (!found)
        return std::nullopt;
    DayShift day{found, row, {}};
    if (options_.multiShift && options_.timesFromSchedule && allowScheduleTimes)
        day.times = {row->sttime2, row->endtime2, row->addtime2, row->outtime2};
    else
        day.times = {found->sttime, found->endtime, found->addtime, found->outtime};
    return day;
}

bool ShiftCalendar::isCalendarRestDay(const QDate& date, QStringView shiftCode) const
{
    return restDays_.contains(lookupKey(shiftCode, date));
}

int ShiftCalendar::scheduleRestMark(QStringView salesno, const QDate& date, QStringView shiftCode) const
{
    const auto it = rowsByDay_.constFind(lookupKey(salesno, date));
    if (it == rowsByDay_.constEnd())
        return 0;
    const QStringView code = withoutTrailingBlanks(shiftCode);
    for (const qsizetype i : *it) {
        if (withoutTrailingBlanks(rows_[size_t(i)].worktype) == code)
            return rows_[size_t(i)].restmark;
    }
    return 0;
}

int ShiftCalendar::restFlag(QStringView salesno, const QDate& date, QStringView shiftCode) const
{
    if (options_.restFromCalendar)
        return isCalendarRestDay(date, shiftCode) ? 1 : 0;
    return scheduleRestMark(salesno, date, shiftCode);
}

PreviousDay ShiftCalendar::previousDay(QStringView salesno, const QDate& date) const
{
    PreviousDay previous;
    if (!options_.multiShift || !date.isValid())
        return previous;
    const std::optional<DayShift> before = dayShift(salesno, date.addDays(-1));
    if (!before)
        return previous;
    previous.cutoff = before->shift->lasttime;
    if (const std::optional<DayShift> today = dayShift(salesno, date))
        previous.todayCalendarRest = isCalendarRestDay(date, today->shift->worktype);
    return previous;
}

} // namespace deruriro::shifts
