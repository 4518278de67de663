// The attendance and personnel databases of a leave test, built from the program's definitions, with
// two shifts, three employees and their schedule rows, and the leave document's two views open in a
// data session as the leave screen opens them.
//
// Shift A works 08:00 to 17:00 with a noon rest 12:00 to 13:00 (8 hours); shift B 09:00 to 13:00
// without a rest (4 hours). E1 (王小明, D10) works A on 3 March 2024 and B on 1 March (stored after
// the 3rd); E2 (李四, D20) has no schedule.
#pragma once
#include "absence/leave_lines.h"
#include "platform/db/data_session.h"
#include "punches/store_fixture.h"

#include <QDate>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace deruriro::absence::testing {

using punches::testing::C;
using punches::testing::D;
using punches::testing::N;
using punches::testing::require;

inline QDate march(int d) { return d == 0 ? QDate() : QDate(2024, 3, d); }

class LeaveFixture : public ::testing::Test {
protected:
    LeaveFixture()
    {
        put("RZ", "WITEM", {"worktype", "sttime", "endtime", "lbtime", "letime", "eattime", "worktime", "lasttime"},
            {{C("A"), C("0800"), C("1700"), C("1200"), C("1300"), N(1), N(8), C("2359")},
             {C("B"), C("0900"), C("1300"), C(""), C(""), N(0), N(4), C("2359")}});
        put("RZ", "SALES", {"salesno", "salesname", "deptno"},
            {{C("E1"), C(u"王小明"_qs), C("D10")}, {C("E2"), C(u"李四"_qs), C("D20")}, {C("E1"), C(u"同號"_qs), C("D99")}});
        put("VK", "STITEM", {"tradeno", "line_no", "salesno", "worktype", "datadate", "sttime2", "endtime2"},
            {{C("S1"), N(1), C("E1"), C("A"), D(march(3)), C("0900"), C("1800")},
             {C("S1"), N(2), C("E1"), C("B"), D(march(1)), C(""), C("")}});
    }

    // Opens the two views on the stored document `srno` (the first one when blank).
    void open(const QString& srno = {})
    {
        for (const QString& view : {u"SRITEM_V"_qs, u"SREST_V"_qs})
            if (session.find(view))
                session.close(view);
        header = &opened(u"SREST_V"_qs, db::Buffering::Row);
        lines = &opened(u"SRITEM_V"_qs, db::Buffering::Table);
        if (!srno.isEmpty()) {
            if (!header->seek({C(srno)}))
                throw std::runtime_error("no document " + srno.toStdString());
            require(lines->requery());
        }
        leave = std::make_unique<LeaveLines>(*db, *header, *lines, options);
    }
    db::RowSet& opened(const QString& view, db::Buffering buffering)
    {
        auto r = session.open(view, buffering);
        require(r ? db::Status() : db::Status(r.error()));
        return **r;
    }
    // A new document in the header, as New leaves it.
    void newDocument(const char* salesno, const QString& srtype = u"事假"_qs)
    {
        header->appendRow();
        require(header->setValue("salesno", C(salesno)));
        require(header->setValue("srtype", C(srtype)));
        require(lines->requery());
    }
    void addLine(double lineNo, int day, const char* shift = "", const char* start = "", const char* end = "",
                 double days = 0)
    {
        lines->appendRow();
        require(lines->setValue("line_no", N(lineNo)));
        require(lines->setValue("tradedate", D(march(day))));
        require(lines->setValue("worktype", C(shift)));
        require(lines->setValue("sttime", C(start)));
        require(lines->setValue("endtime", C(end)));
        require(lines->setValue("srday", N(days)));
    }
    QString text(int row, const char* field) const
    {
        return lines->valueAt(row, lines->fieldIndex(field)).toText();
    }
    double number(int row, const char* field) const
    {
        return lines->valueAt(row, lines->fieldIndex(field)).toNumber();
    }
    void save()
    {
        auto tx = db->begin();
        require(tx ? db::Status() : db::Status(tx.error()));
        require(header->writeCurrentRow(*tx, db::WriteMode::Forced));
        require(lines->write(*tx, db::WriteMode::Forced));
        require(tx->commit());
    }
    void put(const char* container, const char* table, const QStringList& fields,
             const std::vector<std::vector<db::Value>>& rows)
    {
        auto ins = db->prepareInsert(container, table, fields);
        require(ins ? db::Status() : db::Status(ins.error()));
        auto tx = db->begin();
        require(tx ? db::Status() : db::Status(tx.error()));
        for (const auto& row : rows) {
            auto r = ins->insert(*tx, row);
            require(r ? db::Status() : db::Status(r.error()));
        }
        require(tx->commit());
    }
    // Every row of a query, its columns joined by '|'.
    QStringList rows(const QString& sql)
    {
        auto stmt = db->prepare(sql);
        require(stmt ? db::Status() : db::Status(stmt.error()));
        QStringList out;
        for (;;) {
            auto more = stmt->next();
            require(more ? db::Status() : db::Status(more.error()));
            if (!*more)
                return out;
            QStringList row;
            for (int c = 0; c < stmt->columnCount(); ++c)
                row << stmt->text(c);
            out << row.join(u'|');
        }
    }

    deruriro::testing::TestData data{deruriro::testing::TestEngine::Sqlite};
    std::unique_ptr<db::Database> db = punches::testing::buildContainers(data);
    db::DataSession session{*db};
    LeaveDocumentOptions options = [] {
        LeaveDocumentOptions o;
        o.fraction.dayDecimals = 2;
        o.fraction.hourDecimals = 2;
        o.hours.hourDecimals = 2;
        return o;
    }();
    db::RowSet* header = nullptr;
    db::RowSet* lines = nullptr;
    std::unique_ptr<LeaveLines> leave;
};

} // namespace deruriro::absence::testing
