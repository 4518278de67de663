/*
 * Drives a record screen: button presses go through virtual actions to RecordActions and
 * RecordNavigator, which work on the screen's data session and call back through the view
 * interfaces to repaint. Both objects are created in attachRecordControls, so that call has to
 * come before any button action. The machine's state decides what is allowed, whether inputs can
 * be typed in and whether a document is being numbered. New and undo throw open grid cells away,
 * while a save leaves them properly and stops at the first refused value.
 */
#include "framework/screens/record_screen.h"

#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "framework/lookup_rules.h"
#include "framework/object_path.h"
#include "framework/screens/adjust_window.h"
#include "framework/screens/date_picker.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/line_grid.h"

#include <QLineEdit>

namespace deruriro::framework {

// The binder keeps to the session declared before it, so the session is built first and destroyed
// last.
RecordScreen::RecordScreen(ScreenHost& host, const QString& name, QWidget* parent)
    : StdScreen(host, name, parent), session_(host.services.database), binder_(session_, host.services, this)
{
}

db::RowSet* RecordScreen::openView(const QString& view, db::Buffering buffering)
{
    db::Result<db::RowSet*> opened = session_.open(view, buffering);
    if (!opened) {
        core::msgbox(services().messages, core::MessageKind::Stop, opened.error().message);
        return nullptr;
    }
    return *opened;
}

bool RecordScreen::pickHeaderDate(db::RowSet* header, QAnyStringView field)
{
    // A missing header, an empty one or a state without typing is turned away before the calendar
    // opens.
    if (!inputsEditable(machine().state()) || !header || !header->hasCurrentRow())
        return false;
    const std::optional<QDate> chosen =
        pickDate(window(), header->value(field).toDate(), services().settings.date(u"_xtoday"));
    if (!chosen)
        return false;
    (void)header->setValue(field, db::Value::date(*chosen));
    // True means a date was chosen; whether the field took it is not reported, as the result of
    // setValue is dropped.
    return true;
}

RecordScreen::~RecordScreen() = default;

void RecordScreen::attachRecordControls()
{
    // The cast gives null for a missing object and for one of another class. The toolbar is
    // required, but the navigator bar is optional and is tested before each use.
    toolbar_ = qobject_cast<RecordToolbar*>(object(pcmdmenu));
    navigatorBar_ = qobject_cast<NavigatorBar*>(object(ppointer));
    if (!toolbar_)
        throw std::logic_error("RecordScreen: the form has no record toolbar at " + pcmdmenu.toStdString());
    const core::Settings& settings = services().settings;
    toolbar_->setUp(settings.isOn(core::Mark::NoAdjustButtons));
    // The toolbar's properties are read once, here, so the form must have set them before this
    // call.
    const RecordToolbarConfig config = toolbar_->config();
    actions_ = std::make_unique<RecordActions>(services(), session_, config, static_cast<RecordScreenView&>(*this), machine());
    connect(toolbar_, &RecordToolbar::pressed, this, [this](ToolbarButton b) {
        switch (b) {
        case ToolbarButton::New: newAction(); break;
        case ToolbarButton::Query: queryAction(); break;
        case ToolbarButton::Edit: editAction(); break;
        case ToolbarButton::Delete: deleteAction(); break;
        case ToolbarButton::Close: closeAction(); break;
        case ToolbarButton::Save: saveAction(); break;
        case ToolbarButton::Undo: undoAction(); break;
        case ToolbarButton::Print: printAction(); break;
        case ToolbarButton::Adjust: adjustAction(); break;
        }
    });
    // The navigator is created even without a bar, then with the default configuration, because
    // topAction and its siblings use it without a test.
    NavigatorConfig navigatorConfig;
    if (navigatorBar_) {
        navigatorBar_->setUp(settings.isOn(core::Mark::NoBrowseButton));
        navigatorConfig = navigatorBar_->config(config.pitemtables);
        connect(navigatorBar_, &NavigatorBar::pressed, this, [this](NavigatorButton b) {
            switch (b) {
            case NavigatorButton::Top: topAction(); break;
            case NavigatorButton::Back: backAction(); break;
            case NavigatorButton::Next: nextAction(); break;
            case NavigatorButton::End: endAction(); break;
            case NavigatorButton::Browse: browseAction(); break;
            }
        });
    }
    navigator_ = std::make_unique<RecordNavigator>(services(), session_, navigatorConfig, static_cast<NavigatorView&>(*this));
    binder_.bindAll(form());
    // Started once the navigator exists and the inputs are bound, so that whatever it calls back
    // on this screen finds them ready.
    actions_->start();
    refresh();
}

void RecordScreen::load() { (void)services().environment.init(2, services().settings); }

void RecordScreen::newAction()
{
    // Tested before the cells are dropped: a New that is not allowed must not cost the user a
    // value being typed.
    if (!actions_ || !machine().allows(RecordEvent::New))
        return;
    dropOpenCells();
    actions_->newRecord();
    // The state is asked again after newRecord, so a New that did not lead to adding shows no
    // number.
    if (numbering_ && machine().state() == ScreenState::Adding)
        showNextNumber();
}

void RecordScreen::numberDocuments(core::DocumentKind kind, QWidget* numberInput, TypedNumberStart typed)
{
    numbering_ = kind;
    numberInput_ = numberInput;
    typedStart_ = typed;
}

void RecordScreen::showNextNumber()
{
    const core::Settings& settings = services().settings;
    const bool serial = core::numberingOf(settings, *numbering_).serial;
    // Serial numbers are shown whatever typedStart_ says. Typed numbers are shown only when they
    // are to be proposed, and their input then stays enabled.
    if (!serial && typedStart_ == TypedNumberStart::Blank)
        return;
    // Peeking takes nothing from the counter, so two stations can be shown the same number; the
    // save settles which one a document gets.
    const db::Result<QString> next = core::peekDocumentNumber(services().database, services().messages, settings, *numbering_);
    db::RowSet* header = actions_->mainView();
    if (!next)
        core::msgbox(services().messages, core::MessageKind::Stop, next.error().message);
    else if (header && header->hasCurrentRow())
        (void)header->setValue(actions_->config().pmainfield.trimmed(), db::Value::character(*next));
    // The counter numbers the document: its number is not typed.
    if (serial && numberInput_) {
        // Reached even when the peek failed, so a serial number cannot be typed in its place.
        numberInput_->setEnabled(false);
        // Tells showButtons that the input was disabled here and is to be enabled again once
        // adding ends.
        numberInputDisabled_ = true;
    }
    refresh();
}

void RecordScreen::queryAction() { actions_->query(); }
void RecordScreen::editAction() { actions_->edit(); }

void RecordScreen::deleteAction() { lastWord_ = actions_->remove(); }
void RecordScreen::closeAction() { actions_->close(); }

void RecordScreen::saveAction()
{
    if (!actions_ || !machine().allows(RecordEvent::SaveCommitted))
        return;
    // A toolbar button takes no focus, so the cell and the input being typed in have not been left
    // yet: they are left as if they were, and a refused value keeps the record from being saved.
    if (!leaveLineGrids() || !inputGate()->leaveFocusedInput() || !binder_.commitInputs())
        return;
    // A stop here leaves lastWord_ at the word of the earlier save or delete, and afterSave does
    // not run.
    if (!prepareSave()) {
        actions_->refuseSave();
        return;
    }
    lastWord_ = writeSave();
    afterSave(lastWord_);
}

bool RecordScreen::prepareSave()
{
    // Cleared first, so a save refused further down does not leave the number of the document
    // before it.
    documentNumber_.clear();
    db::RowSet* header = actions_->mainView();
    const QString key = actions_->config().pmainfield.trimmed();
    // With no current row or no key field in the view there is nothing to number: the save goes on
    // and documentNumber_ stays empty.
    if (!header || !header->hasCurrentRow() || header->fieldIndex(key) < 0)
        return true;
    // saveAction has written the inputs into their rows by now, so this is the number as last
    // typed or shown.
    const QString shown = header->value(key).toText();
    if (!numbering_) {
        documentNumber_ = shown;
        return true;
    }
    const bool adding = machine().state() == ScreenState::Adding;
    const db::Result<core::NumberForSave> number =
        core::numberForSave(services().database, services().messages, *numbering_,
                            core::numberingOf(services().settings, *numbering_), adding, shown);
    if (!number) {
        core::msgbox(services().messages, core::MessageKind::Stop, number.error().message);
        return false;
    }
    // If the box shows 1005 and the number comes back as 1006, the row and the box change to 1006,
    // and documentNumber_ becomes 1006 once the check below finds it free.
    if (number->number != shown) {
        // A number taken: the key box shows it, refused or not, as it is used up either way.
        (void)header->setValue(key, db::Value::character(number->number));
        binder_.refresh();
    }
    switch (number->check) {
    case core::NewNumberCheck::Free: break;
    case core::NewNumberCheck::Blank:
        core::msgbox(services().messages, core::blankNumberMessage());
        focusKeyInput();
        return false;
    case core::NewNumberCheck::InUse:
        services().messages.ask(lookupRefusal(LookupVerdict::AlreadyInFile));
        focusKeyInput();
        return false;
    }
    // Set only after the check, so a blank or used number is not reported as the document's.
    documentNumber_ = number->number;
    return true;
}

db::SaveWord RecordScreen::writeSave() { return actions_->save(); }

GridCellFollower* RecordScreen::followCells(LineGrid* grid, GridCellFollower::CellAction leave,
                                            GridCellFollower::CellAction enter)
{
    const auto none = [](const GridCell&) {};
    // An empty action is replaced by one that does nothing, so the follower always has something
    // to call. The first function keeps cell rules from running while the screen is being
    // released.
    auto* follower = new GridCellFollower(
        grid->grid(), [this] { return !releasing(); }, leave ? std::move(leave) : none, enter ? std::move(enter) : none);
    followed_.push_back({grid, follower});
    return follower;
}

bool RecordScreen::leaveLineGrids()
{
    const bool checked = inputsEditable(machine().state());
    // Grids are left in the order followCells was called. The first refusal ends the loop, and the
    // grids after it keep their open cells.
    for (const Followed& f : followed_)
        if (!f.follower->leaveOpenCell(*f.grid, checked))
            return false;
    return true;
}

void RecordScreen::dropOpenCells()
{
    for (const Followed& f : followed_)
        f.follower->dropOpenCell();
}

void RecordScreen::undoAction()
{
    // As with New, an undo that is not allowed leaves the open cells as they are.
    if (!actions_ || !machine().allows(RecordEvent::UndoStarted))
        return;
    dropOpenCells();
    actions_->undo();
}

void RecordScreen::printAction() { actions_->print(); }

void RecordScreen::adjustAction() { openAdjustWindow(*this); }

void RecordScreen::showButtons(const ToolbarButtons& toolbar, const NavigatorButtons& navigator)
{
    // Runs when the state has moved on from adding, for example after an undo. The input may have
    // been destroyed meanwhile, in which case the QPointer is null.
    if (numberInputDisabled_ && machine().state() != ScreenState::Adding) {
        numberInputDisabled_ = false;
        if (numberInput_)
            numberInput_->setEnabled(true);
    }
    toolbar_->paint(toolbar);
    if (navigatorBar_)
        navigatorBar_->paint(navigator);
    binder_.setEditable(inputsEditable(machine().state()));
    // The gate is told last, when the buttons and the bound inputs already match the new state.
    inputGate()->stateChanged();
}

void RecordScreen::refresh()
{
    binder_.refresh();
    // Repeated here because a refresh can come without showButtons, as it does from
    // showNextNumber.
    binder_.setEditable(inputsEditable(machine().state()));
}

void RecordScreen::focusKeyInput()
{
    // A form without a widget at pgetkey keeps the focus where it was.
    if (auto* input = qobject_cast<QWidget*>(object(pgetkey)))
        input->setFocus();
}

QString RecordScreen::keyInputValue() const
{
    // The lookup needs a non-const screen; nothing is changed through the cast. A form without
    // this line edit gives an empty text.
    auto* self = const_cast<RecordScreen*>(this);
    if (auto* input = qobject_cast<QLineEdit*>(self->object(u"Form1.fgetkey1.text1")))
        return input->text();
    return {};
}

bool RecordScreen::tableHasRows(const QString& table)
{
    // The qualifier is needed: without it the name would find this one-argument member instead of
    // the free function.
    return framework::tableHasRows(services().database, table);
}

} // namespace deruriro::framework
