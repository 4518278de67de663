/*
 * Connects the console's buttons to a CommandConsole that is built anew for each action from the
 * parts of the shared ConsoleState. What has to last between clicks therefore lies in that state,
 * which belongs to the caller and must outlive the screen. The command text is read from the box
 * at the moment of the click. File picker, browse window and editor come in as services, so they
 * can be replaced.
 */
#include "admin/screens/command_console_screen.h"

#include "admin/screens/browse_window.h"

#include "ui_command_console_screen.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>

namespace deruriro::admin {

ConsoleServices standardConsoleServices()
{
    ConsoleServices s;
    s.chooseFile = [](QWidget* over, const QString& title, const QString& accept, const QString& folder) {
        // Both spellings are listed for file systems that tell upper from lower case.
        QFileDialog dialog(over, title, folder, u"*.js *.JS"_qs);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setLabelText(QFileDialog::Accept, accept);
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().front()
                                                                                      : QString();
    };
    // The window lives on the stack and exec() returns when it is closed, so the row set is needed
    // only for the length of the call.
    s.browse = [](QWidget* over, db::RowSet& rows, core::DateFormat format) {
        BrowseWindow window(rows, format, over);
        window.exec();
    };
    return s;
}

CommandConsoleScreen::CommandConsoleScreen(framework::ScreenHost& host, ConsoleState& state, ConsoleServices consoleServices)
    : StdScreen(host, u"sqlquery"_qs), ui_(std::make_unique<Ui::CommandConsoleScreen>()), state_(state),
      services_(std::move(consoleServices))
{
    ui_->setupUi(form());
    setCondflag(int(framework::ScreenState::Editing));
    // The line is shown only where no server is configured.
    ui_->noserver->setVisible(!state_.serverConfigured());
    // The three query buttons send the same command and differ only in what becomes of the rows.
    connect(ui_->cmdquery, &QPushButton::clicked, this, [this] { console().query(command(), QueryUse::Show); });
    connect(ui_->cmdqueryopen, &QPushButton::clicked, this, [this] { console().query(command(), QueryUse::KeepOpen); });
    connect(ui_->cmdsqlxls, &QPushButton::clicked, this, [this] { console().query(command(), QueryUse::Copy); });
    connect(ui_->cmdupdate, &QPushButton::clicked, this, [this] { console().update(command()); });
    connect(ui_->cmdrun, &QPushButton::clicked, this, [this] { console().runCommand(command()); });
    connect(ui_->cmdbrowse, &QPushButton::clicked, this, [this] { console().browseSelected(); });
    connect(ui_->cmddbfxls, &QPushButton::clicked, this, [this] { console().copySelected(command()); });
    connect(ui_->cmdedit, &QPushButton::clicked, this, &CommandConsoleScreen::editProgram);
    connect(ui_->cmdfile, &QPushButton::clicked, this, &CommandConsoleScreen::chooseProgram);
    connect(ui_->cmdquit, &QPushButton::clicked, this, &CommandConsoleScreen::release);
}

CommandConsoleScreen::~CommandConsoleScreen() = default;

QPlainTextEdit* CommandConsoleScreen::commandBox() const { return ui_->edit1; }
QLineEdit* CommandConsoleScreen::programName() const { return ui_->text1; }
QLabel* CommandConsoleScreen::noServerLine() const { return ui_->noserver; }
// Finds a button by its object name in the form, such as "cmdrun"; the answer is null when there
// is none of that name.
QPushButton* CommandConsoleScreen::button(const char* name) const
{
    return form()->findChild<QPushButton*>(QString::fromLatin1(name));
}

QString CommandConsoleScreen::command() const { return ui_->edit1->toPlainText(); }

// The callback holds this screen, so the console is meant for use within the one action and is not
// kept. Without a browse service the rows are simply not shown.
CommandConsole CommandConsoleScreen::console()
{
    return CommandConsole(state_.parts(), [this](db::RowSet& rows) {
        if (services_.browse)
            services_.browse(this, rows, services().environment.dateFormat());
    });
}

// The console decides which file the typed name stands for; an empty answer ends the action
// without opening the editor.
void CommandConsoleScreen::editProgram()
{
    const QString file = console().programToEdit(ui_->text1->text());
    if (file.isEmpty())
        return;
    editAndCheck(*this, services_.editor, file, QFileInfo(file).fileName());
}

// The picker starts in the workspace's folder. A cancelled choice comes back as an empty text and
// clears the program name.
void CommandConsoleScreen::chooseProgram()
{
    const QString chosen = services_.chooseFile
                               ? services_.chooseFile(this, tr("請選擇欲開啟之程式檔"), tr("開啟"), state_.workspace().folder())
                               : QString();
    ui_->text1->setText(chosen);
}

} // namespace deruriro::admin
