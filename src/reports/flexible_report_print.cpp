/*
 * Prints the flexible-hours report from settings and a request. printFlexibleReport loads the
 * records, has them evaluated, passes the rows through flexibleReportRows for filtering and day
 * names, and hands what is left to the daily report's printing with a ReportSheet. The sheet takes
 * its field definitions and its row values from the one list in flexibleReportColumns, which keeps
 * the two aligned.
 */
#include "reports/flexible_report_print.h"

#include "core/messages.h"
#include "core/program_decimals.h"
#include "platform/text/big5_width.h"
#include "reports/flexible_report.h"

#include <QCoreApplication>

namespace deruriro::reports {
namespace {

using R = DailyReportRow;

// The column table reads as a list of fields.
constexpr auto date = &dateColumn;
// This name hides nothing in `text::trimRight` below: lookup before `::` ignores variables and
// still finds the namespace.
constexpr auto text = &textColumn;
constexpr auto number = &numberColumn;
constexpr auto whole = &wholeColumn;

std::vector<db::Value> valuesOf(const DailyReportRow& row) { return columnValues(flexibleReportColumns(), row); }

// Needs a valid date. Qt numbers Monday 1 to Sunday 7, giving indexes 0 to 6, but an invalid date
// gives 0 and would read before the array; flexibleReportRows drops such rows first. The names are
// only marked for translation in the table and translated at the call.
QString weekday(const QDate& day)
{
    static const char* const names[] = {
        QT_TRANSLATE_NOOP("reports::flexible_report_print", "星期一"),
        QT_TRANSLATE_NOOP("reports::flexible_report_print", "星期二"),
        QT_TRANSLATE_NOOP("reports::flexible_report_print", "星期三"),
        QT_TRANSLATE_NOOP("reports::flexible_report_print", "星期四"),
        QT_TRANSLATE_NOOP("reports::flexible_report_print", "星期五"),
        QT_TRANSLATE_NOOP("reports::flexible_report_print", "星期六"),
        QT_TRANSLATE_NOOP("reports::flexible_report_print", "星期日"),
    };
    return QCoreApplication::translate("reports::flexible_report_print", names[day.dayOfWeek() - 1]);
}

} // namespace

// Built on the first call and shared afterwards. The position of an entry is the position of its
// field in the work table, so moving one moves the definition and the value together.
const std::vector<DailyReportColumn>& flexibleReportColumns()
{
    // The report's own work table, not the daily report's, since the export programs and the raw
    // CSV take it as it stands: 60 fields, without the daily report's absence, notes and employment
    // dates it never computes, and widths of its own (jbgpno C(10), restnote C(20), its uncapped
    // absence in latertime N(6,2)).
    // Worked hours, absence and overtime are wider than their figures strictly need: the data
    // layer refuses a value past its width, and a long shift's negative absence or an attendance
    // line's overtime would stop the run.
    static const std::vector<DailyReportColumn> columns = {
        date("datadate", &R::datadate),
        text("salesno", 10, &R::salesno),
        text("salesname", 20, &R::salesname),
        text("deptno", 10, &R::deptno),
        text("worktype", 4, &R::worktype),
        text("wsttime", 8, &R::wsttime),
        text("wendtime", 8, &R::wendtime),
        text("ssttime", 8, &R::ssttime),
        text("sendtime", 8, &R::sendtime),
        text("osttime", 8, &R::osttime),
        text("oendtime", 8, &R::oendtime),
        text("dsttime", 8, &R::dsttime),
        text("dendtime", 8, &R::dendtime),
        text("meno", 10, &R::meno),
        number("eattime", 5, 2, &R::eattime),
        number("worktime", 5, 2, &R::worktime),
        number("tottime", 6, 2, &R::tottime),
        number("ssrday", 5, 2, &R::ssrday),
        number("osrday", 5, 2, &R::osrday),
        whole("unchk", 1, &R::unchk),
        text("srtype", 10, &R::srtype),
        text("jbgpno", 10, &R::jbgpno),
        text("sttime", 8, &R::sttime),
        text("endtime", 8, &R::endtime),
        text("lbtime", 8, &R::lbtime),
        text("letime", 8, &R::letime),
        number("latertime", 6, 2, &R::latertime),
        whole("lateno", 4, &R::lateno),
        whole("preoutno", 4, &R::preoutno),
        text("deptname", 20, &R::deptname),
        whole("holdchk", 1, &R::holdchk),
        text("addtime", 8, &R::addtime),
        text("outtime", 8, &R::outtime),
        text("cardchk1", 10, &R::cardchk1),
        text("cardchk2", 10, &R::cardchk2),
        text("restnote", 20, &R::restnote),
        number("addno", 8, 3, &R::addno),
        whole("leftno", 4, &R::leftno),
        number("outqty", 10, 5, &R::outqty),
        text("rintime", 8, &R::rintime),
        text("rem", 100, &R::rem),
        number("line_no", 5, 1, &R::line_no),
        text("srnote", 30, &R::srnote),
        text("ornote", 200, &R::ornote),
        text("untime", 8, &R::untime),
        number("unhour", 5, 2, &R::unhour),
        text("end", 8, &R::end),
        text("fbeg", 8, &R::fbeg),
        text("fend", 8, &R::fend),
        text("remark", 200, &R::remark),
        text("outmemo", 200, &R::outmemo),
        text("lasttime", 8, &R::lasttime),
        text("sttime1", 8, &R::sttime1),
        text("endtime1", 8, &R::endtime1),
        text("wdate", 10, &R::wdate),
        whole("dayout", 1, &R::dayout),
        text("sttime2", 8, &R::sttime2),
        text("endtime2", 8, &R::endtime2),
        text("addtime2", 8, &R::addtime2),
        text("outtime2", 8, &R::outtime2),
    };
    return columns;
}

// The return after the switch serves a mode value outside the three cases, with the same layout as
// Once.
QString flexibleReportLayout(DailyPrintMode mode, DailyOrder)
{
    switch (mode) {
    case DailyPrintMode::Once: return u"rpwork"_qs;
    case DailyPrintMode::ByDepartment: return u"rpwork2"_qs;
    case DailyPrintMode::ByGroup: return u"rpwork3"_qs;
    }
    return u"rpwork"_qs;
}

std::vector<DailyReportRow> flexibleReportRows(std::vector<DailyReportRow> rows, const FlexibleReportPrint& print,
                                               const std::vector<shifts::RestDate>& restDates)
{
    // `meno` holds the translated word, so the filter works by comparing it with the same
    // function's result; the evaluation and this call must run under the same language.
    const QString normal = flexibleNormalWord();
    // The conditions add up: with `exceptionsOnly` on and `withFixedShifts` off, a row stays only
    // if it has a date, is not normal and has a non-zero `unchk`. Erasing keeps the order of the
    // remaining rows.
    std::erase_if(rows, [&](const DailyReportRow& r) {
        return !r.datadate.isValid() || (print.exceptionsOnly && r.meno == normal)
               || (!print.withFixedShifts && r.unchk == 0);
    });
    for (DailyReportRow& r : rows) {
        if (r.holdchk == 0) {
            r.wdate = weekday(r.datadate);
            continue;
        }
        // Cleared first, so a rest day with no matching entry prints blank and not a weekday. The
        // first entry with the same date and the same trimmed shift code wins.
        r.wdate.clear();
        for (const shifts::RestDate& rest : restDates)
            if (rest.holdate == r.datadate && text::trimRight(rest.worktype) == text::trimRight(r.worktype)) {
                // Padding before cutting gives a note of display width 10 whether it was shorter
                // or longer, the width of the `wdate` field.
                r.wdate = text::cutToWidth(text::padToWidth(rest.holdnote, 10), 10);
                break;
            }
    }
    return rows;
}

db::Status printFlexibleReport(const output::OutputContext& context, const FlexibleReportPrint& print,
                               const DailyOutput& output)
{
    const FlexibleReportOptions options = flexibleReportOptionsFrom(context.services.settings);
    const DailyReportRequest& request = print.print.request;
    db::Result<DailyReportRecords> records =
        loadDailyReportRecords(context.services.database, request, options.daily.schedule.multiShift);
    if (!records)
        return records.error();
    // Evaluation comes before filtering because the filter reads `meno` and `unchk`, which the
    // evaluation sets.
    std::vector<DailyReportRow> rows =
        flexibleReportRows(evaluateFlexibleReport(*records, request, options), print, records->restDates);
    // An empty result is not a failure: the user gets the message and the caller an ordinary
    // success status.
    if (rows.empty()) {
        core::msgbox(context.services.messages, core::MessageKind::Information,
                     QCoreApplication::translate("reports::flexible_report_print", "此範圍無任何資料"));
        return {};
    }

    ReportSheet sheet;
    sheet.fields = columnFields(flexibleReportColumns());
    sheet.values = valuesOf;
    sheet.layout = flexibleReportLayout;
    sheet.departmentInOnce = false;
    const core::ProgramDecimals d = core::programDecimalsFrom(context.services.settings);
    // The first pair is spelt out because it fixes the element type of the list; the bare braces
    // after it could not be deduced alone. The digits go in as character variables, not numbers.
    for (const auto& [name, digit] : {std::pair{"cQtydec", d.qtydec}, {"cPridec", d.pridec}, {"cAmodec", d.amodec},
                                      {"cDaydec", d.daydec}, {"cMindec", d.mindec}})
        sheet.variables.set(QString::fromLatin1(name), db::Value::character(QString(digit)));
    // The pictures are held by pointer into `d`, which lives to the end of the function, so no
    // string is copied into the list.
    for (const auto& [name, picture] : {std::pair{"cDaypic", &d.daypic}, {"cQtypic", &d.qtypic},
                                        {"cPripic", &d.pripic}, {"cAmopic", &d.amopic}, {"cMinpic", &d.minpic}})
        sheet.variables.set(QString::fromLatin1(name), db::Value::character(*picture));
    // `rows` is moved away here and must not be read afterwards.
    return printReportRows(context, print.print, output, std::move(rows), sheet);
}

} // namespace deruriro::reports
