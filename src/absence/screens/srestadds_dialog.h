// `srestadds`, the continuous leave "連續假資料建立": modal over the batch leave entry, in the
// editing state throughout. Its confirm appends one full-day row per working date of the range to
// the batch grid (`absence/continuous_leave.h`); a refusal keeps it open; cancel appends nothing.
#pragma once
#include "absence/leave_batch.h"
#include "framework/screens/std_screen.h"

#include <QComboBox>
#include <QLineEdit>

#include <memory>

namespace Ui {
class SrestaddsDialog;
}

namespace deruriro::personnel {
class DepartmentList;
}

namespace deruriro::absence {

class SrestaddsDialog : public framework::StdScreen {
    Q_OBJECT
public:
    SrestaddsDialog(framework::ScreenHost& host, LeaveBatchCells& cells);
    ~SrestaddsDialog() override;

    QLineEdit* employeeBox() const;
    QLineEdit* senderBox() const;
    QLineEdit* startBox() const;
    QLineEdit* endBox() const;
    QLineEdit* noteBox() const;
    QComboBox* typeBox() const;
    personnel::DepartmentList* departmentBox() const;
    QString shownShift() const;
    QString shownName() const;
    QString shownTimes() const; // "start-end"

    void employeeLeft();
    void senderLeft();
    void confirm();
    void cancel();

private:
    QString dateText(const QDate& date) const;

    std::unique_ptr<Ui::SrestaddsDialog> ui_;
    LeaveBatchCells& cells_;
};

// Opens the dialog over the batch screen; it appends its rows to `cells`' grid.
void openContinuousLeave(framework::StdScreen& opener, LeaveBatchCells& cells);

} // namespace deruriro::absence
