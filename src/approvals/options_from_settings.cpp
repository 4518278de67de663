/*
 * Copies settings into plain option structs, so the code that takes them needs no access to the
 * settings and works with the values of one moment.
 */
#include "approvals/options_from_settings.h"

#include "core/mail_senders.h"
#include "core/mark_catalogue.h"
#include "core/program_decimals.h"
#include "core/settings.h"
#include "punches/options_from_settings.h"

namespace deruriro::approvals {

ApprovalOptions approvalOptionsFrom(const core::Settings& settings)
{
    ApprovalOptions o;
    o.approverDefault = settings.character(core::Mark::ApproverBox);
    o.passwordControl = settings.isOn(core::Mark::PasswordControl);
    o.approvalModule = settings.isOn(core::Mark::ApprovalModule);
    o.sendsNotices = settings.isOn(core::Mark::ApprovalNoticeMail);
    o.user = settings.text(u"_xnowuser");
    o.mailServer = core::smtpServerFromSettings(settings);
    return o;
}

OvertimeOptions overtimeOptionsFrom(const core::Settings& settings)
{
    // Filled by position: the order must match the members of OvertimeOptions, hour decimals
    // first, then the schedule options.
    return {core::hourDecimals(settings), punches::scheduleOptionsFrom(settings)};
}

} // namespace deruriro::approvals
