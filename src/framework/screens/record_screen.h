// A screen with the record toolbar and the navigator: a StdScreen whose form places `cmdmenu1` and
// `fpointer1` (or the objects `pcmdmenu` and `ppointer` name), with the data session its views are
// opened in. Each button runs a virtual action; a screen that extends one overrides it and runs the
// base action from its own, before or after its own steps.
#pragma once
#include "framework/record_actions.h"
#include "framework/record_navigator.h"
#include "framework/screens/field_binder.h"
#include "framework/screens/record_toolbar.h"
#include "framework/screens/std_screen.h"

#include <memory>

namespace deruriro::framework {

class RecordScreen : public StdScreen, protected RecordScreenView, protected NavigatorView {
    Q_OBJECT
public:
    RecordScreen(ScreenHost& host, const QString& name, QWidget* parent = nullptr);
    ~RecordScreen() override;

    db::DataSession& session() { return session_; }
    // A view opened in the screen's session; null once a message box has said why it could not be.
    db::RowSet* openView(const QString& view, db::Buffering buffering);
    RecordActions& actions() { return *actions_; }
    RecordNavigator& navigator() { return *navigator_; }
    RecordToolbar* toolbar() const { return toolbar_; }
    NavigatorBar* navigatorBar() const { return navigatorBar_; }
    FieldBinder& binder() { return binder_; }

    // -- the buttons' actions
    virtual void newAction();
    virtual void queryAction();
    virtual void editAction();
    virtual void deleteAction();
    virtual void closeAction();
    virtual void saveAction();
    virtual void undoAction();
    virtual void printAction();
    virtual void adjustAction();
    virtual void topAction() { navigator_->top(); }
    virtual void backAction() { navigator_->back(); }
    virtual void nextAction() { navigator_->next(); }
    virtual void endAction() { navigator_->end(); }
    // Nothing in the base: a screen that has a browse list gives the button its action.
    virtual void browseAction() {}

    // The word the last save or delete left for the change log.
    db::SaveWord lastWord() const { return lastWord_; }

protected:
    // A screen with a data session of its own renews the environment for it as it loads (`Init` 2).
    void load() override;
    // Call once the form is set up and the views are open: finds the toolbar and navigator the form
    // placed, takes their data properties, binds the inputs and starts the toolbar.
    void attachRecordControls();
    // A header date's calendar button: while the inputs take typing, the calendar window opens on
    // the field's date (today's when it is blank) and the date chosen goes into the current row.
    // True when one was chosen; the caller shows it.
    bool pickHeaderDate(db::RowSet* header, QAnyStringView field);

    // RecordScreenView
    void showButtons(const ToolbarButtons& toolbar, const NavigatorButtons& navigator) override;
    void refresh() override;
    void focusKeyInput() override;
    QString keyInputValue() const override;
    QString caption() const override { return StdScreen::caption(); }
    void runNewAction() override { newAction(); }
    void runEditAction() override { editAction(); }
    bool tableHasRows(const QString& table) override;
    void release() override { StdScreen::release(); }

    // NavigatorView
    NavigatorButtons navigatorButtons() const override { return const_cast<RecordScreen*>(this)->machine().navigator(); }
    void setNavigatorButtons(const NavigatorButtons& buttons) override;

private:
    db::DataSession session_;
    FieldBinder binder_;
    RecordToolbar* toolbar_ = nullptr;
    NavigatorBar* navigatorBar_ = nullptr;
    std::unique_ptr<RecordActions> actions_;
    std::unique_ptr<RecordNavigator> navigator_;
    db::SaveWord lastWord_ = db::SaveWord::Abort;
};

} // namespace deruriro::framework
