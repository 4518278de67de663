/*
 * Lets a clerk edit and save one employee's lines of one batch, switching between two states held
 * in loaded_. While choosing, the two number boxes, load and exit are enabled; loadLines() puts
 * the keys into the session, requeries the line view and turns to the loaded state, where the
 * grid, totals and line programs work. Moves between grid cells reach leaveCell() and enterCell(),
 * which hand the work to the shared BatchLines rules. Both save() and abandon() go through
 * backToChoosing(), which blanks the keys and empties the choice. If the view can't be opened, the
 * constructor stops early, and lines_, rules_ and follower_ stay null.
 */
#include "daily/screens/dayinsales_screen.h"

#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "daily/line_programs.h"
#include "daily/screens/line_cells.h"
#include "framework/adjust_rules.h"
#include "framework/record_states.h"
#include "framework/screens/char_units.h"
#include "framework/screens/icons.h"
#include "framework/screens/record_toolbar.h"
#include "framework/screens/text_editor.h"
#include "platform/text/big5_width.h"

#include "ui_dayinsales_screen.h"

#include <QApplication>

namespace deruriro::daily {
namespace {

const QString kLineView = u"DAYITEM_UV"_qs;
const QString kLineAlias = u"dayitem_uv"_qs;
// The batch and employee numbers are ten characters wide.
constexpr int kKeyWidth = 10;
// The grid shows the batch editor's columns but the punch state, the last.
constexpr int kColumns = 32;
// The attendance screen's menu position, whose adjust right the adjust picture follows.
constexpr framework::MenuPosition kAttendanceScreen{3, 3};
constexpr int kAdjustRight = 7;

// Stands for "no batch or employee chosen" in the screen's keys and in the session's.
const QString kBlankKey = QString(kKeyWidth, u' ');

} // namespace

// -- the grid

void EmployeeLineGrid::insertAction()
{
    // The cell being edited is committed before the rows change; if the commit is refused, no line
    // is inserted.
    if (!actions() || !framework::inputsEditable(state()) || !commitEdit())
        return;
    if (insertLineAfterCurrent(actions()->rows())) {
        grid()->setFocus();
        grid()->activateCell(actions()->rows().position(), 1);
    }
}

void EmployeeLineGrid::deleteAction()
{
    if (!actions() || !framework::inputsEditable(state()) || !commitEdit())
        return;
    // Deleting the sole line leaves no current row, so there is then no cell to activate.
    if (deleteCurrentLine(actions()->rows()) && actions()->rows().position() >= 0) {
        grid()->setFocus();
        grid()->activateCell(actions()->rows().position(), 1);
    }
}


// -- the screen

DayinsalesScreen::DayinsalesScreen(framework::ScreenHost& host, const QString& tradeno)
    : StdScreen(host, u"dayinsales"_qs), ui_(std::make_unique<Ui::DayinsalesScreen>()), session_(host.services.database),
      options_(quickAdjustOptionsFrom(host.services.settings)), editProgram_(framework::editProgram)
{
    ui_->setupUi(form());
    setCondflag(int(framework::ScreenState::Editing));
    pKeyvalue = kBlankKey;
    pkeyvalue2 = kBlankKey;
    // The session's keys must be set before the view is opened below, so that it opens with
    // nothing chosen.
    session_.pKeyvalue = kBlankKey;
    session_.pkeyvalue2 = kBlankKey;
    ui_->fgetkey1->textBox()->setText(tradeno);

    db::Result<db::RowSet*> lines = session_.open(kLineView, db::Buffering::Table);
    if (!lines) {
        refuseOpening(lines.error());
        return;
    }
    lines_ = *lines;
    // The flag is handed over as a function because it is not known yet: loadLines() sets it for
    // the chosen batch and backToChoosing() clears it, and the rules see the value of the moment.
    rules_ = std::make_unique<BatchLines>(services().database, [this] { return noAutoCalc_; }, *lines_, options_);
    setUpGrid();

    // A copy of the batch's flag: shown only where the user enters the computed columns, never
    // changed here.
    ui_->chkbox1->setVisible(!options_.lineEdit.systemComputes);
    ui_->chkbox1->setAttribute(Qt::WA_TransparentForMouseEvents);

    const core::Settings& settings = services().settings;
    // The setting alone is enough to hide the picture, and then the user's right is not even
    // loaded.
    const bool adjustAllowed = !settings.isOn(core::Mark::NoAdjustButtons)
                               && !framework::rightHides(settings, framework::loadUserRight(settings, kAttendanceScreen),
                                                         kAdjustRight);
    ui_->cmdadjust->setIcon(framework::buttonIcon("preferences-system", "zvsource.bmp"));
    ui_->cmdadjust->setIconSize(QSize(24, 24));
    ui_->cmdadjust->setVisible(adjustAllowed);
    connect(ui_->cmdadjust, &QToolButton::clicked, this, &DayinsalesScreen::adjust);

    connect(ui_->cmdload, &QPushButton::clicked, this, &DayinsalesScreen::loadLines);
    connect(ui_->cmdsave, &QPushButton::clicked, this, &DayinsalesScreen::save);
    connect(ui_->cmdabort, &QPushButton::clicked, this, &DayinsalesScreen::abandon);
    connect(ui_->cmdexit, &QPushButton::clicked, this, &DayinsalesScreen::end);
    connect(ui_->cmdtotal, &QPushButton::clicked, this, &DayinsalesScreen::showTotals);
    const QList<framework::SCmdBtn*> programButtons = {ui_->udf_dayin_1, ui_->udf_dayin_2, ui_->udf_dayin_3,
                                                       ui_->udf_dayin_4, ui_->udf_dayin_5, ui_->udf_dayin_6};
    // The buttons are listed in the order of linePrograms(), since the same index picks the
    // caption, the tool tip and the program run. It is captured by value, as the loop variable is
    // gone when a click arrives.
    for (int i = 0; i < kLinePrograms; ++i) {
        const LineProgram& p = linePrograms()[size_t(i)];
        programButtons[i]->setText(lineProgramText(p.caption));
        programButtons[i]->setToolTip(lineProgramText(p.toolTip));
        connect(programButtons[i], &QPushButton::clicked, this, [this, i] { runLineProgram(i); });
    }
    const framework::CharUnits units(form()->font());
    // The first three boxes hold the hours and minutes and are eight columns wide; boxes 4 to 9
    // hold the notes with four decimals and get ten.
    for (int i = 1; i <= 9; ++i)
        if (auto* box = form()->findChild<QLineEdit*>(u"total%1"_qs.arg(i)))
            box->setMaximumWidth(units.columnsToPixels(i <= 3 ? 8 : 10));
    showState();
    showTotals();
}

DayinsalesScreen::~DayinsalesScreen()
{
    // The grid gives up the focus as it goes, after the form's description is gone.
    disconnect(qApp, nullptr, this, nullptr);
}

EmployeeLineGrid* DayinsalesScreen::lineGrid() const { return ui_->xbrowse1; }
QWidget* DayinsalesScreen::numberBox() const { return ui_->fgetkey1->textBox(); }
QWidget* DayinsalesScreen::employeeBox() const { return ui_->fgetkey2->textBox(); }
QWidget* DayinsalesScreen::noAutoCalcBox() const { return ui_->chkbox1; }
QWidget* DayinsalesScreen::adjustPicture() const { return ui_->cmdadjust; }
QWidget* DayinsalesScreen::button(const char* name) const { return form()->findChild<QWidget*>(QLatin1String(name)); }

// A number outside 1 to 9 finds no box and reads as empty text.
QString DayinsalesScreen::totalText(int box) const
{
    const auto* edit = form()->findChild<QLineEdit*>(u"total%1"_qs.arg(box));
    return edit ? edit->text() : QString();
}

void DayinsalesScreen::setUpGrid()
{
    EmployeeLineGrid* grid = lineGrid();
    QStringList sources, captions;
    for (int i = 0; i < kColumns; ++i) {
        sources << lineColumns()[size_t(i)].field;
        captions << lineColumns()[size_t(i)].shownCaption();
    }
    grid->setColumnSources(sources);
    grid->setCaptions(captions);
    // The line number is the save's, the employee the one chosen above.
    QString mask = lineColumnMask(!options_.lineEdit.systemComputes).left(kColumns);
    mask[kLineNoColumn - 1] = u'0';
    mask[kEmployeeColumn - 1] = u'0';
    grid->pbrowmark = mask;
    grid->attach(session_, services());
    framework::hideForGood(grid->button(framework::LineButton::Copy));

    names_ = dressAttendanceGrid(*grid, *lines_, services(), options_.lineEdit.hourDecimals);

    framework::RowSetGrid* g = grid->grid();
    // The first function tells the follower whether the rules may run: not before they exist, and
    // not while the screen is closing.
    follower_ = new framework::GridCellFollower(
        g, [this] { return rules_ && !releasing(); }, [this](const Cell& cell) { leaveCell(cell); },
        [this](const Cell& cell) { enterCell(cell); });
    // The lines read again (a load, a save, an abandon) may name other employees.
    lineWatch_ = std::make_unique<db::ResetWatch>([this] { names_->forget(); });
    lines_->addListener(lineWatch_.get());
}

void DayinsalesScreen::showMessage(const core::Message& message)
{
    if (!message.text.isEmpty())
        core::msgbox(services().messages, message);
}

void DayinsalesScreen::say(core::MessageKind kind, const QString& text) { core::msgbox(services().messages, kind, text); }

// Must be called after each change of loaded_ or noAutoCalc_, since nothing else brings the
// widgets into line with them. The two groups are enabled in turn, so end and load can't be
// pressed while lines are loaded.
void DayinsalesScreen::showState()
{
    const bool choosing = !loaded_;
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->fgetkey1, ui_->fgetkey2, ui_->cmdload, ui_->cmdexit})
        w->setEnabled(choosing);
    for (QWidget* w : std::initializer_list<QWidget*>{ui_->cmdsave, ui_->cmdabort, ui_->xbrowse1, ui_->totalStrip,
                                                      ui_->udf_dayin_1, ui_->udf_dayin_2, ui_->udf_dayin_3,
                                                      ui_->udf_dayin_4, ui_->udf_dayin_5, ui_->udf_dayin_6})
        w->setEnabled(loaded_);
    ui_->chkbox1->setChecked(noAutoCalc_);
}

