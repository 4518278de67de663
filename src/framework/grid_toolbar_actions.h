// The toolbar of the screens that edit one small table as a whole in a line grid (`cmdmenu2`):
// edit, then save every row of the view at once or undo it all. Its states and buttons:
//
//   from   event      to   save undo print close edit query adjust
//   any    Start      2    -    -    P     C     E    R     O
//   2      Edit       3    S    U    -     -     -    -     O
//   3      Save       2    -    -    P     C     E    R     O      (committed or failed)
//   3      Undo       2    -    -    P     C     E    R     O
//   2      Query      2    -    -    P     C     E    R     O
//   2      Print      2    -    -    P     C     E    R     O
//   2      Close      -    (the screen is released)
//
// An event the table has no row for in the current state is refused (its button is disabled
// there). The state is the screen's `pCondflag`, kept by the screen's RecordStateMachine; adding,
// deleting and undoing (1, 4, 7) never occur on these screens. The adjust button is never switched.
#pragma once
#include "core/services.h"
#include "framework/button_captions.h"
#include "framework/record_states.h"
#include "platform/db/data_session.h"
#include "platform/db/document.h"

#include <QCoreApplication>

#include <array>
#include <functional>
#include <optional>

namespace deruriro::framework {

// The seven buttons in the order they stand.
enum class GridButton { Save, Undo, Print, Close, Edit, Query, Adjust };
inline constexpr int kGridButtons = 7;

// Captions, pictures, tool tips and rights positions: those of the record toolbar's buttons of the
// same names, which these are.
const ButtonCaption& gridButtonCaption(GridButton button);

struct GridButtons {
    std::array<bool, kGridButtons> enabled{};

    bool operator[](GridButton b) const { return enabled[size_t(b)]; }
    bool operator==(const GridButtons&) const = default;

    // Print, close, edit, query and adjust: the browse set.
    static GridButtons browseSet();
    // Save, undo and adjust: the edit set.
    static GridButtons editSet();
};

enum class GridEvent { Start, Edit, Save, Undo, Query, Print, Close };

class GridToolbarMachine {
public:
    // The state lives in the screen's machine, whoever changes it.
    explicit GridToolbarMachine(RecordStateMachine& screen) : screen_(screen) {}

    ScreenState state() const { return screen_.state(); }
    const GridButtons& buttons() const { return buttons_; }
    bool allows(GridEvent event) const;
    // The state after the event, or nullopt (nothing changed) when the table refuses it here.
    std::optional<ScreenState> apply(GridEvent event);

private:
    RecordStateMachine& screen_;
    GridButtons buttons_ = GridButtons::browseSet();
};

// The toolbar's data properties, with their class defaults.
struct GridToolbarConfig {
    // The buffered view (table buffering) the toolbar saves and reverts.
    QString ptablename = u"sales_v"_qs;
    // The field whose blank (empty) value marks a row to drop before each save: the rows whose key
    // the user left blank never reach the table.
    QString pdelkey = u"salesno"_qs;
};

// What the actions ask of the screen.
class GridScreenView {
public:
    virtual ~GridScreenView() = default;
    virtual void showButtons(const GridButtons& buttons) = 0;
    virtual void refresh() = 0;
    // The screen's caption, which names it in the change log.
    virtual QString caption() const = 0;
    virtual void release() = 0;
};

class GridToolbarActions {
    Q_DECLARE_TR_FUNCTIONS(framework::GridToolbarActions)
public:
    // The view must be open in `session` with table buffering and have the `pdelkey` field: a
    // screen that names another is a programming error (std::invalid_argument).
    GridToolbarActions(core::Services& services, db::DataSession& session, GridToolbarConfig config,
                       GridScreenView& view, RecordStateMachine& machine);

    const GridToolbarConfig& config() const { return config_; }
    GridToolbarMachine& machine() { return machine_; }
    db::RowSet& rows() const { return rows_; }

    void start();
    void edit();
    // Drops the blank-key rows, then writes every changed row of the view forced in one
    // transaction, says how it went, re-queries the view and goes back to browsing. The word for
    // the change log: COMMIT, REVERT, or ABORT when save was not possible here.
    db::SaveWord save();
    // Reverts every row of the view and re-queries it; no question, message or log row.
    void undo();
    void query(const std::function<void()>& hook = {});
    void print(const std::function<void()>& hook = {});
    // The change-log row "離開處理", then the screen is released.
    void close();
    // Deletes from the buffer every row whose `pdelkey` field is empty; gives how many.
    int purgeBlankKeys();
    // The step every later save runs inside its transaction before the writes (db::Document).
    void setBeforeWrites(db::Document::BeforeWrites step) { beforeWrites_ = std::move(step); }

private:
    void step(GridEvent event);

    core::Services& services_;
    GridToolbarConfig config_;
    GridScreenView& view_;
    db::RowSet& rows_;
    int keyField_;
    GridToolbarMachine machine_;
    db::Document::BeforeWrites beforeWrites_;
};

} // namespace deruriro::framework
