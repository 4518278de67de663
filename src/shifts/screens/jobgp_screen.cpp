#include "shifts/screens/jobgp_screen.h"

#include "core/messages.h"
#include "framework/help_rules.h"
#include "framework/lookup_rules.h"
#include "framework/record_states.h"
#include "framework/screens/adjust_window.h"
#include "framework/screens/get_key.h"
#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/name_column_delegate.h"
#include "framework/screens/record_toolbar.h"
#include "framework/screens/text_inputs.h"
#include "output/screens/report_output.h"
#include "personnel/employee_name.h"
#include "platform/text/big5_width.h"
#include "shifts/screens/key_search_dialog.h"
#include "shifts/task_groups.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>


namespace deruriro::shifts {
namespace {

constexpr int kLineColumn = 0;
constexpr int kEmployeeColumn = 1;
constexpr int kNameColumn = 2;
constexpr int kDeptColumn = 3;

// The name column: the name of the employee its row holds, blank for a number no employee has.
framework::NameColumnDelegate* employeeNames(db::Database& db, QObject* parent)
{
    return new framework::NameColumnDelegate(
        [&db](const QString& salesno) {
            const db::Result<std::optional<QString>> name = personnel::employeeName(db, salesno);
            return name && *name ? **name : QString();
        },
        parent);
}

} // namespace

JobgpScreen::JobgpScreen(framework::ScreenHost& host) : RecordScreen(host, u"jobgp"_qs)
{
    form()->setWindowTitle(tr("任務編組資料建立系統"));
    header_ = openView(u"JOBGP_V"_qs, db::Buffering::Row);
    lines_ = header_ ? openView(u"JOBGITEM_V"_qs, db::Buffering::Table) : nullptr;

    auto* layout = new QVBoxLayout(form());
    auto* bars = new QHBoxLayout;
    auto* toolbar = new framework::RecordToolbar(form());
    toolbar->setObjectName(u"cmdmenu1"_qs);
    toolbar->ptablename = u"JOBGP_V"_qs;
    toolbar->pitemtable = u"JOBGITEM_V"_qs;
    toolbar->pmainfield = u"jbgpno"_qs;
    toolbar->pdelask = true;
    toolbar->potom = true;
    toolbar->pviewdbf = true;
    bars->addWidget(toolbar);
    calendar_ = new QToolButton(form());
    calendar_->setObjectName(u"cmdcalendar"_qs);
    calendar_->setText(framework::calendarTitle());
    calendar_->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    calendar_->setIcon(framework::buttonIcon("x-office-calendar", "zvcala2.bmp"));
    bars->addWidget(calendar_);
    bars->addStretch();
    auto* navigator = new framework::NavigatorBar(form());
    navigator->setObjectName(u"fpointer1"_qs);
    navigator->ptablename = u"JOBGP_V"_qs;
    navigator->pmainkey = u"jbgpno"_qs;
    navigator->potom = true;
    navigator->pviewdbf = true;
    bars->addWidget(navigator);
    layout->addLayout(bars);

    auto* head = new QGridLayout;
    number_ = new framework::FGetKey(form());
    number_->setObjectName(u"fgetkey1"_qs);
    number_->setCaption(tr("編組單號"));
    number_->setControlSource(u"JOBGP_V.jbgpno"_qs);
    number_->pshowform = u"seekjob"_qs;
    number_->pshowselect = u"JOBGP"_qs;
    number_->pshowkey = u"jbgpno"_qs;
    number_->pshoworder = u"jbgpn"_qs;
    number_->pmainkey = true;
    number_->textBox()->setMinimumWidth(number_->textBox()->fontMetrics().averageCharWidth() * 12);
    head->addWidget(number_, 0, 0);
    datadate_ = framework::captionedKey(form(), "getkey1", tr("建檔日期"), u"JOBGP_V.datadate"_qs, 10);
    head->addWidget(datadate_, 0, 1);
    head->addWidget(framework::captionedKey(form(), "getkey2", tr("組別名稱"), u"JOBGP_V.jbgpname"_qs, 40), 1, 0, 1, 2);
    head->addWidget(framework::captionedKey(form(), "getkey3", tr("專案代號"), u"JOBGP_V.caseno"_qs, 10), 2, 0);
    head->addWidget(framework::captionedKey(form(), "getkey4", tr("專案名稱"), u"JOBGP_V.casename"_qs, 30), 2, 1);
    bokdate_ = framework::captionedKey(form(), "getkey5", tr("有效期間  從"), u"JOBGP_V.bokdate"_qs, 10);
    head->addWidget(bokdate_, 3, 0);
    eokdate_ = framework::captionedKey(form(), "getkey6", tr("至"), u"JOBGP_V.eokdate"_qs, 10);
    head->addWidget(eokdate_, 3, 1);
    head->setColumnStretch(2, 1);
    layout->addLayout(head);
    auto* remark = new QHBoxLayout;
    remark->addWidget(new QLabel(tr("備        註"), form()));
    auto* rem = new framework::TextGet(form());
    rem->setObjectName(u"textget1"_qs);
    rem->controlSource = u"JOBGP_V.rem"_qs;
    rem->penablephrase = true;
    rem->setMaximumHeight(54);
    remark->addWidget(rem);
    layout->addLayout(remark);

    grid_ = new framework::LineGrid(form());
    grid_->setObjectName(u"xbrowse1"_qs);
    grid_->pbrowselect = u"JOBGITEM_V"_qs;
    grid_->pbrowmark = u"110111"_qs; // the name is read-only
    grid_->setColumnSources({u"line_no"_qs, u"salesno"_qs, u"salesno"_qs, u"deptno"_qs, u"mainjob"_qs, u"jobnote"_qs});
    grid_->setCaptions({tr("項次"), tr("員工代號"), tr("員工姓名"), tr("所屬部門"), tr("任務職掌"), tr("說明")});
    layout->addWidget(grid_, 1);
    if (lines_) {
        grid_->attach(session(), services());
        framework::NameColumnDelegate* names = employeeNames(services().database, this);
        grid_->grid()->setItemDelegateForColumn(kNameColumn, names);
        connect(grid_->gridModel(), &QAbstractItemModel::modelReset, this, [names] { names->forget(); });
        db::RowSet* rows = lines_;
        grid_->setCellEditor(kEmployeeColumn, [rows](QWidget* parent) {
            auto* box = new framework::BGetKey(parent);
            box->pshowform = u"seeksales"_qs;
            box->pshowselect = u"SALES"_qs;
            box->pshowkey = u"salesno"_qs;
            box->setGridRows(rows);
            return box;
        });
        grid_->setCellEditor(kDeptColumn, [rows](QWidget* parent) {
            auto* box = new framework::BGetKey(parent);
            box->pshowform = u"seekdept"_qs;
            box->pshowselect = u"DEPT"_qs;
            box->pshowkey = u"deptno"_qs;
            box->setGridRows(rows);
            return box;
        });
        const auto widen = [this] {
            QTableView* g = grid_->grid();
            const int c = g->fontMetrics().averageCharWidth();
            g->setColumnWidth(kNameColumn, c * 14);
            g->setColumnWidth(4, c * 30);
            g->setColumnWidth(5, c * 30);
        };
        connect(grid_->gridModel(), &QAbstractItemModel::modelReset, this, widen);
        widen();
    }
    for (framework::GetKey* box : {datadate_, bokdate_, eokdate_})
        box->textBox()->installEventFilter(this);

    attachRecordControls();
    const QToolButton* like = toolbar->button(framework::ToolbarButton::Save);
    calendar_->setIconSize(like->iconSize());
    calendar_->setMinimumSize(like->sizeHint());
    connect(calendar_, &QToolButton::clicked, this, &JobgpScreen::chooseDate);
    if (lines_)
        followCells(
            grid_,
            [this](const framework::GridCell& c) {
                if (c.column - 1 == kEmployeeColumn)
                    followEmployee(c.row);
            },
            [this](const framework::GridCell& c) { cellEntered(c.row, c.column - 1); });
    form()->resize(900, 600);
    if (!lines_)
        QTimer::singleShot(0, this, [this] { release(); });
}

framework::GetKey* JobgpScreen::dateInput(const char* field) const
{
    const QLatin1StringView f(field);
    return f == "datadate" ? datadate_ : f == "bokdate" ? bokdate_ : f == "eokdate" ? eokdate_ : nullptr;
}

bool JobgpScreen::editing() { return framework::inputsEditable(machine().state()); }

int JobgpScreen::say(core::MessageKind kind, const QString& text) { return core::msgbox(services().messages, kind, text); }

bool JobgpScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The first day takes today when clicked while empty, the last day and the creation date when
    // they get the focus while empty.
    const bool click = event->type() == QEvent::MouseButtonPress && watched == bokdate_->textBox();
    const bool focus = event->type() == QEvent::FocusIn && (watched == eokdate_->textBox() || watched == datadate_->textBox());
    if ((click || focus) && editing()) {
        auto* box = static_cast<QLineEdit*>(watched);
        if (box->text().trimmed().remove(u'.').remove(u'/').isEmpty()) {
            box->setText(core::formatDate(services().settings.date(u"_xtoday"), services().environment.dateFormat()));
            box->selectAll();
        }
    }
    return RecordScreen::eventFilter(watched, event);
}

