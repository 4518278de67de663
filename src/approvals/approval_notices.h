// The notice mail after a sign-off: one message for each signed document whose address column is
// not blank, in list order, to the next approver it names, sent through the SMTP transport to the
// server of the settings with no copy to anyone. A notice that does not go is reported with the
// server's reason, never taken for delivered.
#pragma once
#include "approvals/approval_kinds.h"
#include "approvals/approval_store.h"
#include "approvals/options_from_settings.h"
#include "core/message_service.h"
#include "platform/mail/mail_transport.h"

#include <optional>
#include <vector>

namespace deruriro::approvals {

// A signed row of the work list as the notice needs it.
struct NoticeRow {
    QString number;
    QString salesno;
    QString email; // the next approver's address, as the load put it or the approver edited it
};

// The subject names the number without blanks; the text names it as stored (ten characters) and
// the employee's name as stored (twenty characters), or no name when the employee is not on file.
struct NoticeText {
    QString subject;
    QString body; // lines end with CR LF
};
NoticeText noticeText(const KindDescriptor& kind, const QString& number, const std::optional<QString>& employeeName);

struct NoticeReport {
    int count = 0;                      // the rows with an address
    std::vector<QString> failedNumbers; // those whose notice did not go
};

// Shows "傳送郵件中,共 N筆/目前第 n筆" before each notice without waiting, then the completion
// message with the current folder as it stood before the first notice, or instead a warning naming
// each document whose notice did not go and why. No address: nothing is sent and nothing shown.
NoticeReport sendNotices(const KindDescriptor& kind, const std::vector<NoticeRow>& rows, ApprovalStore& store,
                         const ApprovalOptions& options, core::MessageService& messages,
                         mail::SmtpTransport& transport);

} // namespace deruriro::approvals
