/*
 * Edits help topics in a database copy of the help file and writes that copy back once a change is
 * committed. The stamp taken with each load ties the two together: saving and deleting first
 * compare it with the file's present stamp, and a difference gives up the change and loads the
 * file again. A write-back that does not succeed also ends in a reload, so the editor returns to
 * what the file holds.
 */
#include "unreached/screens/helpzv_screen.h"

#include "core/messages.h"
#include "framework/screens/adjust_window.h"
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/screen_windows.h"
#include "platform/text/big5_width.h"
#include "unreached/screens/help_print_screen.h"
#include "unreached/screens/help_search.h"

#include "ui_helpzv_screen.h"

namespace deruriro::unreached {

HelpzvScreen::HelpzvScreen(framework::ScreenHost& host)
    : RecordScreen(host, u"helpzv"_qs), ui_(std::make_unique<Ui::HelpzvScreen>()),
      helpFile_(helpFileOf(host.services.environment.helpFile(), host.services.environment.programFolder()))
{
    ui_->setupUi(form());
    // The table has to be filled before the view opens on it, and the stamp must come from this
    // same load, since later comparisons speak for the rows shown.
    const db::Result<HelpFileStamp> loaded = loadHelpTable(services().database, helpFile_);
    if (!loaded) {
        refuseOpening(loaded.error());
        return;
    }
    stamp_ = *loaded;
    topics_ = openView(kHelpView, db::Buffering::Row);
    if (!topics_)
        return;
    attachRecordControls();
    if (navigatorBar())
        framework::hideForGood(navigatorBar()->button(framework::NavigatorButton::Browse));
}

HelpzvScreen::~HelpzvScreen() = default;

framework::FGetKey* HelpzvScreen::numberInput() const { return ui_->fgetkey1; }

void HelpzvScreen::queryAction()
{
    actions().query([this] {
        const framework::SearchAnswer answer = openHelpSearch(host(), this);
        // Whatever the search answered, the editor stands on that number's topic or on the first.
        if (answer.kind == framework::SearchAnswer::Kind::Number && !text::trimBlanks(answer.number).isEmpty())
            navigator().showKey(answer.number);
        else
            navigator().showFirst();
    });
}

void HelpzvScreen::printAction()
{
    actions().print([this] { (void)framework::execPrintWindow(new HelpPrintScreen(host()), *this); });
}

bool HelpzvScreen::changedElsewhere()
{
    // The message is given here, so a caller that gets true only has to drop its change and
    // reload.
    if (stampHelpFile(helpFile_) == stamp_)
        return false;
    core::msgbox(services().messages, framework::RecordActions::saveFailedMessage(u"01111111111"_qs));
    return true;
}

db::SaveWord HelpzvScreen::writeSave()
{
    // The edit is reverted before reload(), which reads the current row's number to find its way
    // back: a number typed but not saved would lead it astray. Abort then keeps afterSave() from
    // writing over the newer file.
    if (changedElsewhere()) {
        topics_->revert();
        step(framework::RecordEvent::SaveFailed);
        reload();
        return db::SaveWord::Abort;
    }
    return RecordScreen::writeSave();
}

void HelpzvScreen::afterSave(db::SaveWord word)
{
    if (word == db::SaveWord::Commit)
        writeBack();
}

void HelpzvScreen::deleteAction()
{
    if (topics_ && topics_->hasCurrentRow() && changedElsewhere()) {
        reload();
        return;
    }
    RecordScreen::deleteAction();
    if (lastWord() == db::SaveWord::Commit)
        writeBack();
}

void HelpzvScreen::writeBack()
{
    // The stamp goes along with the write, and a status other than Written gets the same message
    // as a change noticed before the save.
    const db::Result<HelpSaveStatus> saved = saveHelpTable(services().database, helpFile_, stamp_);
    if (saved && *saved == HelpSaveStatus::Written) {
        services().environment.useHelpFile(helpFile_);
        return;
    }
    if (!saved)
        core::msgbox(services().messages, core::MessageKind::Stop, saved.error().message);
    else
        core::msgbox(services().messages, framework::RecordActions::saveFailedMessage(u"01111111111"_qs));
    // What the file holds is what the help shows: the editor shows it too.
    reload();
}

void HelpzvScreen::reload()
{
    if (!topics_)
        return;
    // The number is read before the load replaces the rows. With no current row it stays empty,
    // which leads to the first topic below.
    const QString shown = topics_->hasCurrentRow() ? topics_->value(u"helpno").toText() : QString();
    const db::Result<HelpFileStamp> loaded = loadHelpTable(services().database, helpFile_);
    // After a failed load stamp_ keeps its old value, so the next save is still compared with the
    // last load that worked.
    if (!loaded) {
        core::msgbox(services().messages, core::MessageKind::Stop, loaded.error().message);
        return;
    }
    stamp_ = *loaded;
    if (text::trimBlanks(shown).isEmpty())
        navigator().showFirst();
    else
        navigator().showKey(shown);
    refresh();
}

} // namespace deruriro::unreached
