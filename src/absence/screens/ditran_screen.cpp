/*
 * Runs the shift change document: one header row, its lines in a grid, and the toolbar actions
 * over both. The constructor opens the two views, builds the line rules on the line rows and then
 * sets up the grid. From there the grid reports cells entered and left, and lines_ applies its
 * rules to the row, but only while the state allows editing. Saving passes through prepareSave,
 * writeSave and afterSave; writeSave turns the outcome of the transaction into an event of the
 * state machine, which the other methods consult before they act.
 */
#include "absence/screens/ditran_screen.h"

#include "absence/screens/shift_change_windows.h"
#include "absence/shift_change_save.h"
#include "core/document_kinds.h"
#include "core/messages.h"
#include "daily/screens/line_cells.h"
#include "framework/screens/icons.h"
#include "framework/screens/name_column_delegate.h"
#include "framework/screens/record_toolbar.h"
#include "personnel/screens/employee_search_screen.h"
#include "platform/text/big5_width.h"
#include "shifts/first_row.h"

#include "ui_ditran_screen.h"

#include <QContextMenuEvent>
#include <QLineEdit>

namespace deruriro::absence {
namespace {

const QString kHeaderView = u"DITRAN_V"_qs;
const QString kLineView = u"DIITEM_V"_qs;

// The employee's name and the new shift's four times are shown, never typed.
const QString kColumnMask = u"1101110000"_qs;

// A read-only column of the new shift's times: the field of the first shift with the row's code.
framework::NameColumnDelegate* shiftTimeColumn(db::Database& db, const char* field, QObject* parent)
{
    // The delegate keeps its own copy of the field name but only a reference to db, so the
    // database must outlive the column. A blank code and a failed lookup both show an empty cell.
    const QString f = QString::fromLatin1(field);
    return new framework::NameColumnDelegate(
        [&db, f](const QString& code) {
            if (text::trimBlanks(code).isEmpty())
                return QString();
            const db::Result<QString> found = shifts::firstText(db, u"RZ"_qs, u"WITEM"_qs, u"worktype"_qs, code, f);
            return found ? text::trimRight(*found) : QString();
        },
        parent);
}

} // namespace

DitranScreen::DitranScreen(framework::ScreenHost& host, QWidget* parent)
    : RecordScreen(host, u"ditran"_qs, parent), ui_(std::make_unique<Ui::DitranScreen>())
{
    ui_->setupUi(form());
    header_ = openView(kHeaderView, db::Buffering::Row);
    lineRows_ = header_ ? openView(kLineView, db::Buffering::Table) : nullptr;
    // When a view does not open, the constructor stops here and lines_ stays null. New, query,
    // delete, save and the two cell handlers test lines_ for that reason.
    if (!header_ || !lineRows_)
        return;
    lines_ = std::make_unique<ShiftChangeLines>(services().database, *lineRows_);
    setUpGrid();
    attachRecordControls();
    numberDocuments(core::DocumentKind::ShiftChange, ui_->fgetkey1, TypedNumberStart::Proposed);
    framework::hideForGood(toolbar()->button(framework::ToolbarButton::Print));

    for (QToolButton* button : {ui_->cmdcalendar1, ui_->cmdcalendar2}) {
        button->setIcon(framework::buttonIcon("x-office-calendar", "zvcala2.gif"));
        button->setIconSize(QSize(24, 24));
    }
    connect(ui_->cmdcalendar1, &QToolButton::clicked, this, &DitranScreen::chooseDate);
    connect(ui_->cmdcalendar2, &QToolButton::clicked, this, &DitranScreen::chooseApprovalDate);
}

DitranScreen::~DitranScreen()
{
    // The modelReset handler walks lookups_, a member that is gone before the base class deletes
    // the grid, so a reset sent during that teardown must no longer reach it.
    if (lineGrid() && lineGrid()->gridModel())
        disconnect(lineGrid()->gridModel(), nullptr, this, nullptr);
}

framework::LineGrid* DitranScreen::lineGrid() const { return ui_->xbrowse1; }

bool DitranScreen::editing() { return framework::inputsEditable(machine().state()); }

void DitranScreen::say(core::MessageKind kind, const QString& text) { core::msgbox(services().messages, kind, text); }

void DitranScreen::setUpGrid()
{
    framework::LineGrid* grid = lineGrid();
    // salesno fills two columns and worktype five. The first of each shows the code itself; the
    // repeats get a delegate below that turns the same code into the employee's name or one of the
    // four times.
    grid->setColumnSources({u"line_no"_qs, u"salesno"_qs, u"salesno"_qs, u"datadate"_qs, u"oworktype"_qs,
                            u"worktype"_qs, u"worktype"_qs, u"worktype"_qs, u"worktype"_qs, u"worktype"_qs});
    grid->setCaptions({tr("項次"), tr("員工代號"), tr("員工姓名"), tr("上班日期"), tr("原班別"), tr("新班別"),
                       tr("上班時間"), tr("下班時間"), tr("加班進"), tr("加班出")});
    // The mask has one character per column in the order above: 1 at columns 1, 2, 4, 5 and 6,
    // which are typed, and 0 at 3 and 7 to 10, which the delegates fill.
    grid->pbrowmark = kColumnMask;
    grid->attach(session(), services());

    db::Database& db = services().database;
    framework::RowSetGrid* g = grid->grid();
    // The Column values count from 1 and the view from 0, so kNameColumn, which is 3, puts its
    // delegate on view column 2.
    const auto column = [&](int c, framework::NameColumnDelegate* d) {
        g->setItemDelegateForColumn(c - 1, d);
        lookups_.push_back(d);
    };
    column(kNameColumn, new daily::EmployeeNameDelegate(db, grid));
    column(kStartColumn, shiftTimeColumn(db, "sttime", grid));
    column(kEndColumn, shiftTimeColumn(db, "endtime", grid));
    column(kOvertimeInColumn, shiftTimeColumn(db, "addtime", grid));
    column(kOvertimeOutColumn, shiftTimeColumn(db, "outtime", grid));
    // Names and times are read once per code until the lines are read again.
    connect(grid->gridModel(), &QAbstractItemModel::modelReset, this, [this] {
        for (framework::NameColumnDelegate* d : lookups_)
            d->forget();
    });

    db::RowSet* rows = lineRows_;
    grid->setCellEditor(kEmployeeColumn - 1, [this, rows](QWidget* parent) {
        auto* box = new daily::EmployeeCellBox(parent);
        box->setGridRows(rows);
        // The input gate takes an input's right click; this one opens the employee search.
        box->rightClick = [this, box] { searchEmployee(lineRows_->position(), box); };
        return box;
    });
    for (const int c : {kOldShiftColumn, kNewShiftColumn})
        grid->setLookupCellEditor(c - 1, u"seekwt"_qs, u"witem"_qs, u"worktype"_qs);
    // The grid's own right click (on a cell without its editor open), in viewport coordinates.
    g->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(g, &QWidget::customContextMenuRequested, this, [this, g](const QPoint& at) {
        const QModelIndex index = g->indexAt(at);
        if (index.isValid() && index.column() == kEmployeeColumn - 1)
            searchEmployee(index.row());
    });

    followCells(grid, [this](const Cell& cell) { leaveCell(cell); }, [this](const Cell& cell) { enterCell(cell); });
}

void DitranScreen::searchEmployee(int row, QLineEdit* editor)
{
    if (!editing() || row < 0 || row >= lineRows_->rowCount())
        return;
    const framework::SearchAnswer answer = personnel::openEmployeeSearch(host(), this);
    if (answer.kind == framework::SearchAnswer::Kind::Cancelled)
        return;
    const QString number = text::trimRight(answer.number);
    if (editor) {
        editor->setText(number); // the grid writes it as the cell closes
        return;
    }
    // No editor is open, as after a right click on a closed cell, so the number goes into the row
    // itself and the grid has to be redrawn.
    if (lineRows_->goTo(row))
        (void)lineRows_->setValue("salesno", db::Value::character(number));
    lineGrid()->refresh();
}

void DitranScreen::refresh()
{
    RecordScreen::refresh();
    if (header_)
        lineGrid()->refresh();
}

// -- the cells of the grid

void DitranScreen::leaveCell(const Cell& cell)
{
    if (!lines_ || !editing() || cell.row < 0 || cell.row >= lineRows_->rowCount())
        return;
    // A line is about one employee on one day, so leaving either cell runs scheduleStep. On the
    // employee cell employeeLeft goes first. cell.column counts from 1, cell.row from 0.
    if (cell.column == kEmployeeColumn) {
        lines_->employeeLeft(cell.row);
        lines_->scheduleStep(cell.row);
    } else if (cell.column == kDateColumn) {
        lines_->scheduleStep(cell.row);
    }
}

void DitranScreen::enterCell(const Cell& cell)
{
    if (!lines_ || !editing() || cell.row < 0 || cell.row >= lineRows_->rowCount())
        return;
    if (cell.column == kLineNoColumn)
        lines_->lineNumberEntered(cell.row);
    else if (cell.column == kDateColumn)
        lines_->dateEntered(cell.row, services().settings.date(u"_xtoday"));
}

// -- the toolbar

void DitranScreen::newAction()
{
    if (!lines_)
        return;
    RecordScreen::newAction();
}

void DitranScreen::queryAction()
{
    if (!lines_ || !machine().allows(framework::RecordEvent::QueryStarted))
        return;
    actions().query([this] {
        const std::optional<QString> key = shifts::openKeySearch(host(), shiftChangeSearchConfig(), this);
        // The answer is stored even after a cancel, which then leaves the document where it is. A
        // blank key shows the first document.
        cDino = shiftChangeSearchConfig().answerText(key);
        if (!key)
            return;
        if (text::trimBlanks(*key).isEmpty())
            navigator().showFirst();
        else
            navigator().showKey(*key);
    });
    lineRows_->top();
    refresh();
}

bool DitranScreen::prepareSave()
{
    // The tests run left to right: the base class's own preparation starts only with a current
    // header row, and the lines get the document number only after that preparation has passed.
    if (!lines_ || !header_->hasCurrentRow() || !RecordScreen::prepareSave())
        return false;
    prepareShiftChangeLines(*lineRows_, documentNumber());
    return true;
}

db::SaveWord DitranScreen::writeSave()
{
    // Read before the save, because the events below change the state this depends on, and the
    // question about going on is for new documents only.
    const bool adding = machine().state() == framework::ScreenState::Adding;
    const QString number = documentNumber();
    const db::SaveOutcome out = saveShiftChange({session(), *header_, *lineRows_}, number, adding);
    // Three outcomes are told apart. In doubt, the error is shown and no event is sent, so the
    // state stays as it was; not committed, SaveFailed is sent; committed, the code goes on below.
    if (out.inDoubt()) {
        say(core::MessageKind::Stop, out.errors.back().message);
        return out.word;
    }
    if (!out.committed()) {
        say(core::MessageKind::Information, tr("存檔不成功,請重存!"));
        step(framework::RecordEvent::SaveFailed);
        return out.word;
    }
    if (adding && core::msgbox(services().messages, core::MessageKind::YesNo, tr("存檔完成,是否繼續")) == core::kYes) {
        navigator().showKey(number);
        // Both events have to come before newAction(), which starts the next document from the
        // state they lead to.
        machine().apply(framework::RecordEvent::SaveCommittedContinue);
        machine().apply(framework::RecordEvent::SaveContinued);
        newAction();
        // A New that could not start leaves the screen browsing, as after a No.
        if (machine().allows(framework::RecordEvent::ContinueRefused))
            step(framework::RecordEvent::ContinueRefused);
        return out.word;
    }
    step(framework::RecordEvent::SaveCommitted);
    navigator().showKey(number);
    return out.word;
}

void DitranScreen::afterSave(db::SaveWord)
{
    // The state is still Adding when, for one, a yes in writeSave has begun the next document; the
    // line position is then left alone.
    if (machine().state() != framework::ScreenState::Adding)
        lineRows_->top();
    refresh();
}

void DitranScreen::deleteAction()
{
    if (!lines_ || !machine().allows(framework::RecordEvent::DeleteStarted))
        return;
    // Sent before the question is asked, so the ways out below must send an event that ends the
    // deletion: DeleteDeclined after a no, DeleteFailed when it was not committed or is in doubt,
    // or one of the two deleted events, chosen by whether the last row was passed.
    step(framework::RecordEvent::DeleteStarted);
    if (core::msgbox(services().messages, core::MessageKind::YesNo, tr("確定刪除本筆資料")) != core::kYes) {
        step(framework::RecordEvent::DeleteDeclined);
        refresh();
        return;
    }
    const db::SaveOutcome out = deleteShiftChange({session(), *header_, *lineRows_});
    if (out.committed()) {
        step(out.passedLastRow ? framework::RecordEvent::DeletedPastTheEnd : framework::RecordEvent::DeletedInTheMiddle);
    } else {
        say(out.inDoubt() ? core::MessageKind::Stop : core::MessageKind::Information,
            out.inDoubt() ? out.errors.back().message : tr("存檔不成功,請重存!"));
        step(framework::RecordEvent::DeleteFailed);
    }
    lineRows_->top();
    refresh();
}

void DitranScreen::chooseDate()
{
    if (pickHeaderDate(header_, "tradedate"))
        refresh();
}

void DitranScreen::chooseApprovalDate()
{
    if (pickHeaderDate(header_, "chkdate"))
        refresh();
}

} // namespace deruriro::absence