// -- the cells of the grid, followed as the batch editor follows them

void DayinsalesScreen::leaveCell(const Cell& cell)
{
    // The row is checked against the present count because the line may have gone since the cell
    // was current, as after a delete or a requery.
    if (!loaded_ || cell.row < 0 || cell.row >= lines_->rowCount())
        return;
    if (cell.column == kEmployeeColumn) {
        showMessage(rules_->employeeLeft(cell.row, true));
    } else if (const std::optional<punches::EditedCell> time = timeCellOf(cell.column)) {
        // Cell columns count from one, the column table from zero. The value is taken from the
        // rows, not from the cell's editor.
        const QString& field = lineColumns()[size_t(cell.column - 1)].field;
        const QString value = lines_->valueAt(cell.row, lines_->fieldIndex(field)).toText();
        showMessage(rules_->timeCellLeft(cell.row, *time, value, true).message);
    }
}

void DayinsalesScreen::enterCell(const Cell& cell)
{
    if (!loaded_ || cell.row < 0 || cell.row >= lines_->rowCount())
        return;
    // A new line is the loaded employee's from the start, so that its cells find his shift.
    const int salesField = lines_->fieldIndex("salesno");
    // A blank employee marks a line just inserted; lines that already name one are left alone.
    // This comes before the rules below, which work on the line as filled in. The guard puts the
    // current row back after goTo() has moved it.
    if (text::trimBlanks(lines_->valueAt(cell.row, salesField).toText()).isEmpty()) {
        db::CurrentRowGuard keep(*lines_);
        if (lines_->goTo(cell.row)) {
            (void)lines_->setValue("tradeno", db::Value::character(pKeyvalue));
            (void)lines_->setValue(salesField, db::Value::character(pkeyvalue2));
        }
    }
    switch (cell.column) {
    case kDateColumn: rules_->dateEntered(cell.row, true, services().settings.date(u"_xtoday")); break;
    case kOvertimeHoursColumn: rules_->overtimeHoursEntered(cell.row, true); break;
    default: break;
    }
}

