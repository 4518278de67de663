// A screen with the record toolbar and the navigator: a StdScreen whose form places `cmdmenu1` and
// `fpointer1` (or the objects `pcmdmenu` and `ppointer` name), with the data session its views are
// opened in. Each button runs a virtual action; a screen that extends one overrides it and runs the
// base action from its own, before or after its own steps.
//
// The save has one road: the line grids' open cells and the input in hand are left (a refused value
// stops it), the inputs are written into their rows once, then prepareSave (the document number,
// then the screen's own checks and line preparation; false stops the save with nothing written),
// writeSave (the one-transaction save of the toolbar) and afterSave. A screen that numbers its
// documents names its kind once: New then shows the number a take would give, and the save of a
// new document takes and checks it (core/document_kinds.h).
#pragma once
#include "core/document_kinds.h"
#include "framework/record_actions.h"
#include "framework/record_navigator.h"
#include "framework/screens/field_binder.h"
#include "framework/screens/grid_cell_follower.h"
#include "framework/screens/record_toolbar.h"
#include "framework/screens/std_screen.h"

#include <memory>
#include <optional>
#include <vector>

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
    // The save road (above); screens extend its steps, never the road.
    void saveAction();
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

    // -- the steps of the save road
    // The base gives a new document its number when the screen numbers its documents (said and
    // false when it is refused, the focus on the key input); a screen's own override runs it first.
    virtual bool prepareSave();
    // The writes: the toolbar's one-transaction save with its message and continue question. A
    // screen whose documents take more tables replaces it and steps the state table itself.
    virtual db::SaveWord writeSave();
    // After the writes, whatever their word.
    virtual void afterSave(db::SaveWord word) { Q_UNUSED(word); }
    // Applies a row of the state table and paints what it left.
    void step(RecordEvent event) { actions_->step(event); }

    // -- document numbers
    // How a new document's number starts while its numbers are typed: blank, or the counter's next
    // number proposed (the counter stays as it is; the save's check refuses it once it is used).
    enum class TypedNumberStart { Blank, Proposed };
    // The screen's documents are of `kind`, numbered in the toolbar's key field (`pmainfield`) and
    // shown in `numberInput`, which is disabled from New until the screen stops adding while the
    // numbers are serial.
    void numberDocuments(core::DocumentKind kind, QWidget* numberInput,
                         TypedNumberStart typed = TypedNumberStart::Blank);
    // The number the last save's prepareSave settled (empty before one did).
    const QString& documentNumber() const { return documentNumber_; }

    // -- line grids
    // Follows the cells of a line grid (attached already) for the screen's cell rules; the save and
    // leaveLineGrids leave its open cell. Either action may be empty.
    GridCellFollower* followCells(LineGrid* grid, GridCellFollower::CellAction leave, GridCellFollower::CellAction enter);
    // Leaves every followed grid's open cell as a move away would: false when a value was refused
    // (said, the focus back in the cell).
    bool leaveLineGrids();
    // Closes every followed grid's open cell editor without its value (New, undo).
    void dropOpenCells();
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
    void onoffbtn(int mode) override { actions_->onoffbtn(mode); }

private:
    // New in serial numbering: the number a take would give, shown in the key field.
    void showNextNumber();
    struct Followed {
        LineGrid* grid;
        GridCellFollower* follower;
    };

    db::DataSession session_;
    FieldBinder binder_;
    RecordToolbar* toolbar_ = nullptr;
    NavigatorBar* navigatorBar_ = nullptr;
    std::unique_ptr<RecordActions> actions_;
    std::unique_ptr<RecordNavigator> navigator_;
    db::SaveWord lastWord_ = db::SaveWord::Abort;
    std::optional<core::DocumentKind> numbering_;
    TypedNumberStart typedStart_ = TypedNumberStart::Blank;
    QPointer<QWidget> numberInput_;
    bool numberInputDisabled_ = false;
    QString documentNumber_;
    std::vector<Followed> followed_;
};

} // namespace deruriro::framework
