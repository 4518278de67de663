// The search dialog `brcfmt` of the punch record screen: it answers a number, blank or "NOSHOW",
// as the punch record screen takes it, and opens the browse lists of punch_windows.h.
#pragma once
#include "framework/screens/std_screen.h"
#include "platform/db/data_session.h"

#include <memory>

namespace Ui {
class BrcSearch;
}

namespace deruriro::framework {
class ChkBox;
}

namespace deruriro::punches {

// "刷卡記錄查詢視窗": a number, answered as it stands; or, with the number blank, the documents of
// an import period, or with "查詢明細" the lines of a punch period, employee range and card.
class BrcSearch : public framework::StdScreen {
    Q_OBJECT
public:
    explicit BrcSearch(framework::ScreenHost& host);
    ~BrcSearch() override;

    QString answer() const override { return answer_; }
    void ok();
    void cancel();

    QWidget* numberBox() const;
    framework::ChkBox* linesBox() const;
    QLineEdit* periodFrom() const;
    QLineEdit* periodTo() const;
    QLineEdit* employeeFrom() const;
    QLineEdit* employeeTo() const;
    QLineEdit* cardBox() const;
    QString periodCaption() const;

private:

    std::unique_ptr<Ui::BrcSearch> ui_;
    db::DataSession session_;
    QString answer_; // cancel leaves it as the caller set it: blank
};

} // namespace deruriro::punches
