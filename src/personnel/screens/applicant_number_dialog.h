// `getint`, "人才資料輸入視窗": one applicant number, a lookup on INTVIEW that refuses a number it
// does not hold (F2 or a double-click opens `seekint`); OK answers the number padded or cut to ten
// characters, cancel ''.
#pragma once
#include "framework/screens/std_screen.h"

#include <QLineEdit>

#include <memory>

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

} // namespace deruriro::personnel
