// `getdayin`, the attendance day window "刷卡出勤資料視窗": one employee's punches of one day, read
// only, from the first attendance line stored for that date and employee. The overtime screen opens
// it for an overtime line's date; it changes nothing and hands nothing back.
//
// It reads the line by a query of its own, so the opener's line views stay in the order they were.
#pragma once
#include "framework/screens/std_screen.h"

#include <QDate>

#include <array>
#include <memory>

class QLineEdit;
class QToolButton;

namespace Ui {
class DayWindow;
}

namespace deruriro::daily {

class DayWindow : public framework::StdScreen {
    Q_OBJECT
public:
    // `state` is the opener's `pCondflag`, taken as the window's own.
    DayWindow(framework::ScreenHost& host, int state, const QDate& day, const QString& salesno);
    ~DayWindow() override;

    // The six boxes: in, out, overtime in, overtime out, late, early.
    QLineEdit* box(int index) const { return boxes_[size_t(index)]; }
    QToolButton* closeButton() const { return close_; }

private:
    std::unique_ptr<Ui::DayWindow> ui_;
    std::array<QLineEdit*, 6> boxes_{};
    QToolButton* close_ = nullptr;
};

// Opens the window modally over `opener` for the day and the employee; returns once it is closed.
void showDayPunches(framework::StdScreen& opener, const QDate& day, const QString& salesno);

} // namespace deruriro::daily
