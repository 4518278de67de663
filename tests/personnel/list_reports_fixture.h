// Ten employees for the personnel list reports, chosen so that each rule shows: a blank
// department, a blank job grade, one who has left and one whose leaving date is still to come,
// one without a birth date, two without a contact address, typed seniority that differs from the
// counted one, education texts in and out of the list, specialities, licences and languages; two
// departments that share a number; and the output road's fakes over the shipped layouts.
#pragma once
#include "output/output_fixture.h"
#include "personnel/personnel_fixture.h"

#include <QDir>
#include <QFile>
#include <QPrinter>

namespace deruriro::personnel::testing {

inline db::Value L(bool v) { return db::Value::logical(v); }

struct ListReportsFixture : PersonnelFixture, output::testing::PrintRoad<> {
    ListReportsFixture() : PrintRoad(services)
    {
        settings.setMark(u"1", 289, 1, u"1"); // seniority counted to _xtoday, 2024-01-05
        output::testing::copyShippedLayouts(folder.path(), {u"*.json"_qs});
        printToPdf(folder.file(u"printed.pdf"_qs));
    }

    struct Employee {
        const char* no;
        const char* name;
        const char* dept;
        const char* job;
        QDate start, left, birth;
        const char* address;
        int tyear;
        const char* edu;
        const char* spec1 = "";
        const char* spec2 = "";
        const char* spec3 = "";
        bool bike = false, car = false;
        std::array<bool, 5> languages{};
    };

    static std::vector<Employee> tenEmployees()
    {
        const QDate none;
        // Counted seniority on 2024-01-05, years and months: E01 13/10, E02 2/11, E03 4/6, E04 6/0,
        // E05 1/0, E06 18/9, E07 1/4, E08 7/7, E09 3/11, E10 11/3.
        return {
            {"E01", "王小明", "D01", "J1", {2010, 3, 1}, none, {1980, 5, 1}, "台北市中山區", 9, "大學", "電腦程式設計", "", "",
             true, true, {true, true, false, false, false}},
            {"E02", "李美玲", "D02", "J2", {2021, 2, 1}, none, {1990, 1, 1}, "", 2, "碩士", "", "會計", "", true, false,
             {true, false, false, false, false}},
            {"E03", "陳志豪", "D01", "J2", {2019, 7, 1}, none, none, "新竹市", 4, "", "", "", "電腦程式設計", false, true,
             {true, false, false, true, false}},
            {"E04", "林淑芬", "", "J1", {2018, 1, 1}, none, {1985, 12, 31}, "台中市", 6, "其他", "", "", "", true, true},
            {"E05", "張家瑋", "D02", "", {2023, 1, 1}, none, {2000, 2, 29}, "高雄市", 1, "高中", "", "", "", false, false,
             {true, false, false, false, false}},
            {"E06", "黃文雄", "D01", "J1", {2005, 4, 1}, {2023, 6, 30}, {1970, 7, 7}, "台南市", 18, "國小以下", "", "", "",
             false, false, {false, true, false, false, false}},
            {"E07", "吳佩君", "D02", "J1", {2022, 9, 1}, {2024, 12, 31}, {1995, 3, 15}, "桃園市", 1, "五專"},
            {"E08", "蔡宗翰", "D02", "J2", {2016, 5, 16}, none, {1988, 8, 8}, "基隆市", 7, "博士", "電腦"},
            {"E09", "鄭雅婷", "D01", "J1", {2020, 1, 6}, none, {1992, 11, 11}, "", 4, "大學"},
            {"E10", "謝承恩", "D02", "J2", {2012, 10, 1}, none, {1983, 4, 4}, "宜蘭縣", 11, "專科"},
        };
    }

