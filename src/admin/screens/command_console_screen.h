// The command console `sqlquery`: a command box, the back end's buttons over the installation's
// database server (with a line saying so where it has none), the front end's over the script host
// and its workspace, the program name with its editor and file picker, and the exit. It opens in the
// editing state and carries no rights test of its own; what its commands open stays open after it.
#pragma once
#include "admin/screens/console_state.h"
#include "admin/screens/program_edit.h"
#include "framework/screens/std_screen.h"

#include <functional>
#include <memory>

namespace Ui {
class CommandConsoleScreen;
}

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace deruriro::admin {

struct ConsoleServices {
    ProgramEditor editor = standardProgramEditor();
    // The file picker: title and button caption; the chosen path, empty when cancelled.
    std::function<QString(QWidget* over, const QString& title, const QString& accept, const QString& folder)> chooseFile;
    // The browse window, modal until closed.
    std::function<void(QWidget* over, db::RowSet& rows, core::DateFormat format)> browse;
};

// The picker and browse window of the platform.
ConsoleServices standardConsoleServices();

class CommandConsoleScreen : public framework::StdScreen {
    Q_OBJECT
public:
    CommandConsoleScreen(framework::ScreenHost& host, ConsoleState& state,
                         ConsoleServices consoleServices = standardConsoleServices());
    ~CommandConsoleScreen() override;

    QPlainTextEdit* commandBox() const;
    QLineEdit* programName() const;
    QLabel* noServerLine() const;
    QPushButton* button(const char* name) const;

    void editProgram();
    void chooseProgram();

private:
    CommandConsole console();
    QString command() const;

    std::unique_ptr<Ui::CommandConsoleScreen> ui_;
    ConsoleState& state_;
    ConsoleServices services_;
};

} // namespace deruriro::admin
