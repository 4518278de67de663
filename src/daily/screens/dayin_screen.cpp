/*
 * Runs the batch editor: a header row and its lines in two buffered views, edited through the
 * record screen's state machine and a grid. Leaving or entering a cell calls BatchLines, which
 * applies the line rules and may hand back a message to show. Toolbar actions wrap those of
 * RecordScreen with a state test where needed, a change-log row and a refresh. The buttons below
 * the grid run a site's line program over the unsaved lines, or open the quick adjust, after which
 * the batch is read again.
 */
#include "daily/screens/dayin_screen.h"

#include "core/document_kinds.h"
#include "core/messages.h"
#include "daily/line_programs.h"
#include "daily/screens/attendance_windows.h"
#include "daily/screens/dayin_search.h"
#include "daily/screens/dayinsales_screen.h"
#include "daily/screens/line_cells.h"
#include "framework/help_rules.h"
#include "framework/screens/char_units.h"
#include "framework/screens/icons.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/widget_script_node.h"
#include "platform/db/key_probe.h"
#include "platform/text/big5_width.h"
#include "punches/batch_store.h"

#include "ui_dayin_screen.h"

#include <QApplication>

namespace deruriro::daily {
namespace {

const QString kHeaderView = u"DAYIN_V"_qs;
const QString kLineView = u"DAYITEM_V"_qs;
// The alias a line program reaches the lines by.
const QString kLineAlias = u"dayitem_v"_qs;

// The number and date boxes hold ten characters; the file name takes the rest of the row.
constexpr int kBoxWidth = 26;

} // namespace


// The order matters: the views are opened first, then BatchLines is built on them, then the grid,
// and the record controls are attached last. When either view fails to open, the constructor stops
// before any signal is connected and leaves `lines_` null, which prepareSave() and
// runLineProgram() test for.
DayinScreen::DayinScreen(framework::ScreenHost& host, QWidget* parent)
    : RecordScreen(host, u"dayin"_qs, parent), ui_(std::make_unique<Ui::DayinScreen>()),
      options_(editorOptionsFrom(host.services.settings))
{
    ui_->setupUi(form());
    db::Result<db::RowSet*> header = session().open(kHeaderView, db::Buffering::Row);
    // The lines are not opened once the header has failed; its error is carried over so that both
    // cases meet in one test.
    db::Result<db::RowSet*> lines = header ? session().open(kLineView, db::Buffering::Table)
                                           : db::Result<db::RowSet*>(header.error());
    if (!header || !lines) {
        refuseOpening(header ? lines.error() : header.error());
        return;
    }
    header_ = *header;
    lineRows_ = *lines;
    lines_ = std::make_unique<BatchLines>(services().database, *header_, *lineRows_, options_);
    setUpGrid();
    attachRecordControls();
    numberDocuments(core::DocumentKind::AttendanceBatch, ui_->fgetkey1);
    framework::hideForGood(toolbar()->button(framework::ToolbarButton::Print));
    if (navigatorBar())
        framework::hideForGood(navigatorBar()->button(framework::NavigatorButton::Browse));

    // "不自動計算" is offered only where the user enters the computed columns; the stored flag
    // governs the lines either way.
    ui_->chkbox1->setVisible(!options_.lineEdit.systemComputes);
    const framework::CharUnits units(form()->font());
    ui_->fgetkey1->setMaximumWidth(units.columnsToPixels(kBoxWidth));
    ui_->getkey1->setMaximumWidth(units.columnsToPixels(kBoxWidth));
    ui_->cmdcalendar->setIcon(framework::buttonIcon("x-office-calendar", "zvcala2.gif"));
    ui_->cmdcalendar->setIconSize(QSize(24, 24));
    connect(ui_->cmdcalendar, &QToolButton::clicked, this, &DayinScreen::chooseDate);

    // Paired with linePrograms() by index, so the order must follow the table and the list must
    // hold kLinePrograms entries.
    const QList<framework::SCmdBtn*> programButtons = {ui_->udf_dayin_1, ui_->udf_dayin_2, ui_->udf_dayin_3,
                                                       ui_->udf_dayin_4, ui_->udf_dayin_5, ui_->udf_dayin_6};
    for (int i = 0; i < kLinePrograms; ++i) {
        const LineProgram& p = linePrograms()[size_t(i)];
        programButtons[i]->setText(lineProgramText(p.caption));
        programButtons[i]->setToolTip(lineProgramText(p.toolTip));
        // `i` is captured by value, so each button keeps its own index after the loop ends.
        connect(programButtons[i], &QPushButton::clicked, this, [this, i] { runLineProgram(i); });
    }
    connect(ui_->Scmdbtn7, &QPushButton::clicked, this, &DayinScreen::quickAdjust);
}

DayinScreen::~DayinScreen()
{
    // The grid gives up the focus as it goes, after the form's description is gone.
    disconnect(qApp, nullptr, this, nullptr);
}

framework::LineGrid* DayinScreen::lineGrid() const { return ui_->xbrowse1; }

// An index outside the list gives null.
QWidget* DayinScreen::lineProgramButton(int index) const
{
    const QList<QWidget*> buttons = {ui_->udf_dayin_1, ui_->udf_dayin_2, ui_->udf_dayin_3,
                                     ui_->udf_dayin_4, ui_->udf_dayin_5, ui_->udf_dayin_6};
    return buttons.value(index);
}

QWidget* DayinScreen::quickAdjustButton() const { return ui_->Scmdbtn7; }
QWidget* DayinScreen::noAutoCalcBox() const { return ui_->chkbox1; }

// Sources and captions come from the same loop over lineColumns(), which keeps them in step. The
// column numbers used elsewhere in this class count from 1 in that same order.
void DayinScreen::setUpGrid()
{
    framework::LineGrid* grid = lineGrid();
    QStringList sources, captions;
    for (const LineColumn& c : lineColumns()) {
        sources << c.field;
        captions << c.shownCaption();
    }
    grid->setColumnSources(sources);
    grid->setCaptions(captions);
    grid->pbrowmark = lineColumnMask(!options_.lineEdit.systemComputes);
    grid->attach(session(), services());

    // Overtime hours show with the hour decimals of the picture `cMinpic`.
    names_ = dressAttendanceGrid(*grid, *lineRows_, services(), options_.lineEdit.hourDecimals);
    db::RowSet* rows = lineRows_;
    // The column constants count from 1 and setCellEditor from 0, hence the subtraction. Each
    // editor box gets the line rows, captured as a plain pointer to the view the session opened.
    grid->setCellEditor(kEmployeeColumn - 1, [rows](QWidget* parent) {
        auto* box = new EmployeeCellBox(parent);
        box->setGridRows(rows);
        return box;
    });

    followCells(grid, [this](const Cell& cell) { leaveCell(cell); }, [this](const Cell& cell) { enterCell(cell); });
    // The lines read again (a move to another batch, a save, an undo) may name other employees.
    connect(grid->gridModel(), &QAbstractItemModel::modelReset, this, [this] { names_->forget(); });
}

// The batch number is read from the box at the moment of the call, so a caller that moves to
// another batch must log before or after the move according to which number the row should carry.
void DayinScreen::log(const QString& button, const QString& word, const QString& note)
{
    core::LogEntry entry;
    entry.sysname = caption();
    entry.tradeno = numberInBox();
    entry.cmdname = button;
    entry.okmark = word;
    entry.transnote = note;
    (void)services().changeLog.insertlog(entry);
}

// An empty text means there is nothing to tell, so callers can pass on a result without testing
// it.
void DayinScreen::showMessage(const core::Message& message)
{
    if (!message.text.isEmpty())
        core::msgbox(services().messages, message);
}

void DayinScreen::say(core::MessageKind kind, const QString& text) { core::msgbox(services().messages, kind, text); }

QString DayinScreen::numberInBox() const { return ui_->fgetkey1->textBox()->text(); }

void DayinScreen::refresh()
{
    RecordScreen::refresh();
    lineGrid()->refresh();
}

// -- the cells of the grid

void DayinScreen::leaveCell(const Cell& cell)
{
    // The cell left may belong to a row that is no longer there, or to none.
    if (cell.row < 0 || cell.row >= lineRows_->rowCount())
        return;
    // The state is passed on rather than tested here: what leaving a cell does on a screen that is
    // not editing is for BatchLines to decide.
    const bool editing = framework::inputsEditable(machine().state());
    if (cell.column == kEmployeeColumn) {
        showMessage(lines_->employeeLeft(cell.row, editing));
    } else if (const std::optional<punches::EditedCell> time = timeCellOf(cell.column)) {
        // Column 5, for example, is entry 4 of lineColumns(). The value is read back from the view
        // by field name, not from the cell's editor.
        const QString& field = lineColumns()[size_t(cell.column - 1)].field;
        const QString value = lineRows_->valueAt(cell.row, lineRows_->fieldIndex(field)).toText();
        showMessage(lines_->timeCellLeft(cell.row, *time, value, editing).message);
    }
}

// Three columns react to being entered; the others do nothing. For the date column the working
// date from the settings is handed along.
void DayinScreen::enterCell(const Cell& cell)
{
    if (cell.row < 0 || cell.row >= lineRows_->rowCount())
        return;
    const bool editing = framework::inputsEditable(machine().state());
    switch (cell.column) {
    case kLineNoColumn: lines_->lineNumberEntered(cell.row, editing); break;
    case kDateColumn: lines_->dateEntered(cell.row, editing, services().settings.date(u"_xtoday")); break;
    case kOvertimeHoursColumn: lines_->overtimeHoursEntered(cell.row, editing); break;
    default: break;
    }
}

// -- the toolbar

void DayinScreen::newAction()
{
    if (!machine().allows(framework::RecordEvent::New))
        return;
    RecordScreen::newAction();
    // The base action can end without reaching the adding state, and then neither the refresh nor
    // the log row is due.
    if (machine().state() != framework::ScreenState::Adding)
        return;
    refresh();
    log(u"newbtn"_qs);
}

void DayinScreen::queryAction()
{
    if (!machine().allows(framework::RecordEvent::QueryStarted))
        return;
    // Logged before the search, so the row carries the number shown when the button was pressed.
    log(u"seabtn"_qs);
    actions().query([this] {
        cTradeno = execModalScreen(new DayinSearch(host()), this);
        // Blank is a cancel here too; the number keeps its leading blanks.
        if (!text::trimBlanks(cTradeno).startsWith(u"NOSHOW"))
            navigator().showKey(cTradeno);
    });
    // The search may have moved to another batch, so the lines start from their first row before
    // the redraw.
    lineRows_->top();
    refresh();
}

void DayinScreen::editAction()
{
    if (!machine().allows(framework::RecordEvent::Edit))
        return;
    log(u"editbtn"_qs);
    // The lines shown must be the batch's: a line view left on another batch is read again first.
    if (lineRows_->rowCount() > 0) {
        // The first line alone is compared with the number in the box, and a batch without lines
        // skips the check.
        const QString first = lineRows_->valueAt(0, lineRows_->fieldIndex("tradeno")).toText();
        if (const std::optional<QString> stray = strayLineNumber(first, numberInBox())) {
            db::Result<db::KeyProbe> probe =
                db::KeyProbe::prepare(services().database, punches::kAttendanceContainer, u"DAYIN"_qs, u"tradeno"_qs);
            // A probe that could not be prepared, a failed lookup and a missing header row all end
            // alike: the message is shown and editing does not start.
            const db::Result<bool> found = probe ? probe->exists(db::Value::character(*stray)) : db::Result<bool>(probe.error());
            if (!found || !*found) {
                say(core::MessageKind::Information, tr("網路品質不良,或出勤單號%1資料不完整,請重新進入或檢核資料!").arg(*stray));
                return;
            }
            say(core::MessageKind::Status, tr("網路品質不良,資料重新載入更新中..請稍待!"));
            // The batch the lines belong to is shown, so header and lines agree again, and editing
            // then goes ahead on that batch.
            navigator().showKey(*stray);
            refresh();
            services().messages.clearStatus();
        }
    }
    RecordScreen::editAction();
}

void DayinScreen::deleteAction()
{
    if (!machine().allows(framework::RecordEvent::DeleteStarted))
        return;
    // Both rows carry the number shown before the delete.
    const QString number = numberInBox();
    log(u"delbtn"_qs, u"START"_qs);
    RecordScreen::deleteAction();
    // Built by hand because log() would read the number box again, and after the delete it may
    // show another batch.
    core::LogEntry entry;
    entry.sysname = caption();
    entry.tradeno = number;
    entry.cmdname = u"delbtn"_qs;
    entry.okmark = db::toText(lastWord());
    (void)services().changeLog.insertlog(entry);
}

// Logs START, then ABORT when the base class refuses the save; otherwise afterSave() writes the
// closing row with the save's result.
bool DayinScreen::prepareSave()
{
    if (!lines_)
        return false;
    log(u"savebtn"_qs, u"START"_qs);
    if (!RecordScreen::prepareSave()) {
        log(u"savebtn"_qs, u"ABORT"_qs);
        return false;
    }
    // Comes after the base step has succeeded, so a refused save leaves the lines untouched by
    // this call and the document number is asked for last.
    lines_->prepareSave(documentNumber());
    return true;
}

void DayinScreen::afterSave(db::SaveWord word)
{
    log(u"savebtn"_qs, db::toText(word));
    lineRows_->top();
    refresh();
}

void DayinScreen::undoAction()
{
    if (!machine().allows(framework::RecordEvent::UndoStarted))
        return;
    log(u"abortbtn"_qs);
    RecordScreen::undoAction();
}

// Unlike the actions above, this one has no state test of its own, so each press is logged.
void DayinScreen::adjustAction()
{
    log(u"showbtn"_qs);
    RecordScreen::adjustAction();
}

// -- the buttons below the grid

void DayinScreen::runLineProgram(int index)
{
    // `lines_` is null when the views could not be opened.
    if (index < 0 || index >= kLinePrograms || !lines_)
        return;
    const LineProgram& program = linePrograms()[size_t(index)];
    if (!framework::inputsEditable(machine().state())) {
        showMessage(lineProgramStateMessage());
        return;
    }
    // Logged before the grid is left and the program runs, so a press shows in the log even when
    // nothing runs after it. A press refused for the screen's state, above, is not logged.
    log(program.button, {}, program.logNote);
    if (!leaveLineGrids())
        return;
    // Built on the first press and kept for later ones. The services come first because the script
    // host is constructed on them.
    if (!programs_) {
        scriptServices_ = std::make_unique<framework::SettingsScriptServices>(services());
        programs_ = std::make_unique<script::ScriptHost>(*scriptServices_);
    }
    // Lives on the stack, so the program can reach the form through it for this one run.
    framework::WidgetScriptNode ooKey(form(), units(), this);
    // The `daily::` is needed: inside the class the plain name finds this member function instead
    // of the free one.
    const LineProgramRun run = daily::runLineProgram(*programs_, services().environment.folders().prg, program,
                                                     *lineRows_, kLineAlias, &ooKey, options_.decimals);
    showMessage(run.message);
    // Done whether the program ran, failed or was missing, so the grid shows what the view now
    // holds.
    lineRows_->top();
    refresh();
}

// Opens the quick adjust on the batch shown, provided the screen is not editing. The press is
// logged first, and a refusal adds a second row.
void DayinScreen::quickAdjust()
{
    log(u"Scmdbtn7"_qs);
    if (framework::inputsEditable(machine().state())) {
        say(core::MessageKind::Information, tr("非修改狀態才能使用此功能"));
        log(u"Scmdbtn7"_qs, {}, u"非修改狀態quit"_qs);
    } else {
        cTradeno = numberInBox();
        const QString returned = execModalScreen(new DayinsalesScreen(host(), cTradeno), this);
        // Written before the navigator moves, so the row carries the batch shown at the press and
        // its note ends with the number that came back.
        log(u"Scmdbtn7"_qs, {}, u"改後OK"_qs + returned);
        // The batches and their lines are read again: the quick adjust saved lines of its own.
        if (text::trimBlanks(returned).isEmpty())
            navigator().top();
        else
            navigator().showKey(returned);
        lineRows_->top();
    }
    refresh();
}

// Redraws when pickHeaderDate answers true; otherwise the screen is left as it is.
void DayinScreen::chooseDate()
{
    if (pickHeaderDate(header_, "tradedate"))
        refresh();
}

} // namespace deruriro::daily