void JobgpScreen::cellEntered(int row, int column)
{
    if (!editing() || !lines_ || column != kLineColumn || row < 0 || row >= lines_->rowCount())
        return;
    if (lines_->valueAt(row, lines_->fieldIndex("line_no")).toNumber() == 0) {
        lines_->goTo(row);
        (void)lines_->setValue("line_no", db::Value::numeric(row + 1));
    }
}

void JobgpScreen::followEmployee(int row)
{
    if (!editing() || !lines_ || row < 0 || row >= lines_->rowCount())
        return;
    const QString salesno = lines_->valueAt(row, lines_->fieldIndex("salesno")).toText();
    if (salesno.trimmed().isEmpty() || !lines_->valueAt(row, lines_->fieldIndex("deptno")).toText().trimmed().isEmpty())
        return;
    const db::Result<QString> dept = employeeDepartment(services().database, salesno);
    if (!dept || dept->trimmed().isEmpty())
        return;
    const int current = lines_->position();
    lines_->goTo(row);
    (void)lines_->setValue("deptno", db::Value::character(*dept));
    if (current >= 0)
        lines_->goTo(current);
}

void JobgpScreen::chooseDate()
{
    if (pickHeaderDate(header_, "datadate"))
        refresh();
}

void JobgpScreen::queryAction()
{
    actions().query([this] {
        if (!lines_)
            return;
        if (const std::optional<QString> number = openKeySearch(host(), groupSearchConfig(), this))
            navigator().showKey(*number);
        lines_->top();
    });
}

