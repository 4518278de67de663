/*
 * Finds a temporary-card document number, either typed or picked from a list of lines. A change in
 * the number, employee or card box runs followCriteria, which switches the inputs on and off by
 * what the three hold, and leaving the employee box looks up the name. ok() answers at once with a
 * typed number; otherwise it searches by dates, employee and card into a work table, lets the user
 * choose a line and sets the result. The work table belongs to the dialog's own session_ and is
 * dropped before release().
 */
#include "absence/screens/card_search.h"

#include "absence/screens/temporary_card_windows.h"
#include "absence/temporary_card_lists.h"
#include "core/date_format.h"
#include "core/messages.h"
#include "core/work_table.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/search_screen_run.h"
#include "personnel/employee_name.h"
#include "platform/text/big5_width.h"

#include "ui_card_search.h"

namespace deruriro::absence {
namespace {

constexpr int kCodeWidth = 10;

} // namespace

CardSearch::CardSearch(framework::ScreenHost& host)
    : SearchScreen(host, u"tpcfmt"_qs), ui_(std::make_unique<Ui::CardSearch>()), session_(host.services.database)
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing)); // the boxes take typing at once
    ui_->pchoice_x1->endLabel()->setText(tr("至:"));
    // Both ends start on the settings' _xtoday, not on the system clock, so dates left alone
    // search a single day.
    const QString today = core::formatDate(services().settings.date(u"_xtoday"), services().environment.dateFormat());
    dateFrom()->setText(today);
    dateTo()->setText(today);
    wireOkCancel(ui_->cmdok, ui_->cmdcancel);
    for (QLineEdit* box : {numberBox(), employeeBox(), cardBox()})
        connect(box, &QLineEdit::textChanged, this, &CardSearch::followCriteria);
    connect(employeeBox(), &QLineEdit::textChanged, this, [this](const QString& typed) {
        if (text::trimBlanks(typed).isEmpty())
            ui_->salesname->clear();
    });
    connect(employeeBox(), &QLineEdit::editingFinished, this, &CardSearch::employeeLeft);
}

CardSearch::~CardSearch()
{
    // The box that holds the focus loses it as the widgets go, after the form's description.
    for (QLineEdit* box : {numberBox(), employeeBox(), cardBox()})
        disconnect(box, nullptr, this, nullptr);
}

QLineEdit* CardSearch::numberBox() const { return ui_->fgetkey1->textBox(); }
QLineEdit* CardSearch::employeeBox() const { return ui_->fgetkey2->textBox(); }
QLineEdit* CardSearch::cardBox() const { return ui_->getkey1->textBox(); }
QLineEdit* CardSearch::dateFrom() const { return ui_->pchoice_x1->beginInput(); }
QLineEdit* CardSearch::dateTo() const { return ui_->pchoice_x1->endInput(); }
QString CardSearch::employeeName() const { return ui_->salesname->text(); }

void CardSearch::followCriteria()
{
    // cardSearchInputs alone decides which inputs stay on; it gets the text as typed, and this
    // method adds no rule of its own.
    const CardSearchInputs on = cardSearchInputs(numberBox()->text(), employeeBox()->text(), cardBox()->text());
    ui_->fgetkey1->setEnabled(on.number);
    ui_->fgetkey2->setEnabled(on.employee);
    ui_->getkey1->setEnabled(on.card);
    ui_->pchoice_x1->setEnabled(on.dates);
}

void CardSearch::employeeLeft()
{
    const QString number = text::trimRight(text::cutToWidth(employeeBox()->text(), kCodeWidth));
    if (text::trimBlanks(number).isEmpty())
        return;
    const db::Result<std::optional<QString>> found = personnel::employeeName(services().database, number);
    // The answer has two layers: whether the read worked, and whether the number has an employee.
    // The name is written only when both hold.
    if (found && *found)
        ui_->salesname->setText(text::trimRight(**found));
}

void CardSearch::ok()
{
    if (!inputGate()->leaveFocusedInput())
        return;
    CardLineSearch search;
    search.tpcno = numberBox()->text();
    // The number is tried first and alone: when it gives an answer, the date boxes are not read,
    // so a bad date cannot hold it up.
    if (const std::optional<framework::SearchAnswer> typed = typedCardNumber(search)) {
        answerWith(*typed);
        return;
    }
    const std::optional<QDate> from = typedDate(dateFrom());
    const std::optional<QDate> to = from ? typedDate(dateTo()) : std::nullopt;
    if (!from || !to)
        return;
    search.salesno = text::cutToWidth(employeeBox()->text(), kCodeWidth);
    search.incardno = text::cutToWidth(cardBox()->text(), kCodeWidth);
    search.from = *from;
    search.to = *to;

    db::Database& db = services().database;
    core::ScopedWorkTable table(session_);
    db::Result<db::RowSet*> found = table.open(searchCardLines(db, table.name(), search));
    if (!found) {
        core::msgbox(services().messages, core::MessageKind::Stop, found.error().message);
    } else {
        // An empty list opens too: its cancel is the answer.
        const std::optional<QString> chosen = personnel::openChoiceList(cardLineList(host(), **found), this);
        // No choice and a blank choice both become a cancel, so a Number answer set here has text
        // in it.
        setResult(chosen && !text::trimBlanks(*chosen).isEmpty()
                      ? framework::SearchAnswer{framework::SearchAnswer::Kind::Number, *chosen}
                      : framework::SearchAnswer{framework::SearchAnswer::Kind::Cancelled, {}});
    }
    // The line list is closed before the dialog is.
    table.drop();
    // After a failed search only the message is shown; no result is set and release() is skipped.
    if (found)
        release();
}

framework::SearchAnswer openCardSearch(framework::ScreenHost& host, QWidget* parent)
{
    return framework::execSearchScreen(new CardSearch(host), parent);
}

} // namespace deruriro::absence
