// The login screen `getpass`: modal, in the editing state, its captions and messages in Chinese only.
// 進入系統 checks the typed id and password (shell::login) and, once they pass, sets the login values
// and closes with true; a refusal says why and puts the focus back in the id; 放棄登入 closes with false.
#pragma once
#include "framework/screens/std_screen.h"
#include "shell/password.h"

#include <memory>

namespace Ui {
class LoginScreen;
}

namespace deruriro::shell {

class LoginScreen : public framework::StdScreen {
    Q_OBJECT
public:
    explicit LoginScreen(framework::ScreenHost& host, HashCost cost = HashCost::Interactive);
    ~LoginScreen() override;

    bool loggedIn() const { return loggedIn_; }
    QString answer() const override { return loggedIn_ ? u"1"_qs : u"0"_qs; }

    void enter();
    void giveUp();

private:
    std::unique_ptr<Ui::LoginScreen> ui_;
    HashCost cost_;
    bool loggedIn_ = false;
};

// The window caption: "系統登入處理", ten blanks, "[" date "-" time "]", "#" and the workstation.
QString loginCaption(const QDateTime& now, const QString& computer, const QString& user);

} // namespace deruriro::shell
