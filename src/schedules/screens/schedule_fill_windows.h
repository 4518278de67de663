// The windows the schedule screen fills its open document through: `getallsett`, the bulk fill's
// filter (its answer a BulkFillChoice; the 53-character text only where a script reads it), and
// `getdaysett` / `getmonsett`, the day and month CSV imports, which work on the screen's draft in
// place. A refused import (no such file, a bad month, an unreadable line) keeps its window open and
// changes nothing; a finished one says what its checks found and closes.
#pragma once
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/std_screen.h"
#include "output/screens/range_selector.h"
#include "shifts/schedule_fill.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include <functional>

namespace deruriro::schedules {

// "員工資料整批代入".
class BulkFillWindow : public framework::StdScreen {
    Q_OBJECT
public:
    explicit BulkFillWindow(framework::ScreenHost& host);

    output::RangeSelector* employeeRange() const { return employees_; }
    output::RangeSelector* gradeRange() const { return grades_; }
    QButtonGroup* payType() const { return payType_; }
    QLineEdit* departmentBox() const { return dept_->textBox(); }
    QCheckBox* punchingOnly() const { return punching_; }

    void ok();
    void cancel();
    const std::optional<shifts::BulkFillChoice>& choice() const { return choice_; }
    QString answer() const override { return choice_ ? choice_->toText() : u" "_qs; }

private:
    output::RangeSelector* employees_;
    output::RangeSelector* grades_;
    QButtonGroup* payType_;
    framework::FGetKey* dept_;
    QCheckBox* punching_;
    std::optional<shifts::BulkFillChoice> choice_;
};

std::optional<shifts::BulkFillChoice> openBulkFill(framework::ScreenHost& host, QWidget* parent);

// The file dialog of the import windows; nothing when it was cancelled.
using ChooseFile = std::function<std::optional<QString>(QWidget* over)>;

// "日匯入" / " 月匯入".
class ScheduleImportWindow : public framework::StdScreen {
    Q_OBJECT
public:
    ScheduleImportWindow(framework::ScreenHost& host, bool month, shifts::ScheduleDraft& draft, const QString& tradeno,
                         ChooseFile chooseFile = {});

    QLineEdit* pathBox() const { return path_; }
    QLineEdit* monthBox() const { return monthKey_; } // null in the day import
    QPushButton* browseButton() const { return browse_; }

    void browse();
    void runImport();
    void cancel();
    bool done() const { return done_; }

private:
    bool month_;
    shifts::ScheduleDraft& draft_;
    QString tradeno_;
    ChooseFile chooseFile_;
    QLineEdit* path_;
    QLineEdit* monthKey_ = nullptr;
    QPushButton* browse_;
    bool done_ = false;
};

// Opens the import over `parent`; true when it ran (the draft then holds its rows).
bool openScheduleImport(framework::ScreenHost& host, QWidget* parent, bool month, shifts::ScheduleDraft& draft,
                        const QString& tradeno, ChooseFile chooseFile = {});

} // namespace deruriro::schedules
