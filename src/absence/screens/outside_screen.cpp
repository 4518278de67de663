/*
 * Drives data entry for outside-work documents: a header row set edited in boxes and a line row
 * set edited in a grid. The constructor opens both views and gives them to one rules object,
 * lines_, which the cell handlers and the save share. Toolbar actions check lines_ and the
 * machine's state before they run, and a new document then gets its approval route. Changes
 * written to the row sets reach the boxes, the grid and the approval stamp through refresh().
 */
#include "absence/screens/outside_screen.h"

#include "absence/approval_block_rules.h"
#include "absence/leave_types.h"
#include "absence/screens/approval_block.h"
#include "absence/screens/days_cell_editor.h"
#include "absence/screens/outside_print_screen.h"
#include "absence/screens/outside_search.h"
#include "absence/screens/outside_windows.h"
#include "core/document_kinds.h"
#include "core/field_text.h"
#include "daily/screens/line_cells.h"
#include "framework/screens/char_units.h"
#include "framework/screens/icons.h"
#include "framework/screens/record_toolbar.h"
#include "personnel/employee_name.h"
#include "platform/text/big5_width.h"
#include "shell/sign_off_route.h"

#include "ui_outside_screen.h"

#include <QApplication>

namespace deruriro::absence {
namespace {

const QString kHeaderView = u"OUTSIDE_V"_qs;
const QString kLineView = u"OUTSITEM_V"_qs;
constexpr int kBoxWidth = 22;

// The order is fixed by position: the entry at index n belongs to the Column constant n + 1, to
// the caption at the same place and to the same character of kColumnMask. kDaysColumn, for
// instance, is 7 and srday stands at index 6. Moving a field means moving all four.
const QStringList& columnFields()
{
    // The name column reads the employee number; its delegate shows the name.
    static const QStringList fields{u"line_no"_qs, u"salesno"_qs, u"salesno"_qs, u"outdate"_qs, u"sttime"_qs,
                                    u"endtime"_qs, u"srday"_qs,   u"srnote"_qs,  u"sender"_qs,  u"chkdate"_qs};
    return fields;
}

// The name is never typed.
const QString kColumnMask = u"1101111111"_qs;

} // namespace

OutsideScreen::OutsideScreen(framework::ScreenHost& host, QWidget* parent)
    : RecordScreen(host, u"outside"_qs, parent), ui_(std::make_unique<Ui::OutsideScreen>()),
      options_(outsideDocumentOptionsFrom(host.services.settings))
{
    ui_->setupUi(form());
    header_ = openView(kHeaderView, db::Buffering::Row);
    lineRows_ = header_ ? openView(kLineView, db::Buffering::Table) : nullptr;
    // Without both views lines_ stays null, and the actions and cell handlers that test it do
    // nothing. The grid, the controls and the connections below are not set up either.
    if (!header_ || !lineRows_)
        return;
    lines_ = std::make_unique<OutsideLines>(services().database, *header_, *lineRows_, options_);

    ui_->approvalBlock->setUp(kHeaderView, outsideApprovalFields(), services());

    // Several employees: the header names none, the grid names each line's.
    ui_->fgetkey2->setVisible(options_.singleEmployee);
    ui_->getkey2->setVisible(options_.singleEmployee);

    setUpGrid();
    attachRecordControls();
    numberDocuments(core::DocumentKind::OutsideWork, ui_->fgetkey1, TypedNumberStart::Proposed);
    if (navigatorBar())
        framework::hideForGood(navigatorBar()->button(framework::NavigatorButton::Browse));

    const framework::CharUnits units(form()->font());
    for (QWidget* box : std::initializer_list<QWidget*>{ui_->fgetkey1, ui_->getkey1, ui_->fgetkey2})
        box->setMaximumWidth(units.columnsToPixels(kBoxWidth));
    ui_->cmdcalendar->setIcon(framework::buttonIcon("x-office-calendar", "zvcala2.gif"));
    ui_->cmdcalendar->setIconSize(QSize(24, 24));
    connect(ui_->cmdcalendar, &QToolButton::clicked, this, &OutsideScreen::chooseDate);
    connect(ui_->fgetkey2->textBox(), &QLineEdit::editingFinished, this, [this] {
        // The name of the employee typed, once he is on file.
        const db::Result<std::optional<QString>> name =
            personnel::employeeName(services().database, ui_->fgetkey2->textBox()->text());
        // A failed lookup or an unknown number leaves the label as it was; refresh() is the one
        // that clears it.
        if (name && *name)
            ui_->salesname->setText(**name);
    });
}

OutsideScreen::~OutsideScreen()
{
    // The boxes and the grid give up the focus as they go, after the form's description is gone.
    disconnect(qApp, nullptr, this, nullptr);
    if (ui_->fgetkey2)
        disconnect(ui_->fgetkey2->textBox(), nullptr, this, nullptr);
}

framework::LineGrid* OutsideScreen::lineGrid() const { return ui_->xbrowse1; }
ApprovalBlock* OutsideScreen::approvalBlock() const { return ui_->approvalBlock; }
QWidget* OutsideScreen::employeeInput() const { return ui_->fgetkey2; }
QLabel* OutsideScreen::employeeName() const { return ui_->salesname; }

bool OutsideScreen::editing() { return framework::inputsEditable(machine().state()); }

void OutsideScreen::showMessage(const std::optional<core::Message>& message)
{
    if (message && !message->text.isEmpty())
        core::msgbox(services().messages, *message);
}

void OutsideScreen::setUpGrid()
{
    framework::LineGrid* grid = lineGrid();
    grid->setColumnSources(columnFields());
    grid->setCaptions({tr("項次"), tr("員工代號"), tr("員工名稱"), tr("外出日期"), tr("起始時間"), tr("終止時間"),
                       tr("天 數"), tr("外出說明"), tr("核准人員"), tr("核准日期")});
    grid->pbrowmark = kColumnMask;
    grid->attach(session(), services());

    const core::DateFormat format = services().environment.dateFormat();
    const int dayDecimals = options_.fraction.dayDecimals;
    // Receives the field with each value, so it picks the days out by field name, ignoring case,
    // and leaves the rest to the common format. Format and decimals are captured by value because
    // the model keeps the function after setUpGrid() has returned.
    grid->gridModel()->rowSetModel().setDisplayText([format, dayDecimals](const db::Value& v, const db::FieldDef& f) {
        if (f.name.compare(u"srday", Qt::CaseInsensitive) == 0)
            return daysText(v.toNumber(), dayDecimals);
        return core::displayText(f, v, format);
    });
    framework::RowSetGrid* g = grid->grid();
    // Column constants count from 1 and the grid's columns from 0, hence the - 1 here and below. A
    // hidden column keeps its place, so the numbering holds in single-employee mode too.
    g->setItemDelegateForColumn(kNameColumn - 1, new daily::EmployeeNameDelegate(services().database, grid));
    g->setColumnHidden(kApproverColumn - 1, true);
    g->setColumnHidden(kApprovalDateColumn - 1, true);
    // One employee's document: the note takes the room of the employee's two columns.
    g->setColumnHidden(kEmployeeColumn - 1, options_.singleEmployee);
    g->setColumnHidden(kNameColumn - 1, options_.singleEmployee);

    grid->setLookupCellEditor(kEmployeeColumn - 1, u"seeksales"_qs, u"sales"_qs, u"salesno"_qs);
    for (const int column : {kStartColumn, kEndColumn})
        grid->setCellEditor(column - 1, [](QWidget* parent) { return new daily::TimeCellEditor(parent); });
    setDaysCellEditor(*grid, kDaysColumn - 1, dayDecimals);

    followCells(grid, [this](const Cell& cell) { leaveCell(cell); }, [this](const Cell& cell) { enterCell(cell); });
}

void OutsideScreen::refresh()
{
    RecordScreen::refresh();
    if (!header_)
        return;
    lineGrid()->refresh();
    QString name;
    // The name starts empty, so a blank number, a failed lookup or an unknown employee clears the
    // label instead of leaving the previous document's name.
    if (const QString salesno = header_->value("salesno").toText(); !text::trimBlanks(salesno).isEmpty()) {
        const db::Result<std::optional<QString>> found = personnel::employeeName(services().database, salesno);
        if (found && *found)
            name = **found;
    }
    ui_->salesname->setText(name);
    ui_->approvalBlock->showStampOf(*header_);
}

// -- the cells of the grid

void OutsideScreen::leaveCell(const Cell& cell)
{
    // A cell can name no line, with a row below 0 or past the last; the rules work on an existing
    // row, so such a move ends here.
    if (!lines_ || cell.row < 0 || cell.row >= lineRows_->rowCount())
        return;
    if (cell.column == kStartColumn)
        showMessage(lines_->startLeft(cell.row, editing()));
    else if (cell.column == kEndColumn)
        showMessage(lines_->timeLeft(cell.row, OutsideLines::TimeCell::End, editing()));
}

void OutsideScreen::enterCell(const Cell& cell)
{
    if (!lines_ || cell.row < 0 || cell.row >= lineRows_->rowCount())
        return;
    if (cell.column == kLineNoColumn)
        lines_->lineNumberEntered(cell.row, editing());
    else if (cell.column == kDateColumn)
        lines_->dateEntered(cell.row, editing(), services().settings.date(u"_xtoday"));
}

// -- the toolbar

void OutsideScreen::newAction()
{
    if (!lines_ || !machine().allows(framework::RecordEvent::New))
        return;
    RecordScreen::newAction();
    // The base action can return without a new row, and the route below must go into a row that
    // was just added, not into the document shown before.
    if (machine().state() != framework::ScreenState::Adding || !header_->hasCurrentRow())
        return;
    const db::Result<shell::SignOffRoute> route =
        shell::newDocumentRoute(services().database, services().settings, shell::RouteKind::Outside);
    // An unreadable route is reported but does not cancel the new document, which stays open
    // without it.
    if (!route)
        showMessage(core::Message{core::MessageKind::Stop, route.error().message});
    else
        (void)copyRoute(*header_, outsideApprovalFields(), *route);
    refresh();
}

void OutsideScreen::editAction()
{
    if (!lines_ || !machine().allows(framework::RecordEvent::Edit))
        return;
    if (header_->hasCurrentRow()) {
        // Asked before the base action, so a refused document does not enter the editing state.
        // The switches are read from the settings at each attempt.
        const std::optional<core::Message> refusal = approvedEditRefusal(
            header_->value(outsideApprovalFields().approved).toNumber(), approvalSwitchesFrom(services().settings));
        if (refusal) {
            showMessage(refusal);
            return;
        }
    }
    RecordScreen::editAction();
}

void OutsideScreen::queryAction()
{
    if (!lines_ || !machine().allows(framework::RecordEvent::QueryStarted))
        return;
    actions().query([this] {
        // Emptied before the dialog opens, so the last search's number does not linger while it
        // runs; the answer then fills it, and the navigator moves by the answer itself.
        cOutsno.clear();
        const framework::SearchAnswer answer = openOutsideSearch(host(), this);
        cOutsno = framework::searchAnswerText(answer);
        navigator().showAnswer(answer);
    });
    lineRows_->top();
    refresh();
}

void OutsideScreen::printAction()
{
    if (!lines_ || framework::inputsEditable(machine().state()))
        return;
    cOutsno = ui_->fgetkey1->textBox()->text();
    execOutsidePrint(*this, cOutsno);
    refresh();
}

bool OutsideScreen::prepareSave()
{
    if (!lines_ || !header_->hasCurrentRow())
        return false;
    // The lines' objections come before the base step, which takes the document number, so a
    // refused document uses none up.
    if (const std::optional<core::Message> refusal = lines_->saveRefusal()) {
        showMessage(refusal);
        return false;
    }
    if (!RecordScreen::prepareSave())
        return false;
    // Runs last because the lines are prepared with the number the base step has settled. A
    // failure here still stops the save.
    if (const db::Status prepared = lines_->prepareSave(documentNumber()); !prepared) {
        showMessage(core::Message{core::MessageKind::Stop, prepared.error().message});
        return false;
    }
    return true;
}

void OutsideScreen::afterSave(db::SaveWord)
{
    lineRows_->top();
    refresh();
}

void OutsideScreen::chooseDate()
{
    if (pickHeaderDate(header_, "datadate"))
        refresh();
}

} // namespace deruriro::absence
