/*
 * Describes the employee browse list as data and creates the framework's sorted browse list from
 * it. employeeBrowseConfig() fills in the key field, the columns with their headers and the sort
 * entries; employeeBrowseList() adds the host's date format and the caller's rows. The browsing
 * itself is left to SortedBrowseList, so a change of columns or sort orders is made in the
 * configuration alone.
 */
#include "personnel/screens/employee_browse_list.h"

#include <QCoreApplication>

namespace deruriro::personnel {
namespace {

// The context given here must equal the one in the QT_TRANSLATE_NOOP marks below. Those marks only
// let the translation tools collect the text and leave the literal as it is; the lookup happens in
// this call, and a text without a translation comes back unchanged.
QString translated(const char* text) { return QCoreApplication::translate("personnel::employee_browse_list", text); }

} // namespace

framework::SortedBrowseConfig employeeBrowseConfig(core::DateFormat format)
{
    framework::SortedBrowseConfig c;
    c.name = u"looksalesbrs"_qs;
    c.caption = translated(QT_TRANSLATE_NOOP("personnel::employee_browse_list", "員工資料瀏覽"));
    c.keyField = u"salesno"_qs;
    // Field and header stand in one pair so that they cannot drift apart: the loop below appends
    // both in the same step, and position i of the fields belongs to position i of the headers.
    // The order here is the column order.
    const std::pair<const char16_t*, const char*> columns[] = {
        {u"salesno", QT_TRANSLATE_NOOP("personnel::employee_browse_list", "員工代號")},
        {u"salesname", QT_TRANSLATE_NOOP("personnel::employee_browse_list", "中文姓名")},
        {u"idno", QT_TRANSLATE_NOOP("personnel::employee_browse_list", "身份證號")},
        {u"startdate", QT_TRANSLATE_NOOP("personnel::employee_browse_list", "到職日")},
        {u"esalesname", QT_TRANSLATE_NOOP("personnel::employee_browse_list", "英文姓名")},
        {u"deptno", QT_TRANSLATE_NOOP("personnel::employee_browse_list", "部門代號")},
        {u"deptname", QT_TRANSLATE_NOOP("personnel::employee_browse_list", "部門名稱")},
        {u"eposin", QT_TRANSLATE_NOOP("personnel::employee_browse_list", "英文職稱")},
        {u"posin", QT_TRANSLATE_NOOP("personnel::employee_browse_list", "中文職稱")},
        {u"tel", QT_TRANSLATE_NOOP("personnel::employee_browse_list", "電話")},
        {u"fax", QT_TRANSLATE_NOOP("personnel::employee_browse_list", "傳真")},
        {u"add1", QT_TRANSLATE_NOOP("personnel::employee_browse_list", "戶籍地址")},
        {u"add2", QT_TRANSLATE_NOOP("personnel::employee_browse_list", "通訊地址")},
        {u"account", QT_TRANSLATE_NOOP("personnel::employee_browse_list", "轉帳帳號")},
        {u"bankno", QT_TRANSLATE_NOOP("personnel::employee_browse_list", "銀行代號")},
        {u"bankname", QT_TRANSLATE_NOOP("personnel::employee_browse_list", "銀行名稱")},
        {u"jobno", QT_TRANSLATE_NOOP("personnel::employee_browse_list", "職等代號")},
        {u"jobgrade", QT_TRANSLATE_NOOP("personnel::employee_browse_list", "職等名稱")},
    };
    for (const auto& [field, header] : columns) {
        c.fields << QString::fromUtf16(field);
        c.headers << translated(header);
    }
    // Each entry joins a label, a field and the key it sorts by. The start date's key takes the
    // date format because it is built from the date's text, so the order follows the format: a
    // text that begins with the month sorts by month before year. Its label is spaced differently
    // from the column header and is therefore a separate text to translate.
    c.entries = {
        {translated(QT_TRANSLATE_NOOP("personnel::employee_browse_list", "員工代號")), u"salesno"_qs,
         framework::textKey(u"salesno"_qs)},
        {translated(QT_TRANSLATE_NOOP("personnel::employee_browse_list", "中文姓名")), u"salesname"_qs,
         framework::textKey(u"salesname"_qs)},
        {translated(QT_TRANSLATE_NOOP("personnel::employee_browse_list", "身份證號")), u"idno"_qs,
         framework::textKey(u"idno"_qs)},
        {translated(QT_TRANSLATE_NOOP("personnel::employee_browse_list", "到 職 日")), u"startdate"_qs,
         framework::dateTextKey(u"startdate"_qs, format)},
    };
    return c;
}

framework::SortedBrowseList* employeeBrowseList(framework::ScreenHost& host, db::RowSet& rows)
{
    // The date format is read once, as the list is created, and the start date key keeps using it.
    // The caller receives a plain pointer to the new screen.
    return new framework::SortedBrowseList(host, employeeBrowseConfig(host.services.environment.dateFormat()), rows);
}

} // namespace deruriro::personnel
