/*
 * Edits a task group as a header row with its member lines. The constructor opens both row sets,
 * ties the grid and the date boxes to them and routes cell events to the methods that fill in line
 * numbers and departments. Edits stay in the buffered row sets until prepareSave has checked the
 * number and prepared both for storing. The query and browse actions only yield a number, which
 * the navigator then shows. When a row set cannot be opened, lines_ is null, the actions do
 * nothing with the data and the screen releases itself.
 */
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
#include "shifts/screens/group_print_screen.h"
#include "shifts/screens/key_search_dialog.h"
#include "shifts/task_groups.h"

#include "ui_jobgp_screen.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>


namespace deruriro::shifts {
namespace {

// Grid columns counted from 0, as the Qt view and its delegates use them; the cell events count
// from 1.
constexpr int kLineColumn = 0;
constexpr int kEmployeeColumn = 1;
constexpr int kNameColumn = 2;
constexpr int kDeptColumn = 3;

// The name column: the name of the employee its row holds, blank for a number no employee has.
framework::NameColumnDelegate* employeeNames(db::Database& db, QObject* parent)
{
    // A failed read looks the same as an unknown number: the cell stays blank and no message
    // interrupts the painting. The database is held by reference and must outlive the delegate.
    return new framework::NameColumnDelegate(
        [&db](const QString& salesno) {
            const db::Result<std::optional<QString>> name = personnel::employeeName(db, salesno);
            return name && *name ? **name : QString();
        },
        parent);
}

} // namespace

JobgpScreen::JobgpScreen(framework::ScreenHost& host)
    : RecordScreen(host, u"jobgp"_qs), ui_(std::make_unique<Ui::JobgpScreen>())
{
    header_ = openView(u"JOBGP_V"_qs, db::Buffering::Row);
    // Opened only after the header, so a lines_ that is not null means that both row sets are
    // there; the other methods test lines_ alone for this reason.
    lines_ = header_ ? openView(u"JOBGITEM_V"_qs, db::Buffering::Table) : nullptr;
    ui_->setupUi(form());
    number_ = ui_->fgetkey1;
    datadate_ = ui_->getkey1;
    bokdate_ = ui_->getkey5;
    eokdate_ = ui_->getkey6;
    grid_ = ui_->xbrowse1;
    calendar_ = ui_->cmdcalendar;
    framework::RecordToolbar* toolbar = ui_->cmdmenu1;
    calendar_->setText(framework::calendarTitle());
    calendar_->setIcon(framework::buttonIcon("x-office-calendar", "zvcala2.bmp"));
    number_->textBox()->setMinimumWidth(number_->textBox()->fontMetrics().averageCharWidth() * 12);
    // Each box is paired with the number of characters it should show; two more are added as
    // margin, so a date box of 10 gets the width of 12.
    const std::pair<framework::GetKey*, int> widths[] = {{ui_->getkey1, 10}, {ui_->getkey2, 40}, {ui_->getkey3, 10},
                                                         {ui_->getkey4, 30}, {ui_->getkey5, 10}, {ui_->getkey6, 10}};
    for (const auto& [box, chars] : widths)
        box->textBox()->setMinimumWidth(box->textBox()->fontMetrics().averageCharWidth() * (chars + 2));

    if (lines_) {
        grid_->attach(session(), services());
        framework::NameColumnDelegate* names = employeeNames(services().database, this);
        grid_->grid()->setItemDelegateForColumn(kNameColumn, names);
        // The names are dropped whenever the grid loads other rows, so that a name looked up
        // earlier is read again.
        connect(grid_->gridModel(), &QAbstractItemModel::modelReset, this, [names] { names->forget(); });
        db::RowSet* rows = lines_;
        // The editor is built when the grid asks for it, so the lambda keeps its own copy of the
        // row set pointer and not a reference to a local of the constructor.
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
        // The widths are set once now and again after each model reset, so that a reset does not
        // leave the wide text columns at another width. Columns 4 and 5 are the two after the
        // department.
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
    // The calendar button takes icon size and minimum size from the Save button, so that it
    // matches the toolbar beside it.
    const QToolButton* like = toolbar->button(framework::ToolbarButton::Save);
    calendar_->setIconSize(like->iconSize());
    calendar_->setMinimumSize(like->sizeHint());
    connect(calendar_, &QToolButton::clicked, this, &JobgpScreen::chooseDate);
    if (lines_)
        followCells(
            grid_,
            [this](const framework::GridCell& c) {
                // Events count columns from 1: the employee cell arrives as 2 and must lose 1
                // before it is compared with kEmployeeColumn.
                if (c.column - 1 == kEmployeeColumn)
                    followEmployee(c.row);
            },
            [this](const framework::GridCell& c) { cellEntered(c.row, c.column - 1); });
    // The release waits for the event loop, because the object is still under construction here
    // and its creator has yet to receive it. With this as context the call is dropped if the
    // screen is gone by then.
    if (!lines_)
        QTimer::singleShot(0, this, [this] { release(); });
}

// Defined here because unique_ptr needs the full Ui class to delete it, and the header only
// declares that class.
JobgpScreen::~JobgpScreen() = default;

// Gives null for a name other than the three date fields, so a caller must pass the exact field
// name.
framework::GetKey* JobgpScreen::dateInput(const char* field) const
{
    const QLatin1StringView f(field);
    return f == "datadate" ? datadate_ : f == "bokdate" ? bokdate_ : f == "eokdate" ? eokdate_ : nullptr;
}

bool JobgpScreen::editing() { return framework::inputsEditable(machine().state()); }

int JobgpScreen::say(core::MessageKind kind, const QString& text) { return core::msgbox(services().messages, kind, text); }

// Fills today's date into an empty date box while the record can be edited. The event is passed on
// in every case, so the box still handles its click or focus as usual.
bool JobgpScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The first day takes today when clicked while empty, the last day and the creation date when
    // they get the focus while empty.
    const bool click = event->type() == QEvent::MouseButtonPress && watched == bokdate_->textBox();
    const bool focus = event->type() == QEvent::FocusIn && (watched == eokdate_->textBox() || watched == datadate_->textBox());
    if ((click || focus) && editing()) {
        auto* box = static_cast<QLineEdit*>(watched);
        // A box that holds only blanks and date separators, such as "  .  .  ", counts as empty
        // too.
        if (box->text().trimmed().remove(u'.').remove(u'/').isEmpty()) {
            box->setText(core::formatDate(services().settings.date(u"_xtoday"), services().environment.dateFormat()));
            box->selectAll();
        }
    }
    return RecordScreen::eventFilter(watched, event);
}

// Gives a line without a number its position when the number cell is entered. Rows count from 0,
// so the third line, row 2, gets 3; a number other than 0 is kept.
void JobgpScreen::cellEntered(int row, int column)
{
    if (!editing() || !lines_ || column != kLineColumn || row < 0 || row >= lines_->rowCount())
        return;
    if (lines_->valueAt(row, lines_->fieldIndex("line_no")).toNumber() == 0) {
        // setValue writes to the current row, so the row set must stand on the entered line first.
        lines_->goTo(row);
        (void)lines_->setValue("line_no", db::Value::numeric(row + 1));
    }
}

// Fills the department only when the line has an employee and no department yet, so one typed by
// hand is never replaced. A failed lookup or an employee without a department leaves the cell
// blank without a message.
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
    // Writing needs the line to be the current row, but the user may already stand on another one;
    // the old position is kept and restored, unless there was none (below 0).
    const int current = lines_->position();
    lines_->goTo(row);
    (void)lines_->setValue("deptno", db::Value::character(*dept));
    if (current >= 0)
        lines_->goTo(current);
}

