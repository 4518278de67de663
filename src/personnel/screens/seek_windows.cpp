/*
 * Describes the subsystem's pick windows as data and builds them all with one class.
 * registerSeekWindows enters each config's name with a function that makes the window on request;
 * the SeekWindow constructor then turns the config into grid columns, captions and name lookups,
 * load() sizes the window and place() positions it. The config list is built anew on each call,
 * and its order ties a registered name to its config, so it must be the same every time.
 */
#include "personnel/screens/seek_windows.h"

#include "framework/screens/name_column_delegate.h"
#include "personnel/employee_name.h"
#include "platform/db/query.h"

#include <QCoreApplication>

namespace deruriro::personnel {
namespace {

// Looks the text up at the time of the call. The context given to QT_TRANSLATE_NOOP must be the
// same as here, or the translation is not found.
QString translated(const char* text) { return QCoreApplication::translate("personnel::seek_windows", text); }

} // namespace

// Each entry gives, in order, the name, caption, view, columns and centred flag; the last one goes
// on with the employee name column (-1 for none) and the item name columns. Only seekdept is
// centred.
std::vector<SeekWindowConfig> seekWindows()
{
    // In seekpayex each code field stands twice: columns 2 and 3 both read noa1, and 3 is in the
    // list {3, 5, 7, 9, 11}, so it shows the item's name while 2 shows the code. Columns count
    // from 0, and one put in or taken out before these shifts their numbers.
    return {
        {u"seeksales"_qs,
         translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "員工資料選擇視窗")),
         u"SALES_SV"_qs,
         {{u"salesno"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "員工代號"))},
          {u"salesname"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "員  工  名  稱"))},
          {u"startdate"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "到 職 日"))},
          {u"idno"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "身份證號"))}},
         false},
        {u"seekdept"_qs,
         translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "部門選擇視窗")),
         u"DEPT_SV"_qs,
         {{u"deptno"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "部門代號"))},
          {u"deptname"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "部  門  名  稱"))},
          {u"deptleve"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "層級"))},
          {u"charger"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "主    管"))}},
         true},
        {u"seekdorg"_qs,
         translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "部門組織選擇視窗")),
         u"DEPTORG_SV"_qs,
         {{u"orgno"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "組織代號"))},
          {u"orgname"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "組  織  名  稱"))},
          {u"deptleve"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "層級"))},
          {u"datadate"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "建檔日期"))}},
         false},
        {u"seekjobg"_qs,
         translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "職等查詢視窗")),
         u"JOBGRADE_SV"_qs,
         {{u"jobno"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "職等代號"))}, {u"jobgrade"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "職  等  名  稱"))}},
         false},
        {u"seekint"_qs,
         translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "人才基本資料查詢視窗")),
         u"INTVIEW_SV"_qs,
         {{u"tradeno"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "人才編號"))},
          {u"datadate"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "建檔日期"))},
          {u"salesname"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "姓    名"))},
          {u"idno"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "身份證號"))},
          {u"spec1"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "專長1"))},
          {u"edu"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "學    歷"))},
          {u"add2"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "通訊地址"))}},
         false},
        {u"seeksitem"_qs,
         translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "薪資項目查詢視窗")),
         u"SITEM_SV"_qs,
         {{u"sitemno"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "項目代號"))},
          {u"itemname"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "項  目  名  稱"))},
          {u"itemtype"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "＋／－"))},
          {u"payprice"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "預設金額"))}},
         false},
        {u"seekpayex"_qs,
         translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "薪資結構查詢視窗")),
         u"PAYEX_SV"_qs,
         {{u"tradeno"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "序    號"))},
          {u"struname"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "結構名稱"))},
          {u"noa1"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "加項"))},
          {u"noa1"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "科目名稱"))},
          {u"noa2"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "加項"))},
          {u"noa2"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "科目名稱"))},
          {u"noa3"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "加項"))},
          {u"noa3"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "科目名稱"))},
          {u"nob1"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "減項"))},
          {u"nob1"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "科目名稱"))},
          {u"nob2"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "減項"))},
          {u"nob2"_qs, translated(QT_TRANSLATE_NOOP("personnel::seek_windows", "科目名稱"))}},
         false,
         -1,
         {3, 5, 7, 9, 11}},
    };
}

