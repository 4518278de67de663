/*
 * Edits a month's rest-day calendar for one shift: a header row with its date lines. The
 * constructor opens both row sets and wires the inputs, the grid and two extra buttons. Entering
 * an empty box or cell while a record is open for editing fills in a default, and the weekend and
 * copy actions change the lines in bulk after first committing what is typed. Saving goes through
 * prepareSave, which turns each refusal into a message and a focus move, and then afterSave. The
 * calendar rules are called from here, while this code handles the asking, the messages and the
 * redrawing.
 */
#include "shifts/screens/rstday_screen.h"

#include "core/date_format.h"
#include "core/messages.h"
#include "framework/screens/get_key.h"
#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/record_toolbar.h"
#include "platform/text/big5_width.h"
#include "shifts/first_row.h"
#include "shifts/rest_calendar.h"
#include "shifts/screens/key_search_dialog.h"

#include "ui_rstday_screen.h"

#include <QEvent>
#include <QRegularExpressionValidator>
#include <QTimer>

namespace deruriro::shifts {
namespace {

constexpr int kLineColumn = 0;
constexpr int kDateColumn = 1;

// The header's boxes keep their width as the window grows.
void fixWidth(framework::GetKey* input, int chars)
{
    // Three characters of slack are added: the month's 6 become 9 average widths.
    input->textBox()->setFixedWidth(input->textBox()->fontMetrics().averageCharWidth() * (chars + 3));
}

} // namespace

RstdayScreen::RstdayScreen(framework::ScreenHost& host)
    : RecordScreen(host, u"rstday"_qs), ui_(std::make_unique<Ui::RstdayScreen>())
{
    // The lines are opened only once the header is, so a non-null lines_ means both are there. The
    // actions below rely on this and test lines_ alone.
    header_ = openView(u"RSTDAY_V"_qs, db::Buffering::Row);
    lines_ = header_ ? openView(u"RSTITEM_V"_qs, db::Buffering::Table) : nullptr;
    ui_->setupUi(form());
    key_ = ui_->fgetkey1;
    month_ = ui_->getkey1;
    shift_ = ui_->fgetkey2;
    shiftName_ = ui_->getkey2;
    days_ = ui_->getkey3;
    required_ = ui_->getkey4;
    grid_ = ui_->xbrowse1;
    weekend_ = ui_->cmdweekend;
    copy_ = ui_->cmdcopy;
    framework::RecordToolbar* toolbar = ui_->cmdmenu1;
    framework::NavigatorBar* navigator = ui_->fpointer1;
    weekend_->setIcon(framework::buttonIcon("x-office-calendar", "zvcala2.bmp"));
    copy_->setIcon(framework::buttonIcon("edit-copy", "zvcopy.bmp"));

    key_->textBox()->setFixedWidth(key_->textBox()->fontMetrics().averageCharWidth() * 14);
    // Built at save from the month and the shift, never typed.
    key_->textBox()->setReadOnly(true);
    // Read-only alone would still let the cursor stop here; without focus, tabbing passes the box
    // by.
    key_->textBox()->setFocusPolicy(Qt::NoFocus);
    fixWidth(month_, 6);
    shift_->textBox()->setFixedWidth(shift_->textBox()->fontMetrics().averageCharWidth() * 8);
    fixWidth(shiftName_, 20);
    shiftName_->textBox()->setReadOnly(true);
    shiftName_->textBox()->setFocusPolicy(Qt::NoFocus);
    fixWidth(days_, 2);
    fixWidth(required_, 2);
    if (lines_) {
        grid_->attach(session(), services());
        // A date shows whole, in any date format.
        const auto widen = [this] {
            // Run once now and again after each model reset, so that a reload does not leave the
            // columns at other widths.
            QTableView* g = grid_->grid();
            g->setColumnWidth(kDateColumn, g->fontMetrics().averageCharWidth() * 12 + 12);
            g->setColumnWidth(kDateColumn + 1, g->fontMetrics().averageCharWidth() * 40);
        };
        connect(grid_->gridModel(), &QAbstractItemModel::modelReset, this, widen);
        widen();
    }

    // Shorter input passes as well, even an empty box, so this limits the typing but does not
    // prove that a month is complete.
    month_->textBox()->setValidator(new QRegularExpressionValidator(QRegularExpression(u"\\d{0,6}"_qs), month_));
    // These boxes are watched for focus coming in, which brings their defaults; the shift box is
    // watched for focus going out, which looks up its name.
    for (framework::GetKey* box : {month_, days_, required_})
        box->textBox()->installEventFilter(this);
    shift_->textBox()->installEventFilter(this);

    attachRecordControls();
    framework::hideForGood(toolbar->button(framework::ToolbarButton::Print));
    framework::hideForGood(navigator->button(framework::NavigatorButton::Browse)); // no browse list
    for (QToolButton* b : {weekend_, copy_}) {
        // The size is taken from the save button so that the two extra buttons match the toolbar.
        const QToolButton* like = toolbar->button(framework::ToolbarButton::Save);
        b->setIconSize(like->iconSize());
        b->setMinimumSize(like->sizeHint());
    }
    connect(weekend_, &QToolButton::clicked, this, &RstdayScreen::weekendAction);
    connect(copy_, &QToolButton::clicked, this, &RstdayScreen::copyAction);
    // The grid reports columns one higher than the constants above, so a reported 2 becomes
    // kDateColumn, 1.
    if (lines_)
        followCells(grid_, {}, [this](const framework::GridCell& c) { cellEntered(c.row, c.column - 1); });
    // Without its row sets the screen closes itself. The release waits for the event loop, so that
    // the constructor has finished and the caller holds the object first.
    if (!lines_)
        QTimer::singleShot(0, this, [this] { release(); });
}

RstdayScreen::~RstdayScreen() = default;

bool RstdayScreen::editing()
{
    const auto s = framework::ScreenState(condflag());
    return s == framework::ScreenState::Adding || s == framework::ScreenState::Editing;
}

int RstdayScreen::say(core::MessageKind kind, const QString& text) { return core::msgbox(services().messages, kind, text); }

void RstdayScreen::refresh()
{
    // The base class has to go first: the name is looked up from the code that the shift box
    // shows.
    RecordScreen::refresh();
    showShiftName();
}

void RstdayScreen::showShiftName()
{
    // A blank code clears the name without a query, and a failed lookup clears it too, so the name
    // of an earlier shift never stays beside another code.
    const QString code = shift_->textBox()->text();
    QString name;
    if (!code.trimmed().isEmpty()) {
        const db::Result<QString> found =
            firstText(services().database, u"RZ"_qs, u"WITEM"_qs, u"worktype"_qs, code, u"workname"_qs);
        name = found ? *found : QString();
    }
    shiftName_->textBox()->setText(name);
}

bool RstdayScreen::eventFilter(QObject* watched, QEvent* event)
{
    // Put off until the focus change is over, so the lookup reads the text that the box holds
    // after its own handling of the leaving.
    if (event->type() == QEvent::FocusOut && watched == shift_->textBox())
        QTimer::singleShot(0, this, [this] { showShiftName(); });
    // Defaults are given only on entering a box while adding or editing a current row. In other
    // states the event just passes on, and browsing changes nothing.
    if (event->type() != QEvent::FocusIn || !editing() || !header_ || !header_->hasCurrentRow())
        return RecordScreen::eventFilter(watched, event);
    const core::DateFormat format = services().environment.dateFormat();
    const QString month = text::cutToWidth(month_->textBox()->text(), kMonthKeyWidth);
    // The default is selected as a whole, so the first key typed replaces it.
    const auto take = [](framework::GetKey* box, const QString& text) {
        box->textBox()->setText(text);
        box->textBox()->selectAll();
    };
    // Only an empty value is replaced. For the two day counts, toInt() gives 0 for blank or
    // unreadable text, so those count as empty just as a typed 0 does. The required days are
    // worked out from the days box as it stands, so that box should be filled first; left blank,
    // it counts as 0 days.
    if (watched == month_->textBox() && month_->textBox()->text().trimmed().isEmpty())
        take(month_, core::monthKey(services().settings.date(u"_xtoday"), format));
    else if (watched == days_->textBox() && days_->textBox()->text().trimmed().toInt() == 0)
        take(days_, QString::number(monthDays(month, format)));
    else if (watched == required_->textBox() && required_->textBox()->text().trimmed().toInt() == 0 && lines_)
        take(required_, QString::number(requiredDays(days_->textBox()->text().trimmed().toInt(), *lines_)));
    return RecordScreen::eventFilter(watched, event);
}

void RstdayScreen::cellEntered(int row, int column)
{
    // The grid can report a position outside the rows, so the row is checked before any value is
    // read.
    if (!editing() || !lines_ || row < 0 || row >= lines_->rowCount())
        return;
    if (column == kLineColumn && lines_->valueAt(row, lines_->fieldIndex("line_no")).toNumber() == 0) {
        // setValue takes no row number, so the row set is moved to the entered row first. Row
        // indexes start at 0 and line numbers at 1: the third row, index 2, gets line number 3.
        lines_->goTo(row);
        (void)lines_->setValue("line_no", db::Value::numeric(row + 1));
    } else if (column == kDateColumn && !lines_->valueAt(row, lines_->fieldIndex("holdate")).toDate().isValid()) {
        lines_->goTo(row);
        (void)lines_->setValue("holdate", db::Value::date(services().settings.date(u"_xtoday")));
    }
}

void RstdayScreen::newAction()
{
    RecordScreen::newAction();
    // The base class may leave the state as it was, so the cursor moves to the month only if a
    // record is really being added.
    if (machine().state() == framework::ScreenState::Adding)
        month_->textBox()->setFocus();
}

void RstdayScreen::queryAction()
{
    // The dialog is handed over as a callback, so the record actions decide whether it opens. A
    // cancel leaves the current record showing, while a blank key is still passed to showKey.
    actions().query([this] {
        if (!lines_)
            return;
        if (const std::optional<QString> key = openKeySearch(host(), calendarSearchConfig(), this))
            navigator().showKey(*key);
    });
}

void RstdayScreen::weekendAction()
{
    // The order of the tests matters: the focused input must agree to be left before the inputs
    // are committed, and the month below is read from the header row, not from its box. Without
    // the commit a month just typed would be missed.
    if (!editing() || !lines_ || !inputGate()->leaveFocusedInput() || !binder().commitInputs())
        return;
    const QString month = text::cutToWidth(header_->value("hmonth").toText(), kMonthKeyWidth);
    // The question is passed in as a callback, so it is asked only if the fill calls for it. Any
    // reply but yes returns false.
    const WeekendFill done = fillWeekends(*lines_, month, services().environment.dateFormat(), [this] {
        return say(core::MessageKind::YesNo, tr("此單已有資料,是否刪除重新抓入"))
               == core::kYes;
    });
    if (done == WeekendFill::MonthBlank) {
        say(core::MessageKind::Information, tr("請輸入月份"));
        month_->textBox()->setFocus();
    } else if (done == WeekendFill::NoDays) {
        say(core::MessageKind::Information, tr("無資料"));
    }
    // Reached after every outcome, so the grid shows the lines as the fill left them.
    grid_->refresh();
}

void RstdayScreen::copyAction()
{
    if (!editing() || !lines_ || !inputGate()->leaveFocusedInput() || !binder().commitInputs())
        return;
    // Here a blank key ends the action like a cancel, since a copy needs a calendar to take from.
    const std::optional<QString> source = openKeySearch(host(), calendarCopyConfig(), this);
    if (!source || source->trimmed().isEmpty())
        return;
    const db::Result<CalendarCopy> done = copyCalendar(services().database, *header_, *lines_, *source);
    if (!done)
        say(core::MessageKind::Stop, done.error().message);
    else if (*done == CalendarCopy::NoRows)
        say(core::MessageKind::Information, tr("無資料"));
    // The whole screen is redrawn, not only the grid, because the copy is given the header as well
    // as the lines. This also happens after an error.
    refresh();
}

bool RstdayScreen::prepareSave()
{
    // The base class's checks come first, and the calendar is prepared only once they pass. A
    // false result at any point here stops the save.
    if (!lines_ || !RecordScreen::prepareSave())
        return false;
    const bool adding = machine().state() == framework::ScreenState::Adding;
    const db::Result<CalendarSave> ready =
        prepareCalendarSave(services().database, *header_, *lines_, adding, services().environment.dateFormat());
    if (!ready) {
        say(core::MessageKind::Stop, ready.error().message);
        return false;
    }
    // Each refusal puts the cursor where it can be put right. A taken key leads to the month,
    // because the key itself cannot be typed and changes only through the month or the shift.
    switch (*ready) {
    case CalendarSave::MonthBlank:
        say(core::MessageKind::Information, tr("請輸入月份"));
        month_->textBox()->setFocus();
        return false;
    case CalendarSave::ShiftBlank:
        say(core::MessageKind::Information, tr("請輸入班別"));
        shift_->textBox()->setFocus();
        return false;
    case CalendarSave::KeyTaken:
        say(core::MessageKind::Information, tr("此序號已存在，請重新輸入月份及班別"));
        month_->textBox()->setFocus();
        return false;
    case CalendarSave::Ready: break;
    }
    // The boxes show what the save prepared.
    binder().refresh();
    return true;
}

void RstdayScreen::afterSave(db::SaveWord)
{
    // No null test is needed, as prepareSave refuses any save without the lines.
    lines_->top();
    refresh();
}

} // namespace deruriro::shifts
