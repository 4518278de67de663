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

// An employee-day: the number without trailing blanks and the date's day number (0 for no date).
using DayKey = std::pair<QString, qint64>;

DayKey dayKey(QStringView salesno, const QDate& date)
{
    return {text::trimRight(salesno), date.isValid() ? date.toJulianDay() : 0};
}

// The same key sharing the employee's text when it has no trailing blank, as a run's numbers have.
DayKey dayKey(const QString& salesno, const QDate& date)
{
    if (salesno.endsWith(u' '))
        return dayKey(QStringView(salesno), date);
    return {salesno, date.isValid() ? date.toJulianDay() : 0};
}

// Punches grouped by employee-day, each group in list order until sortByTime(), so that a day finds
// its own punches without walking the employee's whole month. Consecutive punches of one day, as a
// clock file mostly holds them, are added without hashing their key again.
class PunchesByDay {
public:
    // The group's index, and whether this punch opened it.
    std::pair<qsizetype, bool> add(const DayKey& key, const Punch* p)
    {
        if (last_ >= 0 && lastKey_.second == key.second && lastKey_.first == key.first) {
            groups_[size_t(last_)].push_back(p);
            return {last_, false};
        }
        const qsizetype next = qsizetype(groups_.size());
        qsizetype& index = index_[key];
        const bool fresh = index == 0;
        if (fresh) {
            index = next + 1; // 0 is "not there yet"
            groups_.emplace_back();
        }
        last_ = index - 1;
        lastKey_ = key;
        groups_[size_t(last_)].push_back(p);
        return {last_, fresh};
    }
    // Every group by time, equal times in list order. A day holds a handful of punches: an
    // insertion sort, stable and without a buffer.
    void sortByTime()
    {
        for (PunchRefs& group : groups_)
            for (size_t i = 1; i < group.size(); ++i)
                for (size_t j = i; j > 0 && group[j]->sttime < group[j - 1]->sttime; --j)
                    std::swap(group[j], group[j - 1]);
    }
    const PunchRefs& group(qsizetype index) const { return groups_[size_t(index)]; }
    // The employee's punches of the date (by time once sorted); empty when there are none.
    const PunchRefs& onDate(const QString& employee, const QDate& date) const
    {
        static const PunchRefs none;
        const qsizetype index = index_.value(dayKey(employee, date));
        return index == 0 ? none : groups_[size_t(index - 1)];
    }

private:
    QHash<DayKey, qsizetype> index_; // group index + 1
    std::vector<PunchRefs> groups_;
    qsizetype last_ = -1;
    DayKey lastKey_;
};

struct EmployeeDay {
    QString salesno;
    QDate date;
    QString card;
    qsizetype group = -1; // its punches in the remaining punch list; -1 for an added empty day
    qint64 order = 0;     // rank of the employee number, then of the date's display text
};

// Ranks of texts in Big5 order, texts that compare equal sharing a rank.
QHash<QString, int> big5Ranks(QStringList texts)
{
    std::sort(texts.begin(), texts.end(), [](const QString& a, const QString& b) { return text::compareBig5(a, b) < 0; });
    QHash<QString, int> ranks;
    int rank = 0;
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (i > 0 && text::compareBig5(texts[i - 1], texts[i]) != 0)
            ++rank;
        ranks.insert(texts[i], rank);
    }
    return ranks;
}