    void putEmployees(const std::vector<Employee>& rows)
    {
        for (const Employee& e : rows) {
            auto s = [](const char* t) { return C(QString::fromUtf8(t)); };
            put("SALES", {{{u"salesno"_qs, s(e.no)},
                           {u"salesname"_qs, s(e.name)},
                           {u"deptno"_qs, s(e.dept)},
                           {u"jobno"_qs, s(e.job)},
                           {u"startdate"_qs, db::Value::date(e.start)},
                           {u"leftdate"_qs, db::Value::date(e.left)},
                           {u"birthdate"_qs, db::Value::date(e.birth)},
                           {u"add2"_qs, s(e.address)},
                           {u"tel"_qs, C(u"02-2345-%1"_qs.arg(QString::fromLatin1(e.no).mid(1), 4, QChar(u'0')))},
                           {u"incardno"_qs, C(u"C"_qs + QString::fromLatin1(e.no))},
                           {u"tyear"_qs, N(e.tyear)},
                           {u"edu"_qs, s(e.edu)},
                           {u"spec1"_qs, s(e.spec1)},
                           {u"spec2"_qs, s(e.spec2)},
                           {u"spec3"_qs, s(e.spec3)},
                           {u"drvidbic"_qs, L(e.bike)},
                           {u"drvidcar"_qs, L(e.car)},
                           {u"langche"_qs, L(e.languages[0])},
                           {u"langtai"_qs, L(e.languages[1])},
                           {u"langhawa"_qs, L(e.languages[2])},
                           {u"langeng"_qs, L(e.languages[3])},
                           {u"langjap"_qs, L(e.languages[4])}}});
        }
    }

    // The ten employees, two departments of number D01 (the first one names it), D02, and the job
    // grades J1 and J2.
    void putTen()
    {
        putEmployees(tenEmployees());
        put("DEPT", {{{u"deptno"_qs, C(u"D01"_qs)}, {u"deptname"_qs, C(u"業務部"_qs)}},
                     {{u"deptno"_qs, C(u"D02"_qs)}, {u"deptname"_qs, C(u"管理部"_qs)}},
                     {{u"deptno"_qs, C(u"D01"_qs)}, {u"deptname"_qs, C(u"重複部"_qs)}}});
        put("JOBGRADE", {{{u"jobno"_qs, C(u"J1"_qs)}, {u"jobgrade"_qs, C(u"專員"_qs)}},
                         {{u"jobno"_qs, C(u"J2"_qs)}, {u"jobgrade"_qs, C(u"主任"_qs)}}});
    }

    // Sixty employees 6001 .. 6060 in service, each of a name of its own (sixtyName), the odd
    // numbers in D01 and the even in D02, all of grade J1, with the departments and grades of putTen.
    static QString sixtyName(int i) // 1 .. 60
    {
        static const QString family = u"王李陳林張黃吳蔡鄭謝"_qs, given = u"一二三四五六"_qs;
        return QString(family[(i - 1) / 6]) + u"小"_qs + given[(i - 1) % 6];
    }
    void putSixty()
    {
        static std::vector<QByteArray> texts; // the rows point into them
        texts.clear();
        for (int i = 1; i <= 60; ++i) {
            texts.push_back(QByteArray::number(6000 + i));
            texts.push_back(sixtyName(i).toUtf8());
        }
        std::vector<Employee> rows;
        for (int i = 1; i <= 60; ++i)
            rows.push_back({texts[size_t(2 * i - 2)].constData(), texts[size_t(2 * i - 1)].constData(),
                            i % 2 ? "D01" : "D02", "J1", {2015, 1, 1}, {}, {1990, 1, 1}, "台北市", 9, "大學"});
        putEmployees(rows);
        put("DEPT", {{{u"deptno"_qs, C(u"D01"_qs)}, {u"deptname"_qs, C(u"業務部"_qs)}},
                     {{u"deptno"_qs, C(u"D02"_qs)}, {u"deptname"_qs, C(u"管理部"_qs)}}});
        put("JOBGRADE", {{{u"jobno"_qs, C(u"J1"_qs)}, {u"jobgrade"_qs, C(u"專員"_qs)}}});
    }

    void exec(const QString& sql)
    {
        auto stmt = db->prepare(sql);
        require(stmt ? db::Status() : db::Status(stmt.error()));
        require(stmt->run());
    }

    // The work tables of the run, to see that a report leaves none behind.
    QStringList workTables()
    {
        auto names = db->tableNames(db->workContainer());
        return names ? *names : QStringList{u"(unreadable)"_qs};
    }
};

// Every key in the ranges, from blank up.
inline constexpr auto kLastKey = u"ZZZZZZZZZZ";

} // namespace deruriro::personnel::testing
