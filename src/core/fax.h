// Sending a fax: the sequence `MSFaxon`, `MSFaxSetdoc`, `MSFaxsend` (repeatable), `MSFaxoff` over an
// outside fax service. This system has no fax service on Linux: NoFaxService, the one
// implementation, answers every call with "no fax service is configured". The sequence's own
// checks (a missing document path, a missing fax number) come first and hold without a service.
#pragma once
#include "core/message_service.h"
#include "platform/db/result.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace deruriro::core {

struct FaxRecipient {
    QString name;
    QString number;
    QString senderName;
    QString senderNumber;
};

// The outside service; it keeps its own connection and document between calls.
class FaxService {
public:
    virtual ~FaxService() = default;
    virtual db::Status connect(const QString& server) = 0;
    virtual db::Status createDocument(const QString& path) = 0;
    // Sends the document without a cover page and gives the service's job number.
    virtual db::Result<qint64> send(const FaxRecipient& recipient) = 0;
    // Releases the document and the connection; harmless when there is neither.
    virtual void disconnect() = 0;
};

class NoFaxService final : public FaxService {
public:
    db::Status connect(const QString& server) override;
    db::Status createDocument(const QString& path) override;
    db::Result<qint64> send(const FaxRecipient& recipient) override;
    void disconnect() override {}
};

// The caller's state of the sequence: the last status (`npassokmark`) and job number (`njobno`).
// Statuses: 1 connected, 2 document set, 3 sent; −1, −2, −3 when that step failed.
class FaxSequence {
public:
    // `computerName` is the server when MSFaxon is given none: this computer's host name by default.
    FaxSequence(FaxService& service, MessageService& messages, QString computerName = {});

    // Connects to the first word of the server name (blank: the computer name).
    int MSFaxon(const QString& server = {});
    // A missing or blank path shows "W未設定傳真文件檔!" and gives −2 without reaching the service.
    int MSFaxSetdoc(const QString& path);
    // Recipient name, fax number, then optionally the sender's name and fax number (missing ones
    // are ''). Fewer than two shows "W未設定傳真號碼!" and gives −3 without sending.
    int MSFaxsend(const QStringList& arguments);
    void MSFaxoff();

    int npassokmark() const { return status_; }
    qint64 njobno() const { return jobNumber_; }
    // What the service said at the last failed step, for a log; the sequence shows nothing of it.
    const std::optional<db::Error>& lastFailure() const { return failure_; }

private:
    int record(const db::Status& outcome, int status);

    FaxService& service_;
    MessageService& messages_;
    QString computerName_;
    int status_ = 0;
    qint64 jobNumber_ = 0;
    std::optional<db::Error> failure_;
};

} // namespace deruriro::core
