/*
 * Finds a help topic by its number or by part of its subject. In ok() a typed number is the answer
 * at once; otherwise the subject is searched into a work table and the user chooses from a list
 * over it. The same topics are also offered through a pick window, which registerHelpPick adds to
 * the host and which reads a view instead of a work table.
 */
#include "unreached/screens/help_search.h"

#include "core/messages.h"
#include "core/work_table.h"
#include "framework/screens/exclusive_box_inputs.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/search_screen_run.h"
#include "platform/text/big5_width.h"
#include "unreached/help_topics.h"

#include "ui_help_search.h"

#include <QCoreApplication>

namespace deruriro::unreached {

HelpSearch::HelpSearch(framework::ScreenHost& host)
    : SearchScreen(host, u"helpsfmt"_qs), ui_(std::make_unique<Ui::HelpSearch>()), session_(host.services.database)
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing)); // the boxes take typing at once
    wireOkCancel(ui_->cmdok, ui_->cmdcancel);
    // The boxes start full of blanks, not empty, which is why ok() trims before it decides whether
    // something was typed.
    numberBox()->setText(QString(kHelpnoWidth, u' '));
    topicBox()->setText(QString(kTopicSearchWidth, u' '));
    topicBox()->setMaxLength(kTopicSearchWidth);
    framework::makeBoxesExclusive(this, {{numberBox(), ui_->fgetkey1}, {topicBox(), ui_->getkey1}});
}

HelpSearch::~HelpSearch()
{
    // The boxes go down with the form, after this class's own members; cutting their signals keeps
    // a late one from reaching a partly destroyed screen.
    disconnect(numberBox(), nullptr, this, nullptr);
    disconnect(topicBox(), nullptr, this, nullptr);
}

QLineEdit* HelpSearch::numberBox() const { return ui_->fgetkey1->textBox(); }
QLineEdit* HelpSearch::topicBox() const { return ui_->getkey1->textBox(); }

void HelpSearch::ok()
{
    if (!inputGate()->leaveFocusedInput())
        return;
    // The number box gets no length limit in this class, so the text is cut to the field's width
    // here, before the test and the answer.
    const QString number = text::cutToWidth(numberBox()->text(), kHelpnoWidth);
    if (!text::trimBlanks(number).isEmpty()) {
        // A number wins over a subject and is not looked up here, so it may name no topic. Only
        // the blanks on the right go: "  12  " answers "  12".
        answerWith({framework::SearchAnswer::Kind::Number, text::trimRight(number)});
        return;
    }
    // With both boxes blank no search is run; the answer is the same as for a search left without
    // a choice.
    if (text::trimBlanks(topicBox()->text()).isEmpty()) {
        answerWith({framework::SearchAnswer::Kind::NothingFound, {}});
        return;
    }
    core::ScopedWorkTable table(session_);
    db::Result<db::RowSet*> found = table.open(searchHelpTopics(services().database, table.name(), topicBox()->text()));
    // A failed search gives no answer and leaves the dialog open for another try.
    if (!found) {
        core::msgbox(services().messages, core::MessageKind::Stop, found.error().message);
        return;
    }
    // An empty list is shown too; its quit, like a choice of nothing, answers nothing found.
    const std::optional<QString> chosen
        = personnel::openChoiceList(new personnel::ChoiceList(host(), helpTopicListConfig(), **found), this);
    // The list reads its rows from the table, so it is dropped only after the choice; `chosen` is
    // a string of its own and outlives it.
    table.drop();
    answerWith(chosen && !text::trimBlanks(*chosen).isEmpty()
                   ? framework::SearchAnswer{framework::SearchAnswer::Kind::Number, text::trimRight(*chosen)}
                   : framework::SearchAnswer{framework::SearchAnswer::Kind::NothingFound, {}});
}

framework::SearchAnswer openHelpSearch(framework::ScreenHost& host, QWidget* parent)
{
    return framework::execSearchScreen(new HelpSearch(host), parent);
}

personnel::ChoiceListConfig helpTopicListConfig()
{
    return {u"lookhelp"_qs,
            QCoreApplication::translate("unreached::help_search", "操作說明資料瀏覽視窗"),
            {u"helpno"_qs, u"topic"_qs},
            {QCoreApplication::translate("unreached::help_search", "編  號"),
             QCoreApplication::translate("unreached::help_search", "說明主題")}};
}

// Columns are pairs of field and heading, unlike the two parallel lists of the choice list above;
// kHelpSearchView must offer both fields.
personnel::SeekWindowConfig helpPickConfig()
{
    personnel::SeekWindowConfig c;
    c.name = u"seekhelp"_qs;
    c.caption = QCoreApplication::translate("unreached::help_search", "操作說明查詢視窗");
    c.view = kHelpSearchView;
    c.columns = {{u"helpno"_qs, QCoreApplication::translate("unreached::help_search", "編  號")},
                 {u"topic"_qs, QCoreApplication::translate("unreached::help_search", "說  明  主  題")}};
    return c;
}

void registerHelpPick(framework::ScreenHost& host)
{
    if (!host.pickWindows)
        return;
    // Each request opens a new window, placed over the caller if that is a widget and without a
    // parent if not. The handler keeps a reference to `host`, which must therefore outlive the
    // registration.
    host.pickWindows->add(u"seekhelp"_qs, [&host](const framework::PickRequest& request) {
        return framework::openPickWindow(new personnel::SeekWindow(host, helpPickConfig()),
                                         qobject_cast<QWidget*>(request.caller), request.value, request.row,
                                         request.column);
    });
}

} // namespace deruriro::unreached
