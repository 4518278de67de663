// The file prompt `brcardfl` of the punch import: it answers the path, or "NOSHOW".
#pragma once
#include "framework/screens/std_screen.h"

#include <functional>
#include <memory>

namespace Ui {
class BrcardFile;
}

namespace deruriro::punches {

// "出勤刷卡資料匯入處理": the path of the clock file to import.
class BrcardFile : public framework::StdScreen {
    Q_OBJECT
public:
    explicit BrcardFile(framework::ScreenHost& host);
    ~BrcardFile() override;

    QString answer() const override { return answer_; }
    void ok();
    void cancel();
    void browse();
    QLineEdit* pathBox() const;

    // The system's file-open dialog; tests put their own (an empty path: cancelled).
    std::function<QString()> chooseFile;

private:
    std::unique_ptr<Ui::BrcardFile> ui_;
    QString answer_ = u"NOSHOW"_qs;
};

} // namespace deruriro::punches
