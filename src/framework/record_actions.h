// The base actions of the record toolbar: new, edit, query, print, save, undo, delete and close over
// the screen's header view and up to ten line views, as one unit. Headless: what the screen must do
// (paint the buttons, refresh, move the focus, run its own new or edit action, close) goes through
// RecordScreenView, so a screen that extends an action runs these from its own override.
#pragma once
#include "core/services.h"
#include "framework/record_states.h"
#include "platform/db/data_session.h"
#include "platform/db/document.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include <functional>

namespace deruriro::framework {

// The toolbar's properties that name the screen's data, with their class defaults.
struct RecordToolbarConfig {
    QString ptablename = u"outp_v"_qs;
    // pitemtable, pitemtable2 .. pitemtable9, pitemtablea; a blank one names no view.
    QStringList pitemtables = {u"opitem_v"_qs};
    QString pmainfield = u"tradeno"_qs;
    bool pdelask = true;
    bool potom = false;   // the screen has line views
    bool pviewdbf = false; // its sources are views that are re-queried to follow the header
    // A table that must hold a row before editing; "@" is no test.
    QString peoffile = u"@"_qs;
};

// Whether the table a `peoffile` names, looked for in the VK container and then in RZ, holds a row;
// false when neither describes it or the read fails, so an edit is refused rather than let through.
bool tableHasRows(db::Database& db, const QString& table);

// What the actions ask of the screen they run on.
class RecordScreenView {
public:
    virtual ~RecordScreenView() = default;
    virtual void showButtons(const ToolbarButtons& toolbar, const NavigatorButtons& navigator) = 0;
    virtual void refresh() = 0;
    virtual void focusKeyInput() = 0;
    // The value of `Form1.fgetkey1.text1`, empty when the screen has no such input.
    virtual QString keyInputValue() const = 0;
    // The screen's caption, which names it in the change log.
    virtual QString caption() const = 0;
    // The screen's whole new or edit action (its own, when it has one): the continue question after
    // a save runs them.
    virtual void runNewAction() = 0;
    virtual void runEditAction() = 0;
    // Whether the table `peoffile` names holds a row.
    virtual bool tableHasRows(const QString& table) = 0;
    virtual void release() = 0;
};

class RecordActions {
    Q_DECLARE_TR_FUNCTIONS(framework::RecordActions)
public:
    // The machine is the screen's: its state is the screen's `pCondflag`, whoever changes it.
    RecordActions(core::Services& services, db::DataSession& session, RecordToolbarConfig config,
                  RecordScreenView& view, RecordStateMachine& machine);

    const RecordToolbarConfig& config() const { return config_; }
    RecordStateMachine& machine() { return machine_; }
    ScreenState state() const { return machine_.state(); }
    // `pNewflag`: from the new button until the next query, edit, delete, print or save.
    bool newFlag() const { return newFlag_; }

    // The toolbar's start: the browse set.
    void start();
    void newRecord();
    // False when the `peoffile` test refused (its message shown, nothing changed).
    bool edit();
    // The base query and print: the closed set while the hook runs, then the browse set.
    void query(const std::function<void()>& seekprg = {});
    void print(const std::function<void()>& printprg = {});
    // The word each leaves for the change log: COMMIT, REVERT or ABORT.
    db::SaveWord save();
    void undo();
    db::SaveWord remove();
    void close();

    // The screens' own switch calls, and the navigator's after a step: rows of the state table.
    void onoffcmd(const QStringList& codes);
    void onoffpor(const QStringList& codes);
    void onoffbtn(int mode);
    // A save the screen's own checks stopped before anything was written: nothing changes.
    void refuseSave();
    // The message of a save that was not stored: "存檔不成功!請檢查及重新輸入!(" + the code + ")",
    // the code one character per write ('0' failed), as SaveOutcome gives it.
    static core::Message saveFailedMessage(const QString& failureCode);
    // Applies the event and paints what it left; a refused event paints nothing.
    void step(RecordEvent event, const QStringList& codes = {});

    // The views the toolbar names, as the session holds them (null when one is not open).
    db::RowSet* mainView() const;
    std::vector<db::RowSet*> lineViews() const;

private:
    // The base query and print: the closed set while the screen's hook runs, then the browse set.
    void runHook(RecordEvent started, RecordEvent ended, const std::function<void()>& hook);
    db::Document document() const;
    void log(const QString& command);

    core::Services& services_;
    db::DataSession& session_;
    RecordToolbarConfig config_;
    RecordScreenView& view_;
    RecordStateMachine& machine_;
    bool newFlag_ = false;
};

} // namespace deruriro::framework
