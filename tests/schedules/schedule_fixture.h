// Schedule documents over the program's own tables, on each engine of the test: shifts A and B,
// employees E1 (王小明, now in D20, once in D10), E2 (李四, D20) and the departments D10 and D20,
// with helpers that store documents and rows and read a work table back.
#pragma once
#include "punches/store_fixture.h"

#include <QDate>

namespace deruriro::schedules::testing {

using punches::testing::C;
using punches::testing::D;
using punches::testing::I;
using punches::testing::N;
using punches::testing::require;

struct Row {
    const char* salesno;
    QDate date;
    const char* worktype;
    const char* deptno = "D10";
    const char* sttime2 = "";
    const char* endtime2 = "";
};

class ScheduleData : public punches::testing::StoreTest {
protected:
    ScheduleData()
    {
        put("RZ", "WITEM", {"worktype", "sttime", "endtime", "addtime", "outtime"},
            {{C("A"), C("0800"), C("1700"), C("1730"), C("2200")}, {C("B"), C("0900"), C("1800"), C("1830"), C("2100")}});
        put("RZ", "SALES", {"salesno", "salesname", "deptno"},
            {{C("E1"), C(u"王小明"_qs), C("D20")}, {C("E2"), C(u"李四"_qs), C("D20")}});
        put("RZ", "DEPT", {"deptno", "deptname"}, {{C("D10"), C(u"業務部"_qs)}, {C("D20"), C(u"管理部"_qs)}});
    }

    void storeDocument(const QString& tradeno, const QDate& date, const std::vector<Row>& rows,
                       const QString& checker = {}, int chkmark = 0)
    {
        put("VK", "SETTIME", {"tradeno", "datadate", "checker", "chkmark", "chkdate", "rem", "imaxno"},
            {{C(tradeno), D(date), C(checker), N(chkmark), D(chkmark ? date : QDate()), db::Value::memo(u"說明"_qs),
              I(int(rows.size()))}});
        std::vector<std::vector<db::Value>> values;
        int line = 0;
        for (const Row& r : rows) {
            ++line;
            values.push_back({C(tradeno), N(line), C(r.salesno), C(r.deptno), C(r.worktype), D(r.date), I(line),
                              C(r.sttime2), C(r.endtime2), C(""), C(""), I(0)});
        }
        put("VK", "STITEM",
            {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate", "pkno", "sttime2", "endtime2",
             "addtime2", "outtime2", "restmark"},
            values);
    }

    // The listed columns of the work table, in its stored order, joined by '|'.
    QStringList workRows(const QString& table, const QString& columns)
    {
        QStringList out;
        for (const QStringList& r :
             rows(u"SELECT %1 FROM %2 ORDER BY _rid"_qs.arg(columns, db->qualifiedTable(db->workContainer(), table))))
            out << r.join(u'|');
        return out;
    }
};

} // namespace deruriro::schedules::testing
