// `pdnckrest`, the list of leave still waiting for its approvers, on the report button bar: the
// period starts at the earliest first leave day and the latest last leave day on file; each output
// button runs the list through the run's output road (approvals/unapproved_leave.h).
#pragma once
#include "output/screens/report_screen.h"

#include <QLineEdit>

#include <memory>

namespace Ui {
class UnapprovedLeaveScreen;
}

namespace deruriro::approvals {

class UnapprovedLeaveScreen : public output::ReportScreen {
    Q_OBJECT
public:
    explicit UnapprovedLeaveScreen(framework::ScreenHost& host);
    ~UnapprovedLeaveScreen() override;

    void runbtn(int mode, int first, int last, const QString& exportProgram) override;

    QLineEdit* dateFrom() const;
    QLineEdit* dateTo() const;

private:
    std::unique_ptr<Ui::UnapprovedLeaveScreen> ui_;
};

} // namespace deruriro::approvals
