/*
 * Runs the entry form of overtime applications: one header row from OVERWORK_V and its lines from
 * OVERITEM_V, held in `header_` and `lines_`. RecordScreen supplies the states, the navigation and
 * the saving, and this class adds the overtime part to its actions. Editing goes through enterCell
 * and leaveCell, which copy a line out of the row set, let the functions for overtime lines change
 * the copy and write it back; new hours are then totalled into the header. Whatever moves to
 * another record ends in refresh, which also redraws the parts that are not bound to a field.
 */
#include "approvals/screens/overwork_screen.h"

#include "approvals/approver_default.h"
#include "approvals/overtime_lines.h"
#include "approvals/overtime_search.h"
#include "approvals/overtime_transfer.h"
#include "approvals/screens/overtime_search.h"
#include "approvals/screens/overtime_windows.h"
#include "core/document_kinds.h"
#include "core/field_text.h"
#include "core/messages.h"
#include "core/work_table.h"
#include "daily/screens/day_window.h"
#include "daily/screens/line_cells.h"
#include "framework/record_states.h"
#include "framework/screens/char_units.h"
#include "framework/screens/icons.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/number_tick_delegate.h"
#include "framework/screens/record_toolbar.h"
#include "framework/screens/screen_windows.h"
#include "personnel/code_lists.h"
#include "personnel/employee_name.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"
#include "punches/attendance_store.h"
#include "punches/batch_numbering.h"
#include "punches/punch_document.h"

#include "ui_overwork_screen.h"

#include <QMouseEvent>
#include <QRegularExpressionValidator>

