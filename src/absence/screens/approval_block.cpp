/*
 * Ties the approval inputs of a form to a screen's view and decides which of them can be used.
 * `setUp` runs the whole preparation: it binds the fields, applies the switches and loads the
 * stamp picture. `configure` also keeps the field names, which `showStampOf` needs later, so it
 * must run before a stamp is asked for from a header.
 */
#include "absence/screens/approval_block.h"

#include "framework/screens/choice_inputs.h"
#include "framework/screens/lookup_inputs.h"

#include "ui_approval_block.h"

#include <QDir>
#include <QPixmap>

#include <array>

namespace deruriro::absence {

ApprovalBlock::ApprovalBlock(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::ApprovalBlock>())
{
    ui_->setupUi(this);
    // The stamp starts hidden and stays so until `showStamp` is called.
    ui_->stamp->hide();
}

// Defined here because `Ui::ApprovalBlock` is just declared in the header, and `unique_ptr` needs
// the complete type to delete it.
ApprovalBlock::~ApprovalBlock() = default;

framework::FGetKey* ApprovalBlock::approver(int k) const
{
    const std::array<framework::FGetKey*, kApproverSlots> keys{ui_->fgetkey_approver1, ui_->fgetkey_approver2,
                                                               ui_->fgetkey_approver3, ui_->fgetkey_approver4,
                                                               ui_->fgetkey_approver5};
    // Slots count from 1 and the array from 0. `at` throws `std::out_of_range` for a slot such as
    // 0 or 6 instead of reading outside the array.
    return keys.at(size_t(k - 1));
}

// Keeps the same slot order as `approver`, so one `k` names an approver and the date that belongs
// to him.
framework::GetKey* ApprovalBlock::approverDate(int k) const
{
    const std::array<framework::GetKey*, kApproverSlots> keys{ui_->getkey_date1, ui_->getkey_date2, ui_->getkey_date3,
                                                              ui_->getkey_date4, ui_->getkey_date5};
    return keys.at(size_t(k - 1));
}

framework::FGetKey* ApprovalBlock::finalApprover() const { return ui_->fgetkey_final; }
framework::ChkBox* ApprovalBlock::approvedFlag() const { return ui_->chkbox_approved; }
framework::GetKey* ApprovalBlock::approvalDate() const { return ui_->getkey_approvaldate; }
QLabel* ApprovalBlock::stamp() const { return ui_->stamp; }

void ApprovalBlock::setUp(const QString& view, const ApprovalFields& fields, const core::Services& services)
{
    configure(view, fields);
    // The switches are read at this moment; a setting changed later has no effect on the block
    // until `apply` is called again.
    apply(approvalInputs(approvalSwitchesFrom(services.settings)));
    setStampPicture(QDir(services.environment.folders().jpg).filePath(u"g.gif"_qs));
}

void ApprovalBlock::configure(const QString& view, const ApprovalFields& fields)
{
    fields_ = fields;
    // Joins view and field with a dot: view `v` and field `f` give `v.f`.
    const auto source = [&view](const QString& field) { return view + u'.' + field; };
    for (int k = 1; k <= kApproverSlots; ++k) {
        approver(k)->setControlSource(source(fields.slot(k)));
        approverDate(k)->setControlSource(source(fields.date(k)));
    }
    finalApprover()->setControlSource(source(fields.finalApprover));
    approvedFlag()->controlSource = source(fields.approved);
    approvalDate()->setControlSource(source(fields.approvalDate));
}

void ApprovalBlock::apply(const ApprovalInputs& inputs)
{
    // Hiding the block doesn't end the work; the inputs below are still enabled or disabled as the
    // switches say.
    setVisible(inputs.shown);
    // A closed input never takes the focus, in any state.
    for (int k = 1; k <= kApproverSlots; ++k) {
        approver(k)->setEnabled(inputs.approvers);
        approverDate(k)->setEnabled(inputs.approverDates);
    }
    finalApprover()->setEnabled(inputs.finalApprover);
    approvedFlag()->setEnabled(inputs.approvedFlag);
    approvalDate()->setEnabled(inputs.approvalDate);
}

void ApprovalBlock::setStampPicture(const QString& path)
{
    const QPixmap picture(path);
    // A file that is missing or can't be read gives a null pixmap, not an error, and the label is
    // then emptied. Otherwise the picture is scaled to a height of 64 with its proportions kept:
    // 200 by 100 becomes 128 by 64.
    ui_->stamp->setPixmap(picture.isNull() ? QPixmap() : picture.scaledToHeight(64, Qt::SmoothTransformation));
    // Without a picture the minimum height goes back to 0, so the label doesn't reserve room for
    // one.
    ui_->stamp->setMinimumHeight(picture.isNull() ? 0 : 64);
}

void ApprovalBlock::showStamp(bool shown) { ui_->stamp->setVisible(shown); }

void ApprovalBlock::showStampOf(const db::RowSet& header)
{
    // The row is tested first, so the flag isn't read from a header that has no current row.
    showStamp(header.hasCurrentRow() && approvedStampShown(header.value(fields_.approved).toNumber()));
}

// Asks for the stamp's own hidden state. `isVisible` would also be false while the block or its
// window isn't on screen.
bool ApprovalBlock::stampShown() const { return !ui_->stamp->isHidden(); }

} // namespace deruriro::absence
