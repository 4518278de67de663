#include "personnel/screens/employee_browse_list.h"

namespace deruriro::personnel {

framework::SortedBrowseConfig employeeBrowseConfig(core::DateFormat format)
{
    framework::SortedBrowseConfig c;
    c.name = u"looksalesbrs"_qs;
    c.caption = u"員工資料瀏覽"_qs;
    c.keyField = u"salesno"_qs;
    const std::pair<const char16_t*, const char16_t*> columns[] = {
        {u"salesno", u"員工代號"},
        {u"salesname", u"中文姓名"},
        {u"idno", u"身份證號"},
        {u"startdate", u"到職日"},
        {u"esalesname", u"英文姓名"},
        {u"deptno", u"部門代號"},
        {u"deptname", u"部門名稱"},
        {u"eposin", u"英文職稱"},
        {u"posin", u"中文職稱"},
        {u"tel", u"電話"},
        {u"fax", u"傳真"},
        {u"add1", u"戶籍地址"},
        {u"add2", u"通訊地址"},
        {u"account", u"轉帳帳號"},
        {u"bankno", u"銀行代號"},
        {u"bankname", u"銀行名稱"},
        {u"jobno", u"職等代號"},
        {u"jobgrade", u"職等名稱"},
    };
    for (const auto& [field, header] : columns) {
        c.fields << QString::fromUtf16(field);
        c.headers << QString::fromUtf16(header);
    }
    c.entries = {
        {u"員工代號"_qs, u"salesno"_qs, framework::textKey(u"salesno"_qs)},
        {u"中文姓名"_qs, u"salesname"_qs, framework::textKey(u"salesname"_qs)},
        {u"身份證號"_qs, u"idno"_qs, framework::textKey(u"idno"_qs)},
        {u"到 職 日"_qs, u"startdate"_qs, framework::dateTextKey(u"startdate"_qs, format)},
    };
    return c;
}

framework::SortedBrowseList* employeeBrowseList(framework::ScreenHost& host, db::RowSet& rows)
{
    return new framework::SortedBrowseList(host, employeeBrowseConfig(host.services.environment.dateFormat()), rows);
}

} // namespace deruriro::personnel