void JobgpScreen::browseAction()
{
    if (!lines_)
        return;
    // The list reads the groups in a session of its own and never changes them.
    db::DataSession copy(services().database);
    db::Result<db::RowSet*> rows = copy.open(u"JOBGP_V"_qs, db::Buffering::Row);
    if (!rows) {
        say(core::MessageKind::Stop, rows.error().message);
        return;
    }
    auto* list = new framework::SortedBrowseList(host(), groupBrowseConfig(), **rows);
    // The names are wide fields; the dates and codes beside them stay in view.
    QTimer::singleShot(0, list, [list] {
        const int c = list->grid()->fontMetrics().averageCharWidth();
        list->grid()->setColumnWidth(1, c * 24);
        list->grid()->setColumnWidth(3, c * 20);
    });
    if (const std::optional<QString> number = framework::openSortedBrowseList(list, this))
        navigator().showKey(*number);
    refresh();
}

void JobgpScreen::printAction()
{
    actions().print([this] {
        if (!header_)
            return;
        const QString number = header_->hasCurrentRow() ? header_->value("jbgpno").toText() : QString();
        framework::execPrintWindow(new GroupPrintScreen(host(), number), *this);
    });
}

bool JobgpScreen::prepareSave()
{
    if (!lines_ || !RecordScreen::prepareSave())
        return false;
    const bool adding = machine().state() == framework::ScreenState::Adding;
    const db::Result<GroupNumber> number =
        checkGroupNumber(services().database, header_->value("jbgpno").toText(), adding);
    if (!number) {
        say(core::MessageKind::Stop, number.error().message);
        return false;
    }
    if (*number == GroupNumber::Blank) {
        say(core::MessageKind::Information, tr("單號不可空白,請輸入單號"));
        number_->textBox()->setFocus();
        return false;
    }
    if (*number == GroupNumber::Taken) {
        services().messages.ask(framework::lookupRefusal(framework::LookupVerdict::AlreadyInFile));
        number_->textBox()->setFocus();
        return false;
    }
    if (const db::Status s = prepareGroupSave(*header_, *lines_); !s) {
        say(core::MessageKind::Stop, s.error().message);
        return false;
    }
    // The boxes show what the save prepared.
    binder().refresh();
    return true;
}

