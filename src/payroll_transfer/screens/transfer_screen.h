// `chvktorz`, the transfer to payroll: the period, the employee range, the transfer date, the
// leave-only box, confirm, close and "取消結轉". It stays in the edit state so its inputs take typing,
// fills one request from them and hands it to the transfer or the cancellation, which show every
// message; it keeps nothing between runs. The settlement's settings are read as it opens.
#pragma once
#include "framework/screens/std_screen.h"
#include "payroll_transfer/transfer_cancel.h"
#include "payroll_transfer/transfer_run.h"

#include <memory>
#include <optional>

namespace Ui {
class TransferScreen;
}

class QAbstractButton;
class QCheckBox;
class QLineEdit;

namespace deruriro::output {
class RangeSelector;
}
namespace deruriro::framework {
class RangeChoice;
}

namespace deruriro::payroll_transfer {

class TransferScreen : public framework::StdScreen {
    Q_OBJECT
public:
    explicit TransferScreen(framework::ScreenHost& host);
    ~TransferScreen() override;

    framework::RangeChoice* dateRange() const;
    output::RangeSelector* employeeRange() const;
    QLineEdit* transferDateBox() const;
    QCheckBox* leaveOnlyBox() const;
    QAbstractButton* confirmButton() const;
    QAbstractButton* exitButton() const;
    QAbstractButton* cancelButton() const;
    const TransferOptions& options() const { return options_; }

    // Nothing when an input refused its value, or a blank period sent the focus to the from-date.
    std::optional<TransferResult> confirm();
    std::optional<CancelResult> cancelTransferMarks();

private:
    // Nothing when a typed date was refused (its box says why and keeps the focus). The cancellation
    // reads no transfer date.
    std::optional<TransferRequest> request(bool withTransferDate);
    void focusFromDate();

    std::unique_ptr<Ui::TransferScreen> ui_;
    TransferOptions options_;
};

} // namespace deruriro::payroll_transfer
