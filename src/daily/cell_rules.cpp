/*
 * Decides on plain values what entering or leaving a cell does to an attendance line, and
 * describes the columns of the grid. Rules that only propose a value return an empty optional when
 * the cell is to stay as it is; the employee and time rules change the line passed in. Typed times
 * are tested before the re-evaluation gets them, so a refused text leaves the line untouched. The
 * column table, built once on first use, is the only data kept between calls.
 */
#include "daily/cell_rules.h"

#include "core/clock_time.h"
#include "platform/text/big5_width.h"
#include "punches/leave_conversion.h"

#include <QCoreApplication>

namespace deruriro::daily {
namespace {

// The order is the contract: a column's number is its index here plus 1, and both the `k...Column`
// constants and the mask count on it. `sttime` at index 8 is kInColumn, 9. An entry put in the
// middle shifts every number after it.
std::vector<LineColumn> makeColumns()
{
    std::vector<LineColumn> c = {
        {u"line_no"_qs, QT_TRANSLATE_NOOP("daily::cell_rules", "項次"), Typing::Always},
        {u"datadate"_qs, QT_TRANSLATE_NOOP("daily::cell_rules", "出勤日期"), Typing::Always},
        {u"salesno"_qs, QT_TRANSLATE_NOOP("daily::cell_rules", "員工代號"), Typing::Always},
        {u"salesno"_qs, QT_TRANSLATE_NOOP("daily::cell_rules", "員工名稱"), Typing::Never},
        {u"incardno"_qs, QT_TRANSLATE_NOOP("daily::cell_rules", "門禁卡號"), Typing::Always},
        {u"deptno"_qs, QT_TRANSLATE_NOOP("daily::cell_rules", "部  門"), Typing::Always},
        {u"worktype"_qs, QT_TRANSLATE_NOOP("daily::cell_rules", "班 別"), Typing::Always},
        {u"holdchk"_qs, QT_TRANSLATE_NOOP("daily::cell_rules", "假  日"), Typing::UserComputes},
        {u"sttime"_qs, QT_TRANSLATE_NOOP("daily::cell_rules", "上 班"), Typing::Always},
        {u"endtime"_qs, QT_TRANSLATE_NOOP("daily::cell_rules", "下 班"), Typing::Always},
        {u"addtime"_qs, QT_TRANSLATE_NOOP("daily::cell_rules", "加班進"), Typing::UserComputes},
        {u"outtime"_qs, QT_TRANSLATE_NOOP("daily::cell_rules", "加班出"), Typing::UserComputes},
        {u"addno"_qs, QT_TRANSLATE_NOOP("daily::cell_rules", "加班時數"), Typing::UserComputes},
        {u"lateno"_qs, QT_TRANSLATE_NOOP("daily::cell_rules", "遲到(分)"), Typing::UserComputes},
        {u"leftno"_qs, QT_TRANSLATE_NOOP("daily::cell_rules", "早退(分)"), Typing::UserComputes},
        {u"rintime"_qs, QT_TRANSLATE_NOOP("daily::cell_rules", "中午進"), Typing::Always},
        {u"rem"_qs, QT_TRANSLATE_NOOP("daily::cell_rules", "說明"), Typing::Always},
    };
    // These become columns 18 to 32, and `nochk` closes the table as 33. The captions keep their
    // "%1" so that two translated texts serve all fifteen; the number travels beside them.
    for (int i = 1; i <= 15; ++i)
        c.push_back({u"pnote%1"_qs.arg(i),
                     i <= 10 ? QT_TRANSLATE_NOOP("daily::cell_rules", "註記 %1") : QT_TRANSLATE_NOOP("daily::cell_rules", "註記%1"),
                     Typing::Always, i});
    c.push_back({u"nochk"_qs, QT_TRANSLATE_NOOP("daily::cell_rules", "刷卡狀況"), Typing::Always});
    return c;
}

bool isBlank(QStringView t)
{
    return text::trimBlanks(t).isEmpty();
}

} // namespace

QString LineColumn::shownCaption() const
{
    // Translated first, numbered second: the translation is looked up by the text that still holds
    // "%1". A column whose `number` is 0 has no placeholder to fill.
    const QString shown = QCoreApplication::translate("daily::cell_rules", caption);
    return number ? shown.arg(number) : shown;
}

const std::vector<LineColumn>& lineColumns()
{
    static const std::vector<LineColumn> columns = makeColumns();
    return columns;
}

QString lineColumnMask(bool userComputes)
{
    QString mask;
    // One character for each column, in table order. With `userComputes` false the first 17 are
    // 11101110110000011 and the notes and last column are 1; with true only column 4, the employee
    // name, stays 0.
    for (const LineColumn& c : lineColumns())
        mask += c.typing == Typing::Always || (c.typing == Typing::UserComputes && userComputes) ? u'1' : u'0';
    return mask;
}

std::optional<punches::EditedCell> timeCellOf(int column)
{
    switch (column) {
    case kInColumn: return punches::EditedCell::InTime;
    case kOutColumn: return punches::EditedCell::OutTime;
    case kOvertimeInColumn: return punches::EditedCell::OvertimeIn;
    case kOvertimeOutColumn: return punches::EditedCell::OvertimeOut;
    default: return std::nullopt;
    }
}

std::optional<double> lineNumberOnEntry(double lineNo, int position, bool editing)
{
    // Any number other than 0 is kept, and a position below 0 means there is no line. The position
    // counts from 0, so a new line at position 4 is given 5.
    if (!editing || lineNo != 0 || position < 0)
        return std::nullopt;
    return double(position + 1);
}

punches::CellCheck timeCellLeft(punches::AttendanceLine& line, punches::EditedCell cell, const QString& text,
                                bool editing, bool noAutoCalc, const punches::LineEditOptions& options,
                                const shifts::ShiftCalendar& calendar, const personnel::EmployeeDirectory& employees)
{
    // The text is tested as typed and trimmed only for the engine. Outside editing the test is
    // skipped, and the engine is still called and told so through `editing`.
    if (editing && !core::isTimeCellText(text))
        return {false, punches::badPunchTimeMessage()};
    return punches::reevaluateLine(line, cell, text::trimBlanks(text), editing, noAutoCalc, options, calendar,
                                   employees);
}

punches::CellCheck noonReturnLeft(const QString& text, bool editing)
{
    if (editing && !core::isTimeCellText(text))
        return {false, punches::badPunchTimeMessage()};
    return {};
}

void employeeCellLeft(punches::AttendanceLine& line, bool editing, const punches::LineEditOptions& options,
                      const shifts::ShiftCalendar& calendar, const personnel::EmployeeDirectory& employees,
                      bool restFromCalendar)
{
    if (!editing)
        return;
    // The fills come first because they also return the shift that the flag is worked out from.
    // Without a shift only the flag is skipped; what was filled in stays.
    const std::optional<shifts::DayShift> day = punches::fillFromEmployeeAndSchedule(line, options, calendar, employees);
    if (!day)
        return;
    if (restFromCalendar) {
        line.holdchk = calendar.isCalendarRestDay(line.datadate, day->row->worktype) ? 1 : 0;
        return;
    }
    // The schedule's shift decides, not the line's shift column; the flag holds one digit.
    const int rest = calendar.restFlag(line.salesno, line.datadate, day->row->worktype);
    // A flag outside 0 to 9 still counts as a rest day and becomes 1: 3 stays 3, while 12 or -1
    // gives 1.
    line.holdchk = rest >= 0 && rest <= 9 ? rest : 1;
}

std::optional<double> overtimeHoursOnEntry(const punches::AttendanceLine& line, bool editing, bool noAutoCalc,
                                           int hourDecimals)
{
    // Nothing is returned here rather than 0, so hours already in the cell are not overwritten
    // when a time is missing.
    if (!editing || noAutoCalc || isBlank(line.addtime) || isBlank(line.outtime))
        return std::nullopt;
    return core::turntime(line.addtime, line.outtime, core::kUnitHours, hourDecimals);
}

std::optional<QString> strayLineNumber(const QString& firstLineTradeno, const QString& numberInBox)
{
    // Trailing blanks are cut on both sides, so padding alone does not make two numbers differ. A
    // first line without a number belongs to no other document and passes.
    const QString line = text::trimRight(firstLineTradeno);
    if (isBlank(line) || line == text::trimRight(numberInBox))
        return std::nullopt;
    return line;
}

} // namespace deruriro::daily
