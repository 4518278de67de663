// A screen that edits one small table as a whole in a line grid (departments, job grades, phrases,
// bulletins): a StdScreen whose form places the grid toolbar as `cmdmenu1` (or where `pcmdmenu`
// says) and a line grid over the toolbar's view, in the data session its views are opened in. Each
// button runs a virtual action; a screen that prepares its rows before the save overrides
// saveAction and runs the base action from its own.
#pragma once
#include "framework/grid_toolbar_actions.h"
#include "framework/screens/grid_toolbar.h"
#include "framework/screens/std_screen.h"

#include <memory>

namespace deruriro::framework {

class GridTableScreen : public StdScreen, protected GridScreenView {
    Q_OBJECT
public:
    GridTableScreen(ScreenHost& host, const QString& name, QWidget* parent = nullptr);
    ~GridTableScreen() override;

    db::DataSession& session() { return session_; }
    GridToolbarActions& actions() { return *actions_; }
    GridToolbar* toolbar() const { return toolbar_; }

    // -- the buttons' actions
    virtual void saveAction();
    virtual void undoAction();
    virtual void printAction();
    virtual void closeAction();
    virtual void editAction();
    virtual void queryAction();
    virtual void adjustAction();

    // The word the last save left for the change log.
    db::SaveWord lastWord() const { return lastWord_; }

protected:
    // A data session of its own: the environment renewed for it as the screen loads.
    void load() override;
    // Call once the form is set up and the views are open: finds the toolbar, shows every line
    // grid of the form over its view and starts the toolbar in the browse state.
    void attachGridControls();

    // GridScreenView
    void showButtons(const GridButtons& buttons) override;
    void refresh() override;
    QString caption() const override { return StdScreen::caption(); }
    void release() override { StdScreen::release(); }

private:
    db::DataSession session_;
    GridToolbar* toolbar_ = nullptr;
    std::unique_ptr<GridToolbarActions> actions_;
    db::SaveWord lastWord_ = db::SaveWord::Abort;
};

} // namespace deruriro::framework
