// `workarrangei` "排班明細輸入視窗": the roster's one employee-day, modal over the wizard. It shows
// and edits the day's first detail row and writes only into the roster (modules/roster_cell_detail.h);
// its leave button opens the leave screen for the employee, the day and the shift in its input.
#pragma once
#include "framework/screens/std_screen.h"
#include "modules/roster_cell_detail.h"

#include <functional>
#include <memory>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class WorkarrangeiScreen;
}

namespace deruriro::modules {

class ShiftKey;

class WorkarrangeiScreen : public framework::StdScreen {
    Q_OBJECT
public:
    // `roster` (the wizard's) outlives the window.
    WorkarrangeiScreen(framework::ScreenHost& host, Roster& roster, QString salesno, QDate date);
    ~WorkarrangeiScreen() override;

    ShiftKey* shiftInput() const;
    // Start, end, overtime in, overtime out.
    std::array<QLineEdit*, 4> timeBoxes() const;
    QCheckBox* restBox() const;
    QLabel* leaveNote() const;
    QLineEdit* dateBox() const;
    QLineEdit* nameBox() const;
    QPushButton* storeButton() const;
    QPushButton* cancelButton() const;
    QPushButton* leaveButton() const;

    void store();
    // The leave screen for (employee, date, shift); tests put a scripted one in its place.
    std::function<void(framework::StdScreen& opener, const QString& salesno, const QDate& date, const QString& shift)>
        openLeave;

protected:
    void load() override;

private:
    void shiftLeft();
    void showTimes(const CellTimes& times);

    std::unique_ptr<Ui::WorkarrangeiScreen> ui_;
    Roster& roster_;
    QString salesno_;
    QDate date_;
};

} // namespace deruriro::modules