SeekWindow::SeekWindow(framework::ScreenHost& host, const SeekWindowConfig& config)
    : PickWindow(host, config.name, config.view), config_(config)
{
    form()->setWindowTitle(config_.caption);
    framework::ShowGrid* grid = placeShowGrid();
    QStringList fields;
    QStringList headers;
    // One loop fills both lists, so a column's field and caption stay at the same index, which is
    // also the index the config's name columns refer to.
    for (const SeekColumn& c : config_.columns) {
        fields << c.field;
        headers << c.header;
    }
    grid->setColumnSources(fields);
    grid->setCaptions(headers);
    // Escape works as the cancel button.
    grid->cancelButton()->setShortcut(QKeySequence(Qt::Key_Escape));
    // Goes with place(), which takes the plain screen placing for the same windows.
    if (config_.centred)
        pxytype = 5;
    // Zero is a real column, so a negative number stands for none.
    if (config_.employeeNameColumn >= 0) {
        db::Database& db = services().database;
        // The column's field holds an employee number and the cell shows the name found for it.
        // The delegate is given the grid as parent because a Qt view does not take ownership of a
        // delegate set on it.
        grid->grid()->setItemDelegateForColumn(
            config_.employeeNameColumn, new framework::NameColumnDelegate(
                                            [&db](const QString& salesno) {
                                                const db::Result<std::optional<QString>> name = employeeName(db, salesno);
                                                // Two tests, as the query may fail or may succeed
                                                // with no employee; both show blank.
                                                return name && *name ? **name : QString();
                                            },
                                            grid));
    }
    if (!config_.itemNameColumns.empty()) {
        db::Database& db = services().database;
        // One delegate serves all the listed columns, as the lookup depends on the code alone,
        // whichever field it came from.
        auto* names = new framework::NameColumnDelegate(
            [&db](const QString& code) {
                const db::Result<db::Value> name = db::firstValue(db, u"RZ"_qs, u"SITEM"_qs, u"sitemno"_qs,
                                                                  db::Value::character(code), u"itemname"_qs);
                // A failed lookup gives a blank name.
                return name ? name->toText().trimmed() : QString();
            },
            grid);
        for (const int column : config_.itemNameColumns)
            grid->grid()->setItemDelegateForColumn(column, names);
    }
}

void SeekWindow::load()
{
    PickWindow::load();
    // Sized to its list before the start places it.
    window()->adjustSize();
}

void SeekWindow::place()
{
    // Calling StdScreen directly skips PickWindow's own placing.
    if (config_.centred)
        StdScreen::place(); // the top and left it is given are not used
    else
        PickWindow::place();
}

// The stored functions keep a reference to the host, which must exist for as long as they can be
// called.
void registerSeekWindows(framework::ScreenHost& host, framework::PickWindows& windows)
{
    // Read only for the names and their count; the captions in this copy go no further.
    const std::vector<SeekWindowConfig> configs = seekWindows();
    // The index is captured by value, so each function keeps its own: 1, for example, opens
    // seekdept. A caller that is not a widget becomes a null pointer in the cast.
    for (size_t i = 0; i < configs.size(); ++i)
        windows.add(configs[i].name, [&host, i](const framework::PickRequest& request) {
            // Its texts in the language installed as it opens.
            return framework::openPickWindow(new SeekWindow(host, seekWindows()[i]),
                                             qobject_cast<QWidget*>(request.caller), request.value, request.row,
                                             request.column);
        });
}

} // namespace deruriro::personnel
