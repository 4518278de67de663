// `getallsett` "員工資料整批代入", the schedule screen's bulk fill filter: its answer a
// BulkFillChoice (the 53-character text only where a script reads it).
#pragma once
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/std_screen.h"
#include "output/screens/range_selector.h"
#include "shifts/schedule_fill.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QLineEdit>

#include <memory>

namespace Ui {
// A forward declaration is enough for the pointer below, so users of this header do not need the
// generated form header.
class BulkFillWindow;
}

namespace deruriro::schedules {

class BulkFillWindow : public framework::StdScreen {
    Q_OBJECT
public:
    explicit BulkFillWindow(framework::ScreenHost& host);
    // Defined in the .cpp file, because unique_ptr can delete the form class only where its type
    // is complete.
    ~BulkFillWindow() override;

    output::RangeSelector* employeeRange() const { return employees_; }
    output::RangeSelector* gradeRange() const { return grades_; }
    QButtonGroup* payType() const { return payType_; }
    QLineEdit* departmentBox() const { return dept_->textBox(); }
    QCheckBox* punchingOnly() const { return punching_; }

    void ok();
    void cancel();
    const std::optional<shifts::BulkFillChoice>& choice() const { return choice_; }
    // A single blank stands for no choice, both before ok() has run and after cancel().
    QString answer() const override { return choice_ ? choice_->toText() : u" "_qs; }

private:
    std::unique_ptr<Ui::BulkFillWindow> ui_;
    // The input widgets belong to the Qt form, not to these pointers, which are set only after
    // setupUi() in the constructor.
    output::RangeSelector* employees_;
    output::RangeSelector* grades_;
    QButtonGroup* payType_;
    framework::FGetKey* dept_;
    QCheckBox* punching_;
    std::optional<shifts::BulkFillChoice> choice_;
};

std::optional<shifts::BulkFillChoice> openBulkFill(framework::ScreenHost& host, QWidget* parent);

} // namespace deruriro::schedules
