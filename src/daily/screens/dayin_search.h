// The search dialog `dayinsfmt` of the batch editor. It answers as the editor's `cTradeno` takes
// it: a number, ten blanks, or "NOSHOW".
#pragma once
#include "framework/screens/std_screen.h"
#include "platform/db/data_session.h"

#include <memory>

namespace Ui {
class DayinSearch;
}

namespace deruriro::daily {

// "出勤資料查詢": a number, answered as it stands; or, with the number blank, the lines of a date
// range (and of one employee) shown in `lookdayin`.
class DayinSearch : public framework::StdScreen {
    Q_OBJECT
public:
    explicit DayinSearch(framework::ScreenHost& host);
    ~DayinSearch() override;

    QString answer() const override { return answer_; }
    // The browse list's work: the found lines are shown, and the table goes afterwards.
    void ok();
    void cancel();

    QWidget* numberBox() const;
    QWidget* employeeBox() const;
    QString employeeName() const;

private:
    void showEmployeeName(const QString& typed);
    void followNumberBox(QWidget* old, QWidget* now);

    std::unique_ptr<Ui::DayinSearch> ui_;
    db::DataSession session_;
    QString answer_ = u"NOSHOW"_qs;
};

} // namespace deruriro::daily
