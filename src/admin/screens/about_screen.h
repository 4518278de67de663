// The about screen `versview`: the software's name and version over the picture of the tools folder,
// an exit picture, and the adjust picture where the program folder holds `sysinit.set`, which edits
// the screen's own program ("scr_versview", or its `pscrprg`) and compiles it.
#pragma once
#include "admin/screens/program_edit.h"
#include "framework/screens/std_screen.h"

#include <memory>

namespace Ui {
class AboutScreen;
}

class QLabel;
class QPushButton;

namespace deruriro::admin {

class AboutScreen : public framework::StdScreen {
    Q_OBJECT
public:
    // `toolsFolder` is the shared tools folder beside the program, where the pictures lie.
    AboutScreen(framework::ScreenHost& host, QString toolsFolder, ProgramEditor editor = standardProgramEditor());
    ~AboutScreen() override;

    QLabel* picture() const;
    QLabel* softwareName() const;
    QLabel* version() const;
    QPushButton* adjustButton() const;
    QPushButton* exitButton() const;

    void adjust();

private:
    std::unique_ptr<Ui::AboutScreen> ui_;
    ProgramEditor editor_;
};

// The tools folder of the running program: "zvtools" beside the executable.
QString programToolsFolder();

} // namespace deruriro::admin
