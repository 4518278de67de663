// The approval block of the leave and outside-work documents, headless: which header fields it
// shows (its field names, one set per kind), whether it is shown at all and which of its inputs
// take typing, the route a new document copies, the guard on editing an approved document and the
// approved stamp. The chain that signs the documents (approvals) writes the same fields: an
// approved document is one whose flag holds 1.
#pragma once
#include "core/messages.h"
#include "platform/db/row_set.h"
#include "shell/sign_off_route.h"

#include <QString>

#include <optional>

namespace deruriro::core {
class Settings;
}

namespace deruriro::absence {

inline constexpr int kApproverSlots = 5;

// The header fields of one kind's block.
struct ApprovalFields {
    QString slotPrefix;    // approver k (1 to 5) is slotPrefix + k
    QString datePrefix;    // the date approver k signed
    QString finalApprover; // who signed last
    QString approved;      // the flag, 1 once the route is signed to its end
    QString approvalDate;

    QString slot(int k) const { return slotPrefix + QString::number(k); }
    QString date(int k) const { return datePrefix + QString::number(k); }
};

const ApprovalFields& leaveApprovalFields();   // SREST
const ApprovalFields& outsideApprovalFields(); // OUTSIDE

struct ApprovalSwitches {
    bool module = false;          // 5:2 '1': the approval module
    bool passwordControl = false; // 1:40 '1'
    bool mayEditApprovals = true; // `_xsmmark` 1 (from the start, and the logged-in user's after a login)
};
ApprovalSwitches approvalSwitchesFrom(const core::Settings& settings);

// Which parts of the block take typing.
struct ApprovalInputs {
    bool shown = false; // without the module the block is hidden and the window ends above it
    bool approvers = false;     // approvers 1 to 5
    bool approverDates = false; // their dates
    bool finalApprover = false;
    bool approvedFlag = false;
    bool approvalDate = false; // typed by nobody: the sign-off writes it
};
ApprovalInputs approvalInputs(const ApprovalSwitches& switches);

// The refusal of Edit on a document whose flag is `approved`: "S無修改已審核單據之權限" for an
// approved document while the user may not edit approvals. Delete is never guarded.
std::optional<core::Message> approvedEditRefusal(double approved, const ApprovalSwitches& switches);

// Whether the approved stamp shows for a document whose flag is `approved`.
bool approvedStampShown(double approved);

// A new document's approvers: the route (shell::newDocumentRoute) written into the header's current
// row; blank slots are left as they are.
db::Status copyRoute(db::RowSet& header, const ApprovalFields& fields, const shell::SignOffRoute& route);

} // namespace deruriro::absence
