/*
 * Sets up the three windows that list leave documents or their lines: a seek window, a choice list
 * over rows already found, and a browse list that can be sorted. For each, a table of fields and
 * captions is put together and handed to a general window class, with the captions translated at
 * that moment. The first two also get withDaysMask, so that day counts appear with the decimals
 * from the settings while other fields keep their usual text.
 */
#include "absence/screens/leave_windows.h"

#include "absence/leave_searches.h"
#include "absence/leave_types.h"
#include "core/field_text.h"
#include "core/messages.h"
#include "core/program_decimals.h"
#include "core/temp_names.h"
#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/show_grid.h"
#include "personnel/screens/code_list_box.h"
#include "platform/text/big5_width.h"
#include "punches/attendance_store.h"

#include <QCoreApplication>

namespace deruriro::absence {
namespace {

// Day counts with the days mask, every other field as the lists show it.
framework::RowSetModel::DisplayText withDaysMask(const core::Services& services)
{
    // Decimals and date format are read once and captured by value, so the returned function does
    // not hold on to services; a setting changed later shows only in windows made after it.
    const int decimals = core::dayDecimals(services.settings);
    const core::DateFormat format = services.environment.dateFormat();
    return [decimals, format](const db::Value& v, const db::FieldDef& f) {
        // Two field names are covered because the windows differ: the seek window shows srtday,
        // the choice list srday. Any other field falls through to displayText.
        if (f.name.compare(u"srday", Qt::CaseInsensitive) == 0 || f.name.compare(u"srtday", Qt::CaseInsensitive) == 0)
            return daysText(v.toNumber(), decimals);
        return core::displayText(f, v, format);
    };
}

// Texts of the windows, in the run's language as each window is made.
QString translated(const char* source) { return QCoreApplication::translate("absence::leave_windows", source); }
// The order is kept, since callers pair the texts with fields by position. Sources need the
// context absence::leave_windows in their QT_TRANSLATE_NOOP, the one translated() looks up; a text
// marked under another context would come back untranslated.
QStringList translatedAll(std::initializer_list<const char*> sources)
{
    QStringList out;
    for (const char* s : sources)
        out << translated(s);
    return out;
}

} // namespace

// -- seeksr

personnel::SeekWindowConfig seeksrConfig()
{
    // Here field and caption stand together in pairs. salesno is listed twice, once under the
    // caption for the employee's code and once under the one for the name.
    return {u"seeksr"_qs,
            translated(QT_TRANSLATE_NOOP("absence::leave_windows", "人員請假登錄資料流覽視窗")),
            u"SREST_SV"_qs,
            {{u"srno"_qs, translated(QT_TRANSLATE_NOOP("absence::leave_windows", "序號"))},
             {u"datadate"_qs, translated(QT_TRANSLATE_NOOP("absence::leave_windows", "登錄日期"))},
             {u"salesno"_qs, translated(QT_TRANSLATE_NOOP("absence::leave_windows", "員工代號"))},
             {u"salesno"_qs, translated(QT_TRANSLATE_NOOP("absence::leave_windows", "員工姓名"))},
             {u"srtype"_qs, translated(QT_TRANSLATE_NOOP("absence::leave_windows", "假別"))},
             {u"srtday"_qs, translated(QT_TRANSLATE_NOOP("absence::leave_windows", "請假天數"))}},
            false,
            3};
}

personnel::SeekWindow* leaveSeekWindow(framework::ScreenHost& host)
{
    auto* window = new personnel::SeekWindow(host, seeksrConfig());
    window->showGrid()->setDisplayText(withDaysMask(host.services));
    return window;
}

// -- looksr

personnel::ChoiceList* leaveLineList(framework::ScreenHost& host, db::RowSet& lines)
{
    // The rows bring salesname with them, so the name is a field of its own here. Fields and
    // captions are two separate lists matched by position, six of each; a change in one needs the
    // same change in the other.
    auto* list = new personnel::ChoiceList(
        host,
        {u"looksr"_qs,
         translated(QT_TRANSLATE_NOOP("absence::leave_windows", "人員請假登錄資料瀏覽視窗")),
         {u"srno"_qs, u"tradedate"_qs, u"salesno"_qs, u"salesname"_qs, u"srtype"_qs, u"srday"_qs},
         translatedAll({
             QT_TRANSLATE_NOOP("absence::leave_windows", "序號"), QT_TRANSLATE_NOOP("absence::leave_windows", "請假日期"),
             QT_TRANSLATE_NOOP("absence::leave_windows", "員工代號"),
             QT_TRANSLATE_NOOP("absence::leave_windows", "員工姓名"), QT_TRANSLATE_NOOP("absence::leave_windows", "假別"),
             QT_TRANSLATE_NOOP("absence::leave_windows", "請假天數")})},
        lines);
    list->showGrid()->setDisplayText(withDaysMask(host.services));
    return list;
}

// -- looksrestbrs

framework::SortedBrowseConfig leaveBrowseConfig(core::DateFormat format)
{
    framework::SortedBrowseConfig c;
    c.name = u"looksrestbrs"_qs;
    c.caption = translated(QT_TRANSLATE_NOOP("absence::leave_windows", "人員請假登錄資料瀏覽"));
    c.keyField = u"srno"_qs;
    c.fields = {u"srno"_qs,   u"datadate"_qs, u"salesno"_qs, u"salesname"_qs, u"deptno"_qs,
                u"srtday"_qs, u"srtype"_qs,   u"srbdate"_qs, u"sredate"_qs};
    // Nine captions for the nine fields above, in the same order. They must be filled before the
    // sort entries, which borrow their captions by index: 0 to 4, then 6 for srtype. Index 5, the
    // day count, has no entry. Moving a caption therefore means adjusting those indexes as well.
    c.headers = translatedAll({
        QT_TRANSLATE_NOOP("absence::leave_windows", "序號"), QT_TRANSLATE_NOOP("absence::leave_windows", "登錄日期"),
        QT_TRANSLATE_NOOP("absence::leave_windows", "員工代號"), QT_TRANSLATE_NOOP("absence::leave_windows", "員工姓名"),
        QT_TRANSLATE_NOOP("absence::leave_windows", "部門"), QT_TRANSLATE_NOOP("absence::leave_windows", "請假天數"),
        QT_TRANSLATE_NOOP("absence::leave_windows", "假別"), QT_TRANSLATE_NOOP("absence::leave_windows", "起始日期"),
        QT_TRANSLATE_NOOP("absence::leave_windows", "終止日期")});
    // The sort choices are the first six headers.
    c.entries = {
        {c.headers[0], u"srno"_qs, framework::textKey(u"srno"_qs)},
        {c.headers[1], u"datadate"_qs, framework::dateTextKey(u"datadate"_qs, format)},
        {c.headers[2], u"salesno"_qs, framework::textKey(u"salesno"_qs)},
        {c.headers[3], u"salesname"_qs, framework::textKey(u"salesname"_qs)},
        {c.headers[4], u"deptno"_qs, framework::textKey(u"deptno"_qs)},
        {c.headers[6], u"srtype"_qs, framework::textKey(u"srtype"_qs)},
    };
    return c;
}

framework::SortedBrowseList* leaveBrowseList(framework::ScreenHost& host, db::RowSet& documents)
{
    // The format goes into the sort key of datadate, so it has to be the one of this host's
    // environment.
    return new framework::SortedBrowseList(host, leaveBrowseConfig(host.services.environment.dateFormat()), documents);
}

} // namespace deruriro::absence