// False means that the open cell would not be left, and the caller must then stop. Without a
// follower no cell can be open, so the answer is true.
bool DayinsalesScreen::leaveGrid()
{
    return !follower_ || follower_->leaveOpenCell(*lineGrid(), true);
}

// -- the buttons

void DayinsalesScreen::loadLines()
{
    if (loaded_ || !lines_ || !inputGate()->leaveFocusedInput())
        return;
    const QString tradeno = text::trimBlanks(ui_->fgetkey1->textBox()->text());
    const QString salesno = text::trimBlanks(ui_->fgetkey2->textBox()->text());
    if (tradeno.isEmpty() || salesno.isEmpty()) {
        say(core::MessageKind::Information, tr("出勤序號與員工代號不可為空白,請重新輸入"));
        return;
    }
    // The flag is read before any key is changed, so a failure here leaves the screen in the
    // choosing state with nothing to undo.
    const db::Result<bool> noAutoCalc = batchNoAutoCalc(services().database, tradeno);
    if (!noAutoCalc) {
        say(core::MessageKind::Stop, noAutoCalc.error().message);
        return;
    }
    // The keys are padded to the field width: "A1" becomes "A1" and eight blanks. The session must
    // hold them before requery(), which takes no arguments of its own.
    pKeyvalue = text::padToWidth(ui_->fgetkey1->textBox()->text(), kKeyWidth);
    pkeyvalue2 = text::padToWidth(ui_->fgetkey2->textBox()->text(), kKeyWidth);
    session_.pKeyvalue = pKeyvalue;
    session_.pkeyvalue2 = pkeyvalue2;
    noAutoCalc_ = *noAutoCalc;
    if (db::Status s = lines_->requery(); !s) {
        say(core::MessageKind::Stop, s.error().message);
        backToChoosing();
        return;
    }
    lines_->top();
    // Set only after the requery has succeeded. The cell rules, save and line programs all test
    // this flag and stay idle until then.
    loaded_ = true;
    showState();
    showTotals();
}

