// The approval chain's two operations on a kind's work list (a read-only view, so what is put in
// it stays local work data): the load, which fills it with the documents waiting for an approver,
// and the sign-off, which signs the ticked rows in route order in one transaction, reports the
// outcome, sends the notices of a saved sign-off and empties the list. A slot is signed only while
// the document waits for that approver in the list's copy of its route, so a route is never
// signed out of order, whoever stands in the approver field.
#pragma once
#include "approvals/approval_kinds.h"
#include "approvals/approval_notices.h"
#include "approvals/options_from_settings.h"
#include "core/message_service.h"
#include "platform/db/row_set.h"
#include "platform/mail/mail_transport.h"

#include <QDate>

#include <functional>

namespace deruriro::approvals {

struct ChainServices {
    db::Database& db;
    core::MessageService& messages;
    mail::SmtpTransport& transport;
};

enum class LoadOutcome {
    ApproverMissing, // "S 核准人員未輸入"; nothing read
    Declined,        // the screen's question to replace the list was answered No
    NothingWaits,    // the kind's message; the list keeps its rows
    Loaded,          // the list holds the waiting documents (maybe none), on its first row
    Failed,          // a read failed and was said; the list keeps its rows
};

// `approver` is the approver field's text (padded and cut to ten characters). `replaceList` is
// asked once the approver is known, before anything is read; no question when it is empty.
LoadOutcome loadWorkList(const KindDescriptor& kind, ChainServices services, const QString& approver,
                         db::RowSet& workList, const std::function<bool()>& replaceList = {});

enum class SignOffOutcome {
    DateMissing,   // "S 核准日期未輸入": nothing written, the list as it was
    NothingTicked, // "S無需核準資料": the list emptied
    Saved,         // "S資料已更新完成", then the notices when 5:161 is '1'
    Failed,        // "S存檔不成功,請重存!": nothing stored, no notice
};

struct SignOffResult {
    SignOffOutcome outcome = SignOffOutcome::NothingTicked;
    std::vector<QString> signedNumbers; // the documents the save signed, in list order
    NoticeReport notices;
};

// Signs every ticked row (tick `chkmk` 1) of the list with `date` for the approver now in the
// field. A row whose document no longer waits for him there, whose header is gone, or (overtime)
// whose header was approved meanwhile, is left unsigned without a word.
SignOffResult signOff(const KindDescriptor& kind, ChainServices services, const ApprovalOptions& options,
                      const QString& approver, const QDate& date, db::RowSet& workList);

} // namespace deruriro::approvals
