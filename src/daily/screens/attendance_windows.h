// The windows that find attendance batches: the pick window `seekdayin` of the number boxes, the
// search dialog `dayinsfmt` of the batch editor and its browse list `lookdayin` of the lines found.
// The dialog answers as the editor's `cTradeno` takes it: a number, ten blanks, or "NOSHOW".
#pragma once
#include "framework/screens/pick_window.h"
#include "framework/screens/show_grid.h"
#include "framework/screens/std_screen.h"

#include <memory>

namespace Ui {
class DayinSearch;
}

namespace deruriro::daily {

// "出勤資料選擇視窗": the batches from the typed number on, in number order.
class SeekDayin : public framework::PickWindow {
    Q_OBJECT
public:
    explicit SeekDayin(framework::ScreenHost& host);
};

// "員工出勤資料瀏覽視窗": the lines found, one row each; choosing any answers its batch's number,
// the cancel ten blanks.
class LookDayin : public framework::StdScreen {
    Q_OBJECT
public:
    LookDayin(framework::ScreenHost& host, db::RowSet& found);
    framework::ShowGrid* showGrid() const { return grid_; }
    QString answer() const override { return answer_; }

private:
    framework::ShowGrid* grid_;
    QString answer_;
};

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
    QString answer_ = QStringLiteral("NOSHOW");
};

} // namespace deruriro::daily