framework::SortedBrowseConfig groupBrowseConfig()
{
    framework::SortedBrowseConfig c;
    c.name = u"lookjobbrs"_qs;
    const auto text = [](const char* source) { return QCoreApplication::translate("shifts::jobgp_screen", source); };
    c.caption = text(QT_TRANSLATE_NOOP("shifts::jobgp_screen", "任務編組資料瀏覽"));
    c.keyField = u"jbgpno"_qs;
    c.fields = {u"jbgpno"_qs, u"jbgpname"_qs, u"caseno"_qs, u"casename"_qs, u"bokdate"_qs, u"eokdate"_qs, u"datadate"_qs};
    for (const char* header : {QT_TRANSLATE_NOOP("shifts::jobgp_screen", "編組單號"),
                               QT_TRANSLATE_NOOP("shifts::jobgp_screen", "組別名稱"),
                               QT_TRANSLATE_NOOP("shifts::jobgp_screen", "專案代號"),
                               QT_TRANSLATE_NOOP("shifts::jobgp_screen", "專案名稱"),
                               QT_TRANSLATE_NOOP("shifts::jobgp_screen", "有效起日"),
                               QT_TRANSLATE_NOOP("shifts::jobgp_screen", "有效止日"),
                               QT_TRANSLATE_NOOP("shifts::jobgp_screen", "建檔日期")})
        c.headers << text(header);
    c.entries = {{c.headers[0], u"jbgpno"_qs, framework::textKey(u"jbgpno"_qs)},
                 {c.headers[1], u"jbgpname"_qs, framework::textKey(u"jbgpname"_qs)},
                 {c.headers[2], u"caseno"_qs, framework::textKey(u"caseno"_qs)},
                 {c.headers[3], u"casename"_qs, framework::textKey(u"casename"_qs)}};
    return c;
}

GroupPrintScreen::GroupPrintScreen(framework::ScreenHost& host, const QString& number)
    : ReportScreen(host, u"pjobgp"_qs)
{
    form()->setWindowTitle(tr("任務編組資料列印視窗"));
    auto* layout = new QVBoxLayout(form());
    number_ = new framework::FGetKey(form());
    number_->setObjectName(u"fgetkey1"_qs);
    number_->setCaption(tr("編組單號"));
    number_->pshowform = u"seekjob"_qs;
    number_->pshowselect = u"JOBGP"_qs;
    number_->pshowkey = u"jbgpno"_qs;
    number_->textBox()->setText(number);
    // Shown as the screen passed it; only its pick window may replace it.
    number_->textBox()->setReadOnly(true);
    number_->textBox()->setMinimumWidth(number_->textBox()->fontMetrics().averageCharWidth() * 14);
    layout->addWidget(number_);
    auto* bar = new output::ReportButtonBar(form());
    bar->setObjectName(u"prtseter1"_qs);
    layout->addWidget(bar);
    attachReportBar();
}

void GroupPrintScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    if (const db::Status s = printGroup(output().context(), text::trimBlanks(number_->textBox()->text()), mode, first,
                                        last, exportProgram);
        !s)
        core::msgbox(services().messages, core::MessageKind::Stop, s.error().message);
}

} // namespace deruriro::shifts
