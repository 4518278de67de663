// The payroll link screen `delstck` "ERP 連結設定": its steps in words, a confirm picture that
// erases the program's own personnel database RZ when setting 1:292 says the personnel data are
// the payroll application's, and a close picture that changes nothing.
#pragma once
#include "framework/screens/std_screen.h"

#include <memory>

class QPushButton;

namespace Ui {
class PayrollLinkScreen;
}

namespace deruriro::admin {

class PayrollLinkScreen : public framework::StdScreen {
    Q_OBJECT
public:
    explicit PayrollLinkScreen(framework::ScreenHost& host);
    ~PayrollLinkScreen() override;

    QPushButton* confirmButton() const { return confirm_; }
    QPushButton* closeButton() const { return close_; }
    void confirm();

private:
    void say(core::MessageKind kind, const QString& text);

    std::unique_ptr<Ui::PayrollLinkScreen> ui_;
    QPushButton* confirm_;
    QPushButton* close_;
};

} // namespace deruriro::admin
