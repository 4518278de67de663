// The attendance and personnel databases built empty on the engine of the test, a few employees
// with addresses, and helpers that store a document with its route and read back what the chain
// wrote. Documents of every kind are written through one helper, as the chain reads them.
#pragma once
#include "approvals/approval_chain.h"
#include "approvals/approval_kinds.h"
#include "core/scripted_messages.h"
#include "platform/db/data_session.h"
#include "schema/schema_parser.h"
#include "support/test_engines.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <vector>

namespace deruriro::approvals::testing {

// Gives the approval tests a database they can fill and read back through one fixture.
// Constructing it connects to the engine given as test parameter, creates the tables of both
// schemas and stores the employees. A test then stores headers and lines, runs the chain on the
// services, and looks at the database, the recorded mail or the message boxes. A helper throws
// when a database step fails, which also works in constructors and value-returning functions,
// where the fatal assertions of gtest cannot be used.
inline void require(const db::Status& s)
{
    if (!s)
        throw std::runtime_error((s.error().message + u' ' + s.error().detail).toStdString());
}

// A transport that records every message and answers as told (accepted unless `refuse` names the
// recipient).
class RecordingTransport : public mail::SmtpTransport {
public:
    // Recording comes before the refusal check, so a refused message is in sent as well. Both
    // lists grow together: entry i of servers belongs to entry i of sent.
    std::optional<mail::SendFailure> send(const mail::SmtpServer& server, const mail::MailMessage& message) override
    {
        servers.push_back(server);
        sent.push_back(message);
        // An empty refuse, the default, refuses nothing, which is why it is tested before the
        // recipient is searched.
        if (!refuse.isEmpty() && message.to.contains(refuse))
            return mail::SendFailure{550, u"send"_qs, u"550 5.1.1 mailbox unavailable"_qs};
        return std::nullopt;
    }
    std::vector<mail::SmtpServer> servers;
    std::vector<mail::MailMessage> sent;
    QString refuse;
};

// Both containers are attached either way. With build false no table is created, so that
// connection needs containers whose tables an earlier one has built.
inline std::unique_ptr<db::Database> connectBuilt(const deruriro::testing::TestData& data, bool build)
{
    std::unique_ptr<db::Database> db = data.connect(300);
    for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
        require(db->attach(*def, db->storageLocation(data.folder(), def->name)));
    if (!build)
        return db;
    // One transaction covers the tables of both schemas; a createTable that fails throws before
    // the commit is reached.
    auto tx = db->begin();
    require(tx ? db::Status() : db::Status(tx.error()));
    for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
        for (const db::TableDef& t : def->tables)
            require(db->createTable(def->name, t));
    require(tx->commit());
    return db;
}

// Days of March 2026 stand for dates: 0 is the blank date.
inline QDate day(int d) { return d == 0 ? QDate() : QDate(2026, 3, d); }

// Array index k holds slot k + 1. An empty route entry is stored as a blank approver and a 0 in
// dates as a blank date, so a test sets only the slots it needs.
struct StoredDocument {
    QString number;
    std::array<QString, kSlots> route;
    std::array<int, kSlots> dates{}; // days of the sign-offs already made
    int datadate = 1;
    QString salesno = u"E01"_qs;
    int approved = 0;
};

// What the chain writes on a header, as stored.
struct HeaderState {
    std::array<int, kSlots> dates{};
    int approved = 0;
    QString finalApprover;
    int approvalDate = 0;
};

class ApprovalTest : public ::testing::TestWithParam<deruriro::testing::TestEngine> {
protected:
    ApprovalTest()
    {
        // Runs after the members declared below are initialised, so put can already use db. X is
        // the one employee here with a blank address.
        put(u"RZ"_qs, u"SALES"_qs, {u"salesno"_qs, u"salesname"_qs, u"email"_qs},
            {{C(u"E01"_qs), C(u"王小明"_qs), C(u"e01@example.com"_qs)},
             {C(u"A"_qs), C(u"主管甲"_qs), C(u"a@example.com"_qs)},
             {C(u"B"_qs), C(u"主管乙"_qs), C(u"b@example.com"_qs)},
             {C(u"C"_qs), C(u"主管丙"_qs), C(u"c@example.com"_qs)},
             {C(u"D"_qs), C(u"主管丁"_qs), C(u"d@example.com"_qs)},
             {C(u"E"_qs), C(u"經理"_qs), C(u"e@example.com"_qs)},
             {C(u"X"_qs), C(u"無信箱"_qs), C(QString())}});
    }

    static db::Value C(const QString& s) { return db::Value::character(s); }

    // The insert is prepared once and run for each row, so every row must give its values in the
    // order of fields. The commit is reached only when all rows went in.
    void put(const QString& container, const QString& table, const QStringList& fields,
             const std::vector<std::vector<db::Value>>& rows, db::Database* on = nullptr)
    {
        db::Database& target = on ? *on : *db;
        auto ins = target.prepareInsert(container, table, fields);
        require(ins ? db::Status() : db::Status(ins.error()));
        auto tx = target.begin();
        require(tx ? db::Status() : db::Status(tx.error()));
        for (const auto& row : rows) {
            auto r = ins->insert(*tx, row);
            require(r ? db::Status() : db::Status(r.error()));
        }
        require(tx->commit());
    }

    void exec(const QString& sql)
    {
        auto stmt = db->prepare(sql);
        require(stmt ? db::Status() : db::Status(stmt.error()));
        require(stmt->run());
    }

