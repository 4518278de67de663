/*
 * Edits a schedule document held in two record sets: header_ with its number, dates and approval,
 * and lines_ with a row for each employee and day. Changes to whole rows go one way: the sets are
 * read into a ScheduleDraft, a function of the shifts module changes the draft, and applyDraft
 * writes it back. Leaving or entering a cell completes just that row. The actions that change rows
 * work only while the record is being edited, and first commit what is still being typed.
 */
#include "schedules/screens/settime_screen.h"

#include "core/date_format.h"
#include "core/document_kinds.h"
#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "framework/help_rules.h"
#include "framework/record_states.h"
#include "framework/screens/choice_inputs.h"
#include "framework/screens/get_key.h"
#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/number_tick_delegate.h"
#include "framework/screens/record_toolbar.h"
#include "framework/screens/text_inputs.h"
#include "personnel/employee_name.h"
#include "platform/text/big5_width.h"
#include "schedules/schedule_tables.h"
#include "schedules/screens/bulk_fill_window.h"
#include "schedules/screens/schedule_import_window.h"
#include "schedules/screens/schedule_print_screen.h"
#include "schedules/screens/schedule_search.h"
#include "shifts/first_row.h"
#include "shifts/schedule_buffers.h"
#include "shifts/schedule_document.h"
#include "shifts/schedule_fill.h"
#include "shifts/task_groups.h"

#include "ui_settime_screen.h"

#include <QEvent>
#include <QTimer>

