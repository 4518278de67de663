/*
 * Drives data entry for leave documents: a header edited in boxes and lists, and its lines edited
 * in a grid. The constructor opens both views and shares them with the rules object lines_, which
 * works on the rows as cells are entered and left and before a save. Values go both ways:
 * refresh() puts the stored header into the controls, and the handlers of the employee, department
 * and type controls write back while the document is open for editing. A screen built with an
 * opening starts a prefilled document once init() has run.
 */
#include "absence/screens/srest_screen.h"

#include "absence/approval_block_rules.h"
#include "absence/leave_searches.h"
#include "absence/screens/approval_block.h"
#include "absence/screens/days_cell_editor.h"
#include "absence/screens/leave_search.h"
#include "absence/screens/leave_windows.h"
#include "core/document_kinds.h"
#include "core/field_text.h"
#include "core/leave_types.h"
#include "core/messages.h"
#include "core/program_decimals.h"
#include "core/work_table.h"
#include "daily/screens/line_cells.h"
#include "framework/screens/icons.h"
#include "framework/screens/record_toolbar.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/sorted_browse_list.h"
#include "personnel/screens/code_list_box.h"
#include "platform/text/big5_width.h"
#include "punches/attendance_store.h"
#include "shell/sign_off_route.h"

#include "ui_srest_screen.h"

#include <QApplication>