void DayinsalesScreen::save()
{
    // Leaving the open cell first brings its rule's results into the lines before they are
    // written. If the cell refuses, nothing is saved and the lines stay loaded.
    if (!loaded_ || !leaveGrid())
        return;
    const db::Status saved = saveEmployeeLines(services().database, *lines_, pKeyvalue, pkeyvalue2);
    say(core::MessageKind::Information, saved ? tr("存檔完成") : tr("存檔不成功,請重存!"));
    backToChoosing();
}

void DayinsalesScreen::abandon()
{
    if (!loaded_)
        return;
    // The cell is dropped rather than left, since its rule has no business with lines about to be
    // reverted.
    if (follower_)
        follower_->dropOpenCell();
    lines_->revertAll();
    backToChoosing();
}

// Blanks the keys first, so that the requery no longer asks for the former employee. Pending
// changes are reverted before it. A failed requery is reported, but the screen still returns to
// choosing. The number boxes keep their text, so the same choice can be loaded again. loadLines()
// also comes here when its own requery fails.
void DayinsalesScreen::backToChoosing()
{
    pKeyvalue = kBlankKey;
    pkeyvalue2 = kBlankKey;
    session_.pKeyvalue = kBlankKey;
    session_.pkeyvalue2 = kBlankKey;
    noAutoCalc_ = false;
    if (lines_->hasChanges())
        lines_->revertAll();
    if (db::Status s = lines_->requery(); !s)
        say(core::MessageKind::Stop, s.error().message);
    loaded_ = false;
    showState();
    showTotals();
}

