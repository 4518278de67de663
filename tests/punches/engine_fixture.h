// Small builders and in-memory stand-ins shared by the attendance engine tests: the data a run
// reads, a sink that records what it is given, and a counter.
#pragma once
#include "punches/attendance_batch.h"
#include "punches/attendance_data.h"
#include "punches/clock_file.h"

#include <QDate>
#include <algorithm>

namespace deruriro::punches::testing {

inline QDate day(int d, int m = 3, int y = 2024)
{
    return QDate(y, m, d);
}

inline personnel::EmployeeRecord employee(const QString& number, const QString& card, const QString& dept = {},
                                          const QString& name = {})
{
    personnel::EmployeeRecord e;
    e.salesno = number;
    e.incardno = card;
    e.deptno = dept;
    e.salesname = name;
    return e;
}

// The shift of the worked examples: 08:00 to 17:00, noon rest 12:00 to 13:00 of one hour, grace 5
// minutes each, same-day, cut-off blank, every switch on.
inline shifts::ShiftRecord dayShift(const QString& code = "A")
{
    shifts::ShiftRecord s;
    s.worktype = code;
    s.sttime = "0800";
    s.endtime = "1700";
    s.lbtime = "1200";
    s.letime = "1300";
    s.eattime = 1;
    s.lateno = 5;
    s.preoutno = 5;
    s.chklate = 1;
    s.chkpre = 1;
    return s;
}

// Night shift 22:00 to 06:00 without noon rest, cut-off 08:00, crossing midnight.
inline shifts::ShiftRecord nightShift(const QString& code = "N")
{
    shifts::ShiftRecord s;
    s.worktype = code;
    s.sttime = "2200";
    s.endtime = "0600";
    s.lasttime = "0800";
    s.dayout = 1;
    s.chklate = 1;
    s.chkpre = 1;
    return s;
}

// The night shift with a rest of one hour from 02:00 to 03:00 and grace 5 minutes each.
inline shifts::ShiftRecord nightShiftWithRest(const QString& code = "R")
{
    shifts::ShiftRecord s = nightShift(code);
    s.lbtime = "0200";
    s.letime = "0300";
    s.eattime = 1;
    s.lateno = 5;
    s.preoutno = 5;
    return s;
}

inline shifts::ScheduleRow scheduled(const QString& employee, const QDate& date, const QString& code,
                                     int restmark = 0, const QString& doc = "S00001")
{
    shifts::ScheduleRow r;
    r.tradeno = doc;
    r.salesno = employee;
    r.datadate = date;
    r.worktype = code;
    r.restmark = restmark;
    return r;
}

inline StoredPunch stored(const QString& employee, const QString& card, const QDate& date, const QString& time,
                          const QString& position = {})
{
    StoredPunch p;
    p.salesno = employee;
    p.incardno = card;
    p.datadate = date;
    p.brtime = time;
    p.brushad = position;
    return p;
}

class MemoryData : public AttendanceData {
public:
    std::vector<personnel::EmployeeRecord> employeeRows;
    std::vector<shifts::ShiftRecord> shiftRows;
    std::vector<shifts::ScheduleRow> schedule;
    std::vector<shifts::RestDate> rest;
    std::vector<TemporaryCard> cards;
    std::vector<StoredPunch> punches;
    std::vector<BatchHeader> batches; // in number order
    int loads = 0;

    std::vector<personnel::EmployeeRecord> employees() override { ++loads; return employeeRows; }
    std::vector<shifts::ShiftRecord> shifts() override { return shiftRows; }
    std::vector<shifts::ScheduleRow> scheduleRows() override { return schedule; }
    std::vector<shifts::RestDate> restDates() override { return rest; }
    std::vector<TemporaryCard> temporaryCards() override { return cards; }
    std::vector<StoredPunch> storedPunches(const QDate& from, const QDate& to) override
    {
        std::vector<StoredPunch> out;
        std::copy_if(punches.begin(), punches.end(), std::back_inserter(out),
                     [&](const StoredPunch& p) { return p.datadate >= from && p.datadate <= to; });
        return out;
    }
    std::optional<BatchHeader> batchImportedAs(const QString& key) override
    {
        for (const BatchHeader& b : batches)
            if (b.importfile.trimmed() == key)
                return b;
        return std::nullopt;
    }
};

class RecordingSink : public BatchSink {
public:
    bool fail = false;
    int calls = 0;
    BatchHeader header;
    std::vector<AttendanceLine> lines;

    SaveResult save(const BatchHeader& h, const std::vector<AttendanceLine>& l) override
    {
        ++calls;
        if (fail)
            return {false, "disk full"};
        header = h;
        lines = l;
        return {true, {}};
    }
};

// The attendance counter: the last number given, its digits plus one behind the prefix.
struct Counter {
    int last = 0;
    int taken = 0;
    std::optional<QString> operator()(QChar prefix)
    {
        ++taken;
        return QString(prefix) + u"%1"_qs.arg(++last, 5, 10, QLatin1Char('0'));
    }
};

// The custom clock layout of the fixture files: card 1-10, year 12-15, month 16, day 18, hour 20,
// minute 22, position 25 (2).
inline ClockLayout companyLayout()
{
    ClockLayout l;
    l.custom = true;
    l.cardStart = 1;
    l.cardWidth = 10;
    l.yearStart = 12;
    l.monthStart = 16;
    l.dayStart = 18;
    l.hourStart = 20;
    l.minuteStart = 22;
    l.positionStart = 25;
    l.positionWidth = 2;
    return l;
}

// A line of the first batch with the fields every case names; the rest stay empty.
inline AttendanceLine expectedLine(const char* employee, const QDate& date, const char* card, const char* dept,
                                   const char* shift, const char* in, const char* out)
{
    AttendanceLine l;
    l.tradeno = "D00001";
    l.salesno = employee;
    l.datadate = date;
    l.incardno = card;
    l.deptno = dept;
    l.worktype = shift;
    l.sttime = in;
    l.endtime = out;
    return l;
}

} // namespace deruriro::punches::testing