namespace deruriro::absence {
namespace {

const QString kHeaderView = u"SREST_V"_qs;
const QString kLineView = u"SRITEM_V"_qs;
constexpr int kNumberWidth = 10; // srno, salesno
constexpr int kBoxWidth = 22;

const QStringList& columnFields()
{
    // The entry at index n belongs to grid column n + 1 and shares its place with the captions and
    // kColumnMask: srhour is the seventh field, and the seventh character of the mask is the 0.
    static const QStringList fields{u"line_no"_qs, u"tradedate"_qs, u"worktype"_qs, u"sttime"_qs,
                                    u"endtime"_qs, u"srday"_qs,     u"srhour"_qs,   u"srnote"_qs};
    return fields;
}

// The converted hours are never typed.
const QString kColumnMask = u"11111101"_qs;

} // namespace

SrestScreen::SrestScreen(framework::ScreenHost& host, std::optional<LeaveDayOpening> opening, QWidget* parent)
    : RecordScreen(host, u"srest"_qs, parent), ui_(std::make_unique<Ui::SrestScreen>()),
      options_(leaveDocumentOptionsFrom(host.services.settings)), opening_(std::move(opening))
{
    ui_->setupUi(form());
    header_ = openView(kHeaderView, db::Buffering::Row);
    lineRows_ = header_ ? openView(kLineView, db::Buffering::Table) : nullptr;
    // If either view fails to open, lines_ stays null. The actions and cell handlers test it and
    // then do nothing.
    if (!header_ || !lineRows_)
        return;
    lines_ = std::make_unique<LeaveLines>(services().database, *header_, *lineRows_, options_);

    ui_->combo1->read(services().database);
    ui_->combo2->addItems(core::leaveTypeList(services().settings));
    ui_->combo2->setInsertPolicy(QComboBox::NoInsert);
    ui_->approvalBlock->setUp(kHeaderView, leaveApprovalFields(), services());

    setUpGrid();
    attachRecordControls();
    // The day counts show with the days mask; a total shown with fewer decimals than it holds is
    // written only once a rule changes it.
    const int dayDecimals = options_.fraction.dayDecimals;
    binder().setDisplayText(ui_->getkey3->textBox(),
                            [dayDecimals](const db::Value& v) { return daysText(v.toNumber(), dayDecimals); });
    numberDocuments(core::DocumentKind::Leave, ui_->fgetkey1, TypedNumberStart::Proposed);
    framework::hideForGood(toolbar()->button(framework::ToolbarButton::Print));

    const framework::CharUnits units(form()->font());
    for (QWidget* box : std::initializer_list<QWidget*>{ui_->fgetkey1, ui_->getkey1, ui_->fgetkey2, ui_->getkey3,
                                                        ui_->getkey4, ui_->getkey5})
        box->setMaximumWidth(units.columnsToPixels(kBoxWidth));
    ui_->cmdcalendar->setIcon(framework::buttonIcon("x-office-calendar", "zvcala2.gif"));
    ui_->cmdcalendar->setIconSize(QSize(24, 24));
    connect(ui_->cmdcalendar, &QToolButton::clicked, this, &SrestScreen::chooseDate);
    // The lookup runs at each keystroke and again on leaving the box. The second covers a number
    // put in by the program, for which textEdited is not sent.
    connect(ui_->fgetkey2->textBox(), &QLineEdit::textEdited, this, &SrestScreen::employeeTyped);
    connect(ui_->fgetkey2->textBox(), &QLineEdit::editingFinished, this,
            [this] { employeeTyped(ui_->fgetkey2->textBox()->text()); });
    // activated is sent for the user's own choice and not when showDepartment() sets the index, so
    // this handler needs no showing_ test.
    connect(ui_->combo1, &QComboBox::activated, this, &SrestScreen::departmentChosen);
    // currentTextChanged is also sent when the program sets the text, which is why typeChanged()
    // tests showing_. Connecting after addItems keeps the filling of the list away from the
    // handler.
    connect(ui_->combo2, &QComboBox::currentTextChanged, this, &SrestScreen::typeChanged);
}

SrestScreen::~SrestScreen()
{
    // The boxes and the grid give up the focus as they go, after the form's description is gone.
    disconnect(qApp, nullptr, this, nullptr);
    if (ui_->fgetkey2)
        disconnect(ui_->fgetkey2->textBox(), nullptr, this, nullptr);
}

framework::LineGrid* SrestScreen::lineGrid() const { return ui_->xbrowse1; }
ApprovalBlock* SrestScreen::approvalBlock() const { return ui_->approvalBlock; }
QComboBox* SrestScreen::leaveTypeBox() const { return ui_->combo2; }
personnel::DepartmentList* SrestScreen::departmentBox() const { return ui_->combo1; }
QLabel* SrestScreen::employeeName() const { return ui_->salesname; }
QLabel* SrestScreen::departmentName() const { return ui_->deptname; }

bool SrestScreen::editing() { return framework::inputsEditable(machine().state()); }

void SrestScreen::showMessage(const core::Message& message)
{
    if (!message.text.isEmpty())
        core::msgbox(services().messages, message);
}

void SrestScreen::showError(const db::Error& error) { core::msgbox(services().messages, core::MessageKind::Stop, error.message); }

void SrestScreen::setUpGrid()
{
    framework::LineGrid* grid = lineGrid();
    grid->setColumnSources(columnFields());
    grid->setCaptions({tr("項次"), tr("請假日期"), tr("班別"), tr("起始時間"), tr("終止時間"), tr("天數"),
                       tr("換算時數"), tr("說明")});
    grid->pbrowmark = kColumnMask;
    grid->attach(session(), services());

    const core::DateFormat format = services().environment.dateFormat();
    const int dayDecimals = options_.fraction.dayDecimals;
    const int hourDecimals = options_.hours.hourDecimals;
    // The lambda gets the field with each value and picks the days and the hours by name, ignoring
    // case, as each has its own decimals. It copies what it needs because the model keeps it
    // beyond this call.
    grid->gridModel()->rowSetModel().setDisplayText(
        [format, dayDecimals, hourDecimals](const db::Value& v, const db::FieldDef& f) {
            if (f.name.compare(u"srday", Qt::CaseInsensitive) == 0)
                return daysText(v.toNumber(), dayDecimals);
            if (f.name.compare(u"srhour", Qt::CaseInsensitive) == 0)
                return hoursText(v.toNumber(), hourDecimals);
            return core::displayText(f, v, format);
        });
    // The hours are stored whatever the basis; they show only where a basis is chosen.
    grid->grid()->setColumnHidden(kHoursColumn - 1, !options_.hoursShown);

    grid->setLookupCellEditor(kShiftColumn - 1, u"seekwt"_qs, u"witem"_qs, u"worktype"_qs);
    for (const int column : {kStartColumn, kEndColumn})
        grid->setCellEditor(column - 1, [](QWidget* parent) { return new daily::TimeCellEditor(parent); });
    setDaysCellEditor(*grid, kDaysColumn - 1, dayDecimals);

    followCells(grid, [this](const Cell& cell) { leaveCell(cell); }, [this](const Cell& cell) { enterCell(cell); });
}

void SrestScreen::refresh()
{
    RecordScreen::refresh();
    if (!header_)
        return;
    lineGrid()->refresh();
    const QString salesno = text::trimRight(header_->value("salesno").toText());
    // Stays empty when the number is blank or not on file, so the label does not keep the name of
    // the document shown before.
    QString name;
    if (!text::trimBlanks(salesno).isEmpty()) {
        punches::AttendanceStore store(services().database);
        const std::vector<personnel::EmployeeRecord> found = store.employeesNumbered(salesno);
        if (!found.empty())
            name = found.front().salesname;
    }
    ui_->salesname->setText(name);
    // While showing_ is set, typeChanged() ignores the box. Without it, putting the stored type
    // into the list would pass for a choice and could be written back to the header in another
    // form.
    showing_ = true;
    showDepartment(header_->value("deptno").toText());
    ui_->combo2->setCurrentText(text::trimRight(header_->value("srtype").toText()));
    showing_ = false;
    ui_->approvalBlock->showStampOf(*header_);
}

void SrestScreen::showDepartment(const QString& deptno)
{
    const int entry = ui_->combo1->codes().indexOf(text::trimRight(deptno));
    // indexOf gives -1 for a code that is not in the list; the box then falls back to its first
    // entry, while the label still asks for the name of the code itself. The header is not changed
    // here.
    ui_->combo1->setCurrentIndex(entry < 0 ? 0 : entry);
    ui_->deptname->setText(ui_->combo1->nameOf(deptno));
}

void SrestScreen::employeeTyped(const QString& typed)
{
    if (!editing() || !header_->hasCurrentRow())
        return;
    const QString number = text::trimRight(text::cutToWidth(typed, kNumberWidth));
    if (text::trimBlanks(number).isEmpty())
        return;
    punches::AttendanceStore store(services().database);
    const std::vector<personnel::EmployeeRecord> found = store.employeesNumbered(number);
    // A half-typed number may not be on file yet; name and department then stay as they were until
    // a lookup succeeds.
    if (found.empty())
        return;
    ui_->salesname->setText(found.front().salesname);
    // The employee brings his department along. Trailing blanks do not count as a difference, so a
    // stored A1 with padding is not written again for a plain A1.
    if (text::trimRight(header_->value("deptno").toText()) != text::trimRight(found.front().deptno))
        (void)header_->setValue("deptno", db::Value::character(found.front().deptno));
    showDepartment(found.front().deptno);
}

void SrestScreen::departmentChosen(int index)
{
    if (!editing() || !header_->hasCurrentRow())
        return;
    const QString deptno = ui_->combo1->codes().value(index);
    if (text::trimRight(header_->value("deptno").toText()) != deptno)
        (void)header_->setValue("deptno", db::Value::character(deptno));
    ui_->deptname->setText(ui_->combo1->nameOf(deptno));
}

void SrestScreen::typeChanged(const QString& typed)
{
    if (showing_ || !editing() || !header_ || !header_->hasCurrentRow())
        return;
    // The box text is turned into its stored form before comparing, and trailing blanks are
    // ignored on both sides, so a new text for the same type writes nothing.
    const QString stored = storedLeaveType(typed);
    if (text::trimRight(header_->value("srtype").toText()) != text::trimRight(stored))
        (void)header_->setValue("srtype", db::Value::character(stored));
}

// -- the cells of the grid

void SrestScreen::leaveCell(const Cell& cell)
{
    if (!lines_ || cell.row < 0 || cell.row >= lineRows_->rowCount())
        return;
    switch (cell.column) {
    case kDateColumn: lines_->dateLeft(cell.row, editing()); break;
    case kShiftColumn: lines_->shiftLeft(cell.row, editing()); break;
    case kStartColumn:
    case kEndColumn: {
        // This rule takes condflag() itself, where the others take the yes or no of editing(). Its
        // outcome says two things: a message, shown if it has text, and whether the total days
        // must be shown anew.
        const TimeCellOutcome outcome =
            lines_->timeLeft(cell.row, cell.column == kStartColumn ? TimeCell::Start : TimeCell::End, condflag());
        showMessage(outcome.message);
        // The base refresh is enough for the boxes; the full refresh() would also look up the
        // employee again, redraw the grid and reset the lists.
        if (outcome.total)
            RecordScreen::refresh(); // the total days box
        break;
    }
    case kDaysColumn: lines_->daysLeft(cell.row, editing()); break;
    default: break;
    }
}

void SrestScreen::enterCell(const Cell& cell)
{
    if (!lines_ || cell.row < 0 || cell.row >= lineRows_->rowCount())
        return;
    if (cell.column == kLineNoColumn)
        lines_->lineNumberEntered(cell.row, editing());
    else if (cell.column == kDateColumn)
        lines_->dateEntered(cell.row, editing(), services().settings.date(u"_xtoday"));
}

// -- the toolbar

void SrestScreen::init(std::optional<framework::MenuPosition> position)
{
    RecordScreen::init(position);
    // Comes after the base init(), so that the new document is begun on a screen already started.
    // A missing view leaves the opening unused.
    if (opening_ && lines_)
        beginDay(*opening_);
}

void SrestScreen::newAction()
{
    if (!lines_ || !machine().allows(framework::RecordEvent::New))
        return;
    RecordScreen::newAction();
    // The base action can end without a new row. The route may be copied only into one just added,
    // otherwise it would overwrite that of the document shown.
    if (machine().state() != framework::ScreenState::Adding || !header_->hasCurrentRow())
        return;
    const db::Result<shell::SignOffRoute> route =
        shell::newDocumentRoute(services().database, services().settings, shell::RouteKind::Leave);
    if (!route)
        showError(route.error());
    else
        (void)copyRoute(*header_, leaveApprovalFields(), *route);
    refresh();
}

void SrestScreen::beginDay(const LeaveDayOpening& opening)
{
    newAction();
    if (machine().state() != framework::ScreenState::Adding || !header_->hasCurrentRow())
        return;
    // Department and start and end times come from the rules, which are given employee, day and
    // shift. The document date is today's from the settings, while the line gets the day that was
    // opened; the two can differ.
    const LeaveLines::DayOpening day = lines_->dayOpening(opening.salesno, opening.date, opening.worktype);
    (void)header_->setValue("salesno", db::Value::character(text::cutToWidth(opening.salesno, kNumberWidth)));
    (void)header_->setValue("deptno", db::Value::character(day.deptno));
    (void)header_->setValue("datadate", db::Value::date(services().settings.date(u"_xtoday")));
    // The line values that follow are meant for the row appended here, so they must not be moved
    // above it.
    lineRows_->appendRow();
    (void)lineRows_->setValue("line_no", db::Value::numeric(1));
    (void)lineRows_->setValue("tradedate", db::Value::date(opening.date));
    (void)lineRows_->setValue("worktype", db::Value::character(opening.worktype));
    (void)lineRows_->setValue("sttime", db::Value::character(day.sttime));
    (void)lineRows_->setValue("endtime", db::Value::character(day.endtime));
    lineRows_->top();
    refresh();
}

void SrestScreen::editAction()
{
    if (!lines_ || !machine().allows(framework::RecordEvent::Edit))
        return;
    if (header_->hasCurrentRow()) {
        // The check comes before the base action, so a refused document stays out of the editing
        // state.
        const std::optional<core::Message> refusal = approvedEditRefusal(
            header_->value(leaveApprovalFields().approved).toNumber(), approvalSwitchesFrom(services().settings));
        if (refusal) {
            showMessage(*refusal);
            return;
        }
    }
    RecordScreen::editAction();
}

void SrestScreen::queryAction()
{
    if (!lines_ || !machine().allows(framework::RecordEvent::QueryStarted))
        return;
    actions().query([this] {
        const framework::SearchAnswer answer = openLeaveSearch(host(), this);
        cSrno = framework::searchAnswerText(answer);
        navigator().showAnswer(answer);
    });
    lineRows_->top();
    refresh();
}

void SrestScreen::browseAction()
{
    if (!lines_ || framework::inputsEditable(machine().state()))
        return;
    db::Database& db = services().database;
    db::DataSession list(db);
    // Declared after its session, so it goes first when both are destroyed, on the early return
    // too.
    core::ScopedWorkTable table(list);
    const db::Result<db::RowSet*> rows = buildLeaveBrowseList(list, table.name());
    if (!rows) {
        showError(rows.error());
        return;
    }
    // Ten blanks stand for nothing chosen: cancelling the list leaves them, and the trimmed test
    // below then skips the move to another document.
    cSrno = QString(kNumberWidth, u' ');
    if (const std::optional<QString> chosen = framework::openSortedBrowseList(leaveBrowseList(host(), **rows), this))
        cSrno = *chosen;
    table.drop();
    if (!text::trimBlanks(cSrno).isEmpty()) {
        navigator().showKey(cSrno);
        lineRows_->top();
    }
    refresh();
}

bool SrestScreen::prepareSave()
{
    if (!lines_ || !header_->hasCurrentRow())
        return false;
    // The type first, so a document without one takes no number.
    if (const std::optional<core::Message> refusal = leaveTypeRefusal(header_->value("srtype").toText())) {
        showMessage(*refusal);
        return false;
    }
    // The base step settles the document number that the lines need next, so the two cannot change
    // places. Either failure stops the save.
    if (!RecordScreen::prepareSave())
        return false;
    if (const db::Status prepared = lines_->prepareSave(documentNumber()); !prepared) {
        showError(prepared.error());
        return false;
    }
    return true;
}

void SrestScreen::afterSave(db::SaveWord)
{
    lineRows_->top();
    refresh();
}

void SrestScreen::chooseDate()
{
    if (pickHeaderDate(header_, "datadate"))
        refresh();
}

} // namespace deruriro::absence
