// The approver field as an approval screen opens: its value and whether it may be edited, by
// setting 5:160 over the logged-in user's USERMARK row. The overtime approval applies the setting
// only with password control (1:40) and the approval module (5:2) on; otherwise, and for any other
// value of 5:160, the field starts empty and editable.
#pragma once
#include "approvals/approval_kinds.h"
#include "approvals/approval_store.h"
#include "approvals/options_from_settings.h"

#include <optional>

namespace deruriro::approvals {

struct ApproverField {
    QString value;
    bool editable = true;
};

// The USERMARK row of the user the options name (`_xnowuser`); nothing without a logged-in user or
// when no row holds his id. The overtime application takes its default route from it too.
db::Result<std::optional<UserRow>> loggedInUser(ApprovalStore& store, const ApprovalOptions& options);

// The route a new overtime application starts with: the logged-in user's overtime route while
// password control (1:40) is on; five blanks with it off or without his row.
std::array<QString, kSlots> newOvertimeRoute(const ApprovalOptions& options, const std::optional<UserRow>& user);

ApproverField approverFieldDefault(const KindDescriptor& kind, const ApprovalOptions& options,
                                   const std::optional<UserRow>& user);

} // namespace deruriro::approvals
