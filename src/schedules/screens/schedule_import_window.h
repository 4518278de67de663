// `getdaysett` / `getmonsett`, the schedule screen's day and month CSV imports, which work on the
// screen's draft in place. A refused import (no such file, a bad month, an unreadable line) keeps
// its window open and changes nothing; a finished one says what its checks found and closes.
#pragma once
#include "framework/screens/std_screen.h"
#include "shifts/schedule_fill.h"

#include <QLineEdit>
#include <QPushButton>

#include <functional>
#include <memory>

namespace Ui {
class ScheduleImportWindow;
}

namespace deruriro::schedules {

// The file dialog of the import windows; nothing when it was cancelled.
using ChooseFile = std::function<std::optional<QString>(QWidget* over)>;

// "日匯入" / " 月匯入".
class ScheduleImportWindow : public framework::StdScreen {
    Q_OBJECT
public:
    ScheduleImportWindow(framework::ScreenHost& host, bool month, shifts::ScheduleDraft& draft, const QString& tradeno,
                         ChooseFile chooseFile = {});
    ~ScheduleImportWindow() override;

    QLineEdit* pathBox() const { return path_; }
    QLineEdit* monthBox() const { return monthKey_; } // null in the day import
    QPushButton* browseButton() const { return browse_; }

    void browse();
    void runImport();
    void cancel();
    bool done() const { return done_; }

private:
    std::unique_ptr<Ui::ScheduleImportWindow> ui_;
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