void DayinsalesScreen::end()
{
    if (loaded_)
        return;
    // From here on the key is the screen's answer to its opener: the box as it reads, without the
    // padding that loadLines() gives it.
    pKeyvalue = ui_->fgetkey1->textBox()->text();
    release();
}

void DayinsalesScreen::showTotals()
{
    if (!lines_)
        return;
    // Sums the lines as they stand, unsaved edits included. Afterwards the current line is the
    // first one, whichever it was before, and this also holds for the total button and after a
    // line program.
    const LineTotals t = lineTotals(*lines_);
    const QStringList texts = {QString::number(t.overtimeHours, 'f', 2), QString::number(t.lateMinutes, 'f', 0),
                               QString::number(t.earlyMinutes, 'f', 0)};
    for (int i = 0; i < 3; ++i)
        form()->findChild<QLineEdit*>(u"total%1"_qs.arg(i + 1))->setText(texts[i]);
    // The notes follow the three boxes above: notes[0] goes to total4 and notes[5] to total9, so
    // 1.5 reads "1.5000". The form must have all these boxes, as the pointers are used untested.
    for (int i = 0; i < 6; ++i)
        form()->findChild<QLineEdit*>(u"total%1"_qs.arg(i + 4))->setText(QString::number(t.notes[size_t(i)], 'f', 4));
    lines_->top();
}

void DayinsalesScreen::runLineProgram(int index)
{
    // The open cell is left first, so that the program works on lines its rule has already
    // finished.
    if (!loaded_ || index < 0 || index >= kLinePrograms || !leaveGrid())
        return;
    // The script host is built at the first run and kept for later ones. It refers to the services
    // object, which is therefore made first and, being declared first, destroyed last.
    if (!programs_) {
        scriptServices_ = std::make_unique<framework::SettingsScriptServices>(services());
        programs_ = std::make_unique<script::ScriptHost>(*scriptServices_);
    }
    // The daily:: is needed: inside the class the plain name finds this method, not the free
    // function.
    const LineProgramRun run = daily::runLineProgram(*programs_, services().environment.folders().prg,
                                                     linePrograms()[size_t(index)], *lines_, kLineAlias, nullptr,
                                                     options_.decimals);
    showMessage(run.message);
    showTotals();
    lineGrid()->refresh();
}

void DayinsalesScreen::adjust()
{
    const QString name = framework::startProgramName(*this);
    const QString shown = framework::shownProgramPath(name);
    const QString file = framework::siteProgramFile(services(), name);
    if (file.isEmpty()) {
        say(core::MessageKind::Information, tr("欄位名稱及程式調整檔(%1),不存在").arg(shown));
        return;
    }
    const QString failed = tr("程式%1編寫錯誤,請修正").arg(shown);
    // An empty function is tested for first, because calling one throws. An editor that didn't
    // open gets the same message as a faulty program.
    if (!editProgram_ || !editProgram_(*this, file, shown)) {
        say(core::MessageKind::Stop, failed);
        return;
    }
    say(core::MessageKind::Information, tr("按確定編譯程式%1").arg(shown));
    if (!host().scripts)
        return;
    QString source;
    const script::ScriptOutcome read = script::ScriptHost::readProgram(file, source);
    // A program that could not be read reports the reading error and is not checked. Either way an
    // empty optional means no error, and then nothing more is shown.
    const std::optional<QString> error = read.ok() ? host().scripts->check(source, shown) : std::optional(read.describe());
    if (error)
        say(core::MessageKind::Stop, failed + u"\n"_qs + *error);
}

} // namespace deruriro::daily
