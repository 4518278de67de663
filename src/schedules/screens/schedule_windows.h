// The windows that find a schedule document: the pick window `seekset` of the number boxes, the
// search dialog `settsfmt` and its row list `looksettime`. The search answers one of three, which
// the schedule screen treats differently: a number, nothing found, or cancelled. Only the script
// boundary sees them as the number, ten blanks and "NOSHOW" with four blanks.
#pragma once
#include "framework/screens/pick_window.h"
#include "framework/search_answer.h"
#include "framework/screens/show_grid.h"
#include "framework/screens/std_screen.h"

#include <QLineEdit>

#include <memory>

namespace Ui {
class ScheduleSearch;
}

namespace deruriro::schedules {

// "排班資料選擇視窗": the documents from the typed number on, the highest number first.
class SeekSet : public framework::PickWindow {
    Q_OBJECT
public:
    explicit SeekSet(framework::ScreenHost& host);

protected:
    void load() override;
};

// "人員排班資料瀏覽視窗": the rows found; choosing one answers its document's number.
class LookSetTime : public framework::StdScreen {
    Q_OBJECT
public:
    LookSetTime(framework::ScreenHost& host, db::RowSet& found);
    framework::ShowGrid* showGrid() const { return grid_; }
    // Once released: the number chosen, or nothing.
    std::optional<QString> choice() const { return choice_; }
    QString answer() const override { return choice_.value_or(u"NOSHOW"_qs); }

private:
    framework::ShowGrid* grid_;
    std::optional<QString> choice_;
};

// "排班資料查詢": a typed number is the answer; otherwise the rows of the employee typed (of every
// employee when both boxes are blank) go to `looksettime`, whose choice is the answer.
class ScheduleSearch : public framework::StdScreen {
    Q_OBJECT
public:
    explicit ScheduleSearch(framework::ScreenHost& host);
    ~ScheduleSearch() override;

    void ok();
    void cancel();
    const framework::SearchAnswer& result() const { return result_; }
    QString answer() const override { return framework::searchAnswerText(result_); }

    QLineEdit* numberBox() const;
    QLineEdit* employeeBox() const;
    QString employeeName() const;

private:
    void showEmployeeName();

    std::unique_ptr<Ui::ScheduleSearch> ui_;
    db::DataSession session_;
    framework::SearchAnswer result_;
};

// Opens the search modally over `parent` and gives its answer.
framework::SearchAnswer openScheduleSearch(framework::ScreenHost& host, QWidget* parent);

} // namespace deruriro::schedules
