/*
 * Works out the starting values of an approval screen from its options and an optional user row.
 * Only the lookup touches the store; the two default functions work on what they are given, so one
 * row can serve both.
 */
#include "approvals/approver_default.h"

namespace deruriro::approvals {

db::Result<std::optional<UserRow>> loggedInUser(ApprovalStore& store, const ApprovalOptions& options)
{
    return store.userRow(options.user);
}

std::array<QString, kSlots> newOvertimeRoute(const ApprovalOptions& options, const std::optional<UserRow>& user)
{
    return options.passwordControl && user ? user->overtime : std::array<QString, kSlots>{};
}

ApproverField approverFieldDefault(const KindDescriptor& kind, const ApprovalOptions& options,
                                   const std::optional<UserRow>& user)
{
    if (kind.defaultNeedsLogin && !(options.passwordControl && options.approvalModule))
        return {};
    // Without a user row the value is blank, while editable still follows the setting alone.
    const QString salesno = user ? user->salesno : QString();
    if (options.approverDefault == u'1')
        return {salesno, false};
    if (options.approverDefault == u'2')
        return {salesno, true};
    return {};
}

} // namespace deruriro::approvals
