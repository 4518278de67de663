/*
 * The clerk's grid, the batch rules and the save work on one row set, opened without rows in the
 * screen's own data session. The constructor opens it, builds the rules over it and then sets up
 * the grid, which reads the rules' options. As the clerk moves about, the cell follower reports
 * cells left and entered, and the rules run on that row. Continuous leave appends rows through the
 * same rules object, and saving passes the row set on with the batch number shown on the form.
 */
#include "absence/screens/srestadd_screen.h"

#include "absence/screens/days_cell_editor.h"
#include "absence/screens/srestadds_dialog.h"
#include "core/field_text.h"
#include "core/messages.h"
#include "daily/screens/line_cells.h"
#include "framework/record_states.h"
#include "framework/screens/name_column_delegate.h"
#include "framework/screens/screen_windows.h"
#include "personnel/employee_name.h"
#include "personnel/employee_selection.h"
#include "platform/text/big5_width.h"

#include "ui_srestadd_screen.h"

#include <QApplication>
#include <QComboBox>

namespace deruriro::absence {
namespace {

const QString kGridView = u"SRITEM_LV"_qs;
// The names and the hours are never typed.
const QString kColumnMask = u"1101011111011"_qs;

} // namespace

SrestaddScreen::SrestaddScreen(framework::ScreenHost& host)
    : StdScreen(host, u"srestadd"_qs), ui_(std::make_unique<Ui::SrestaddScreen>()), session_(host.services.database)
{
    ui_->setupUi(form());
    setCondflag(int(framework::ScreenState::Editing));
    db::Result<db::RowSet*> rows = session_.open(kGridView, db::Buffering::Table, db::RowsAsked::none());
    if (!rows) {
        // A failed opening leaves `rows_` and `cells_` null and the buttons unconnected, which is
        // why the handlers below test `cells_` before they touch a row.
        refuseOpening(rows.error());
        return;
    }
    rows_ = *rows;
    // Must come before `setUpGrid`, which takes the decimals and the visibility of the hours
    // column from `cells_->options()`.
    cells_ = std::make_unique<LeaveBatchCells>(services().database, *rows_, leaveBatchOptionsFrom(services().settings));
    setUpGrid();
    renewBatchNumber();
    connect(ui_->cmdcont, &QPushButton::clicked, this, &SrestaddScreen::continuousLeave);
    connect(ui_->cmdsave, &QPushButton::clicked, this, &SrestaddScreen::save);
    connect(ui_->cmdexit, &QPushButton::clicked, this, &SrestaddScreen::end);
}

// Members such as `ui_` are destroyed before the base class deletes the child widgets, so a focus
// signal from the application arriving in between would find a half-destroyed screen.
SrestaddScreen::~SrestaddScreen()
{
    // The grid gives up the focus as it goes, after the form's description is gone.
    disconnect(qApp, nullptr, this, nullptr);
}

framework::LineGrid* SrestaddScreen::lineGrid() const { return ui_->xbrowse1; }
QString SrestaddScreen::batchNumber() const { return ui_->slotno->text(); }
// Null when the form has no child widget of that name.
QWidget* SrestaddScreen::button(const char* name) const { return form()->findChild<QWidget*>(QLatin1String(name)); }

void SrestaddScreen::say(const core::Message& message)
{
    // An empty text means there is nothing to tell, so callers can pass on a rule's answer
    // untested.
    if (!message.text.isEmpty())
        core::msgbox(services().messages, message.kind, message.text);
}

void SrestaddScreen::renewBatchNumber()
{
    // The label is the number's one store: `batchNumber` reads it back for the save. The day comes
    // from the setting `_xtoday` and just the time from the clock, so the two may belong to
    // different days.
    ui_->slotno->setText(leaveBatchNumber(services().settings.date(u"_xtoday"), services().clock.now().time()));
}

void SrestaddScreen::setUpGrid()
{
    framework::LineGrid* grid = lineGrid();
    // `salesno` and `deptno` stand twice: the second of each pair feeds a name column, whose
    // delegate turns the code into a name. The order must match the `Column` enum and the
    // captions.
    grid->setColumnSources({u"tradedate"_qs, u"salesno"_qs, u"salesno"_qs, u"deptno"_qs, u"deptno"_qs, u"srtype"_qs,
                            u"worktype"_qs, u"sttime"_qs, u"endtime"_qs, u"srday"_qs, u"srhour"_qs, u"srnote"_qs,
                            u"sender"_qs});
    grid->setCaptions({tr("請假日期"), tr("員工代號"), tr("員工名稱"), tr("部門代號"), tr("部門名稱"), tr("假別"),
                       tr("班別"), tr("起始時間"), tr("終止時間"), tr("天數"), tr("換算時數"), tr("說明"),
                       tr("核准人員")});
    // One digit per column: the zeros at places 3, 5 and 11 are the employee name, the department
    // name and the hours. A column added to the enum needs its digit here too.
    grid->pbrowmark = kColumnMask;
    grid->attach(session_, services());

    const LeaveBatchOptions& options = cells_->options();
    const core::DateFormat format = services().environment.dateFormat();
    const int dayDecimals = options.fraction.dayDecimals;
    const int hourDecimals = options.hours.hourDecimals;
    // Days and hours are shown with the decimals of the leave options; other fields take the usual
    // text for their type.
    grid->gridModel()->rowSetModel().setDisplayText(
        [format, dayDecimals, hourDecimals](const db::Value& v, const db::FieldDef& f) {
            if (f.name.compare(u"srday", Qt::CaseInsensitive) == 0)
                return daysText(v.toNumber(), dayDecimals);
            if (f.name.compare(u"srhour", Qt::CaseInsensitive) == 0)
                return hoursText(v.toNumber(), hourDecimals);
            return core::displayText(f, v, format);
        });
    framework::RowSetGrid* g = grid->grid();
    // The enum counts from 1 and the view from 0, so hours, column 11, is view column 10. The same
    // shift applies to each call below that takes a view column.
    g->setColumnHidden(kHoursColumn - 1, !options.hoursShown);

    db::Database& db = services().database;
    const auto nameColumn = [&](int column, framework::NameColumnDelegate::Lookup lookup) {
        auto* names = new framework::NameColumnDelegate(std::move(lookup), grid);
        g->setItemDelegateForColumn(column - 1, names);
        names_.push_back(names);
    };
    nameColumn(kEmployeeNameColumn, [&db](const QString& code) {
        // Two things can be missing: the result when the query fails, the inner optional when no
        // employee has the code. Both show as a blank name.
        const db::Result<std::optional<QString>> name = personnel::employeeName(db, code);
        return name && *name ? text::trimRight(**name) : QString();
    });
    nameColumn(kDeptNameColumn, [&db](const QString& code) {
        const db::Result<QString> name = personnel::departmentName(db, code);
        return name ? *name : QString();
    });
    // After a reset of the row set the delegates drop what they remember, so names are looked up
    // afresh.
    rowsWatch_ = std::make_unique<db::ResetWatch>([this] {
        for (framework::NameColumnDelegate* d : names_)
            d->forget();
    });
    rows_->addListener(rowsWatch_.get());

    grid->setLookupCellEditor(kEmployeeColumn - 1, u"seeksales"_qs, u"sales"_qs, u"salesno"_qs);
    grid->setLookupCellEditor(kDeptColumn - 1, u"seekdept"_qs, u"dept"_qs, u"deptno"_qs);
    grid->setLookupCellEditor(kShiftColumn - 1, u"seekwt"_qs, u"witem"_qs, u"worktype"_qs);
    grid->setLookupCellEditor(kSenderColumn - 1, u"seeksales"_qs, u"sales"_qs, u"salesno"_qs);

    // The type is chosen from the list; the blank entry stands for a row without one yet.
    const QStringList types = QStringList{QString()} + core::leaveTypeList(services().settings);
    // The list is captured by value when the grid is set up, so leave types changed in the
    // settings later do not reach an open screen.
    grid->setCellEditor(kTypeColumn - 1, [types](QWidget* parent) {
        auto* box = new QComboBox(parent);
        box->addItems(types);
        return box;
    });
    for (const int column : {kStartColumn, kEndColumn})
        grid->setCellEditor(column - 1, [](QWidget* parent) { return new daily::TimeCellEditor(parent); });
    setDaysCellEditor(*grid, kDaysColumn - 1, dayDecimals);

    // The first function tells the follower whether to act: not without rules, and not while the
    // screen is closing, when focus changes would otherwise run them.
    follower_ = new framework::GridCellFollower(
        g, [this] { return cells_ && !releasing(); }, [this](const Cell& cell) { leaveCell(cell); },
        [this](const Cell& cell) { enterCell(cell); });
    const int c = g->fontMetrics().averageCharWidth();
    g->setColumnWidth(kEmployeeNameColumn - 1, c * 12);
    g->setColumnWidth(kDeptNameColumn - 1, c * 12);
    g->setColumnWidth(kTypeColumn - 1, c * 10);
}

void SrestaddScreen::leaveCell(const Cell& cell)
{
    // The row left may no longer exist, for instance when the set has been emptied, so its index
    // is checked before a rule uses it.
    if (!cells_ || cell.row < 0 || cell.row >= rows_->rowCount())
        return;
    switch (cell.column) {
    case kShiftColumn: cells_->shiftLeft(cell.row); break;
    case kStartColumn:
    case kEndColumn:
        say(cells_->timeLeft(cell.row, cell.column == kStartColumn ? TimeCell::Start : TimeCell::End));
        break;
    case kDaysColumn: cells_->daysLeft(cell.row); break;
    default: break;
    }
    // The whole view is repainted because a rule may change other cells of the row than the one
    // left.
    lineGrid()->grid()->viewport()->update();
}

void SrestaddScreen::enterCell(const Cell& cell)
{
    if (cells_ && cell.column == kDateColumn)
        cells_->dateEntered(cell.row);
}

void SrestaddScreen::continuousLeave()
{
    // The open cell is finished first; if it refuses to be left, the dialog does not open.
    if (!cells_ || (follower_ && !follower_->leaveOpenCell(*lineGrid(), true)))
        return;
    openContinuousLeave(*this, *cells_);
    // The dialog is modal and has appended its rows, if it made some, by the time this runs.
    rows_->top();
    lineGrid()->refresh();
}

void SrestaddScreen::save()
{
    // A value still in the cell editor has to reach the row set before the batch is read; a
    // refused cell stops the save.
    if (!cells_ || (follower_ && !follower_->leaveOpenCell(*lineGrid(), true)))
        return;
    const LeaveBatchSaved saved = saveLeaveBatch(services().database, services().messages, services().settings,
                                                 *rows_, batchNumber(), services().settings.date(u"_xtoday"));
    // Only a successful save takes a new number, so the next batch does not share it. After a
    // failure the number and the rows stay for another try.
    if (saved.saved) {
        follower_->forget();
        renewBatchNumber();
    }
    say(saved.message);
    lineGrid()->refresh();
}

void SrestaddScreen::end()
{
    // The open cell is dropped and no answer is awaited, so an unfinished entry cannot keep the
    // screen from closing.
    if (follower_)
        follower_->dropOpenCell();
    release();
}

} // namespace deruriro::absence