// Orders the days by employee number (Big5 order), then the date's text in the display format,
// keeping list order among equals. Ranks stand in for the texts: each distinct employee and date is
// compared once, not at every step of the sort.
void sortDays(std::vector<EmployeeDay>& days, core::DateFormat format)
{
    QSet<QString> employeeSet;
    QSet<qint64> dateSet;
    for (const EmployeeDay& d : days) {
        employeeSet.insert(d.salesno);
        dateSet.insert(d.date.isValid() ? d.date.toJulianDay() : 0);
    }
    const QHash<QString, int> employeeRank = big5Ranks(employeeSet.values());
    std::vector<std::pair<QString, qint64>> dateTexts;
    for (const qint64 n : dateSet)
        dateTexts.push_back({n == 0 ? core::formatDate(QDate(), format) : core::formatDate(QDate::fromJulianDay(n), format), n});
    std::sort(dateTexts.begin(), dateTexts.end());
    QHash<qint64, int> dateRank;
    for (size_t i = 0; i < dateTexts.size(); ++i)
        dateRank.insert(dateTexts[i].second, i > 0 && dateTexts[i].first == dateTexts[i - 1].first
                                                 ? dateRank.value(dateTexts[i - 1].second)
                                                 : int(i));
    const qint64 dates = qint64(dateTexts.size()) + 1;
    for (EmployeeDay& d : days)
        d.order = employeeRank.value(d.salesno) * dates + dateRank.value(d.date.isValid() ? d.date.toJulianDay() : 0);
    std::stable_sort(days.begin(), days.end(), [](const EmployeeDay& a, const EmployeeDay& b) { return a.order < b.order; });
}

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
    QHash<DayKey, QSet<QString>> designatedTimes; // per employee-day
    PunchesByDay remaining;                         // the remaining punch list
    std::vector<EmployeeDay> days;
    for (const Punch& p : input.punches) {
        if (options.designatedClock && text::trimRight(p.brushad) == designatedPosition) {
            designatedTimes[dayKey(p.salesno, p.datadate)].insert(p.sttime.trimmed());
            continue;
        }
        if (isBlank(p.salesno))
            continue;
        const DayKey key = dayKey(p.salesno, p.datadate);
        const auto [group, fresh] = remaining.add(key, &p);
        if (fresh)
            days.push_back({key.first, p.datadate, p.incardno, group, 0});
    }
    remaining.sortByTime();

    if (input.source == PunchSource::StoredPunches && options.addCrossNightDays && input.dateFrom.isValid()) {
        QStringList withDays;
        QSet<QString> seenEmployees;
        for (const EmployeeDay& d : days)
            if (!seenEmployees.contains(d.salesno)) {
                seenEmployees.insert(d.salesno);
                withDays.push_back(d.salesno);
            }
        for (const QString& employee : withDays) {
            const personnel::EmployeeRecord* record = employees.find(employee);
            for (QDate date = input.dateFrom; date <= input.dateTo; date = date.addDays(1)) {
                const std::optional<shifts::DayShift> day = calendar.dayShift(employee, date);
                if (!day || day->shift->ivradchk != 1 || !remaining.onDate(employee, date).empty()
                    || calendar.isCalendarRestDay(date, day->shift->worktype))
                    continue;
                days.push_back({employee, date, record ? text::trimRight(record->incardno) : QString(), -1, 0});
            }
        }
    }

    sortDays(days, calendar.options().dateFormat);

    // The stored-punch source reads a cross-midnight window afresh, designated clock included.
    std::vector<Punch> storedCopies;
    PunchesByDay stored;
    if (input.source == PunchSource::StoredPunches && input.storedLines) {
        storedCopies.reserve(input.storedLines->size());
        for (const StoredPunch& line : *input.storedLines)
            storedCopies.push_back({text::trimRight(line.salesno), text::trimRight(line.incardno), line.datadate,
                                    text::trimRight(line.brtime), text::trimRight(line.brushad)});
        for (const Punch& p : storedCopies)
            stored.add(dayKey(p.salesno, p.datadate), &p);
        stored.sortByTime();
    }

    std::vector<DayRecord> records;
    records.reserve(days.size()); // at most one a day: no copies while a month's records grow
    for (const EmployeeDay& day : days) {
        const std::optional<shifts::DayShift> found = calendar.dayShift(day.salesno, day.date);
        if (!found)
            continue;
        const shifts::ShiftRecord& shift = *found->shift;
        static const PunchRefs none;
        const PunchRefs& sameDate = day.group < 0 ? none : remaining.group(day.group);

        PunchRefs night;
        if (shift.dayout == 1) {
            PunchRefs& window = night;
            const PunchesByDay& pool = input.source == PunchSource::StoredPunches ? stored : remaining;
            const QString& cutoff = shift.lasttime;
            for (const Punch* p : pool.onDate(day.salesno, day.date))
                if (p->sttime > cutoff)
                    window.push_back(p);
            for (const Punch* p : pool.onDate(day.salesno, day.date.addDays(1)))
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
        const PunchRefs& window = shift.dayout == 1 ? night : sameDate;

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
