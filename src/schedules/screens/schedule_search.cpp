/*
 * Asks for a document number or an employee and turns either into one SearchAnswer. ok() gives a
 * typed number back at once; otherwise it reads the matching rows into a work table and lets
 * LookSetTime choose among them. The number and employee boxes exclude each other, and the
 * employee's name is shown beside its box while one is typed.
 */
#include "schedules/screens/schedule_search.h"

#include "core/messages.h"
#include "core/work_table.h"
#include "framework/screens/exclusive_box_inputs.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/search_screen_run.h"
#include "personnel/employee_name.h"
#include "platform/text/big5_width.h"
#include "schedules/schedule_tables.h"
#include "schedules/screens/schedule_windows.h"

#include "ui_schedule_search.h"

namespace deruriro::schedules {

ScheduleSearch::ScheduleSearch(framework::ScreenHost& host)
    : SearchScreen(host, u"settsfmt"_qs), ui_(std::make_unique<Ui::ScheduleSearch>()), session_(host.services.database)
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing)); // the boxes take typing at once
    wireOkCancel(ui_->cmdok, ui_->cmdcancel);
    framework::makeBoxesExclusive(this, {{numberBox(), ui_->fgetkey1}, {employeeBox(), ui_->fgetkey2}});
    connect(employeeBox(), &QLineEdit::editingFinished, this, &ScheduleSearch::showEmployeeName);
    // The name goes as soon as the box is blank, without waiting for editingFinished, which
    // showEmployeeName would leave without clearing anything.
    connect(employeeBox(), &QLineEdit::textChanged, this, [this](const QString& typed) {
        if (text::trimBlanks(typed).isEmpty())
            ui_->salesname->clear();
    });
}

ScheduleSearch::~ScheduleSearch()
{
    // The box that holds the focus loses it as the widgets go, after the form's description.
    disconnect(employeeBox(), nullptr, this, nullptr);
    disconnect(numberBox(), nullptr, this, nullptr);
}

QLineEdit* ScheduleSearch::numberBox() const { return ui_->fgetkey1->textBox(); }
QLineEdit* ScheduleSearch::employeeBox() const { return ui_->fgetkey2->textBox(); }
QString ScheduleSearch::employeeName() const { return ui_->salesname->text(); }

void ScheduleSearch::showEmployeeName()
{
    const QString number = text::cutToWidth(employeeBox()->text(), kNumberWidth);
    if (text::trimBlanks(number).isEmpty())
        return;
    const db::Result<std::optional<QString>> name = personnel::employeeName(services().database, number);
    if (name && *name)
        ui_->salesname->setText(**name);
}

void ScheduleSearch::ok()
{
    // The box with the focus must accept its text first; if it refuses, the dialog stays open with
    // no answer.
    if (!inputGate()->leaveFocusedInput())
        return;
    const QString number = text::cutToWidth(numberBox()->text(), kNumberWidth);
    if (!text::trimBlanks(number).isEmpty()) {
        // A typed number is answered without a look into the database, so the caller has to cope
        // with a number that no document has.
        answerWith({framework::SearchAnswer::Kind::Number, text::trimRight(number)});
        return;
    }
    db::Database& db = services().database;
    // The rows live in a work table of this dialog's own session, under a name that the search
    // statement needs before the table is opened.
    core::ScopedWorkTable table(session_);
    db::Result<db::RowSet*> found = table.open(searchScheduleRows(db, table.name(), text::cutToWidth(employeeBox()->text(), kNumberWidth)));
    if (!found) {
        core::msgbox(services().messages, core::MessageKind::Stop, found.error().message);
    } else if ((*found)->rowCount() == 0) {
        setResult({framework::SearchAnswer::Kind::NothingFound, {}});
    } else {
        auto* list = new LookSetTime(host(), **found);
        std::optional<QString> chosen;
        // The choice is copied when the list is released, so nothing is read from the list once
        // execModalScreen has returned. An empty choice becomes Cancelled, which callers tell
        // apart from NothingFound.
        connect(list, &StdScreen::released, list, [list, &chosen] { chosen = list->choice(); });
        framework::execModalScreen(list, this);
        setResult(chosen ? framework::SearchAnswer{framework::SearchAnswer::Kind::Number, text::trimRight(*chosen)}
                         : framework::SearchAnswer{framework::SearchAnswer::Kind::Cancelled, {}});
    }
    // The row list is closed before the dialog is.
    table.drop();
    // After a failed search the dialog stays open for another try. Here found is only tested, not
    // followed, since drop() has closed its row set.
    if (found)
        release();
}

framework::SearchAnswer openScheduleSearch(framework::ScreenHost& host, QWidget* parent)
{
    return framework::execSearchScreen(new ScheduleSearch(host), parent);
}

} // namespace deruriro::schedules