    void store(const KindDescriptor& kind, const StoredDocument& doc)
    {
        QStringList fields{kind.key, u"datadate"_qs, u"salesno"_qs, u"chkmk"_qs};
        std::vector<db::Value> values{C(doc.number), db::Value::date(day(doc.datadate)), C(doc.salesno),
                                      db::Value::integer(doc.approved)};
        // Slots count from 1 and the arrays from 0: route[0] goes to slot(1), and a dates[0] of 5
        // goes to date(1) as 5 March 2026. Fields and values must grow in step.
        for (int k = 1; k <= kSlots; ++k) {
            fields << kind.slot(k) << kind.date(k);
            values.push_back(C(doc.route[size_t(k - 1)]));
            values.push_back(db::Value::date(day(doc.dates[size_t(k - 1)])));
        }
        put(u"VK"_qs, kind.header, fields, {values});
    }

    // Two lines of an overtime application.
    void storeLines(const QString& number)
    {
        put(u"VK"_qs, u"OVERITEM"_qs, {u"srno"_qs, u"salesno"_qs, u"line_no"_qs, u"tradedate"_qs},
            {{C(number), C(u"E01"_qs), db::Value::numeric(1), db::Value::date(day(2))},
             {C(number), C(u"E01"_qs), db::Value::numeric(2), db::Value::date(day(3))}});
    }

    HeaderState header(const KindDescriptor& kind, const QString& number, db::Database* on = nullptr)
    {
        db::Database& source = on ? *on : *db;
        QStringList fields;
        for (int k = 1; k <= kSlots; ++k)
            fields << kind.date(k);
        fields << u"chkmk"_qs << kind.finalApprover << u"chkdate"_qs;
        // The select list starts with the kSlots dates, so chkmk is column kSlots, the final
        // approver kSlots + 1 and chkdate kSlots + 2. Columns count from 0, the bound parameter
        // from 1.
        auto stmt = source.prepare(u"SELECT %1 FROM %2 WHERE %3 = ?"_qs.arg(
            fields.join(u", "), source.qualifiedTable(u"VK"_qs, kind.header), kind.key));
        require(stmt ? db::Status() : db::Status(stmt.error()));
        stmt->bindText(1, number);
        auto row = stmt->next();
        require(row ? db::Status() : db::Status(row.error()));
        // A missing header throws, because an all-zero state would read like a document nobody has
        // signed.
        if (!*row)
            throw std::runtime_error("no header " + number.toStdString());
        HeaderState h;
        // Keeps the day and drops year and month: a text ending in 09 gives 9, a blank one gives
        // 0, matching the scale of day().
        const auto dayOf = [](const QString& ymd) { return ymd.isEmpty() ? 0 : ymd.right(2).toInt(); };
        for (int k = 0; k < kSlots; ++k)
            h.dates[size_t(k)] = dayOf(stmt->text(k));
        h.approved = int(stmt->number(kSlots));
        h.finalApprover = stmt->text(kSlots + 1);
        h.approvalDate = dayOf(stmt->text(kSlots + 2));
        return h;
    }

    // The stamps of the overtime lines of a document: "chkmk/day/sender" per line, in line order.
    QStringList lineStamps(const QString& number)
    {
        auto stmt = db->prepare(u"SELECT chkmk, chkdate, sender FROM %1 WHERE srno = ? ORDER BY line_no"_qs.arg(
            db->qualifiedTable(u"VK"_qs, u"OVERITEM"_qs)));
        require(stmt ? db::Status() : db::Status(stmt.error()));
        stmt->bindText(1, number);
        QStringList out;
        for (;;) {
            auto row = stmt->next();
            require(row ? db::Status() : db::Status(row.error()));
            if (!*row)
                return out;
            out << u"%1/%2/%3"_qs.arg(int(stmt->number(0))).arg(stmt->text(1).right(2)).arg(stmt->text(2));
        }
    }

    // Looks for an open list first, so repeated calls give the same row set with the ticks already
    // made. The session passed in holds the list, and the reference is good only while it stays
    // open there.
    db::RowSet& workList(const KindDescriptor& kind, db::DataSession& in)
    {
        if (db::RowSet* open = in.find(kind.workList))
            return *open;
        auto opened = in.open(kind.workList, db::Buffering::Table);
        require(opened ? db::Status() : db::Status(opened.error()));
        return **opened;
    }

    db::RowSet& workList(const KindDescriptor& kind) { return workList(kind, session); }

    // setValue writes to the current row, so goTo has to come first; a list with rows is left
    // standing on its last one.
    static void tickAll(db::RowSet& list)
    {
        for (int p = 0; p < list.rowCount(); ++p) {
            list.goTo(p);
            require(list.setValue("chkmk", db::Value::integer(1)));
        }
    }

    ChainServices services() { return {*db, messages, transport}; }

    // The order of these members matters: connectBuilt needs data, session needs the database, and
    // destruction runs the other way round, so the session goes before the database it works on.
    deruriro::testing::TestData data{GetParam()};
    std::unique_ptr<db::Database> db = connectBuilt(data, true);
    db::DataSession session{*db};
    core::ScriptedMessages messages;
    RecordingTransport transport;
    ApprovalOptions options;
};

inline const std::array<DocumentKind, 3> kKinds{DocumentKind::Leave, DocumentKind::OutsideWork, DocumentKind::Overtime};

} // namespace deruriro::approvals::testing
