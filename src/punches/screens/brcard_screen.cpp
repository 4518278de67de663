/*
 * Runs the punch record screen, a header row with a grid of punch lines, over two row sets that
 * the methods share: header_ and lineRows_. Lines are typed, with dependent fields filled as cells
 * are entered and left, or replaced as a whole by importPunches(). Saving plans the leave and
 * outside-work documents the lines call for and writes them together with the punch document.
 * pendingDownload_ links import and save: it names the clock file to delete once the imported
 * lines are committed. If the views cannot be opened, the constructor stops early, which is why
 * several actions test lineRows_ first.
 */
#include "punches/screens/brcard_screen.h"

#include "core/date_format.h"
#include "core/document_kinds.h"
#include "core/field_text.h"
#include "core/messages.h"
#include "framework/help_rules.h"
#include "framework/lookup_rules.h"
#include "framework/screens/char_units.h"
#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/lookup_inputs.h"
#include "platform/db/document.h"
#include "platform/text/big5_width.h"
#include "punches/attendance_store.h"
#include "punches/batch_store.h"
#include "punches/leave_conversion.h"
#include "punches/screens/key_pause.h"
#include "punches/screens/punch_print_screen.h"
#include "punches/screens/punch_windows.h"
#include "shell/sign_off_route.h"
#include "framework/screens/screen_windows.h"

#include "ui_brcard.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QRegularExpressionValidator>
#include <map>

