// Outside-work documents over the program's own tables, on each engine of the test: the day shift A
// 08:00 to 17:00 with its noon rest of one hour (8 hours), shift B 09:00 to 13:00 without one
// (4 hours); E1 (王小明, D10) works A on 4 March 2024, E2 (李四, D20) B on that day, E3 has no
// schedule; the document's two views open in a data session as the outside-work screen opens them.
#pragma once
#include "absence/outside_documents.h"
#include "platform/db/data_session.h"
#include "punches/store_fixture.h"

#include <QDate>

namespace deruriro::absence::testing {

using punches::testing::C;
using punches::testing::D;
using punches::testing::I;
using punches::testing::N;
using punches::testing::require;

inline const QDate kDay{2024, 3, 4};

struct OutsideLine {
    const char* salesno;
    QDate outdate;
    const char* sttime = "";
    const char* endtime = "";
    double srday = 0;
    const char* worktype = "";
    double oshour = 0;
};

class OutsideData : public punches::testing::StoreTest {
protected:
    OutsideData()
    {
        put("RZ", "WITEM", {"worktype", "sttime", "endtime", "lbtime", "letime", "eattime", "worktime", "lasttime"},
            {{C("A"), C("0800"), C("1700"), C("1200"), C("1300"), N(1), N(8), C("2359")},
             {C("B"), C("0900"), C("1300"), C(""), C(""), N(0), N(4), C("2359")}});
        put("RZ", "SALES", {"salesno", "salesname", "deptno"},
            {{C("E1"), C(u"王小明"_qs), C("D10")}, {C("E2"), C(u"李四"_qs), C("D20")}, {C("E3"), C(u"張三"_qs), C("D20")}});
        put("VK", "STITEM", {"tradeno", "line_no", "salesno", "worktype", "datadate"},
            {{C("S1"), N(1), C("E1"), C("A"), D(kDay)}, {C("S1"), N(2), C("E2"), C("B"), D(kDay)}});
    }

    void storeDocument(const QString& outsno, const std::vector<OutsideLine>& lines, const char* salesno = "")
    {
        put("VK", "OUTSIDE", {"outsno", "datadate", "rem", "salesno"},
            {{C(outsno), D(kDay), db::Value::memo(u"拜訪客戶"_qs), C(salesno)}});
        std::vector<std::vector<db::Value>> rows;
        int line = 0;
        for (const OutsideLine& l : lines)
            rows.push_back({C(outsno), N(++line), C(l.salesno), D(l.outdate), C(l.sttime), C(l.endtime), N(l.srday),
                            C(l.worktype), N(l.oshour)});
        if (!rows.empty())
            put("VK", "OUTSITEM",
                {"outsno", "line_no", "salesno", "outdate", "sttime", "endtime", "srday", "worktype", "oshour"}, rows);
    }

    // Opens the two views on the document `outsno` (the first one when blank).
    void open(const QString& outsno = {})
    {
        for (const QString& view : {u"OUTSITEM_V"_qs, u"OUTSIDE_V"_qs})
            if (session.find(view))
                session.close(view);
        header = opened(u"OUTSIDE_V"_qs, db::Buffering::Row);
        lines = opened(u"OUTSITEM_V"_qs, db::Buffering::Table);
        if (!outsno.isEmpty()) {
            if (!header->seek({C(outsno)}))
                throw std::runtime_error("no document " + outsno.toStdString());
            require(lines->requery());
        }
        outside = std::make_unique<OutsideLines>(*db, *header, *lines, options);
    }
    db::RowSet* opened(const QString& view, db::Buffering buffering)
    {
        auto r = session.open(view, buffering);
        require(r ? db::Status() : db::Status(r.error()));
        return *r;
    }
    // A new document in the header, as New leaves it, with lines typed into the grid.
    void newDocument(const char* salesno, const std::vector<OutsideLine>& typed, bool numbered = true)
    {
        header->appendRow();
        require(header->setValue("salesno", C(salesno)));
        require(lines->requery());
        for (const OutsideLine& l : typed) {
            lines->appendRow();
            require(lines->setValue("line_no", N(numbered ? lines->rowCount() : 0)));
            require(lines->setValue("salesno", C(l.salesno)));
            require(lines->setValue("outdate", D(l.outdate)));
            require(lines->setValue("sttime", C(l.sttime)));
            require(lines->setValue("endtime", C(l.endtime)));
        }
    }
    void save(const QString& outsno)
    {
        require(outside->prepareSave(outsno));
        if (header->value("outsno").toText() != outsno)
            require(header->setValue("outsno", C(outsno)));
        auto tx = db->begin();
        require(tx ? db::Status() : db::Status(tx.error()));
        require(header->writeCurrentRow(*tx, db::WriteMode::Forced));
        require(lines->write(*tx, db::WriteMode::Forced));
        require(tx->commit());
    }
    void setLine(int row, const char* field, const db::Value& value)
    {
        lines->goTo(row);
        require(lines->setValue(field, value));
    }
    double days(int row) const { return lines->valueAt(row, lines->fieldIndex("srday")).toNumber(); }
    QString text(int row, const char* field) const { return lines->valueAt(row, lines->fieldIndex(field)).toText(); }

    // Every row of a query, its columns joined by '|'.
    QStringList joined(const QString& sql)
    {
        QStringList out;
        for (const QStringList& r : rows(sql))
            out << r.join(u'|');
        return out;
    }

    db::DataSession session{*db};
    OutsideDocumentOptions options = [] {
        OutsideDocumentOptions o;
        o.fraction.dayDecimals = 2;
        return o;
    }();
    db::RowSet* header = nullptr;
    db::RowSet* lines = nullptr;
    std::unique_ptr<OutsideLines> outside;
};

} // namespace deruriro::absence::testing
