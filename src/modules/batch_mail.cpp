/*
 * Fills a grid with employees, lets their ticks and contact data be changed, and mails the ticked
 * ones. The grid must have the fields from batchMailFields, since the query writes the tick and
 * department name beside the employee's own fields. Every function works on that one grid and
 * moves its current row, so the row position is shared state. Database errors are returned to the
 * caller, while mail failures are gathered per row and shown at the end.
 */
#include "modules/batch_mail.h"

#include "core/mail_progress.h"
#include "core/messages.h"
#include "personnel/employee_selection.h"
#include "platform/db/query.h"
#include "platform/text/big5_width.h"
#include "shifts/print_runs.h"

#include <QCoreApplication>

namespace deruriro::modules {
namespace {

using db::Value;

QString said(const char* text) { return QCoreApplication::translate("modules::batch_mail", text); }

// The order matters: refillFromEmployee reads and writes these fields by the same index.
const QStringList kContactFields{u"salesname"_qs, u"tel"_qs, u"fax"_qs, u"add2"_qs, u"email"_qs};

} // namespace

db::Result<std::vector<db::FieldDef>> batchMailFields(db::Database& db)
{
    std::vector<db::FieldDef> fields = shifts::tableFields(db, u"RZ"_qs, u"SALES"_qs);
    if (fields.empty())
        return db::Error{db::ErrorKind::Definition, said("員工資料表未定義")};
    fields.push_back({u"sendmark"_qs, db::FieldType::Numeric, 1, 0});
    fields.push_back({u"deptname"_qs, db::FieldType::Character, 20, 0});
    return fields;
}

db::Result<int> queryBatchMail(db::Database& db, db::RowSet& grid, const BatchMailFilter& filter)
{
    const auto bound = [](const QString& typed) { return Value::character(personnel::keyBound(typed)); };
    // The select names the fields in this order, so column f of a result row belongs to
    // salesFields[f] both when it is read and when it is stored.
    const std::vector<db::FieldDef> salesFields = shifts::tableFields(db, u"RZ"_qs, u"SALES"_qs);
    QStringList names;
    for (const db::FieldDef& f : salesFields)
        names << f.name;
    db::Select select(db, u"RZ"_qs, u"SALES"_qs);
    select.fields(names)
        .between(u"salesno"_qs, bound(filter.salesFrom), bound(filter.salesTo))
        .between(u"deptno"_qs, bound(filter.deptFrom), bound(filter.deptTo))
        .orderBy(u"salesno"_qs);
    // A blank filter adds no condition at all, rather than a comparison with blank.
    if (const QString postcode = text::trimRight(filter.postcode); !postcode.isEmpty())
        select.equals(u"areacode"_qs, Value::character(postcode));
    if (const QString piece = text::trimBlanks(filter.addressPiece); !piece.isEmpty())
        select.where(u"add2"_qs, db::Compare::Contains, Value::character(piece));
    // Rows are gathered in memory first, so a failed read returns before the grid's old rows are
    // deleted.
    db::Rows rows = select.rows();
    std::vector<std::vector<Value>> found;
    for (const db::Row& r : rows) {
        std::vector<Value> values;
        for (int f = 0; f < int(salesFields.size()); ++f)
            values.push_back(r.value(f));
        found.push_back(std::move(values));
    }
    // Checked after the loop, because a read that broke off also just ends the iteration.
    if (!rows.ok())
        return rows.error();
    db::Result<db::KeyedRead> departments = db::KeyedRead::prepare(db, u"RZ"_qs, u"DEPT"_qs, u"deptno"_qs, {u"deptname"_qs});
    if (!departments)
        return departments.error();

    // From here on an error returns with the grid only partly filled.
    grid.deleteAllRows();
    const int deptField = grid.fieldIndex(u"deptno");
    for (const std::vector<Value>& r : found) {
        grid.appendRow();
        for (size_t f = 0; f < salesFields.size(); ++f)
            if (const db::Status set = grid.setValue(salesFields[f].name, r[f]); !set)
                return set.error();
        // The department number is read back from the row just filled, so this must follow the
        // field loop. A number without a department leaves the name blank.
        QString deptname;
        if (db::Result<std::optional<std::vector<Value>>> d = departments->find(grid.value(deptField)); !d)
            return d.error();
        else if (*d)
            deptname = (**d)[0].toText();
        if (db::Status set = grid.setValue(u"deptname", Value::character(deptname)); !set)
            return set.error();
        if (db::Status set = grid.setValue(u"sendmark", Value::numeric(0)); !set)
            return set.error();
    }
    grid.top();
    return int(found.size());
}

db::Result<bool> refillFromEmployee(db::Database& db, db::RowSet& grid)
{
    if (!grid.hasCurrentRow())
        return false;
    const QString number = text::trimBlanks(grid.value(u"salesno").toText());
    if (number.isEmpty())
        return false;
    db::Result<db::KeyedRead> read = db::KeyedRead::prepare(db, u"RZ"_qs, u"SALES"_qs, u"salesno"_qs, kContactFields);
    if (!read)
        return read.error();
    db::Result<std::optional<std::vector<Value>>> found = read->find(Value::character(number));
    if (!found)
        return found.error();
    // An unknown number is an ordinary false, not an error; the row has not been touched yet.
    if (!*found)
        return false;
    for (qsizetype i = 0; i < kContactFields.size(); ++i)
        if (db::Status set = grid.setValue(kContactFields[i], (**found)[size_t(i)]); !set)
            return set.error();
    return true;
}

// Only a value of 1 in the first row counts as ticked: ticks 1,0,0 all become 0, while 0,1,1 all
// become 1.
void toggleAllTicks(db::RowSet& grid)
{
    if (grid.rowCount() == 0)
        return;
    const int position = grid.position();
    grid.top();
    // Settled before the loop, which overwrites the first row's tick.
    const Value next = Value::numeric(grid.value(u"sendmark").toNumber() == 1 ? 0 : 1);
    for (; !grid.eof(); grid.skip())
        (void)grid.setValue(u"sendmark", next);
    // Puts the user back on the row they were on; a negative position becomes 0.
    grid.goTo(std::max(position, 0));
}

QString mailBody(const QString& typed)
{
    QString body = typed;
    // Pairs are reduced before single CRs; the other way round, one CR LF would count as two
    // breaks. "a\r\nb\rc" becomes "a\nb\nc", and the last step then widens each break once.
    body.replace(u"\r\n"_qs, u"\n"_qs).replace(u'\r', u'\n');
    return body.replace(u'\n', u"\r\n"_qs);
}

BatchMailOutcome sendBatchMail(db::RowSet& grid, const QString& subject, const QString& text,
                               const mail::SmtpServer& server, core::MessageService& messages,
                               mail::SmtpTransport& transport)
{
    const auto blank = [&grid](const char* field) { return text::trimBlanks(grid.value(field).toText()).isEmpty(); };
    // From the last row back, so the positions still to be looked at do not move.
    for (int p = grid.rowCount() - 1; p >= 0; --p) {
        grid.goTo(p);
        // The rows dropped here stay gone from the grid, even when nothing is sent afterwards.
        if (blank("salesno") || blank("email") || grid.value(u"sendmark").toNumber() != 1)
            (void)grid.deleteRow();
    }
    BatchMailOutcome outcome;
    const int total = grid.rowCount();
    if (total == 0) {
        core::msgbox(messages, core::MessageKind::Stop, said("傳送資料未建立!"));
        return outcome;
    }
    // One message object serves all rows; sender, subject and text are set once and only the
    // recipient changes in the loop.
    const QString folder = core::mailFolderShown();
    const bool noServer = text::trimBlanks(server.host).isEmpty();
    mail::MailMessage message;
    message.from = server.account;
    message.subject = text::trimBlanks(subject);
    message.body = mailBody(text);
    int i = 0;
    for (grid.top(); !grid.eof(); grid.skip()) {
        ++i;
        const QString who = text::trimBlanks(grid.value(u"salesno").toText()) + u' '
                            + text::trimBlanks(grid.value(u"salesname").toText());
        // Without a host no send is tried, yet each row is still listed with its reason, so the
        // closing warning names everybody.
        if (noServer) {
            outcome.notReached << who + u": "_qs + said("未設定郵件伺服器");
            continue;
        }
        core::msgbox(messages, core::MessageKind::Status, core::mailSendingStatus(total, i));
        // The list is replaced, not extended, so each mail carries a single address and employees
        // do not see one another's.
        message.to = {text::trimBlanks(grid.value(u"email").toText())};
        // A returned failure concerns this row only: it is noted and the loop goes on to the next.
        // With three rows and the second refused, sent ends at 2 and notReached holds one line.
        if (const std::optional<mail::SendFailure> failure = transport.send(server, message)) {
            // When the failure carries no text, the place it happened stands in, so the reason
            // falls back to something.
            const QString reason = failure->message.trimmed().isEmpty() ? failure->place : failure->message.trimmed();
            outcome.notReached << who + u": "_qs + reason;
            continue;
        }
        ++outcome.sent;
    }
    grid.top();
    // The last "sending" status is removed before the closing message appears.
    messages.clearStatus();
    if (!outcome.notReached.isEmpty())
        core::msgbox(messages, core::MessageKind::Stop,
                     said("下列員工的郵件未送出:\n%1").arg(outcome.notReached.join(u'\n')));
    else
        core::msgbox(messages, core::MessageKind::Information, said("通知郵件傳送完成!%1").arg(folder));
    return outcome;
}

} // namespace deruriro::modules
