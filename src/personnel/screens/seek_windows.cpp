#include "personnel/screens/seek_windows.h"

#include "framework/screens/name_column_delegate.h"
#include "personnel/employee_name.h"

namespace deruriro::personnel {

const std::vector<SeekWindowConfig>& seekWindows()
{
    static const std::vector<SeekWindowConfig> windows = {
        {u"seeksales"_qs,
         u"員工資料選擇視窗"_qs,
         u"SALES_SV"_qs,
         {{u"salesno"_qs, u"員工代號"_qs},
          {u"salesname"_qs, u"員  工  名  稱"_qs},
          {u"startdate"_qs, u"到 職 日"_qs},
          {u"idno"_qs, u"身份證號"_qs}},
         false},
        {u"seekdept"_qs,
         u"部門選擇視窗"_qs,
         u"DEPT_SV"_qs,
         {{u"deptno"_qs, u"部門代號"_qs},
          {u"deptname"_qs, u"部  門  名  稱"_qs},
          {u"deptleve"_qs, u"層級"_qs},
          {u"charger"_qs, u"主    管"_qs}},
         true},
        {u"seekdorg"_qs,
         u"部門組織選擇視窗"_qs,
         u"DEPTORG_SV"_qs,
         {{u"orgno"_qs, u"組織代號"_qs},
          {u"orgname"_qs, u"組  織  名  稱"_qs},
          {u"deptleve"_qs, u"層級"_qs},
          {u"datadate"_qs, u"建檔日期"_qs}},
         false},
        {u"seekjobg"_qs,
         u"職等查詢視窗"_qs,
         u"JOBGRADE_SV"_qs,
         {{u"jobno"_qs, u"職等代號"_qs}, {u"jobgrade"_qs, u"職  等  名  稱"_qs}},
         false},
        {u"seekint"_qs,
         u"人才基本資料查詢視窗"_qs,
         u"INTVIEW_SV"_qs,
         {{u"tradeno"_qs, u"人才編號"_qs},
          {u"datadate"_qs, u"建檔日期"_qs},
          {u"salesname"_qs, u"姓    名"_qs},
          {u"idno"_qs, u"身份證號"_qs},
          {u"spec1"_qs, u"專長1"_qs},
          {u"edu"_qs, u"學    歷"_qs},
          {u"add2"_qs, u"通訊地址"_qs}},
         false},
    };
    return windows;
}

SeekWindow::SeekWindow(framework::ScreenHost& host, const SeekWindowConfig& config)
    : PickWindow(host, config.name, config.view), config_(config)
{
    form()->setWindowTitle(config_.caption);
    framework::ShowGrid* grid = placeShowGrid();
    QStringList fields;
    QStringList headers;
    for (const SeekColumn& c : config_.columns) {
        fields << c.field;
        headers << c.header;
    }
    grid->setColumnSources(fields);
    grid->setCaptions(headers);
    grid->cancelButton()->setShortcut(QKeySequence(Qt::Key_Escape));
    if (config_.centred)
        pxytype = 5;
    if (config_.employeeNameColumn >= 0) {
        db::Database& db = services().database;
        grid->grid()->setItemDelegateForColumn(
            config_.employeeNameColumn, new framework::NameColumnDelegate(
                                            [&db](const QString& salesno) {
                                                const db::Result<std::optional<QString>> name = employeeName(db, salesno);
                                                return name && *name ? **name : QString();
                                            },
                                            grid));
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
    if (config_.centred)
        StdScreen::place(); // the top and left it is given are not used
    else
        PickWindow::place();
}

void registerSeekWindows(framework::ScreenHost& host, framework::PickWindows& windows)
{
    for (const SeekWindowConfig& config : seekWindows())
        windows.add(config.name, [&host, config](const framework::PickRequest& request) {
            return framework::openPickWindow(new SeekWindow(host, config), qobject_cast<QWidget*>(request.caller),
                                             request.value, request.row, request.column);
        });
}

} // namespace deruriro::personnel