namespace deruriro::schedules {
namespace {

const QString kHeaderView = u"SETTIME_V"_qs;
const QString kLineView = u"STITEM_V"_qs;

// The shift's own times shown beside a row outside row-times mode, and the employee's name and
// card: read-only columns over the row's code.
framework::NameColumnDelegate* firstTextColumn(db::Database& db, const char* table, const char* key, const char* field,
                                               QObject* parent)
{
    // The names are copied into strings that the lambda holds by value, since it runs at each
    // lookup long after this call. The database is held by reference and has to outlive the
    // delegate.
    const QString t = QString::fromLatin1(table), k = QString::fromLatin1(key), f = QString::fromLatin1(field);
    return new framework::NameColumnDelegate(
        [&db, t, k, f](const QString& code) {
            // A blank code gives an empty cell without a query, and so does a failed lookup below:
            // an error box while the grid is painting would come back with each repaint.
            if (text::trimBlanks(code).isEmpty())
                return QString();
            const db::Result<QString> found = shifts::firstText(db, u"RZ"_qs, t, k, code, f);
            return found ? text::trimRight(*found) : QString();
        },
        parent);
}


} // namespace

SettimeScreen::SettimeScreen(framework::ScreenHost& host)
    : RecordScreen(host, u"settime"_qs), ui_(std::make_unique<Ui::SettimeScreen>())
{
    const core::Settings& settings = services().settings;
    rowTimes_ = rowTimesMode(settings);
    fillTimes_ = settings.isOn(core::Mark::TimesFromSchedule);
    oneDay_ = shifts::oneDayScheduleDocument(settings);
    // Opens a view in the screen's session; a failure is told to the user and gives null, which
    // the callers test.
    const auto opened = [this](const QString& view, db::Buffering buffering) -> db::RowSet* {
        db::Result<db::RowSet*> r = session().open(view, buffering);
        if (!r) {
            core::msgbox(services().messages, core::MessageKind::Stop, r.error().message);
            return nullptr;
        }
        return *r;
    };
    header_ = opened(kHeaderView, db::Buffering::Row);
    // The rows are opened only after the header, so a lines_ that is set proves that header_ is
    // set too. Many methods below test lines_ alone and then use both.
    lines_ = header_ ? opened(kLineView, db::Buffering::Table) : nullptr;

    ui_->setupUi(form());
    number_ = ui_->fgetkey1;
    datadate_ = ui_->getkey1;
    checker_ = ui_->fgetkey2;
    chkdate_ = ui_->getkey2;
    chkmark_ = ui_->chkbox1;
    dateCalendar_ = ui_->cmdcalendar1;
    chkCalendar_ = ui_->cmdcalendar2;
    copy_ = ui_->cmdcopy;
    fill_ = ui_->cmdfill;
    month_ = ui_->cmdmonth;
    day_ = ui_->cmdday;
    for (framework::FGetKey* key : {number_, checker_})
        key->textBox()->setMinimumWidth(key->textBox()->fontMetrics().averageCharWidth() * 12);
    for (framework::GetKey* date : {datadate_, chkdate_})
        date->textBox()->setMinimumWidth(date->textBox()->fontMetrics().averageCharWidth() * 12);
    for (QToolButton* b : {dateCalendar_, chkCalendar_}) {
        b->setToolTip(framework::calendarTitle());
        b->setIcon(framework::buttonIcon("x-office-calendar", "zvcala2.gif"));
        b->setIconSize(QSize(20, 20));
    }
    ScheduleLineGrid* grid = ui_->xbrowse1;
    grid->insert = [this] { insertRow(); };
    grid->copy = [this] { copyRow(); };
    grid->remove = [this] { deleteRow(); };
    grid_ = grid;
    setUpGrid();
    for (framework::GetKey* box : {datadate_, chkdate_})
        box->textBox()->installEventFilter(this);

    attachRecordControls();
    numberDocuments(core::DocumentKind::Schedule, number_);
    if (navigatorBar())
        framework::hideForGood(navigatorBar()->button(framework::NavigatorButton::Browse));
    connect(dateCalendar_, &QToolButton::clicked, this, [this] { chooseDate(0); });
    connect(chkCalendar_, &QToolButton::clicked, this, [this] { chooseDate(1); });
    connect(copy_, &QPushButton::clicked, this, &SettimeScreen::copyDocument);
    connect(fill_, &QPushButton::clicked, this, &SettimeScreen::bulkFill);
    connect(month_, &QPushButton::clicked, this, [this] { importFile(true); });
    connect(day_, &QPushButton::clicked, this, [this] { importFile(false); });
    // Without its data the screen closes itself, but only from the event loop: released inside the
    // constructor, it would close before its opener has hold of it.
    if (!lines_)
        QTimer::singleShot(0, this, [this] { release(); });
    refresh();
}

SettimeScreen::~SettimeScreen()
{
    // The views go before the grid that shows them, and their last reset must not reach this screen.
    if (grid_ && grid_->gridModel())
        disconnect(grid_->gridModel(), nullptr, this, nullptr);
}

void SettimeScreen::setUpGrid()
{
    const QString times = rowTimes_ ? u"1111"_qs : u"0000"_qs;
    // One mark for each of the twelve columns, in the order of the sources below: 110110000101
    // without row times, 110111111101 with them. The 0 stands at the columns that only show a
    // looked-up text, the name and the card, and the four times when they come from the shift.
    grid_->pbrowmark = u"11011"_qs + times + u"101"_qs;
    // A column that shows a looked-up text has the code as its source: salesno stands behind the
    // name and the card, and outside row-times mode worktype stands behind all four times. The
    // delegates set below turn the code into the text. Sources, captions, marks and the column
    // constants have to keep the same order.
    QStringList sources{u"line_no"_qs, u"salesno"_qs, u"salesno"_qs, u"datadate"_qs, u"worktype"_qs};
    if (rowTimes_)
        sources << u"sttime2"_qs << u"endtime2"_qs << u"addtime2"_qs << u"outtime2"_qs;
    else
        sources << u"worktype"_qs << u"worktype"_qs << u"worktype"_qs << u"worktype"_qs;
    sources << u"deptno"_qs << u"salesno"_qs << u"restmark"_qs;
    grid_->setColumnSources(sources);
    grid_->setCaptions({tr("項 次"), tr("員工代號"), tr("員工名稱"), tr("排班日期"), tr("班  別"), tr("起始時間"),
                        tr("終止時間"), tr("加 班 進"), tr("加 班 出"), tr("部門代號"), tr("出勤卡號"), tr("休假")});
    if (!lines_)
        return;
    grid_->attach(session(), services());
    // The follower counts columns from 1 and the column constants count from 0, hence the
    // subtraction; rows are passed on as they are.
    follower_ = followCells(grid_, [this](const framework::GridCell& c) { leaveCell(c.row, c.column - 1); },
                            [this](const framework::GridCell& c) { enterCell(c.row, c.column - 1); });
    db::Database& db = services().database;
    framework::RowSetGrid* g = grid_->grid();
    // Each lookup delegate is also kept in lookups_, so that forgetLookups reaches it; one set on
    // the grid directly would go on showing old texts.
    const auto column = [&](int c, framework::NameColumnDelegate* d) {
        g->setItemDelegateForColumn(c, d);
        lookups_.push_back(d);
    };
    column(kNameColumn, firstTextColumn(db, "SALES", "salesno", "salesname", grid_));
    column(kCardColumn, firstTextColumn(db, "SALES", "salesno", "incardno", grid_));
    // In row-times mode the four time columns hold fields of the row itself, so they get no
    // lookup.
    if (!rowTimes_) {
        column(kStartColumn, firstTextColumn(db, "WITEM", "worktype", "sttime", grid_));
        column(kEndColumn, firstTextColumn(db, "WITEM", "worktype", "endtime", grid_));
        column(kOvertimeInColumn, firstTextColumn(db, "WITEM", "worktype", "addtime", grid_));
        column(kOvertimeOutColumn, firstTextColumn(db, "WITEM", "worktype", "outtime", grid_));
    }
    g->setItemDelegateForColumn(kRestColumn, new framework::NumberTickDelegate(grid_));
    grid_->setLookupCellEditor(kEmployeeColumn, u"seeksales"_qs, u"SALES"_qs, u"salesno"_qs);
    grid_->setLookupCellEditor(kShiftColumn, u"seekwt"_qs, u"WITEM"_qs, u"worktype"_qs);
    grid_->setLookupCellEditor(kDeptColumn, u"seekdept"_qs, u"DEPT"_qs, u"deptno"_qs);
    const bool hideDate = oneDay_;
    const bool showRest = services().settings.isOn(core::Mark::RestFromSchedule);
    // Hidden columns and widths are set again after each model reset, which can undo them, and
    // once now for the first display. The date column is hidden when a document covers one day.
    const auto shape = [this, g, hideDate, showRest] {
        forgetLookups();
        g->setColumnHidden(kDateColumn, hideDate);
        g->setColumnHidden(kRestColumn, !showRest);
        const int c = g->fontMetrics().averageCharWidth();
        g->setColumnWidth(kNameColumn, c * 14);
        g->setColumnWidth(kDateColumn, c * 12);
        // The time columns are widened to at least eight average characters but not narrowed: at 7
        // pixels a character, a column of 40 becomes 56 and one of 70 stays.
        for (int t = kStartColumn; t <= kOvertimeOutColumn; ++t)
            g->setColumnWidth(t, std::max(g->columnWidth(t), c * 8));
    };
    connect(grid_->gridModel(), &QAbstractItemModel::modelReset, this, shape);
    shape();
}

// Looked-up texts are kept by the delegates, so after a change of code or a model reset they are
// dropped and the visible cells are painted afresh.
void SettimeScreen::forgetLookups()
{
    for (framework::NameColumnDelegate* d : lookups_)
        d->forget();
    grid_->grid()->viewport()->update();
}

bool SettimeScreen::editing() { return framework::inputsEditable(machine().state()); }

void SettimeScreen::say(const core::Message& message)
{
    // A message without text means that there is nothing to tell, so callers may pass on what they
    // got untested.
    if (!message.text.isEmpty())
        core::msgbox(services().messages, message);
}

void SettimeScreen::sayError(const db::Error& error) { core::msgbox(services().messages, core::MessageKind::Stop, error.message); }

void SettimeScreen::refresh()
{
    // The base class sets up its own controls first; the buttons and the approval tick of this
    // screen then follow the editing state.
    RecordScreen::refresh();
    const bool open = editing();
    chkmark_->setEnabled(open);
    for (QWidget* w : std::initializer_list<QWidget*>{copy_, fill_, month_, day_, dateCalendar_, chkCalendar_})
        w->setEnabled(open);
    if (grid_)
        grid_->refresh();
}

bool SettimeScreen::eventFilter(QObject* watched, QEvent* event)
{
    // An empty date takes the working date as its box gets the focus.
    if (event->type() == QEvent::FocusIn && editing()
        && (watched == datadate_->textBox() || watched == chkdate_->textBox())) {
        auto* box = static_cast<QLineEdit*>(watched);
        // The separators do not count as content: a box that holds just \"..\" or \"//\" is empty
        // and is filled, while one with any digit is left alone.
        if (box->text().trimmed().remove(u'.').remove(u'/').isEmpty()) {
            box->setText(core::formatDate(services().settings.date(u"_xtoday"), services().environment.dateFormat()));
            box->selectAll();
        }
    }
    // The event is passed on in either case, so the box still gets its focus as usual.
    return RecordScreen::eventFilter(watched, event);
}

// -- the cells

void SettimeScreen::leaveCell(int row, int column)
{
    // The cell that was left can belong to a row that has gone since, so the row number is checked
    // against the present count.
    if (!editing() || !lines_ || row < 0 || row >= lines_->rowCount())
        return;
    if (column != kEmployeeColumn && column != kShiftColumn)
        return;
    // The row is changed as a copy and written back once at the end; an error on the way returns
    // before the write and leaves the row as it was.
    shifts::ScheduleRow r = shifts::rowAt(*lines_, row);
    // Only the one employee or shift is read.
    shifts::ScheduleReferences refs;
    db::Database& db = services().database;
    if (column == kEmployeeColumn) {
        if (text::trimBlanks(r.salesno).isEmpty())
            return;
        const db::Result<QString> dept = shifts::employeeDepartment(db, r.salesno);
        if (!dept)
            return sayError(dept.error());
        // The key is trimmed at the right, as a code field can carry padding.
        refs.departmentOf.insert(text::trimRight(r.salesno), text::trimRight(*dept));
        shifts::employeeLeft(r, refs);
    } else {
        // This comes before the test of fillTimes_, because the times shown beside the row depend
        // on the new shift even when none are stored in it.
        forgetLookups();
        if (!fillTimes_ || text::trimBlanks(r.worktype).isEmpty())
            return;
        shifts::DayTimes times;
        // The four times are read one by one, and all must succeed before any is used, so a row is
        // not filled from half a shift.
        for (const auto& [field, into] : {std::pair{"sttime", &times.start}, std::pair{"endtime", &times.end},
                                          std::pair{"addtime", &times.overtimeIn}, std::pair{"outtime", &times.overtimeOut}}) {
            const db::Result<QString> t =
                shifts::firstText(db, u"RZ"_qs, u"WITEM"_qs, u"worktype"_qs, r.worktype, QString::fromLatin1(field));
            if (!t)
                return sayError(t.error());
            *into = *t;
        }
        refs.shiftTimes.insert(text::trimRight(r.worktype), times);
        shifts::fillBlankTimes(r, refs);
    }
    // Writing to another row can move the position of the set. It is noted before and restored
    // after, so that the cell the user went to keeps its row; a negative position means there was
    // none.
    const int current = lines_->position();
    if (const db::Status s = shifts::setRowAt(*lines_, row, r); !s)
        sayError(s.error());
    if (current >= 0)
        lines_->goTo(current);
    grid_->grid()->viewport()->update();
}

// Entering the line number cell lets enterLineNumber number the row from the draft. The highest
// number, imaxno, goes back to the header only when it changed, and of the rows only this one is
// written, not the whole draft.
void SettimeScreen::enterCell(int row, int column)
{
    if (!editing() || !lines_ || column != kLineColumn || row < 0 || row >= lines_->rowCount())
        return;
    shifts::ScheduleDraft draft = shifts::readDraft(*header_, *lines_);
    const int before = draft.imaxno;
    shifts::enterLineNumber(draft, row);
    if (draft.imaxno != before)
        (void)header_->setValue("imaxno", db::Value::integer(draft.imaxno));
    if (const db::Status s = shifts::setRowAt(*lines_, row, draft.rows[size_t(row)]); !s)
        sayError(s.error());
}

// -- the rows

void SettimeScreen::changeRows(const std::function<qsizetype(shifts::ScheduleDraft&)>& change)
{
    shifts::ScheduleDraft draft = shifts::readDraft(*header_, *lines_);
    const qsizetype row = change(draft);
    if (const db::Status s = shifts::applyDraft(*header_, *lines_, draft); !s)
        sayError(s.error());
    // The rows may have moved under the cell that the follower remembers, so it must forget that
    // cell; otherwise its leaving would be handled for another row.
    follower_->forget();
    goToRow(row, kLineColumn);
}

void SettimeScreen::goToRow(qsizetype row, int column)
{
    if (lines_->rowCount() == 0)
        return refresh();
    // The wanted row is clamped to those left: when the last of three rows, index 2, is deleted,
    // two remain and the cursor goes to index 1. An empty set has returned above.
    const int at = int(std::clamp<qsizetype>(row, 0, lines_->rowCount() - 1));
    lines_->goTo(at);
    refresh();
    framework::RowSetGrid* g = grid_->grid();
    g->setFocus();
    g->setCurrentIndex(g->model()->index(at, column));
}

void SettimeScreen::insertRow()
{
    if (!editing() || !lines_ || !grid_->commitEdit())
        return;
    // In an empty document there is no current row, and insertRow is given -1.
    const qsizetype current = lines_->rowCount() > 0 ? lines_->position() : -1;
    changeRows([current](shifts::ScheduleDraft& d) { return shifts::insertRow(d, current); });
}

void SettimeScreen::copyRow()
{
    if (!editing() || !lines_ || lines_->rowCount() == 0 || !leaveLineGrids())
        return;
    const qsizetype current = lines_->position();
    changeRows([current](shifts::ScheduleDraft& d) { return shifts::copyRow(d, current); });
    grid_->grid()->scrollToBottom();
}

void SettimeScreen::deleteRow()
{
    if (!editing() || !lines_ || lines_->rowCount() == 0 || !grid_->commitEdit())
        return;
    const qsizetype current = lines_->position();
    // Here the mark asks for renumbering when its character is 0, not 1.
    const bool renumber = services().settings.character(core::Mark::RenumberLinesAfterDelete) == u'0';
    changeRows([current, renumber](shifts::ScheduleDraft& d) {
        shifts::deleteRow(d, current, renumber);
        return current;
    });
}

// Rows without an employee in the first one count as blank, so copying and filling replace them
// without a question. The caller has to make sure that lines_ is open.
bool SettimeScreen::firstRowNamesEmployee() const
{
    return lines_->rowCount() > 0
        && !text::trimBlanks(lines_->valueAt(0, lines_->fieldIndex("salesno")).toText()).isEmpty();
}

void SettimeScreen::copyDocument()
{
    // What is still being typed in the grid is stored first, so that the question below judges the
    // rows as the user sees them.
    if (!editing() || !lines_ || !leaveLineGrids())
        return;
    const framework::SearchAnswer answer = openScheduleSearch(host(), this);
    if (answer.kind != framework::SearchAnswer::Kind::Number || text::trimBlanks(answer.number).isEmpty())
        return;
    if (firstRowNamesEmployee() && core::msgbox(services().messages, shifts::replaceRowsQuestion()) != core::kYes)
        return;
    // The rows to copy are read completely before the draft is touched, so a failed read or an
    // empty document leaves the present rows as they are.
    db::Result<std::vector<shifts::ScheduleRow>> copied = shifts::rowsToCopy(services().database, answer.number);
    if (!copied)
        return sayError(copied.error());
    if (copied->empty())
        return say(shifts::emptyScheduleMessage());
    changeRows([&copied](shifts::ScheduleDraft& d) {
        shifts::replaceByCopy(d, std::move(*copied));
        return qsizetype(0);
    });
}

void SettimeScreen::bulkFill()
{
    // The header inputs are committed as well, because the fill takes the document date from the
    // record set and not from its box.
    if (!editing() || !lines_ || !leaveLineGrids() || !binder().commitInputs())
        return;
    const QDate documentDate = header_->value("datadate").toDate();
    const std::optional<shifts::BulkFillChoice> choice = openBulkFill(host(), this);
    if (!choice)
        return;
    if (firstRowNamesEmployee() && core::msgbox(services().messages, shifts::replaceRowsQuestion()) != core::kYes)
        return;
    db::Result<std::vector<shifts::ScheduleRow>> rows = shifts::bulkFillRows(services().database, *choice, documentDate);
    if (!rows)
        return sayError(rows.error());
    if (rows->empty())
        return say(shifts::nobodyMessage());
    // The lambda moves the rows out of the result; that holds because changeRows calls it once,
    // before it returns. The cursor then goes to the first row.
    changeRows([&rows](shifts::ScheduleDraft& d) {
        shifts::replaceByCopy(d, std::move(*rows));
        return qsizetype(0);
    });
}

void SettimeScreen::importFile(bool month)
{
    if (!editing() || !lines_ || !leaveLineGrids() || !binder().commitInputs())
        return;
    // Any row at all brings the question here, even a blank one, unlike in copying and bulk
    // filling.
    if (lines_->rowCount() > 0 && core::msgbox(services().messages, shifts::hasRowsQuestion()) != core::kYes)
        return;
    // The import window works on this copy. When it is cancelled the copy is dropped and the
    // record sets have not been touched; when it ran, the whole draft is applied at once.
    shifts::ScheduleDraft draft = shifts::readDraft(*header_, *lines_);
    const QString tradeno = header_->value("tradeno").toText();
    if (!openScheduleImport(host(), this, month, draft, tradeno, chooseImportFile))
        return;
    if (const db::Status s = shifts::applyDraft(*header_, *lines_, draft); !s)
        sayError(s.error());
    follower_->forget();
    lines_->top();
    refresh();
}

// -- the toolbar

void SettimeScreen::newAction()
{
    // The right to start a new record is tested before the base class acts, so the focus below is
    // not moved when the request is refused.
    if (!machine().allows(framework::RecordEvent::New))
        return;
    RecordScreen::newAction();
    // With serial numbering the typing starts at checker_ instead of the number box. The state is
    // tested again, as the base class may not have reached Adding.
    if (machine().state() == framework::ScreenState::Adding
        && core::numberingOf(services().settings, core::DocumentKind::Schedule).serial)
        checker_->textBox()->setFocus();
}

void SettimeScreen::queryAction()
{
    actions().query([this] {
        if (!lines_)
            return;
        const framework::SearchAnswer answer = openScheduleSearch(host(), this);
        // The whole answer is passed on, including nothing found and cancelled, which the
        // navigator tells apart; the rows then start from the top.
        navigator().showAnswer(answer);
        lines_->top();
    });
    refresh();
}

void SettimeScreen::printAction()
{
    actions().print([this] {
        // Without a current header row the print window opens with an empty number.
        const QString number = header_ && header_->hasCurrentRow() ? header_->value("tradeno").toText() : QString();
        execSchedulePrint(*this, number);
    });
}

bool SettimeScreen::prepareSave()
{
    // The checks of the base class run first, and a refusal there ends the save before the
    // schedule's own preparation.
    if (!lines_ || !RecordScreen::prepareSave())
        return false;
    const db::Result<shifts::PreparedSave> prepared =
        shifts::prepareScheduleSave(services().database, *header_, *lines_, documentNumber(),
                                    header_->value("datadate").toDate(), oneDay_, services().environment.dateFormat());
    // Preparing works on the rows themselves, so the remembered cell is dropped even when it
    // failed.
    follower_->forget();
    if (!prepared) {
        sayError(prepared.error());
        return false;
    }
    // All notes are shown, whether or not the save goes on; only stopsSave decides that.
    for (const core::Message& message : prepared->notes)
        say(message);
    // The boxes show what the save prepared.
    refresh();
    return !prepared->stopsSave;
}

void SettimeScreen::afterSave(db::SaveWord)
{
    lines_->top();
    refresh();
}

void SettimeScreen::chooseDate(int which)
{
    // A 0 picks the document date, anything else the approval date; the boxes are refreshed only
    // when a date was taken.
    if (pickHeaderDate(header_, which == 0 ? "datadate" : "chkdate"))
        refresh();
}

} // namespace deruriro::schedules
