#include "punches/punch_pairing.h"

#include "platform/text/big5_collation.h"
#include "platform/text/big5_width.h"

#include <QHash>
#include <QSet>
#include <algorithm>
#include <map>

namespace deruriro::punches {
namespace {

using PunchRefs = std::vector<const Punch*>;

bool isBlank(QStringView t)
{
    return t.trimmed().isEmpty();
}

QString dayKey(QStringView salesno, const QDate& date)
{
    return text::trimRight(salesno) + u'\x1f' + QString::number(date.isValid() ? date.toJulianDay() : 0);
}

void sortByTime(PunchRefs& punches)
{
    std::stable_sort(punches.begin(), punches.end(),
                     [](const Punch* a, const Punch* b) { return a->sttime < b->sttime; });
}

PunchRefs onDate(const PunchRefs& punches, const QDate& date)
{
    PunchRefs out;
    for (const Punch* p : punches)
        if (p->datadate == date)
            out.push_back(p);
    sortByTime(out);
    return out;
}

struct EmployeeDay {
    QString salesno;
    QDate date;
    QString card;
};

// The noon-return punch of the day by the import's rules.
QString noonReturn(const shifts::ShiftRecord& shift, const PunchRefs& sameDate, const PunchRefs& window,
                   const QDate& date, PunchSource source)
{
    const QString& from = shift.lbtime;
    if (source == PunchSource::SoftwareClock) {
        // Earliest punch of the date inside the noon rest; the return window's extensions play no part.
        const PunchRefs& pool = shift.dayout == 1 ? window : sameDate;
        for (const Punch* p : pool)
            if (p->datadate == date && from <= p->sttime && p->sttime <= shift.letime)
                return p->sttime;
        return {};
    }
    if (shift.dayout != 1) {
        if (!isBlank(shift.letime2)) {
            QString latest;
            for (const Punch* p : sameDate)
                if (from <= p->sttime && p->sttime <= shift.letime2)
                    latest = p->sttime;
            return latest;
        }
        for (const Punch* p : sameDate)
            if (from <= p->sttime && p->sttime <= shift.letime)
                return p->sttime;
        return {};
    }
    const QString& upper = isBlank(shift.letime2) ? shift.letime : shift.letime2;
    QString last;
    for (const Punch* p : window) {
        const bool today = p->datadate == date;
        const bool candidate = shift.ovrreschk == 1
                                   ? (today ? (from <= p->sttime && p->sttime <= u"2359") : p->sttime <= upper)
                                   : (today && from <= p->sttime && p->sttime <= upper);
        if (candidate)
            last = p->sttime;
    }
    return last;
}

} // namespace

std::vector<Punch> selectStoredPunches(const std::vector<StoredPunch>& lines, QStringView employeeFrom,
                                       QStringView employeeTo, const QDate& dateFrom, const QDate& dateTo,
                                       QStringView lastDayCutoff)
{
    std::vector<Punch> selected;
    const bool cut = !isBlank(lastDayCutoff);
    const QString cutoff = lastDayCutoff.toString();
    for (const StoredPunch& line : lines) {
        if (text::compareBig5(line.salesno, employeeFrom) < 0 || text::compareBig5(line.salesno, employeeTo) > 0)
            continue;
        if (!line.datadate.isValid() || line.datadate < dateFrom || line.datadate > dateTo)
            continue;
        if (cut && line.datadate == dateTo && text::trimRight(line.brtime) > cutoff)
            continue;
        selected.push_back({text::trimRight(line.salesno), text::trimRight(line.incardno), line.datadate,
                            text::trimRight(line.brtime), text::trimRight(line.brushad)});
    }
    std::stable_sort(selected.begin(), selected.end(), [](const Punch& a, const Punch& b) {
        if (const int c = text::compareBig5(a.salesno, b.salesno); c != 0)
            return c < 0;
        if (a.datadate != b.datadate)
            return a.datadate < b.datadate;
        return a.sttime < b.sttime;
    });
    return selected;
}

void sortDayRecords(std::vector<DayRecord>& records, core::DateFormat format)
{
    std::stable_sort(records.begin(), records.end(), [format](const DayRecord& a, const DayRecord& b) {
        if (const int c = text::compareBig5(a.salesno, b.salesno); c != 0)
            return c < 0;
        return core::formatDate(a.datadate, format) < core::formatDate(b.datadate, format);
    });
}

std::vector<DayRecord> pairPunches(const PairingInput& input, const PairingOptions& options,
                                   const shifts::ShiftCalendar& calendar,
                                   const personnel::EmployeeDirectory& employees)
{
    // Designated-clock punches never become in- or out-times.
    const QString designatedPosition = text::trimRight(options.designatedPosition);
    QHash<QString, QSet<QString>> designatedTimes; // per employee-day
    QHash<QString, PunchRefs> byEmployee;          // the remaining punch list, per employee, in list order
    std::vector<EmployeeDay> days;
    QSet<QString> seenDays;
    for (const Punch& p : input.punches) {
        if (options.designatedClock && text::trimRight(p.brushad) == designatedPosition) {
            designatedTimes[dayKey(p.salesno, p.datadate)].insert(p.sttime.trimmed());
            continue;
        }
        if (isBlank(p.salesno))
            continue;
        const QString employee = text::trimRight(p.salesno);
        byEmployee[employee].push_back(&p);
        const QString key = dayKey(employee, p.datadate);
        if (!seenDays.contains(key)) {
            seenDays.insert(key);
            days.push_back({employee, p.datadate, p.incardno});
        }
    }

    if (input.source == PunchSource::StoredPunches && options.addCrossNightDays && input.dateFrom.isValid()) {
        QStringList withDays;
        for (const EmployeeDay& d : days)
            if (!withDays.contains(d.salesno))
                withDays.push_back(d.salesno);
        for (const QString& employee : withDays) {
            const personnel::EmployeeRecord* record = employees.find(employee);
            for (QDate date = input.dateFrom; date <= input.dateTo; date = date.addDays(1)) {
                const std::optional<shifts::DayShift> day = calendar.dayShift(employee, date);
                if (!day || day->shift->ivradchk != 1 || seenDays.contains(dayKey(employee, date))
                    || calendar.isCalendarRestDay(date, day->shift->worktype))
                    continue;
                seenDays.insert(dayKey(employee, date));
                days.push_back({employee, date, record ? text::trimRight(record->incardno) : QString()});
            }
        }
    }

    const core::DateFormat format = calendar.options().dateFormat;
    std::stable_sort(days.begin(), days.end(), [format](const EmployeeDay& a, const EmployeeDay& b) {
        if (const int c = text::compareBig5(a.salesno, b.salesno); c != 0)
            return c < 0;
        return core::formatDate(a.date, format) < core::formatDate(b.date, format);
    });

    // The stored-punch source reads a cross-midnight window afresh, designated clock included.
    std::vector<Punch> storedCopies;
    QHash<QString, PunchRefs> storedByEmployee;
    if (input.source == PunchSource::StoredPunches && input.storedLines) {
        storedCopies.reserve(input.storedLines->size());
        for (const StoredPunch& line : *input.storedLines)
            storedCopies.push_back({text::trimRight(line.salesno), text::trimRight(line.incardno), line.datadate,
                                    text::trimRight(line.brtime), text::trimRight(line.brushad)});
        for (const Punch& p : storedCopies)
            storedByEmployee[p.salesno].push_back(&p);
    }

    std::vector<DayRecord> records;
    for (const EmployeeDay& day : days) {
        const std::optional<shifts::DayShift> found = calendar.dayShift(day.salesno, day.date);
        if (!found)
            continue;
        const shifts::ShiftRecord& shift = *found->shift;
        const PunchRefs& mine = byEmployee[day.salesno];
        const PunchRefs sameDate = onDate(mine, day.date);

        PunchRefs window;
        if (shift.dayout != 1) {
            window = sameDate;
        } else {
            const PunchRefs& pool = input.source == PunchSource::StoredPunches ? storedByEmployee[day.salesno] : mine;
            const QString& cutoff = shift.lasttime;
            for (const Punch* p : onDate(pool, day.date))
                if (p->sttime > cutoff)
                    window.push_back(p);
            for (const Punch* p : onDate(pool, day.date.addDays(1)))
                if (p->sttime <= cutoff)
                    window.push_back(p);
            if (input.source != PunchSource::SoftwareClock) {
                const shifts::PreviousDay previous = calendar.previousDay(day.salesno, day.date);
                if (previous.todayCalendarRest && !isBlank(previous.cutoff)) {
                    // Those belong to the previous day's shift.
                    std::erase_if(window, [&](const Punch* p) {
                        return p->datadate == day.date && p->sttime < previous.cutoff;
                    });
                }
            }
        }

        QString in, out;
        if (!window.empty()) {
            const Punch* last = window.back();
            in = window.front()->sttime;
            if (last->sttime != in) {
                out = last->sttime;
            } else if (input.source == PunchSource::StoredPunches) {
                // One distinct time: an out-punch when the shift has already ended by then.
                const bool nextDate = last->datadate != day.date;
                if (nextDate || found->times.end <= last->sttime) {
                    out = last->sttime;
                    in.clear();
                }
            }
        }

        DayRecord record{day.salesno, day.date, day.card, in, out, {}, {}};
        if (options.keepNoonReturn)
            record.rintime = noonReturn(shift, sameDate, window, day.date, input.source);
        if (options.designatedClock) {
            QStringList times = designatedTimes.value(dayKey(day.salesno, day.date)).values();
            times.removeAll(QString());
            std::sort(times.begin(), times.end());
            record.rem = text::cutToWidth(times.join(u'-'), 100);
        }

        const bool complete = !isBlank(in) && !isBlank(out);
        if (!complete) {
            if (input.source == PunchSource::StoredPunches) {
                if (options.importIncomplete) {
                    if (isBlank(in))
                        record.sttime = options.placeholder;
                    if (isBlank(out))
                        record.endtime = options.placeholder;
                }
            } else if (options.importIncomplete) {
                record.endtime = options.placeholder;
            } else {
                continue;
            }
        }
        records.push_back(std::move(record));
    }
    return records;
}

} // namespace deruriro::punches
