// The search dialog `settsfmt` of the schedule screen. It answers one of three, which the schedule
// screen treats differently: a number, nothing found, or cancelled. Only the script boundary sees
// them as the number, ten blanks and "NOSHOW" with four blanks.
#pragma once
#include "framework/search_answer.h"
#include "framework/screens/search_screen.h"
#include "platform/db/data_session.h"

#include <QLineEdit>

#include <memory>

namespace Ui {
class ScheduleSearch;
}

namespace deruriro::schedules {

// "排班資料查詢": a typed number is the answer; otherwise the rows of the employee typed (of every
// employee when both boxes are blank) go to `looksettime`, whose choice is the answer.
class ScheduleSearch : public framework::SearchScreen {
    Q_OBJECT
public:
    explicit ScheduleSearch(framework::ScreenHost& host);
    ~ScheduleSearch() override;

    void ok() override;

    QLineEdit* numberBox() const;
    QLineEdit* employeeBox() const;
    QString employeeName() const;

private:
    void showEmployeeName();

    std::unique_ptr<Ui::ScheduleSearch> ui_;
    db::DataSession session_;
};

// Opens the search modally over `parent` and gives its answer.
framework::SearchAnswer openScheduleSearch(framework::ScreenHost& host, QWidget* parent);

} // namespace deruriro::schedules
