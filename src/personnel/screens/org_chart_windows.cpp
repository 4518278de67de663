/*
 * Builds the two list windows the chart screen opens, each from a name, a caption, fields and
 * headers. The node list goes through nodeBrowseConfig, whose entries pair a caption and a field
 * with a key function giving the text to order by. Captions are translated when a function is
 * called, so a window takes the language installed at that moment.
 */
#include "personnel/screens/org_chart_windows.h"

#include <QCoreApplication>

namespace deruriro::personnel {
namespace {

// The literals passed in are wrapped in QT_TRANSLATE_NOOP because lupdate cannot collect text from
// a variable; its context must match the one given here.
QString translated(const char* text) { return QCoreApplication::translate("personnel::org_chart_windows", text); }

} // namespace

ChoiceList* departmentList(framework::ScreenHost& host, db::RowSet& rows)
{
    // Fields and headers pair up by position, so a column is added to or removed from both lists.
    return new ChoiceList(host,
                          {u"lookdept"_qs,
                           translated(QT_TRANSLATE_NOOP("personnel::org_chart_windows", "部門資料瀏覽視窗")),
                           {u"deptno"_qs, u"deptname"_qs, u"deptleve"_qs, u"charger"_qs},
                           {translated(QT_TRANSLATE_NOOP("personnel::org_chart_windows", "部門代號")),
                            translated(QT_TRANSLATE_NOOP("personnel::org_chart_windows", "部 門 名 稱")),
                            translated(QT_TRANSLATE_NOOP("personnel::org_chart_windows", "層級")),
                            translated(QT_TRANSLATE_NOOP("personnel::org_chart_windows", "主    管"))}},
                          rows);
}

// -- lookdorgbrs

framework::SortedBrowseConfig nodeBrowseConfig(core::DateFormat format)
{
    framework::SortedBrowseConfig c;
    c.name = u"lookdorgbrs"_qs;
    c.caption = QCoreApplication::translate("personnel::org_chart_windows", "部門組織結構資料瀏覽");
    c.keyField = u"orgno"_qs;
    c.fields = {u"orgno"_qs, u"orgname"_qs, u"deptleve"_qs, u"datadate"_qs};
    const QString code = QCoreApplication::translate("personnel::org_chart_windows", "組織代號");
    const QString name = QCoreApplication::translate("personnel::org_chart_windows", "組織名稱");
    const QString levelCaption = QCoreApplication::translate("personnel::org_chart_windows", "層級");
    const QString date = QCoreApplication::translate("personnel::org_chart_windows", "建檔日期");
    c.headers = {code, name, levelCaption, date};
    const framework::SortKey level = [](const db::RowSet& rows, int position) {
        const double value = rows.valueAt(position, rows.fieldIndex("deptleve")).toNumber();
        // Padding makes text order follow number order: 2 becomes nine blanks and "2", 10 eight
        // blanks and "10", so 2 comes first, where bare text would put "10" before "2".
        return QString::number(value, 'f', 0).rightJustified(10, u' ');
    };
    c.entries = {
        {code, u"orgno"_qs, framework::textKey(u"orgno"_qs)},
        {name, u"orgname"_qs, framework::textKey(u"orgname"_qs)},
        {levelCaption, u"deptleve"_qs, level},
        {date, u"datadate"_qs, framework::dateTextKey(u"datadate"_qs, format)},
    };
    return c;
}

framework::SortedBrowseList* nodeBrowseList(framework::ScreenHost& host, db::RowSet& rows)
{
    return new framework::SortedBrowseList(host, nodeBrowseConfig(host.services.environment.dateFormat()), rows);
}

} // namespace deruriro::personnel
