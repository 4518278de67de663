#include "approvals/options_from_settings.h"

#include "core/mail_senders.h"
#include "core/settings.h"

namespace deruriro::approvals {

ApprovalOptions approvalOptionsFrom(const core::Settings& settings)
{
    ApprovalOptions o;
    o.approverDefault = settings.markChar(u"5", 160);
    o.passwordControl = settings.markChar(u"1", 40) == u'1';
    o.approvalModule = settings.markChar(u"5", 2) == u'1';
    o.sendsNotices = settings.markChar(u"5", 161) == u'1';
    o.english = settings.isEnglish();
    o.user = settings.text(u"_xnowuser");
    o.mailServer = core::smtpServerFromSettings(settings);
    return o;
}

} // namespace deruriro::approvals
