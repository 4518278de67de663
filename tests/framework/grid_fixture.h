// The tables of the grid tests, in a container GR attached beside the test document's VK and RZ:
// employees with their pick lists (SALES_SV upwards, SALES_DSV downwards), a seven-column line view
// LN7_V under the document header HDR_V (a number, a logical and a memo column among them) and a
// department table edited as a whole through DEPT_V.
#pragma once
#include "framework/record_fixture.h"

namespace deruriro::framework::testing {

inline db::ContainerDef gridContainer()
{
    using db::FieldType;
    using db::testing::chr;
    using db::testing::num;
    db::ContainerDef c;
    c.name = "GR";
    db::TableDef sales{"SALES", {chr("salesno", 10), chr("salesname", 12), chr("deptno", 10), {"indate", FieldType::Date, 0, 0}}, {}};
    db::TableDef ln7{"LN7",
                     {chr("tradeno", 10), num("line_no", 5, 1), chr("salesno", 10), chr("name", 8), num("hours", 5, 1),
                      {"okmk", FieldType::Logical, 0, 0}, {"rem", FieldType::Memo, 0, 0}},
                     {}};
    db::TableDef dept{"DEPT", {chr("deptno", 10), chr("deptname", 20)}, {}};
    c.tables = {sales, ln7, dept};

    const auto pick = [](const char* name, bool descending) {
        db::ViewDef v;
        v.name = name;
        v.baseTable = "SALES";
        for (const char* f : {"salesno", "salesname", "deptno"})
            v.columns.push_back({f, f, false, false, std::nullopt});
        v.filter = "salesno >= ?pKeyvalue";
        v.order = {{"salesno", descending}};
        return v;
    };
    db::ViewDef ln7v = db::testing::lineView("LN7_V", "LN7", ln7);
    db::ViewDef deptv;
    deptv.name = "DEPT_V";
    deptv.baseTable = "DEPT";
    deptv.columns = {{"deptno", "deptno", true, true, std::nullopt}, {"deptname", "deptname", false, true, std::nullopt}};
    deptv.order = {{"deptno"}};
    deptv.sendsChanges = true;
    c.views = {pick("SALES_SV", false), pick("SALES_DSV", true), ln7v, deptv};
    return c;
}

struct GridFixture : ServicesFixture {
    GridFixture()
    {
        const db::ContainerDef def = gridContainer();
        if (db::Status s = db->attach(def, folder.path() + "/GR.db"); !s)
            throw std::runtime_error(s.error().message.toStdString());
        for (const db::TableDef& t : def.tables)
            if (db::Status s = db->createTable("GR", t); !s)
                throw std::runtime_error(s.error().message.toStdString());
    }

    // Employees stored as "number name" pairs.
    void storeSales(std::initializer_list<std::pair<const char*, const char*>> employees)
    {
        for (const auto& [no, name] : employees)
            exec(u"INSERT INTO GR.SALES (salesno, salesname, deptno) VALUES ('%1', '%2', 'D1')"_qs
                     .arg(QString::fromUtf8(no), QString::fromUtf8(name)));
    }
    // A stored document with its LN7 lines, one per employee number, numbered from 1.
    void storeLines(const char* tradeno, std::initializer_list<const char*> salesnos)
    {
        exec(u"INSERT INTO VK.HDR (tradeno) VALUES ('%1')"_qs.arg(tradeno));
        int line = 0;
        for (const char* s : salesnos)
            exec(u"INSERT INTO GR.LN7 (tradeno, line_no, salesno, name, hours, okmk, rem) "
                         "VALUES ('%1', %2, '%3', 'n%2', %2, 1, 'memo %2')"_qs
                     .arg(tradeno)
                     .arg(++line)
                     .arg(s));
    }
    void storeDepts(std::initializer_list<const char*> deptnos)
    {
        for (const char* d : deptnos)
            exec(u"INSERT INTO GR.DEPT (deptno, deptname) VALUES ('%1', 'dept %1')"_qs.arg(d));
    }
};

// A view's field down its shown rows, as text ("1" for a line number, a check box as 1/0).
inline QStringList columnOf(const db::RowSet& rows, const char* field)
{
    QStringList out;
    const int f = rows.fieldIndex(field);
    for (int r = 0; r < rows.rowCount(); ++r) {
        const db::Value& v = rows.valueAt(r, f);
        switch (v.type()) {
        case db::FieldType::Numeric:
        case db::FieldType::Integer: out << QString::number(v.toNumber()); break;
        case db::FieldType::Logical: out << (v.toBool() ? "1" : "0"); break;
        case db::FieldType::Character:
        case db::FieldType::Memo: out << v.toText(); break;
        default: out << "?"; break;
        }
    }
    return out;
}

} // namespace deruriro::framework::testing
