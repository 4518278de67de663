// The approval block of the leave and outside-work screens: approvers 1 to 5 with the dates they
// signed, the final approver, the approved flag, the approval date and the approved stamp. One
// widget for both: the screen names the view and the kind's fields before its inputs are bound, and
// the block takes its decisions from absence/approval_block_rules.h.
#pragma once
#include "absence/approval_block_rules.h"
#include "core/services.h"
#include "platform/db/row_set.h"

#include <QWidget>

#include <memory>

class QLabel;

namespace Ui {
class ApprovalBlock;
}

namespace deruriro::framework {
class ChkBox;
class FGetKey;
class GetKey;
}

namespace deruriro::absence {

class ApprovalBlock : public QWidget {
    Q_OBJECT
public:
    explicit ApprovalBlock(QWidget* parent = nullptr);
    ~ApprovalBlock() override;

    // What a document screen does before it binds its inputs: configure, apply the installation's
    // switches and take the stamp picture of the picture folder.
    void setUp(const QString& view, const ApprovalFields& fields, const core::Services& services);
    // The view the inputs show and the kind's fields; called before the screen binds its inputs.
    void configure(const QString& view, const ApprovalFields& fields);
    // Hides the block, or opens the inputs the switches give typing to.
    void apply(const ApprovalInputs& inputs);
    // The approved stamp, from the picture file, shown or hidden.
    void setStampPicture(const QString& path);
    void showStamp(bool shown);
    // The stamp as the header's current row's approved flag asks (none without a row).
    void showStampOf(const db::RowSet& header);
    bool stampShown() const;

    framework::FGetKey* approver(int k) const; // 1 to 5
    framework::GetKey* approverDate(int k) const;
    framework::FGetKey* finalApprover() const;
    framework::ChkBox* approvedFlag() const;
    framework::GetKey* approvalDate() const;
    QLabel* stamp() const;

private:
    std::unique_ptr<Ui::ApprovalBlock> ui_;
    ApprovalFields fields_;
};

} // namespace deruriro::absence