namespace deruriro::approvals {
namespace {

const QString kHeaderView = u"OVERWORK_V"_qs;
const QString kLineView = u"OVERITEM_V"_qs;

// The column constants such as kDateColumn are positions in this list counted from 1, and the
// captions in setUpGrid follow the same order. Moving a field means changing all three.
const QStringList& columnFields()
{
    static const QStringList fields{u"line_no"_qs, u"tradedate"_qs, u"worktype"_qs, u"sttime"_qs, u"endtime"_qs,
                                    u"srday"_qs,   u"srnote"_qs,    u"chkmk"_qs,    u"sender"_qs, u"chkdate"_qs};
    return fields;
}

// Grid columns in characters: the date as the widest date format shows it, the note whole.
constexpr int kDateWidth = 12;
constexpr int kNoteWidth = 30;

bool blank(const QString& s) { return text::trimBlanks(s).isEmpty(); }

} // namespace

// Reads the options before anything else, since the grid and the total box are set up with their
// hour decimals. `openingNumber_` is only kept here; init shows that document.
OverworkScreen::OverworkScreen(framework::ScreenHost& host, const QString& number)
    : RecordScreen(host, u"overwork"_qs), ui_(std::make_unique<Ui::OverworkScreen>()),
      options_(overtimeOptionsFrom(host.services.settings)), openingNumber_(number)
{
    ui_->setupUi(form());
    pxytype = 2;
    db::Result<db::RowSet*> header = session().open(kHeaderView, db::Buffering::Row);
    // The lines are opened only if the header was. Otherwise the header's error is carried over,
    // and the check below reports the first failure.
    db::Result<db::RowSet*> lines = header ? session().open(kLineView, db::Buffering::Table)
                                           : db::Result<db::RowSet*>(header.error());
    if (!header || !lines) {
        refuseOpening(header ? lines.error() : header.error());
        return;
    }
    // Both pointers are set together after both openings succeeded, so a test of `lines_` in the
    // methods below stands for `header_` too.
    header_ = *header;
    lines_ = *lines;
    if (db::Result<std::vector<personnel::CodeRow>> rows = personnel::departmentRows(services().database))
        ui_->combo1->setRows(std::move(*rows));
    setUpGrid();
    attachRecordControls();
    numberDocuments(core::DocumentKind::Overtime, ui_->fgetkey1, TypedNumberStart::Proposed);
    framework::hideForGood(toolbar()->button(framework::ToolbarButton::Print));
    // The box shows the total with the same hour decimals as the lines in the grid.
    binder().setDisplayText(ui_->getkey4->textBox(), [decimals = options_.hourDecimals](const db::Value& v) {
        return text::formatFixed(v.toNumber(), decimals);
    });
    // Written by the transfer and the approval chain, never typed here.
    for (QWidget* shown : std::initializer_list<QWidget*>{ui_->getkey5, ui_->getkey6, ui_->getkey7, ui_->getkey8,
                                                          ui_->getkey9, ui_->getkey10, ui_->chkbox2, ui_->getkey11,
                                                          ui_->getkey12})
        shown->setEnabled(false);

    ui_->cmdcalendar->setIcon(framework::buttonIcon("x-office-calendar", "zvcala2.gif"));
    ui_->cmdcalendar->setIconSize(QSize(24, 24));
    connect(ui_->cmdcalendar, &QToolButton::clicked, this, &OverworkScreen::chooseDate);
    connect(ui_->Scmdbtn1, &QPushButton::clicked, this, &OverworkScreen::transfer);
    // After the binder's own connection, so the employee is in the row when it is read.
    connect(ui_->fgetkey2->textBox(), &QLineEdit::editingFinished, this, &OverworkScreen::employeeLeft);
    // Qt sends `activated` for a choice by the user, not for setCurrentIndex, so showing a record
    // does not come back as a change.
    connect(ui_->combo1, &QComboBox::activated, this, &OverworkScreen::departmentChosen);
    // Ahead of the grid's own filter, so a double-click on a date never opens the cell.
    lineGrid()->grid()->viewport()->installEventFilter(this);
    // Needs the grid and the bound controls in place, so it closes the constructor.
    refresh();
}

OverworkScreen::~OverworkScreen()
{
    // The box may lose the focus while the widgets are destroyed and would then call employeeLeft
    // on a half-destroyed screen. After a refused opening the connection was never made.
    if (lines_)
        disconnect(ui_->fgetkey2->textBox(), nullptr, this, nullptr);
}

framework::LineGrid* OverworkScreen::lineGrid() const { return ui_->xbrowse1; }
QAbstractButton* OverworkScreen::transferButton() const { return ui_->Scmdbtn1; }
QWidget* OverworkScreen::approvedPicture() const { return ui_->picture1; }

void OverworkScreen::setUpGrid()
{
    framework::LineGrid* grid = lineGrid();
    grid->setColumnSources(columnFields());
    grid->setCaptions({tr("項次"), tr("加班日期"), tr("班別"), tr("起始時間"), tr("終止時間"), tr("時數"), tr("說明"),
                       tr("核准"), tr("核准人員"), tr("核准日期")});
    grid->attach(session(), services());
    const core::DateFormat format = services().environment.dateFormat();
    const int decimals = options_.hourDecimals;
    // The decimals and the format are copied into the function, because the grid calls it long
    // after this method has returned.
    grid->gridModel()->rowSetModel().setDisplayText([format, decimals](const db::Value& v, const db::FieldDef& f) {
        if (f.name.compare(u"srday", Qt::CaseInsensitive) == 0)
            return text::formatFixed(v.toNumber(), decimals);
        return core::displayText(f, v, format);
    });
    framework::RowSetGrid* g = grid->grid();
    g->setItemDelegateForColumn(kApprovedColumn - 1, new framework::NumberTickDelegate(grid));
    // The three approval columns are hidden, not left out, so the positions of the other columns
    // and the column constants stay as they are.
    for (const int hidden : {kApprovedColumn, kSenderColumn, kApprovalDateColumn})
        g->setColumnHidden(hidden - 1, true);
    // Measures with the grid's font at each call, so it can be run again whenever the grid has
    // reset its widths. The extra 12 pixels leave room around the text.
    const auto widen = [g] {
        const framework::CharUnits units(g->font());
        g->setColumnWidth(kDateColumn - 1, units.columnsToPixels(kDateWidth) + 12);
        g->setColumnWidth(kNoteColumn - 1, units.columnsToPixels(kNoteWidth) + 12);
    };
    // After the grid's own widths, which it sets again as the lines are read and as the captions change.
    connect(grid->gridModel(), &QAbstractItemModel::modelReset, this, widen);
    connect(grid->gridModel(), &QAbstractItemModel::headerDataChanged, this, widen);
    // Sets the widths once at the start, before any of the two signals has come.
    widen();

    // The shift is picked from the lookup window over WITEM, which hands back `worktype`.
    grid->setLookupCellEditor(kShiftColumn - 1, u"seekwt"_qs, u"WITEM"_qs, u"worktype"_qs);
    for (const int column : {kStartColumn, kEndColumn})
        grid->setCellEditor(column - 1, [](QWidget* parent) { return new daily::TimeCellEditor(parent); });
    // The hours picture of 1:274 as the cell takes it: a cleared cell is no hours.
    const QRegularExpression hours(punches::hoursPattern(decimals));
    // A new editor is made for each edit. The validator is a child of the box and is deleted with
    // it.
    grid->setCellEditor(kHoursColumn - 1, [hours](QWidget* parent) {
        auto* box = new QLineEdit(parent);
        box->setFrame(false);
        box->setValidator(new QRegularExpressionValidator(hours, box));
        return box;
    });
    // The handler for leaving comes first, the one for entering second. Cell columns count from 1,
    // like the column constants, while rows count from 0.
    followCells(grid, [this](const Cell& cell) { leaveCell(cell); }, [this](const Cell& cell) { enterCell(cell); });
}

// An empty text shows no box, so callers may pass a message on without testing it.
void OverworkScreen::say(core::MessageKind kind, const QString& text)
{
    if (!text.isEmpty())
        core::msgbox(services().messages, kind, text);
}

// Gives the number as it is stored, trailing blanks included; callers trim it where that matters.
// Without a current header row it is empty.
QString OverworkScreen::employee() const
{
    return header_ && header_->hasCurrentRow() ? header_->value("salesno").toText() : QString();
}

void OverworkScreen::init(std::optional<framework::MenuPosition> position)
{
    RecordScreen::init(position);
    // After a refused opening `header_` and `lines_` are null, and the rest of this method uses
    // them.
    if (openingRefused())
        return;
    // The route's inputs are the user's to change only with the right to (`_xsmmark`).
    const bool mayRoute = services().settings.number(u"_xsmmark") == 1;
    for (QWidget* slot : std::initializer_list<QWidget*>{ui_->fgetkey3, ui_->fgetkey4, ui_->fgetkey5, ui_->fgetkey6,
                                                         ui_->fgetkey7})
        slot->setEnabled(mayRoute);
    // Done here rather than in the constructor, because the base class's init has to run first.
    // The lines are then put on their first row and the screen is redrawn for the document found.
    if (!openingNumber_.isEmpty()) {
        navigator().showKey(openingNumber_);
        lines_->top();
        refresh();
    }
}

void OverworkScreen::refresh()
{
    RecordScreen::refresh();
    // After a refused opening there are no rows to show beyond what the base class does.
    if (!lines_)
        return;
    lineGrid()->refresh();
    showDepartment();
    const QString salesno = employee();
    // The name is looked up again at each refresh. A blank number skips the database, and a failed
    // read or an unknown employee clears the label, so the name of the previous record does not
    // stay.
    const db::Result<std::optional<QString>> name =
        blank(salesno) ? db::Result<std::optional<QString>>(std::nullopt) : personnel::employeeName(services().database, salesno);
    ui_->salesname->setText(name && *name ? **name : QString());
    // The approval picture and its box appear together, when `chkmk` of the header is 1. With no
    // current row both are hidden.
    const bool approved = header_->hasCurrentRow() && header_->value("chkmk").toNumber() == 1;
    ui_->picture1->setVisible(approved);
    ui_->getkey12->setVisible(approved);
}

// Brings the list and the name label in line with the header row. A code missing from the list
// gives index -1, which leaves the list without a selection. The flag is set around the change so
// that departmentChosen ignores it.
void OverworkScreen::showDepartment()
{
    const QString deptno = header_->hasCurrentRow() ? text::trimRight(header_->value("deptno").toText()) : QString();
    showingDepartment_ = true;
    ui_->combo1->setCurrentIndex(int(ui_->combo1->codes().indexOf(deptno)));
    showingDepartment_ = false;
    ui_->deptname->setText(ui_->combo1->nameOf(deptno));
}

void OverworkScreen::departmentChosen(int index)
{
    // The list can be operated while the record is just being viewed, so the state is tested
    // before the row is written.
    if (showingDepartment_ || index < 0 || !header_->hasCurrentRow() || !framework::inputsEditable(machine().state()))
        return;
    const QString code = ui_->combo1->codes().value(index);
    // The stored code may carry trailing blanks and is trimmed for the comparison. Choosing the
    // same department again leaves the row untouched.
    if (text::trimRight(header_->value("deptno").toText()) != code)
        if (db::Status s = header_->setValue("deptno", db::Value::character(code)); !s)
            say(core::MessageKind::Information, s.error().message);
    ui_->deptname->setText(ui_->combo1->nameOf(code));
}

void OverworkScreen::employeeLeft()
{
    // editingFinished also comes when the box merely loses the focus, so without this test passing
    // through the box could change a record that is not being edited.
    if (!header_->hasCurrentRow() || !framework::inputsEditable(machine().state()))
        return;
    const QString number = text::cutToWidth(ui_->fgetkey2->textBox()->text(), 10);
    if (blank(number))
        return;
    punches::AttendanceStore store(services().database);
    const std::vector<personnel::EmployeeRecord> found = store.employeesNumbered(text::trimRight(number));
    // An unknown number leaves the name and the department as they are.
    if (found.empty())
        return;
    ui_->salesname->setText(found.front().salesname);
    // The department follows the employee every time, over one chosen by hand too.
    const QString deptno = text::trimRight(found.front().deptno);
    if (text::trimRight(header_->value("deptno").toText()) != deptno)
        (void)header_->setValue("deptno", db::Value::character(deptno));
    // Reads the department back from the row, so the list shows what was really stored.
    showDepartment();
}

// -- the cells

void OverworkScreen::enterCell(const Cell& cell)
{
    // The grid may report a cell outside the rows, for example when there are no lines yet, and
    // cells are also entered while nothing may be edited.
    if (cell.row < 0 || cell.row >= lines_->rowCount() || !framework::inputsEditable(machine().state()))
        return;
    OvertimeLine line = overtimeLineAt(*lines_, cell.row);
    // Entering a cell proposes its value: the line number in the first column, a date based on
    // `_xtoday` in the second. Other columns propose nothing, and an unchanged line is not written
    // back.
    const bool changed = cell.column == kLineNoColumn ? enterLineNumber(line, cell.row)
                         : cell.column == kDateColumn ? enterDate(line, services().settings.date(u"_xtoday"))
                                                      : false;
    if (!changed)
        return;
    // Writing a line may move the row set's position, so the current row is kept and restored
    // afterwards. A position below 0 means there was none.
    const int current = lines_->position();
    if (db::Status s = setOvertimeLineAt(*lines_, cell.row, line); !s)
        say(core::MessageKind::Information, s.error().message);
    if (current >= 0)
        lines_->goTo(current);
}

void OverworkScreen::leaveCell(const Cell& cell)
{
    if (cell.row < 0 || cell.row >= lines_->rowCount() || !framework::inputsEditable(machine().state()))
        return;
    // Only the date, the shift and the two times have something derived from them; leaving another
    // column ends here.
    if (cell.column != kDateColumn && cell.column != kShiftColumn && cell.column != kStartColumn
        && cell.column != kEndColumn)
        return;
    OvertimeLine line = overtimeLineAt(*lines_, cell.row);
    const QString salesno = employee();
    // Only this employee's schedule rows are read; the shifts are few.
    punches::AttendanceStore store(services().database);
    // The schedule is read for the date and the times but not for the shift. Without an employee
    // there is no schedule to read, and the calendar is built on the shifts alone.
    const bool needsSchedule = cell.column != kShiftColumn && !blank(salesno);
    const shifts::ShiftCalendar calendar(store.shifts(), needsSchedule ? store.scheduleRowsOf(salesno)
                                                                       : std::vector<shifts::ScheduleRow>{},
                                         {}, options_.schedule);
    // One test covers both reads above. It stands before the line is worked on, so a failed read
    // leaves the line as typed instead of judging it against a calendar with gaps.
    if (const QString failure = store.readFailure(); !failure.isEmpty())
        return say(core::MessageKind::Information, tr("資料讀取失敗,請確認!!\n%1").arg(failure));
    bool hoursChanged = false;
    bool changed = false;
    if (cell.column == kDateColumn) {
        changed = dateAccepted(line, salesno, calendar);
    } else if (cell.column == kShiftColumn) {
        changed = shiftLeft(line, calendar);
    } else {
        // Both times lead here, so changing either one works out the hours again. `hours` has no
        // value when none could be derived, and the header's total is then left alone.
        const LineHours hours = lineHours(line, salesno, calendar, options_.hourDecimals);
        changed = applyLineHours(line, hours);
        hoursChanged = hours.hours.has_value();
    }
    const int current = lines_->position();
    if (changed)
        if (db::Status s = setOvertimeLineAt(*lines_, cell.row, line); !s)
            say(core::MessageKind::Information, s.error().message);
    if (current >= 0)
        lines_->goTo(current);
    // Comes after the line is written back, because the total is summed from the row set and not
    // from the local copy.
    if (hoursChanged)
        totalLines();
    // One cell can change others in its row, such as the hours after a time, so the whole visible
    // part is repainted.
    lineGrid()->grid()->viewport()->update();
}

// Sums all lines into the header's `srtday`: lines of 2.5 and 3 hours give 5.5. The header is
// written only when the total differs, so leaving a cell without effect does not touch it.
void OverworkScreen::totalLines()
{
    const db::Value total = db::Value::numeric(linesTotal(*lines_));
    if (header_->hasCurrentRow() && !(header_->value("srtday") == total))
        if (db::Status s = header_->setValue("srtday", total); !s)
            say(core::MessageKind::Information, s.error().message);
    // The total was set in the row and not typed, so the bound box has to be told to show it.
    binder().refresh();
}

bool OverworkScreen::eventFilter(QObject* watched, QEvent* event)
{
    // The filter sees all events of the grid's viewport; anything but a double-click on a valid
    // date cell goes on to the base class.
    if (event->type() == QEvent::MouseButtonDblClick && lines_ && watched == lineGrid()->grid()->viewport()) {
        framework::RowSetGrid* g = lineGrid()->grid();
        const QModelIndex index = g->indexAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        if (index.isValid() && index.column() == kDateColumn - 1) {
            // The day's punches of the header's employee, whatever the state.
            const QDate day = lines_->valueAt(index.row(), lines_->fieldIndex("tradedate")).toDate();
            daily::showDayPunches(*this, day, text::trimRight(employee()));
            return true;
        }
    }
    return RecordScreen::eventFilter(watched, event);
}

// -- the toolbar and the buttons

void OverworkScreen::newAction()
{
    if (!machine().allows(framework::RecordEvent::New) || !lines_)
        return;
    // The options are read again for each new application, so its hours are worked out with the
    // settings as they are now.
    options_ = overtimeOptionsFrom(services().settings);
    RecordScreen::newAction();
    // The base action may end without a new record. The route must then not be written, or it
    // would go into whatever record is shown.
    if (machine().state() != framework::ScreenState::Adding || !header_->hasCurrentRow())
        return;
    const ApprovalOptions approval = approvalOptionsFrom(services().settings);
    std::optional<UserRow> user;
    // The user's row is read only under password control. If that read fails the message is shown
    // and the application goes on, with its route made up without a user.
    if (approval.passwordControl) {
        ApprovalStore store(services().database);
        db::Result<std::optional<UserRow>> read = loggedInUser(store, approval);
        if (!read)
            say(core::MessageKind::Stop, read.error().message);
        else
            user = *read;
    }
    const std::array<QString, kSlots> route = newOvertimeRoute(approval, user);
    // The fields count from 1 and the array from 0: route[0] goes to `asalesno1`. A blank slot
    // leaves its field as it was.
    for (int k = 1; k <= kSlots; ++k)
        if (!blank(route[size_t(k - 1)]))
            (void)header_->setValue(u"asalesno%1"_qs.arg(k), db::Value::character(route[size_t(k - 1)]));
    refresh();
}

void OverworkScreen::queryAction()
{
    if (!machine().allows(framework::RecordEvent::QueryStarted) || !lines_)
        return;
    // The search runs inside the query action, which takes care of the screen's state around it;
    // the answer goes to the navigator, and the lines start at the top.
    actions().query([this] {
        navigator().showAnswer(openOvertimeSearch(host(), this));
        lines_->top();
    });
    refresh();
}

void OverworkScreen::browseAction()
{
    if (!lines_)
        return;
    db::Database& db = services().database;
    // The list gets a session and a work table of its own, apart from the session that holds the
    // record being shown.
    db::DataSession list(db);
    core::ScopedWorkTable table(list);
    const db::Result<db::RowSet*> rows = buildOvertimeBrowseList(list, table.name());
    if (!rows)
        return say(core::MessageKind::Information, rows.error().message);
    // The list reads the work table directly, so the table is dropped only after the list is
    // closed, and before the navigator moves.
    const std::optional<QString> chosen = framework::openSortedBrowseList(overtimeBrowseList(host(), **rows), this);
    table.drop();
    // Closing the list without a choice keeps the present record.
    if (chosen)
        navigator().showKey(*chosen);
    lines_->top();
    refresh();
}

// Runs before the record is stored; false stops the save. The base class's checks come first, then
// prepareOvertimeSave works on the header and lines together with the document number.
bool OverworkScreen::prepareSave()
{
    if (!lines_ || !RecordScreen::prepareSave())
        return false;
    if (db::Status s = prepareOvertimeSave(*header_, *lines_, documentNumber()); !s) {
        say(core::MessageKind::Stop, s.error().message);
        return false;
    }
    // The preparation may have changed the header and the lines, so the screen is redrawn before
    // they are stored.
    refresh();
    return true;
}

void OverworkScreen::afterSave(db::SaveWord)
{
    lines_->top();
    refresh();
}

void OverworkScreen::transfer()
{
    if (!lines_)
        return;
    db::Database& db = services().database;
    TransferServices run{db, services().messages, services().clock,
                         punches::batchNumbering(db, services().messages)};
    // The header is copied before the run, so its number is still at hand below to find the
    // document again.
    const TransferHeader shown = transferHeaderOf(*header_);
    // The transfer is told whether the screen is merely browsing and judges for itself whether it
    // may run; the button does not test the state.
    const TransferResult result = transferContinuousOvertime(
        run, transferOptionsFrom(services().settings, machine().state() == framework::ScreenState::Browsing), shown);
    // With another outcome the screen stays as it is. The run was given the message service and
    // the success message below is not shown.
    if (result.outcome != TransferOutcome::Transferred)
        return;
    // Shows the document again by its number, so that the fields written by the transfer appear.
    // The message comes last, over the updated screen.
    navigator().showKey(shown.srno);
    lines_->top();
    refresh();
    say(core::MessageKind::Information, tr("連續加班單已結轉!"));
}

void OverworkScreen::chooseDate()
{
    // Redraws only when the date was really taken over into the header.
    if (pickHeaderDate(header_, "datadate"))
        refresh();
}

// An empty number opens the form without going to a particular document. The menu position is
// handed to the screen as if it had been opened from the menu.
void openOvertimeApplication(framework::ScreenHost& host, QWidget* parent, const QString& number)
{
    framework::execModalScreen(new OverworkScreen(host, number), parent, framework::MenuPosition{6, 9});
}

} // namespace deruriro::approvals
