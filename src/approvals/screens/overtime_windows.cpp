/*
 * Provides three lists from which an overtime application is picked by its number. SeekOver names
 * its view, OVERWORK_SV, and leaves the reading to PickWindow, while LookOver and the sorted
 * browse list work on a row set the caller made and must keep while they are open. SeekOver and
 * LookOver set the display of the hours in load, after the base class's own load. The browse list
 * has no class here: overtimeBrowseConfig describes it completely.
 */
#include "approvals/screens/overtime_windows.h"

#include "approvals/overtime_search.h"
#include "core/field_text.h"
#include "core/messages.h"
#include "core/program_decimals.h"
#include "core/temp_names.h"
#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/name_column_delegate.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/show_grid.h"
#include "personnel/code_lists.h"
#include "personnel/employee_name.h"
#include "personnel/screens/code_list_box.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"
#include "punches/attendance_store.h"

#include <QCoreApplication>

namespace deruriro::approvals {
namespace {

// The hours of a list at the hour decimals; every other field as it is shown everywhere.
void showHours(framework::ShowGrid* grid, const QString& hoursField, int decimals, core::DateFormat format)
{
    // The grid keeps this function after the call, so all it needs is captured by value. It
    // replaces the display of every field, which is why the other fields are passed on to
    // displayText. With two decimals, 2.5 hours show as 2.50.
    grid->grid()->gridModel()->rowSetModel().setDisplayText(
        [hoursField, decimals, format](const db::Value& v, const db::FieldDef& f) {
            if (f.name.compare(hoursField, Qt::CaseInsensitive) == 0)
                return text::formatFixed(v.toNumber(), decimals);
            return core::displayText(f, v, format);
        });
}

} // namespace

// -- seekover

SeekOver::SeekOver(framework::ScreenHost& host) : PickWindow(host, u"seekover"_qs, u"OVERWORK_SV"_qs)
{
    form()->setWindowTitle(tr("加班登錄資料流覽視窗"));
    framework::ShowGrid* grid = placeShowGrid();
    // The view has no name: the fourth column shows the employee's over his number.
    grid->setColumnSources({u"srno"_qs, u"datadate"_qs, u"salesno"_qs, u"salesno"_qs, u"srtday"_qs});
    grid->setCaptions({tr("序號"), tr("登錄日期"), tr("員工代號"), tr("員工姓名"), tr("加班時數")});
    // Escape presses the cancel button, so both ways of leaving take the same path.
    grid->cancelButton()->setShortcut(QKeySequence(Qt::Key_Escape));
    db::Database& db = host.services.database;
    // Index 3 is the second `salesno`, counted from 0. The delegate calls the lookup long after
    // the constructor has ended, so the database it refers to must outlive the window.
    grid->grid()->setItemDelegateForColumn(
        3, new framework::NameColumnDelegate(
               [&db](const QString& salesno) {
                   // A failed read and an unknown number both leave the cell empty.
                   const db::Result<std::optional<QString>> name = personnel::employeeName(db, salesno);
                   return name && *name ? text::trimRight(**name) : QString();
               },
               grid));
}

void SeekOver::load()
{
    PickWindow::load();
    // The display has to be set before the date column is measured below, because the fitted width
    // depends on the text as it is shown.
    showHours(showGrid(), u"srtday"_qs, core::hourDecimals(services().settings), services().environment.dateFormat());
    const int c = showGrid()->grid()->fontMetrics().averageCharWidth();
    // The name gets a fixed width of 14 average characters instead of being fitted.
    showGrid()->grid()->setColumnWidth(3, c * 14);
    for (const int dateColumn : {1})
        showGrid()->grid()->resizeColumnToContents(dateColumn);
    // Comes last, so that the window is sized with the column widths already set.
    window()->adjustSize();
}

// -- lookover

LookOver::LookOver(framework::ScreenHost& host, db::RowSet& found)
    : ChoiceList(host,
                 {u"lookover"_qs,
                  tr("加班登錄資料瀏覽視窗"),
                  {u"srno"_qs, u"tradedate"_qs, u"salesno"_qs, u"salesname"_qs, u"srday"_qs},
                  {tr("序號"), tr("加班日期"), tr("員工代號"), tr("員工姓名"), tr("加班時數")}},
                 found)
{
}

void LookOver::load()
{
    ChoiceList::load();
    // The rows here are single lines, so the hours are in `srday`; SeekOver shows whole
    // applications and uses their total, `srtday`.
    showHours(showGrid(), u"srday"_qs, core::hourDecimals(services().settings), services().environment.dateFormat());
}

// -- lookoverbrs

framework::SortedBrowseConfig overtimeBrowseConfig(core::DateFormat format)
{
    // QT_TRANSLATE_NOOP just marks a literal for the translation tools, and this function looks it
    // up at run time. The context must be the same in both places, or the caption stays
    // untranslated.
    const auto shown = [](const char* text) { return QCoreApplication::translate("approvals::lookoverbrs", text); };
    framework::SortedBrowseConfig c;
    c.name = u"lookoverbrs"_qs;
    c.caption = shown(QT_TRANSLATE_NOOP("approvals::lookoverbrs", "加班登錄資料瀏覽"));
    c.keyField = u"srno"_qs;
    // Fields and headers are matched by position, eight of each, so both lists must be changed
    // together.
    c.fields = {u"srno"_qs,   u"datadate"_qs, u"salesno"_qs, u"salesname"_qs,
                u"deptno"_qs, u"srtday"_qs,   u"srbdate"_qs, u"sredate"_qs};
    c.headers = {
        shown(QT_TRANSLATE_NOOP("approvals::lookoverbrs", "序號")),
        shown(QT_TRANSLATE_NOOP("approvals::lookoverbrs", "登錄日期")),
        shown(QT_TRANSLATE_NOOP("approvals::lookoverbrs", "員工代號")),
        shown(QT_TRANSLATE_NOOP("approvals::lookoverbrs", "員工姓名")),
        shown(QT_TRANSLATE_NOOP("approvals::lookoverbrs", "部門")),
        shown(QT_TRANSLATE_NOOP("approvals::lookoverbrs", "加班時數")),
        shown(QT_TRANSLATE_NOOP("approvals::lookoverbrs", "起始日期")),
        shown(QT_TRANSLATE_NOOP("approvals::lookoverbrs", "終止日期")),
    };
    // Five of the eight columns can be sorted by; the hours and the two period dates have no
    // entry. The date's key is built with the same format as its display.
    c.entries = {
        {shown(QT_TRANSLATE_NOOP("approvals::lookoverbrs", "序號")), u"srno"_qs, framework::textKey(u"srno"_qs)},
        {shown(QT_TRANSLATE_NOOP("approvals::lookoverbrs", "登錄日期")), u"datadate"_qs,
         framework::dateTextKey(u"datadate"_qs, format)},
        {shown(QT_TRANSLATE_NOOP("approvals::lookoverbrs", "員工代號")), u"salesno"_qs, framework::textKey(u"salesno"_qs)},
        {shown(QT_TRANSLATE_NOOP("approvals::lookoverbrs", "員工姓名")), u"salesname"_qs,
         framework::textKey(u"salesname"_qs)},
        {shown(QT_TRANSLATE_NOOP("approvals::lookoverbrs", "部門")), u"deptno"_qs, framework::textKey(u"deptno"_qs)},
    };
    return c;
}

// `rows` is used in place, so its work table must stay until the list is closed.
framework::SortedBrowseList* overtimeBrowseList(framework::ScreenHost& host, db::RowSet& rows)
{
    return new framework::SortedBrowseList(host, overtimeBrowseConfig(host.services.environment.dateFormat()), rows);
}

} // namespace deruriro::approvals
