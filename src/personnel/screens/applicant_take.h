// "帶人才" on the employee screen: `getint`, "人才資料輸入視窗", asks for an applicant number (a
// lookup on INTVIEW that refuses a number it does not hold; F2 or a double-click opens `seekint`);
// OK answers the number padded or cut to ten characters, cancel ''. The take then asks before it
// replaces previous-employment lines and copies the applicant into the screen's buffers.
#pragma once
#include "framework/screens/std_screen.h"
#include "personnel/applicant_copy.h"

#include <QLineEdit>

#include <memory>
#include <optional>

namespace Ui {
class ApplicantNumberDialog;
}

namespace deruriro::personnel {

class ApplicantNumberDialog : public framework::StdScreen {
    Q_OBJECT
public:
    explicit ApplicantNumberDialog(framework::ScreenHost& host);
    ~ApplicantNumberDialog() override;

    QLineEdit* numberBox() const;
    void ok();
    void cancel();
    QString answer() const override { return answer_; }

protected:
    void load() override;

private:
    std::unique_ptr<Ui::ApplicantNumberDialog> ui_;
    QString answer_;
};

// Runs `getint` over `parent`; nothing when it was cancelled or left blank.
std::optional<QString> askApplicantNumber(framework::ScreenHost& host, QWidget* parent);

// The whole press, on a screen that is adding or editing (otherwise nothing happens): true when the
// applicant was copied, so that the screen shows its grids afresh and puts the focus on the name.
bool takeApplicant(framework::StdScreen& screen, const EmployeeBuffers& into);

} // namespace deruriro::personnel
