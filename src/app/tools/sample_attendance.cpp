/*
 * Fills a company's database with a month of shifts, rest days, schedule rows and a temporary
 * card, and writes a clock file whose punches match that schedule. The settings file and the
 * carded employees must already be in place, since prefixes, date format and the employee list are
 * read from them. An employee's position in that list, not the number itself, decides the shift
 * and the irregular days. Document numbers are taken first, then the rows go in through one
 * transaction, and the clock file is written just before its commit. Times follow from employee
 * and day alone, so a rebuild repeats them.
 */
#include "app/tools/sample_attendance.h"

#include "core/date_format.h"
#include "core/document_number.h"
#include "core/mark_catalogue.h"
#include "core/scripted_messages.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/settings_start.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"

#include <QDir>
#include <QFile>

#include <vector>

namespace deruriro::app {
namespace {

using db::Value;

Value C(const QString& s) { return Value::character(s); }
Value N(double v) { return Value::numeric(v); }
Value I(int v) { return Value::integer(v); }
Value D(const QDate& d) { return Value::date(d); }

const QString kDayShift = u"A"_qs; // the employees' default shift
const QString kNightShift = u"N"_qs;
const QString kTemporaryCard = u"TMP001"_qs;

struct Employee {
    QString salesno, salesname, deptno, card;
};

QString failure(const db::Error& e) { return e.message + u' ' + e.detail; }

// The order by salesno is part of the result: callers treat index 1 as the night-shift employee
// and indexes 0 and 2 as those with irregular days. An added employee that sorts ahead of the
// others would move these roles. Rows with a blank number or blank card are left out, because the
// clock file identifies a person by card.
db::Result<std::vector<Employee>> employeesWithCards(db::Database& db)
{
    std::vector<Employee> out;
    db::Rows rows = db::Select(db, u"RZ"_qs, u"SALES"_qs)
                        .fields({u"salesno"_qs, u"salesname"_qs, u"deptno"_qs, u"incardno"_qs})
                        .orderBy(u"salesno"_qs)
                        .rows();
    for (const db::Row& row : rows) {
        Employee e{row.text(0).trimmed(), row.text(1).trimmed(), row.text(2).trimmed(), row.text(3).trimmed()};
        if (!e.salesno.isEmpty() && !e.card.isEmpty())
            out.push_back(e);
    }
    // Asked only after the loop, so that a read that broke off is reported as an error instead of
    // passing for a shorter list.
    if (!rows.ok())
        return rows.error();
    return out;
}

using Rows = std::vector<std::vector<Value>>;

// Each row must hold its values in the order of the field list, because they are matched by
// position. The insert is prepared once and reused for the rows. It stops at the first error and
// never commits, so the caller decides what becomes of the rows already added. An empty row list
// succeeds and adds nothing.
db::Status put(db::Database& db, db::Transaction& tx, const char* container, const char* table,
               const QStringList& fields, const Rows& rows)
{
    auto insert = db.prepareInsert(QString::fromLatin1(container), QString::fromLatin1(table), fields);
    if (!insert)
        return insert.error();
    for (const auto& row : rows)
        if (auto r = insert->insert(tx, row); !r)
            return r.error();
    return {};
}

// Qt numbers the days from Monday as 1, so 6 and 7 are Saturday and Sunday.
bool weekend(const QDate& d) { return d.dayOfWeek() >= 6; }

// The days that show the roads a month of punches takes besides the usual ones: a night-shift
// arrival well after the grace, a day-shift employee who forgot to punch out, one who stayed away.
constexpr int kLateNightDay = 17, kLateNightEmployee = 1;
// The employee values are zero-based positions in the ordered list: with the sample's six
// employees, 0 is E001, 1 is E002 and 2 is E003.
constexpr int kMissingOutDay = 18, kMissingOutEmployee = 0;
constexpr int kAbsentDay = 19, kAbsentEmployee = 2;

// One day's in and out times of the clock file: mostly on time, now and then late, early or
// staying for overtime, always the same for the same employee and day.
std::pair<QString, QString> dayTimes(bool night, int employee, const QDate& d)
{
    // Spreads the cases over the month by remainder. For employee 0 on day 3, n is 3, a late day;
    // for employee 2 on day 10, n is (14 + 10) % 11 = 2, which gives 0755 in and 1701 out.
    const int n = (employee * 7 + d.day()) % 11;
    if (night && employee == kLateNightEmployee && d.day() == kLateNightDay)
        return {u"2235"_qs, u"0605"_qs};
    // Has to come before the tests on n: employee 0 on day 18 has n = 7 and would otherwise get
    // the overtime times.
    if (!night && employee == kMissingOutEmployee && d.day() == kMissingOutDay)
        return {u"0753"_qs, QString()};
    // The night times ignore the late, overtime and early cases below. The out-time is that of the
    // following morning, yet it stays on the line of the day the shift began. The shifted index
    // pairs the lists differently: employee 1 on day 2 has n = 9, so in[4] is 2205 and out[1] is
    // 0608.
    if (night) {
        static const char* const in[] = {"2152", "2155", "2149", "2158", "2205"};
        static const char* const out[] = {"0603", "0608", "0601", "0615", "0602"};
        return {QString::fromLatin1(in[n % 5]), QString::fromLatin1(out[(n + 2) % 5])};
    }
    if (n == 3)
        return {u"0812"_qs, u"1702"_qs}; // late
    if (n == 7)
        return {u"0751"_qs, u"1930"_qs}; // overtime
    if (n == 9)
        return {u"0755"_qs, u"1640"_qs}; // left early
    static const char* const in[] = {"0748", "0752", "0755", "0757", "0750"};
    static const char* const out[] = {"1701", "1705", "1712", "1703", "1709"};
    return {QString::fromLatin1(in[n % 5]), QString::fromLatin1(out[(n + 3) % 5])};
}

// The fixed layout: card (1-10), date in the display format (12-21), in-time (23-26), out-time (30-33).
QByteArray fixedLine(const QString& card, const QDate& d, core::DateFormat format, const QString& in,
                     const QString& out)
{
    const QString line = text::padToWidth(card, 10) + u' ' + text::padToWidth(core::formatDate(d, format), 10) + u' '
                         + in + u"   "_qs + out;
    // With no out-time the line ends after the in-time, because the trailing blanks are trimmed.
    return text::trimRight(line).toLatin1() + "\r\n";
}

} // namespace

// A fixed month keeps the sample the same whenever it is built. November 2026 starts on a Sunday
// and has 21 working days, and the irregular days 17, 18 and 19 fall on Tuesday to Thursday. In a
// month where one of them is a weekend day, that case would vanish, since weekends get no punches.
QDate sampleAttendanceMonth() { return QDate(2026, 11, 1); }

QString sampleClockFileName(const QDate& month)
{
    // The month is padded to two digits: November 2026 gives clock202611.txt, March would give
    // clock202603.txt.
    return u"clock%1%2.txt"_qs.arg(month.year()).arg(month.month(), 2, 10, QLatin1Char('0'));
}

// Returns an empty text on success, otherwise the reason. Any day of the wanted month will do, as
// only its year and month are used. With no carded employees the shifts and rest-day calendars are
// still written, but no documents, numbers or clock file.
QString writeSampleAttendance(db::Database& db, const QString& programFolder, const QDate& month)
{
    core::Settings settings;
    core::SettingsStartInput input;
    input.settingsFile = QDir(programFolder).filePath(QLatin1String(core::kSettingsFileName));
    const core::SettingsStartResult started = core::startSettings(settings, input);
    if (started.file != core::SettingsFileStatus::Ok)
        return u"cannot read the settings file: "_qs + started.detail;
    // Only the fixed layout is written; a sample set to another would get a file it cannot read.
    if (settings.character(core::Mark::CustomClockLayout) != u'0')
        return u"the sample's clock layout (1:300) is not the fixed one"_qs;
    // The same format serves the calendar's month key and the dates in the clock file, so both
    // follow the company's setting.
    const core::DateFormat format = core::dateFormatFromSetting(settings.character(core::Mark::DateFormat));

    auto employees = employeesWithCards(db);
    if (!employees)
        return failure(employees.error());

    const QDate first(month.year(), month.month(), 1);
    const int days = first.daysInMonth();
    core::ScriptedMessages quiet;
    // The prefix letter comes from the settings: under the program folder's defaults that is S for
    // the schedule and T for the temporary card.
    const auto number = [&](const char* field, core::Mark prefix) -> db::Result<QString> {
        return core::getbotno(db, quiet,
                              {u"seqno1"_qs, QString::fromLatin1(field), settings.character(prefix), u'1', {}, {}});
    };

    // Numbers first: each take is a transaction of its own.
    QString scheduleNo, cardNo;
    if (!employees->empty()) {
        auto s = number("setseqno", core::Mark::SchedulePrefix);
        if (!s)
            return failure(s.error());
        scheduleNo = *s;
        auto t = number("tpcno", core::Mark::TempCardPrefix);
        if (!t)
            return failure(t.error());
        cardNo = *t;
    }

    auto tx = db.begin();
    if (!tx)
        return failure(tx.error());
    // The order here must match the value rows below. The hours are typed in, not worked out: 0800
    // to 1700 less the rest from 1200 to 1300 is 8, and 2200 to 0600 less 0200 to 0230 is 7.5.
    // Changing a time means changing eattime, whours and worktime with it.
    const QStringList shiftFields{u"workno"_qs,  u"worktype"_qs, u"workname"_qs, u"sttime"_qs,  u"endtime"_qs,
                                  u"addtime"_qs, u"outtime"_qs,  u"lasttime"_qs, u"lbtime"_qs,  u"letime"_qs,
                                  u"eattime"_qs, u"whours"_qs,   u"worktime"_qs, u"chklate"_qs, u"lateno"_qs,
                                  u"chkpre"_qs,  u"preoutno"_qs, u"chkadd"_qs,   u"dayout"_qs,   u"chkin"_qs,
                                  u"chkout"_qs,  u"setchktime"_qs};
    // The day shift earns overtime in its window, the night shift none; a day with a forgotten
    // punch is carried into the batch, flagged, with the missing side left blank.
    const Rows shifts{
        {C(u"01"_qs), C(kDayShift), C(u"日班"_qs), C(u"0800"_qs), C(u"1700"_qs), C(u"1730"_qs), C(u"2200"_qs),
         C(u"2359"_qs), C(u"1200"_qs), C(u"1300"_qs), N(1), N(8), N(8), N(1), N(5), N(1), N(5), N(0), N(0), N(1),
         N(1), I(0)},
        {C(u"02"_qs), C(kNightShift), C(u"夜班"_qs), C(u"2200"_qs), C(u"0600"_qs), C(u"0630"_qs), C(u"0900"_qs),
         C(u"1000"_qs), C(u"0200"_qs), C(u"0230"_qs), N(0.5), N(7.5), N(7.5), N(1), N(5), N(1), N(5), N(1), N(1), N(1),
         N(1), I(0)},
    };
    if (db::Status s = put(db, *tx, "RZ", "WITEM", shiftFields, shifts); !s)
        return failure(s.error());

    // The rest-day calendars of both shifts: the weekends of the month.
    const QString key = core::monthKey(first, format);
    Rows calendars, restDates;
    for (const QString& shift : {kDayShift, kNightShift}) {
        // The shift is part of the key, so the two calendars of the same month stay apart, and the
        // date rows carry the same key as their header.
        const QString rstno = text::padToWidth(key + text::padToWidth(shift, 4), 10);
        int line = 0;
        for (int d = 1; d <= days; ++d) {
            const QDate date(first.year(), first.month(), d);
            if (weekend(date))
                restDates.push_back({C(rstno), N(++line), D(date),
                                     C(date.dayOfWeek() == 6 ? u"星期六"_qs : u"星期日"_qs), C({}), C(shift)});
        }
        // Added after the day loop because line has by then counted the rest days: in November
        // 2026 that is 9, leaving 30 - 9 = 21 working days.
        calendars.push_back({C(rstno), C(key), N(days), C(shift), N(days - line)});
    }
    if (db::Status s = put(db, *tx, "VK", "RSTDAY", {u"rstno"_qs, u"hmonth"_qs, u"monthday"_qs, u"worktype"_qs, u"hwkday"_qs},
                           calendars);
        !s)
        return failure(s.error());
    if (db::Status s = put(db, *tx, "VK", "RSTITEM",
                           {u"rstno"_qs, u"line_no"_qs, u"holdate"_qs, u"holdnote"_qs, u"holdrem"_qs, u"worktype"_qs},
                           restDates);
        !s)
        return failure(s.error());

    if (!employees->empty()) {
        // One schedule document for the month: every employee every day, the weekends marked rest.
        Rows rows;
        // Runs on across employees instead of restarting, so each row of the document has its own
        // number. Six employees over 30 days end at 180, which the header then stores as imaxno;
        // hence the rows are built before the header is written.
        int line = 0;
        for (size_t i = 0; i < employees->size(); ++i) {
            const Employee& e = (*employees)[i];
            // The clock file below picks the night times by the same test on i. The two must
            // change together, or the punches would no longer fit the scheduled shift.
            const QString& shift = i == 1 ? kNightShift : kDayShift;
            for (int d = 1; d <= days; ++d) {
                const QDate date(first.year(), first.month(), d);
                ++line;
                rows.push_back({C(scheduleNo), N(line), C(e.salesno), C(e.deptno), C(shift), D(date), I(line),
                                I(weekend(date) ? 1 : 0)});
            }
        }
        if (db::Status s = put(db, *tx, "VK", "SETTIME", {u"tradeno"_qs, u"datadate"_qs, u"imaxno"_qs},
                               {{C(scheduleNo), D(first), I(line)}});
            !s)
            return failure(s.error());
        if (db::Status s = put(db, *tx, "VK", "STITEM",
                               {u"tradeno"_qs, u"line_no"_qs, u"salesno"_qs, u"deptno"_qs, u"worktype"_qs,
                                u"datadate"_qs, u"pkno"_qs, u"restmark"_qs},
                               rows);
            !s)
            return failure(s.error());

        // The first employee forgot the card on the first three working days after the 10th.
        QDate from(first.year(), first.month(), 10);
        while (weekend(from))
            from = from.addDays(1);
        QDate to = from;
        // Starts at 1 because the first day already counts. From Tuesday the 10th the loan ends on
        // Thursday the 12th; from a Friday the 10th it would span the weekend and end on Tuesday
        // the 14th. It never reaches beyond the 14th, so it stays within the month.
        for (int n = 1; n < 3;) {
            to = to.addDays(1);
            if (!weekend(to))
                ++n;
        }
        const Employee& lent = employees->front();
        if (db::Status s = put(db, *tx, "VK", "TPCARD",
                               {u"tpcno"_qs, u"datadate"_qs, u"busedate"_qs, u"eusedate"_qs, u"tpcrem"_qs},
                               {{C(cardNo), D(from), D(from), D(to), C(u"忘記帶卡"_qs)}});
            !s)
            return failure(s.error());
        if (db::Status s = put(db, *tx, "VK", "TPCITEM",
                               {u"tpcno"_qs, u"datadate"_qs, u"line_no"_qs, u"salesno"_qs, u"salesname"_qs,
                                u"deptno"_qs, u"incardno"_qs, u"rcpname"_qs, u"rcpdate"_qs, u"busedate"_qs,
                                u"eusedate"_qs},
                               {{C(cardNo), D(from), N(1), C(lent.salesno), C(lent.salesname), C(lent.deptno),
                                 C(kTemporaryCard), C(lent.salesname), D(from), D(from), D(to)}});
            !s)
            return failure(s.error());

        // The clock file of the month, the working days. The fixed layout finds employees by their
        // own cards only, so the days of the temporary card carry the employee's own.
        QByteArray file;
        // One line per employee and working day, by day and then by employee. With six employees
        // in November 2026 that makes 21 * 6 - 1 = 125 lines, the one left out being the absent
        // day.
        for (int d = 1; d <= days; ++d) {
            const QDate date(first.year(), first.month(), d);
            if (weekend(date))
                continue;
            for (size_t i = 0; i < employees->size(); ++i) {
                if (int(i) == kAbsentEmployee && d == kAbsentDay)
                    continue;
                const Employee& e = (*employees)[i];
                const auto [in, out] = dayTimes(i == 1, int(i), date);
                file += fixedLine(e.card, date, format, in, out);
            }
        }
        QDir folder(programFolder);
        if (!folder.mkpath(QLatin1String(kSampleClockFolder)))
            return u"cannot create the clock folder"_qs;
        // Opening for writing replaces a file of the same name, so a second run for the same
        // folder does not append. Text mode is not used, which keeps the line ends exactly as
        // built.
        QFile clock(folder.filePath(QLatin1String(kSampleClockFolder) + u'/' + sampleClockFileName(first)));
        if (!clock.open(QIODevice::WriteOnly) || clock.write(file) != file.size())
            return u"cannot write "_qs + clock.fileName() + u' ' + clock.errorString();
    }
    // Reached only when every insert and the clock file succeeded; an earlier return leaves the
    // rows uncommitted. The file is not part of the transaction, so it stays on disk if the commit
    // itself fails.
    if (db::Status s = tx->commit(); !s)
        return failure(s.error());
    return {};
}

} // namespace deruriro::app
