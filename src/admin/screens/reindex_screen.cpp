/*
 * Drives the maintenance panel: typed commands, re-indexing and structure updates. The key box
 * decides which run the maintain button starts, and re-indexing and structure updates first make
 * sure that no other workstation is present. Commands typed by the person and commands issued
 * during a re-index share one path and one console. Progress from both long runs goes to the
 * panel.
 */
#include "admin/screens/reindex_screen.h"

#include "admin/database_maintenance.h"
#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "framework/screens/get_key.h"

#include <QDir>
#include <QLineEdit>
#include <QVBoxLayout>

namespace deruriro::admin {

ReindexScreen::ReindexScreen(framework::ScreenHost& host, std::shared_ptr<ConsoleState> console)
    : StdScreen(host, u"autondx"_qs), console_(std::move(console))
{
    form()->setWindowTitle(tr("系統資料索引管理系統"));
    auto* layout = new QVBoxLayout(form());
    panel_ = new framework::Gendbc(form());
    panel_->setObjectName(u"Gendbc1"_qs);
    panel_->setTexts();
    layout->addWidget(panel_);
    form()->resize(560, 360);
    setCondflag(int(framework::ScreenState::Editing));
    // These handlers must be in place before the panel is used, since they replace its own runs.
    // They capture the screen, which holds the panel in its form.
    panel_->setMaintainHandler([this] { maintain(); });
    panel_->setUpdateHandler([this] { updateStructure(); });
    connect(panel_, &framework::Gendbc::finished, this, &ReindexScreen::release);
}

ReindexScreen::~ReindexScreen() = default;

QString ReindexScreen::dataFolder() const { return QDir(services().environment.programFolder()).filePath(u"data"_qs); }

bool ReindexScreen::payrollLinked() const { return services().settings.isOn(core::Mark::PayrollLinked); }

// The screen's own messages are Chinese in either language.
void ReindexScreen::say(core::MessageKind kind, const QString& text) { core::msgbox(services().messages, kind, text); }

bool ReindexScreen::othersPresent()
{
    // The registry is opened anew for each run, so a workstation that has left since the last
    // refusal no longer blocks.
    core::WorkstationRegistry registry(dataFolder(), services().clock);
    const QString refusal = othersPresentText(registry.others());
    if (refusal.isEmpty())
        return false;
    say(core::MessageKind::Stop, refusal);
    return true;
}

// Runs one command and answers its error text, or nothing on success. An empty table runs the
// command as typed; otherwise the table is opened first, and a failure to open it means the
// command is not run.
std::optional<QString> ReindexScreen::runCommand(const QString& command, const QString& table)
{
    // The console is made at the first command and kept, so later commands run in the same
    // workspace.
    if (!console_)
        console_ = ConsoleState::forInstallation(services());
    script::DataWorkspace& workspace = console_->workspace();
    QString alias;
    if (!table.isEmpty()) {
        // The alias is what follows the first dot: a table given as "RZ.ABC" is opened as "ABC".
        alias = table.section(u'.', 1);
        if (db::Status s = workspace.use(table, alias); !s)
            return s.error().message;
    }
    const script::ScriptOutcome outcome = console_->host().run(command, u"command"_qs);
    // The table goes back closed, so its re-index runs with nothing of the command's left open.
    if (!alias.isEmpty())
        workspace.close(alias);
    return outcome.ok() ? std::nullopt : std::optional(outcome.describe());
}

// Reads the key once and takes one of three ways: quit, command or re-index. The first two return
// before the workstation check, which therefore guards the re-index alone.
void ReindexScreen::maintain()
{
    const framework::MaintenanceKey key = framework::maintenanceKey(panel_->key());
    if (key.form == framework::MaintenanceKey::Form::Quit) {
        say(core::MessageKind::Information, tr("結束資料維護"));
        return;
    }
    if (key.form == framework::MaintenanceKey::Form::Command) {
        if (std::optional<QString> error = runCommand(key.command, {}))
            say(core::MessageKind::Stop, *error);
        else
            core::msgbox(services().messages, framework::commandDoneText(key.command));
        // The focus returns to the key box after success and failure alike, ready for the next
        // command.
        panel_->keyBox()->textBox()->setFocus();
        return;
    }
    if (othersPresent())
        return;
    // The functions in `parts` refer to this screen and are used by the call below. Commands tied
    // to a table come back through runCommand, which opens and closes that table around each one.
    ReindexParts parts{services().database, services().environment.dateFormat(), payrollLinked(),
                       [this](const QString& c, const QString& t) { return runCommand(c, t); }, {},
                       [this](int done, int total) { panel_->showProgress(done, total); }};
    parts.hooks.askSample = [this] { say(core::MessageKind::YesNo, tr("範例資料產生")); };
    parts.hooks.commandFailed = [this](const QString&, const QString& error) { say(core::MessageKind::Stop, error); };
    if (db::Status s = reindexDatabases(key, parts); !s) {
        say(core::MessageKind::Stop, s.error().message);
        return;
    }
    panel_->showFull();
    say(core::MessageKind::Information, tr("資料索引完成"));
    release();
}

void ReindexScreen::updateStructure()
{
    if (othersPresent())
        return;
    schema::MessageStatusSink status(services().messages);
    StructureUpdateParts parts{services().database, services().environment.programFolder(), dataFolder(),
                               services().environment.folders().temp, services().environment.dateFormat(),
                               payrollLinked(), status, [this](int done, int total) { panel_->showProgress(done, total); }};
    auto updated = admin::updateStructure(panel_->key(), parts);
    // The status line is cleared before the outcome is looked at, so progress text does not remain
    // behind either the error or the success message.
    services().messages.clearStatus();
    if (!updated) {
        say(core::MessageKind::Stop, updated.error().message);
        return;
    }
    // The bar is filled here only when the update reports a reload; other successful outcomes
    // leave it as it stands.
    if (*updated == StructureUpdate::Reloaded)
        panel_->showFull();
    say(core::MessageKind::Information, tr("資料結構更新完成"));
    release();
}

} // namespace deruriro::admin
