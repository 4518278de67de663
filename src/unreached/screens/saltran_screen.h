// `saltran`, the export of changed employees to the five transfer files: the change dates and the
// employee range (both refilled from the employees whenever the focus comes into them), the salary
// type, the path (the run's temporary folder when blank) and the five names it gives. Modal, in the
// editing state; it stays open after an export.
#pragma once
#include "framework/screens/std_screen.h"
#include "unreached/transfer_export.h"

#include <QPointer>

#include <memory>
#include <optional>

namespace Ui {
class SaltranScreen;
}

class QLineEdit;
class QPushButton;

namespace deruriro::framework {
class RangeChoice;
class ChoiceGroup;
}
namespace deruriro::output {
class RangeSelector;
}

namespace deruriro::unreached {

class SaltranScreen : public framework::StdScreen {
    Q_OBJECT
public:
    explicit SaltranScreen(framework::ScreenHost& host);
    ~SaltranScreen() override;

    framework::RangeChoice* dateRange() const;
    output::RangeSelector* employeeRange() const;
    framework::ChoiceGroup* salaryType() const;
    QLineEdit* pathBox() const;
    QLineEdit* nameBox(int file) const; // 1 to 5
    QPushButton* confirmButton() const;

    // The files written; nothing when an input was refused or the export failed (both said).
    std::optional<QStringList> confirm();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void refillDates();
    void refillCodes();
    void refillNames();
    QDate endDate() const;

    std::unique_ptr<Ui::SaltranScreen> ui_;
    QPointer<QWidget> previousFocus_; // the input the focus last left
};

} // namespace deruriro::unreached
