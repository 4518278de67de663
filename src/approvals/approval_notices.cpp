/*
 * Composes and sends the mails that follow a saved sign-off. Rows without an address are dropped
 * first; each remaining one goes through the name lookup, the text and the transport in turn. A
 * failure at any of these steps is recorded and the loop moves on, so one bad notice does not stop
 * the others. A single closing message then covers the whole batch.
 */
#include "approvals/approval_notices.h"

#include "core/mail_progress.h"
#include "core/messages.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>

namespace deruriro::approvals {
namespace {

// A blank message would leave the warning with a number and no reason after it, so the place of
// the failure stands in.
QString reasonOf(const mail::SendFailure& failure)
{
    const QString message = failure.message.trimmed();
    return message.isEmpty() ? failure.place : message;
}

} // namespace

// Three body lines are joined by CR LF, with none after the last. Number `A1` appears bare in the
// subject and followed by eight blanks in the body.
NoticeText noticeText(const KindDescriptor& kind, const QString& number, const std::optional<QString>& employeeName)
{
    const QString crlf = u"\r\n"_qs;
    NoticeText t;
    t.subject = kindText(kind.subjectLead) + text::trimBlanks(number) + kindText(kind.subjectTail);
    t.body = QCoreApplication::translate("approvals::approval_notices", "簽核內容簡述:") + crlf
             + kindText(kind.numberLabel) + text::padToWidth(number, kNumberWidth) + crlf
             + QCoreApplication::translate("approvals::approval_notices", "  員工名稱:")
             + (employeeName ? text::padToWidth(*employeeName, 20) : QString());
    return t;
}

NoticeReport sendNotices(const KindDescriptor& kind, const std::vector<NoticeRow>& rows, ApprovalStore& store,
                         const ApprovalOptions& options, core::MessageService& messages,
                         mail::SmtpTransport& transport)
{
    // Collected before the loop so that the total is known when the first status line is shown.
    std::vector<const NoticeRow*> addressed;
    for (const NoticeRow& row : rows)
        if (!text::trimBlanks(row.email).isEmpty())
            addressed.push_back(&row);
    NoticeReport report;
    report.count = int(addressed.size());
    if (addressed.empty())
        return report;

    // Nothing of the send moves the current folder; it is read before the first notice all the same.
    const QString folder = core::mailFolderShown();
    // A missing server does not end the call early: every addressed row still passes through the
    // loop, so each document is named in the warning.
    const bool noServer = text::trimBlanks(options.mailServer.host).isEmpty();
    QStringList failures;
    int n = 0;
    for (const NoticeRow* row : addressed) {
        ++n;
        const QString number = text::trimBlanks(row->number);
        // Fills both lists together: bare numbers for the caller's report, number and reason for
        // the warning shown at the end.
        const auto fail = [&](const QString& reason) {
            report.failedNumbers.push_back(number);
            failures << number + u':' + reason;
        };
        if (noServer) {
            fail(QCoreApplication::translate("approvals::approval_notices", "未設定郵件伺服器"));
            continue;
        }
        core::msgbox(messages, core::MessageKind::Status, core::mailSendingStatus(report.count, n));
        // Two layers: an error here counts as a failed notice, while an employee not on file is an
        // empty name and the mail still goes out.
        const auto name = store.employeeName(row->salesno);
        if (!name) {
            fail(name.error().message);
            continue;
        }
        const NoticeText text = noticeText(kind, row->number, *name);
        mail::MailMessage message;
        message.from = options.mailServer.account;
        message.to = {text::trimBlanks(row->email)};
        message.subject = text.subject;
        message.body = text.body;
        if (const std::optional<mail::SendFailure> failure = transport.send(options.mailServer, message))
            fail(reasonOf(*failure));
    }
    // Takes down the last progress text before the closing message appears.
    messages.clearStatus();
    if (!failures.isEmpty())
        core::msgbox(messages, core::MessageKind::Stop,
                     QCoreApplication::translate("approvals::approval_notices", "下列單據的通知郵件未送出:\n%1")
                         .arg(failures.join(u'\n')));
    else
        core::msgbox(messages, core::MessageKind::Information,
                     QCoreApplication::translate("approvals::approval_notices", "通知郵件傳送完成!%1").arg(folder));
    return report;
}

} // namespace deruriro::approvals
