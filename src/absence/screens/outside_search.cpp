/*
 * Asks for an outside-work document by number or by criteria and returns one answer. A typed
 * number is taken as it is; otherwise ok() collects the matching lines in a work table, lets the
 * user pick from their list and answers the picked number. Entering and leaving the number box
 * decides whether the employee and date inputs are enabled, so the two ways are not mixed.
 */
#include "absence/screens/outside_search.h"

#include "absence/outside_searches.h"
#include "absence/screens/outside_windows.h"
#include "core/date_format.h"
#include "core/messages.h"
#include "core/work_table.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/search_screen_run.h"
#include "personnel/employee_name.h"
#include "platform/text/big5_width.h"

#include "ui_outside_search.h"

#include <QEvent>

namespace deruriro::absence {
namespace {

constexpr int kNumberWidth = 10; // outsno, salesno

} // namespace

OutsideSearch::OutsideSearch(framework::ScreenHost& host)
    : SearchScreen(host, u"outssfmt"_qs), ui_(std::make_unique<Ui::OutsideSearch>()), session_(host.services.database)
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing)); // the boxes take typing at once
    const QString today = core::formatDate(services().settings.date(u"_xtoday"), services().environment.dateFormat());
    ui_->pchoice_x1->endLabel()->setText(tr("至:"));
    // Both ends start at today, so an untouched dialog searches one day.
    dateFrom()->setText(today);
    dateTo()->setText(today);
    wireOkCancel(ui_->cmdok, ui_->cmdcancel);
    watchedNumber_ = numberBox();
    watchedNumber_->installEventFilter(this);
    connect(numberBox(), &QLineEdit::editingFinished, this, &OutsideSearch::numberLeft);
    // The name follows the typing, and the second connection looks it up again on leaving, which
    // covers a number that was set without typing, since textEdited is silent for that.
    connect(employeeBox(), &QLineEdit::textEdited, this, &OutsideSearch::showEmployeeName);
    connect(employeeBox(), &QLineEdit::editingFinished, this, [this] { showEmployeeName(employeeBox()->text()); });
}

OutsideSearch::~OutsideSearch()
{
    // The box that holds the focus loses it as the widgets go, after the form's description.
    watchedNumber_->removeEventFilter(this);
    disconnect(employeeBox(), nullptr, this, nullptr);
    disconnect(numberBox(), nullptr, this, nullptr);
}

QLineEdit* OutsideSearch::numberBox() const { return ui_->fgetkey1->textBox(); }
QLineEdit* OutsideSearch::employeeBox() const { return ui_->fgetkey2->textBox(); }
QLineEdit* OutsideSearch::dateFrom() const { return ui_->pchoice_x1->beginInput(); }
QLineEdit* OutsideSearch::dateTo() const { return ui_->pchoice_x1->endInput(); }
QString OutsideSearch::employeeName() const { return ui_->salesname->text(); }

// Entering the number box switches the criteria back on, so from there the focus can move on to
// them; numberLeft() switches them off again if a number stands in the box.
bool OutsideSearch::eventFilter(QObject* watched, QEvent* event)
{
    // The form is watched from before its boxes exist.
    if (watchedNumber_ && watched == watchedNumber_ && event->type() == QEvent::FocusIn)
        enableCriteria(true);
    return StdScreen::eventFilter(watched, event);
}

void OutsideSearch::enableCriteria(bool enabled)
{
    ui_->fgetkey2->setEnabled(enabled);
    ui_->pchoice_x1->setEnabled(enabled);
}

void OutsideSearch::numberLeft() { enableCriteria(text::trimBlanks(numberBox()->text()).isEmpty()); }

void OutsideSearch::showEmployeeName(const QString& typed)
{
    const QString number = text::cutToWidth(typed, kNumberWidth);
    QString name;
    if (!text::trimBlanks(number).isEmpty()) {
        const db::Result<std::optional<QString>> found = personnel::employeeName(services().database, number);
        if (found && *found)
            name = **found;
    }
    ui_->salesname->setText(name);
}

void OutsideSearch::ok()
{
    if (!inputGate()->leaveFocusedInput())
        return;
    // Cut first, then padded, so the answer is ten columns wide whatever was typed: A12 gets seven
    // blanks behind it. An empty box turns into ten blanks, which the trimmed test below takes as
    // no number.
    const QString number = text::padToWidth(text::cutToWidth(numberBox()->text(), kNumberWidth), kNumberWidth);
    if (!text::trimBlanks(number).isEmpty()) {
        answerWith({framework::SearchAnswer::Kind::Number, number});
        return;
    }
    // The end date is read only when the start date was good. If either is missing, ok() returns
    // and the dialog stays open for correction.
    const std::optional<QDate> from = typedDate(dateFrom());
    const std::optional<QDate> to = from ? typedDate(dateTo()) : std::nullopt;
    if (!from || !to)
        return;
    const OutsideLineSearch search{*from, *to, text::cutToWidth(employeeBox()->text(), kNumberWidth)};
    db::Database& db = services().database;
    core::ScopedWorkTable table(session_);
    db::Result<db::RowSet*> found = table.open(searchOutsideLines(db, table.name(), search));
    if (!found) {
        core::msgbox(services().messages, core::MessageKind::Stop, found.error().message);
    } else {
        // An empty result still shows its list; leaving it without a choice is nothing chosen.
        const std::optional<QString> chosen = personnel::openChoiceList(outsideLineList(host(), **found), this);
        // Cancelling the list is an answer too: NothingFound with an empty text, after which the
        // dialog closes.
        setResult(chosen ? framework::SearchAnswer{framework::SearchAnswer::Kind::Number, *chosen}
                         : framework::SearchAnswer{framework::SearchAnswer::Kind::NothingFound, {}});
    }
    // The line list is closed before the dialog is.
    table.drop();
    // After a failed search the dialog stays open, with its inputs as typed, for another try.
    if (found)
        release();
}

framework::SearchAnswer openOutsideSearch(framework::ScreenHost& host, QWidget* parent)
{
    return framework::execSearchScreen(new OutsideSearch(host), parent);
}

} // namespace deruriro::absence
