/*
 * Runs a fax as a sequence of steps over a service and turns each outcome into a signed status:
 * the step's number when it worked, its negative when it failed. Each step overwrites the last
 * status and failure; none checks that the step before it succeeded, so the caller must look at
 * the returned status.
 */
#include "core/fax.h"

#include "core/messages.h"
#include "platform/text/big5_width.h"

#include <QCoreApplication>
#include <QSysInfo>

namespace deruriro::core {
namespace {

db::Error noService()
{
    return {db::ErrorKind::Engine,
            QCoreApplication::translate("core::fax", "未設定傳真服務"), u"fax"_qs};
}

QString firstWord(const QString& s)
{
    return text::trimBlanks(s).section(u' ', 0, 0);
}

} // namespace

db::Status NoFaxService::connect(const QString&)
{
    return noService();
}

db::Status NoFaxService::createDocument(const QString&)
{
    return noService();
}

db::Result<qint64> NoFaxService::send(const FaxRecipient&)
{
    return noService();
}

FaxSequence::FaxSequence(FaxService& service, MessageService& messages, QString computerName)
    : service_(service)
    , messages_(messages)
    , computerName_(computerName.isEmpty() ? QSysInfo::machineHostName() : std::move(computerName))
{
}

int FaxSequence::record(const db::Status& outcome, int status)
{
    // A success also clears the failure of an earlier step, so failure_ belongs to the latest
    // recorded outcome.
    if (outcome) {
        failure_.reset();
        status_ = status;
    } else {
        failure_ = outcome.error();
        status_ = -status;
    }
    return status_;
}

int FaxSequence::MSFaxon(const QString& server)
{
    const QString name = text::trimBlanks(server).isEmpty() ? computerName_ : server;
    // A server given as "FAX1 spare" connects to "FAX1".
    return record(service_.connect(firstWord(name)), 1);
}

int FaxSequence::MSFaxSetdoc(const QString& path)
{
    if (text::trimBlanks(path).isEmpty()) {
        // The sequence's two messages exist in Chinese only.
        msgbox(messages_, MessageKind::Stop, QCoreApplication::translate("core::fax", "未設定傳真文件檔!"));
        // The service was not asked, so an older failure of its must not stand beside this status.
        failure_.reset();
        return status_ = -2;
    }
    return record(service_.createDocument(path), 2);
}

int FaxSequence::MSFaxsend(const QStringList& arguments)
{
    if (arguments.size() < 2) {
        msgbox(messages_, MessageKind::Stop, QCoreApplication::translate("core::fax", "未設定傳真號碼!"));
        failure_.reset();
        return status_ = -3;
    }
    // value() gives an empty string for an index past the end, so two arguments are enough.
    const FaxRecipient recipient{arguments[0], arguments[1], arguments.value(2), arguments.value(3)};
    db::Result<qint64> job = service_.send(recipient);
    if (!job)
        return record(job.error(), 3);
    // Set on success only: after a failed send the number of the last accepted job remains.
    jobNumber_ = *job;
    return record({}, 3);
}

void FaxSequence::MSFaxoff()
{
    service_.disconnect();
}

} // namespace deruriro::core
