// The re-index screen `autondx` "系統資料索引管理系統": the maintenance panel with its own two
// runs over VK and RZ in place of the panel's one-database handlers. Modal, in state 3 so the key
// box takes typing; it closes after a completed run and stays after a command or a refusal.
#pragma once
#include "admin/screens/console_state.h"
#include "framework/screens/gendbc.h"
#include "framework/screens/std_screen.h"

#include <memory>

namespace deruriro::admin {

class ReindexScreen : public framework::StdScreen {
    Q_OBJECT
public:
    // `console` runs the typed commands (made from the installation when null).
    ReindexScreen(framework::ScreenHost& host, std::shared_ptr<ConsoleState> console = {});
    ~ReindexScreen() override;

    framework::Gendbc* panel() const { return panel_; }

    // "執行維護" and "結構更新".
    void maintain();
    void updateStructure();

private:
    QString dataFolder() const;
    bool payrollLinked() const;
    // The registry's refusal, shown; true when another workstation runs the program.
    bool othersPresent();
    std::optional<QString> runCommand(const QString& command, const QString& table);
    void say(core::MessageKind kind, const QString& text);

    framework::Gendbc* panel_;
    std::shared_ptr<ConsoleState> console_;
};

} // namespace deruriro::admin