void JobgpScreen::chooseDate()
{
    // Redrawn only when a date was really chosen; closing the calendar without one changes
    // nothing.
    if (pickHeaderDate(header_, "datadate"))
        refresh();
}

void JobgpScreen::queryAction()
{
    actions().query([this] {
        if (!lines_)
            return;
        // Without a choice the shown group stays. In both cases the members end up on their first
        // line.
        if (const std::optional<QString> number = openKeySearch(host(), groupSearchConfig(), this))
            navigator().showKey(*number);
        lines_->top();
    });
}

// Opens the list on its own row set, so moving through it does not move the header of this screen.
// The session is a local and must live until the list has closed, which it does because the chosen
// number is awaited here.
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
        // Columns 1 and 3 are the group name and the case name in the field order of
        // groupBrowseConfig; a change of that order must be followed here.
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
        // Without a current group the print window still opens, with an empty number.
        const QString number = header_->hasCurrentRow() ? header_->value("jbgpno").toText() : QString();
        framework::execPrintWindow(new GroupPrintScreen(host(), number), *this);
    });
}

// Runs the base class's checks first, then checks the number, and only then prepares the rows. Any
// false stops the save; a refused number also puts the focus in its box so that it can be
// corrected at once.
bool JobgpScreen::prepareSave()
{
    if (!lines_ || !RecordScreen::prepareSave())
        return false;
    // The check has to know whether the group is new, since the number of an existing group is in
    // the file already and must not count as taken.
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
    // Comes last because it works on the row sets themselves: a number that was refused above
    // never gets this far.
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
    // Fields and headers are matched by position, seven of each, so a column added or moved here
    // needs the same change in the header list below.
    c.fields = {u"jbgpno"_qs, u"jbgpname"_qs, u"caseno"_qs, u"casename"_qs, u"bokdate"_qs, u"eokdate"_qs, u"datadate"_qs};
    for (const char* header : {QT_TRANSLATE_NOOP("shifts::jobgp_screen", "編組單號"),
                               QT_TRANSLATE_NOOP("shifts::jobgp_screen", "組別名稱"),
                               QT_TRANSLATE_NOOP("shifts::jobgp_screen", "專案代號"),
                               QT_TRANSLATE_NOOP("shifts::jobgp_screen", "專案名稱"),
                               QT_TRANSLATE_NOOP("shifts::jobgp_screen", "有效起日"),
                               QT_TRANSLATE_NOOP("shifts::jobgp_screen", "有效止日"),
                               QT_TRANSLATE_NOOP("shifts::jobgp_screen", "建檔日期")})
        c.headers << text(header);
    // The sort entries reuse the first four headers, so their indexes depend on that order as
    // well. The three date columns are shown but offer no sorting.
    c.entries = {{c.headers[0], u"jbgpno"_qs, framework::textKey(u"jbgpno"_qs)},
                 {c.headers[1], u"jbgpname"_qs, framework::textKey(u"jbgpname"_qs)},
                 {c.headers[2], u"caseno"_qs, framework::textKey(u"caseno"_qs)},
                 {c.headers[3], u"casename"_qs, framework::textKey(u"casename"_qs)}};
    return c;
}

} // namespace deruriro::shifts