namespace deruriro::punches {
namespace {

const QString kHeaderView = u"BRCARD_V"_qs;
const QString kLineView = u"BRCITEM_V"_qs;
// These widths count character columns; CharUnits turns them into pixels with the font of the
// widget concerned.
constexpr int kBoxWidth = 22;
constexpr int kNameWidth = 20;
constexpr int kDateWidth = 12;
constexpr int kGridMinimumWidth = 90;

const QStringList& columnFields()
{
    // This order is the order of the grid's columns. The captions and the column mask have
    // thirteen entries each in the same order, so a field added or moved here has to be added or
    // moved there too.
    static const QStringList fields{u"line_no"_qs, u"incardno"_qs, u"salesno"_qs, u"salesname"_qs, u"datadate"_qs,
                                    u"brtime"_qs,  u"srtype"_qs,   u"srhour"_qs,  u"oshour"_qs,    u"outtime"_qs,
                                    u"srno"_qs,    u"outsno"_qs,   u"brushad"_qs};
    return fields;
}

QStringList columnCaptions()
{
    // The table holds only marked source texts; tr() translates them on each call. The context
    // written in the macros must stay the class whose tr() is used, or the translations are not
    // found.
    static const char* const captions[] = {
        QT_TRANSLATE_NOOP("deruriro::punches::BrcardScreen", "項次"),     QT_TRANSLATE_NOOP("deruriro::punches::BrcardScreen", "卡號"),
        QT_TRANSLATE_NOOP("deruriro::punches::BrcardScreen", "員工代號"), QT_TRANSLATE_NOOP("deruriro::punches::BrcardScreen", "員工名稱"),
        QT_TRANSLATE_NOOP("deruriro::punches::BrcardScreen", "日期"),     QT_TRANSLATE_NOOP("deruriro::punches::BrcardScreen", "時間"),
        QT_TRANSLATE_NOOP("deruriro::punches::BrcardScreen", "假別"),     QT_TRANSLATE_NOOP("deruriro::punches::BrcardScreen", "請假(小時)"),
        QT_TRANSLATE_NOOP("deruriro::punches::BrcardScreen", "外出(小時)"), QT_TRANSLATE_NOOP("deruriro::punches::BrcardScreen", "結束時間"),
        QT_TRANSLATE_NOOP("deruriro::punches::BrcardScreen", "請假單號"), QT_TRANSLATE_NOOP("deruriro::punches::BrcardScreen", "外出單號"),
        QT_TRANSLATE_NOOP("deruriro::punches::BrcardScreen", "卡鐘位置")};
    QStringList out;
    for (const char* caption : captions)
        out << BrcardScreen::tr(caption);
    return out;
}

// The columns a clerk types into: the name, the end time and the document links are filled.
const QString kColumnMask = u"1110111110001"_qs;

// True for an empty text and for one of blanks and date separators alone, such as "  /  /  "; a
// single digit makes it false.
bool blankDateText(const QString& text)
{
    for (const QChar c : text)
        if (c != u' ' && c != u'/' && c != u'.' && c != u'-')
            return false;
    return true;
}

// The employee cell: the framework's lookup box over SALES with `seeksales`.
class EmployeeCell : public framework::BGetKey {
public:
    explicit EmployeeCell(QWidget* parent) : BGetKey(parent)
    {
        setFrame(false);
        pshowform = u"seeksales"_qs;
        pshowselect = u"sales"_qs;
        pshowkey = u"salesno"_qs;
        pshoworder = u"salesno"_qs;
    }
};

} // namespace

// Puts today's date into a blank date box before the base class handles the entry, so the base
// class already finds a filled box. A date that is there stays.
void PunchDateKey::entered()
{
    if (framework::StdScreen* s = screen(); s && blankDateText(textBox()->text()))
        textBox()->setText(core::formatDate(s->services().settings.date(u"_xtoday"), s->services().environment.dateFormat()));
    GetKey::entered();
}


BrcardScreen::BrcardScreen(framework::ScreenHost& host, QWidget* parent)
    : RecordScreen(host, u"brcard"_qs, parent), ui_(std::make_unique<Ui::Brcard>()),
      options_(punchDocumentOptionsFrom(host.services.settings))
{
    // Whether a key cut the pause short is of no interest to the import, so the result is dropped.
    pause = [](std::chrono::milliseconds time) { (void)pauseUnlessKey(time); };
    chooseFile = [this] { return askForFile(); };
    ui_->setupUi(form());
    db::Result<db::RowSet*> header = session().open(kHeaderView, db::Buffering::Row);
    // The lines are opened only if the header was; otherwise the header's error is carried over,
    // so that one test below covers both.
    db::Result<db::RowSet*> lines = header ? session().open(kLineView, db::Buffering::Table)
                                           : db::Result<db::RowSet*>(header.error());
    if (!header || !lines) {
        // The early return leaves the grid, the numbering and the buttons unconnected, and the row
        // set members unassigned.
        refuseOpening(header ? lines.error() : header.error());
        return;
    }
    header_ = *header;
    lineRows_ = *lines;
    setUpGrid();
    attachRecordControls();
    numberDocuments(core::DocumentKind::PunchRecord, ui_->fgetkey1);
    if (navigatorBar())
        framework::hideForGood(navigatorBar()->button(framework::NavigatorButton::Browse));

    const framework::CharUnits units(form()->font());
    ui_->fgetkey1->setMaximumWidth(units.columnsToPixels(kBoxWidth));
    ui_->getkey1->setMaximumWidth(units.columnsToPixels(kBoxWidth));
    ui_->cmdcalendar->setIcon(framework::buttonIcon("x-office-calendar", "zvcala2.gif"));
    ui_->cmdcalendar->setIconSize(QSize(24, 24));
    connect(ui_->cmdcalendar, &QToolButton::clicked, this, &BrcardScreen::chooseDate);
    connect(ui_->Scmdbtn1, &QPushButton::clicked, this, &BrcardScreen::importPunches);
}

BrcardScreen::~BrcardScreen()
{
    // The connections from the application object are cut before the members are destroyed. The
    // base class would do so only after ui_ is gone, and a signal in between would reach a
    // half-destroyed screen.
    disconnect(qApp, nullptr, this, nullptr);
}

framework::LineGrid* BrcardScreen::lineGrid() const { return ui_->xbrowse1; }
QWidget* BrcardScreen::importButton() const { return ui_->Scmdbtn1; }

void BrcardScreen::setUpGrid()
{
    framework::LineGrid* grid = lineGrid();
    grid->setColumnSources(columnFields());
    grid->setCaptions(columnCaptions());
    grid->pbrowmark = kColumnMask;
    grid->attach(session(), services());

    const core::DateFormat format = services().environment.dateFormat();
    const int decimals = options_.hourDecimals;
    // The format and the decimals are captured by value, so reading options_ again in
    // importPunches() does not change this display. With two decimals, 1.5 hours show as 1.50.
    grid->gridModel()->rowSetModel().setDisplayText([format, decimals](const db::Value& v, const db::FieldDef& f) {
        if (f.name.compare(u"srhour", Qt::CaseInsensitive) == 0 || f.name.compare(u"oshour", Qt::CaseInsensitive) == 0)
            return QString::number(v.toNumber(), 'f', decimals);
        return core::displayText(f, v, format);
    });

    framework::RowSetGrid* g = grid->grid();
    // Thirteen columns are wider than a small workspace: the grid scrolls, and the screen takes
    // the width its boxes and buttons need.
    g->setSizePolicy(QSizePolicy::Ignored, g->sizePolicy().verticalPolicy());
    g->setMinimumWidth(framework::CharUnits(g->font()).columnsToPixels(kGridMinimumWidth));
    const auto widen = [g] {
        const framework::CharUnits units(g->font());
        g->setColumnWidth(kNameColumn - 1, units.columnsToPixels(kNameWidth) + 12);
        g->setColumnWidth(kDateColumn - 1, units.columnsToPixels(kDateWidth) + 12);
    };
    // The view may rebuild its columns on these signals, so the two widths are set again each
    // time.
    connect(grid->gridModel(), &QAbstractItemModel::modelReset, this, widen);
    connect(grid->gridModel(), &QAbstractItemModel::headerDataChanged, this, widen);
    widen();

    db::RowSet* rows = lineRows_;
    // Column constants count from one and the grid's columns from zero, hence the subtraction here
    // and below.
    grid->setCellEditor(kEmployeeColumn - 1, [rows](QWidget* parent) {
        auto* box = new EmployeeCell(parent);
        box->setGridRows(rows);
        return box;
    });
    grid->setCellEditor(kLeaveTypeColumn - 1, [](QWidget* parent) {
        auto* box = new QComboBox(parent);
        // The empty first entry lets a line go without a leave type, or lose one chosen by
        // mistake.
        box->addItem(QString());
        box->addItems(punchLeaveNames());
        return box;
    });
    const QRegularExpression hours(hoursPattern(options_.hourDecimals));
    for (const int column : {kLeaveHoursColumn, kOutsideHoursColumn})
        grid->setCellEditor(column - 1, [hours](QWidget* parent) {
            auto* box = new QLineEdit(parent);
            box->setFrame(false);
            // The box owns its validator, which goes with it when the cell editor is closed.
            box->setValidator(new QRegularExpressionValidator(hours, box));
            return box;
        });

    // Leaving a cell works out the fields that depend on it; entering one fills in a default.
    followCells(grid, [this](const Cell& cell) { leaveCell(cell); }, [this](const Cell& cell) { enterCell(cell); });
}

// An empty text shows nothing, so callers may pass a message on without testing it.
void BrcardScreen::showMessage(const core::Message& message)
{
    if (!message.text.isEmpty())
        core::msgbox(services().messages, message);
}

QString BrcardScreen::numberInBox() const { return ui_->fgetkey1->textBox()->text(); }

void BrcardScreen::refresh()
{
    RecordScreen::refresh();
    lineGrid()->refresh();
}

// Turns the prompt's two ways of saying no, a blank answer and NOSHOW, into an empty optional.
std::optional<QString> BrcardScreen::askForFile()
{
    const QString path = text::trimBlanks(execModalScreen(new BrcardFile(host()), this));
    if (path.isEmpty() || path.startsWith(u"NOSHOW"))
        return std::nullopt;
    return path;
}

void BrcardScreen::queryAction()
{
    if (!machine().allows(framework::RecordEvent::QueryStarted) || !lineRows_)
        return;
    actions().query([this] {
        // The search dialog's answer is kept in cBrcno, emptied first so that no earlier number
        // survives if the dialog leaves it blank.
        cBrcno.clear();
        cBrcno = execModalScreen(new BrcSearch(host()), this);
        // Blank is a cancel here too; the number keeps its leading blanks.
        if (!text::trimBlanks(cBrcno).startsWith(u"NOSHOW"))
            navigator().showKey(cBrcno);
    });
    // The line pointer goes back to the first row whatever the search answered.
    lineRows_->top();
    refresh();
}

// -- the cells of the grid

void BrcardScreen::leaveCell(const Cell& cell)
{
    // The row is checked against the present count, as lines may have been replaced or removed
    // since the cell was entered. Outside the editable states nothing is filled.
    if (cell.row < 0 || cell.row >= lineRows_->rowCount() || !framework::inputsEditable(machine().state()))
        return;
    if (cell.column == kLeaveHoursColumn || cell.column == kOutsideHoursColumn)
        return leaveHoursCell(cell);
    if (cell.column != kEmployeeColumn)
        return;
    const QString number = text::trimRight(lineRows_->valueAt(cell.row, lineRows_->fieldIndex("salesno")).toText());
    // With a blank number, the name and card already in the line stay as they are.
    if (text::trimBlanks(number).isEmpty())
        return;
    AttendanceStore store(services().database);
    const std::vector<personnel::EmployeeRecord> found = store.employeesNumbered(number);
    // valueAt reads the row it is given, but setValue writes to the current one, so the cell's row
    // has to be made current before the writes below.
    lineRows_->goTo(cell.row);
    if (found.empty()) {
        // Not on file: refused, as the lookup input refuses it.
        (void)lineRows_->setValue("salesno", db::Value::character(QString()));
        // Only the number has been cleared at this point; the return keeps the code from reading a
        // first employee that does not exist.
        services().messages.ask(framework::lookupRefusal(framework::LookupVerdict::NotInFile));
        return;
    }
    (void)lineRows_->setValue("salesname", db::Value::character(found.front().salesname));
    (void)lineRows_->setValue("incardno", db::Value::character(found.front().incardno));
}

// Works out the end time that follows from the leave or outside hours just typed. punchEndTime()
// decides and this method only carries its verdict out, so a change to the rule belongs there.
void BrcardScreen::leaveHoursCell(const Cell& cell)
{
    const PunchDocumentLine line = punchLineAt(*lineRows_, cell.row);
    const HoursCell which = cell.column == kLeaveHoursColumn ? HoursCell::Leave : HoursCell::Outside;
    const double hours = which == HoursCell::Leave ? line.srhour : line.oshour;
    // Only that employee's schedule rows are read; the shifts are few.
    AttendanceStore store(services().database);
    shifts::ShiftCalendar calendar;
    // Without an employee or with zero hours the schedule is not read, and the verdict is formed
    // with an empty calendar.
    if (!text::trimBlanks(line.salesno).isEmpty() && hours > 0)
        calendar = shifts::ShiftCalendar(store.shifts(), store.scheduleRowsOf(line.salesno), {},
                                         conversionSettingsFrom(services().settings).schedule);
    const EndTimeVerdict verdict = punchEndTime(line, which, hours, calendar);
    lineRows_->goTo(cell.row);
    switch (verdict.kind) {
    case EndTimeVerdict::Keep:
        return;
    // The message is all that happens here: the end time in the line is not touched.
    case EndTimeVerdict::BadTime:
        return showMessage(badPunchTimeMessage());
    // Clearing and setting share one write, because the verdict carries the text to store in
    // either case.
    case EndTimeVerdict::Clear:
    case EndTimeVerdict::Set:
        (void)lineRows_->setValue("outtime", db::Value::character(verdict.outtime));
        return;
    }
}

void BrcardScreen::enterCell(const Cell& cell)
{
    if (cell.row < 0 || cell.row >= lineRows_->rowCount() || !framework::inputsEditable(machine().state()))
        return;
    if (cell.column == kLineNoColumn) {
        // Only a zero is replaced: the first row gets 1 and the fifth gets 5, while a number
        // already there is kept even if it differs from the row's position.
        if (lineRows_->valueAt(cell.row, lineRows_->fieldIndex("line_no")).toNumber() == 0) {
            lineRows_->goTo(cell.row);
            (void)lineRows_->setValue("line_no", db::Value::numeric(cell.row + 1));
        }
    } else if (cell.column == kDateColumn) {
        // An empty date reads as an invalid one, so only a line without a date gets today's.
        if (!lineRows_->valueAt(cell.row, lineRows_->fieldIndex("datadate")).toDate().isValid()) {
            lineRows_->goTo(cell.row);
            (void)lineRows_->setValue("datadate", db::Value::date(services().settings.date(u"_xtoday")));
        }
    }
}

// -- the toolbar

void BrcardScreen::newAction()
{
    if (!machine().allows(framework::RecordEvent::New) || !lineRows_)
        return;
    RecordScreen::newAction();
    // The base class may decline to start a document; the header and the pending file are then
    // left alone.
    if (machine().state() != framework::ScreenState::Adding)
        return;
    // A file remembered from an earlier document must not be deleted by the save of this one.
    pendingDownload_.clear();
    if (header_->hasCurrentRow())
        (void)header_->setValue("brdate", db::Value::date(services().settings.date(u"_xtoday")));
    refresh();
}

bool BrcardScreen::prepareSave()
{
    if (!lineRows_ || !RecordScreen::prepareSave())
        return false;
    // The lines are prepared after the base class has accepted the save, so a refused save leaves
    // them unchanged.
    preparePunchLines(*lineRows_, documentNumber());
    return true;
}

// The punch document's own save: its lines with the leave and outside-work documents they make,
// in one transaction, with its own words and no continue question.
db::SaveWord BrcardScreen::writeSave()
{
    const std::optional<db::SaveOutcome> saved = saveWithConversion();
    if (!saved) {
        // No number for a document: nothing written, the clerk may save again.
        step(framework::RecordEvent::SaveRefused);
        return db::SaveWord::Abort;
    }
    const db::SaveOutcome& out = *saved;
    // The typed document stays on the screen, and the clock file where it is, until the clerk
    // looks the document up.
    if (out.inDoubt()) {
        // The message is that of the last error, so an outcome in doubt has to carry at least one.
        // No event is sent to the state machine and the pending file stays remembered.
        showMessage({core::MessageKind::Stop, out.errors.back().message});
        return out.word;
    }
    showMessage({core::MessageKind::Information,
                 out.committed() ? tr("資料已存檔") : tr("存檔不成功,請重存%1").arg(out.failureCode.left(6))});
    step(out.committed() ? framework::RecordEvent::SaveCommitted : framework::RecordEvent::SaveFailed);
    // The clock file is the only other copy of the punches, so it goes only after a commit. A file
    // that cannot be deleted does not turn the save into a failure.
    if (out.committed() && !pendingDownload_.isEmpty())
        (void)QFile::remove(pendingDownload_);
    pendingDownload_.clear();
    return out.word;
}

void BrcardScreen::afterSave(db::SaveWord word)
{
    // With the outcome unknown, the rows and the pointer stay exactly as the clerk left them.
    if (word == db::SaveWord::Unknown)
        return;
    lineRows_->top();
    refresh();
}

// Plans first and writes last. planConversion() works out the new documents through the callbacks
// set up here, their rows go into buffered tables, and a single save writes everything. An empty
// result means the work stopped before that save and the message has been shown; a returned
// outcome can still be a failed save.
std::optional<db::SaveOutcome> BrcardScreen::saveWithConversion()
{
    const ConversionSettings settings = conversionSettingsFrom(services().settings);
    AttendanceStore store(services().database);
    const std::vector<PunchDocumentLine> lines = punchLinesOf(*lineRows_);
    std::map<QString, shifts::ShiftCalendar> calendars; // one employee's rows each
    std::vector<shifts::ShiftRecord> shiftRows;
    bool shiftsRead = false;

    ConversionServices conversion;
    conversion.dayDecimals = settings.dayDecimals;
    conversion.outsideHeaderEmployee = settings.outsideHeaderEmployee;
    // The callbacks refer to local variables of this method, so conversion must not be kept beyond
    // the call.
    conversion.shiftOf = [&](const QString& salesno, const QDate& date) -> std::optional<GroupShift> {
        // The shifts are read at the first question and shared by the calendars of all employees
        // in this save.
        if (!shiftsRead) {
            shiftRows = store.shifts();
            shiftsRead = true;
        }
        const QString key = text::trimRight(salesno);
        auto it = calendars.find(key);
        // A calendar is built once per employee, under the number without trailing blanks, so ten
        // lines of one employee read that schedule once.
        if (it == calendars.end())
            it = calendars.emplace(key, shifts::ShiftCalendar(shiftRows, store.scheduleRowsOf(salesno), {},
                                                               settings.schedule)).first;
        // The row points into the calendar held by the map. No scheduled row for the day means no
        // shift at all.
        const shifts::ScheduleRow* row = it->second.scheduledRow(salesno, date);
        if (!row)
            return std::nullopt;
        // A scheduled shift type without a shift record still counts as scheduled, with a work
        // time of 0.
        const shifts::ShiftRecord* shift = it->second.shift(row->worktype);
        return GroupShift{row->worktype, shift ? shift->worktime : 0.0};
    };
    conversion.departmentOf = [&](const QString& salesno) {
        const std::vector<personnel::EmployeeRecord> found = store.employeesNumbered(text::trimRight(salesno));
        // An employee who is not on file gives a blank department and does not stop the plan.
        return found.empty() ? QString() : found.front().deptno;
    };
    conversion.routeOf = [this](DocumentKind kind) {
        return shell::newDocumentRoute(services().database, services().settings,
                                       kind == DocumentKind::Leave ? shell::RouteKind::Leave : shell::RouteKind::Outside);
    };
    // The unqualified DocumentKind is a different type from core::DocumentKind, so the kind is
    // translated before a number is taken.
    conversion.takeNumber = [this](DocumentKind kind) {
        return core::takeDocumentNumber(services().database, services().messages, services().settings,
                                        kind == DocumentKind::Leave ? core::DocumentKind::Leave
                                                                    : core::DocumentKind::OutsideWork);
    };
    const ConversionPlan plan = planConversion(lines, conversion);

    // The four document tables are buffered for this save only, holding just the rows it adds.
    const QStringList tables{u"SREST"_qs, u"SRITEM"_qs, u"OUTSIDE"_qs, u"OUTSITEM"_qs};
    // The punch lines are entry 0. The tables follow in the order of the list above, and the call
    // of applyConversion() relies on those positions: 1 and 2 for SREST and SRITEM, 3 and 4 for
    // OUTSIDE and OUTSITEM.
    std::vector<db::RowSet*> views{lineRows_};
    std::optional<db::Error> failure = plan.failure;
    // When no line calls for a document, no table is opened and the save covers the header and the
    // punch lines alone.
    if (!failure && (!plan.leave.empty() || !plan.outside.empty())) {
        for (const QString& table : tables) {
            db::Result<db::RowSet*> opened = session().openTable(kAttendanceContainer, table, db::Buffering::Table,
                                                                    db::RowsAsked::none());
            if (!opened) {
                failure = opened.error();
                break;
            }
            views.push_back(*opened);
        }
    }
    // Each table is looked up before it is closed, because a failed opening leaves only the
    // earlier ones in the session, and a save without new documents leaves none.
    const auto closeTables = [&] {
        for (const QString& table : tables)
            if (session().find(table))
                session().close(table);
    };
    // Takes both a failed plan and a table that would not open, so past this point views has
    // either one entry or five.
    if (failure) {
        closeTables();
        showMessage({core::MessageKind::Stop, failure->message});
        return std::nullopt;
    }
    if (views.size() > 1)
        applyConversion(plan, *lineRows_, *views[1], *views[2], *views[3], *views[4]);
    // The save reads the buffered rows, so the tables may be closed only after it.
    db::SaveOutcome out = db::Document::withLines(*header_, views).save();
    closeTables();
    return out;
}

void BrcardScreen::printAction()
{
    if (!machine().allows(framework::RecordEvent::PrintStarted) || !lineRows_)
        return;
    // The number handed to the print window is the text in the number box, not a value read from
    // the header row.
    actions().print([this] { execPunchPrint(*this, numberInBox()); });
    refresh();
}

void BrcardScreen::undoAction()
{
    if (!machine().allows(framework::RecordEvent::UndoStarted))
        return;
    pendingDownload_.clear(); // the punches stay in the download file for the next import
    RecordScreen::undoAction();
}

void BrcardScreen::importPunches()
{
    if (!lineRows_ || !framework::inputsEditable(machine().state()) || !header_->hasCurrentRow())
        return;
    // An open cell has to be left first, so that its text is settled before the lines are
    // replaced; a refusal ends the import.
    if (!leaveLineGrids())
        return;
    // Read again so that settings changed since the screen opened apply to this import.
    options_ = punchDocumentOptionsFrom(services().settings);
    AttendanceStore store(services().database);
    const std::vector<personnel::EmployeeRecord> employees = store.employees();
    const std::vector<TemporaryCard> cards = store.temporaryCards();
    // The two reads above report no error themselves. Asked here, the store covers both, before an
    // incomplete list could leave punches without their employee.
    if (const QString failure = store.readFailure(); !failure.isEmpty())
        return showMessage({core::MessageKind::Information, tr("資料讀取失敗,請確認!!\n%1").arg(failure)});

    PunchImportRequest request;
    request.documentHasLines = lineRows_->rowCount() > 0;
    request.headerDate = header_->value("brdate").toDate();
    request.choosePath = chooseFile;
    PunchImportServices run{employees, cards, services().messages, services().launcher, pause,
                            services().environment.programFolder()};
    const PunchImportResult result = importPunchLines(request, options_.import, run);
    // Any other outcome leaves the lines and the pending file as they were.
    if (result.outcome != PunchImportOutcome::Imported)
        return;
    // Open editors go before the rows do, or one could write its text into a line that has been
    // replaced.
    dropOpenCells();
    replacePunchLines(*lineRows_, result.lines);
    // The file is only remembered here; writeSave() deletes it after the commit, and undoing the
    // document forgets it.
    if (options_.import.download.eraseAfter)
        pendingDownload_ = result.downloadFile;
    refresh();
}

void BrcardScreen::chooseDate()
{
    // The screen is redrawn only if a date was picked.
    if (pickHeaderDate(header_, "brdate"))
        refresh();
}

} // namespace deruriro::punches
