// A small company for the roster's tests, in November 2026 (30 days), on the engine of the test.
//
// Active punching employees: "1" (D10), A1 (D10, stored twice in SALES), B2 (D20, no schedule row at
// all), C3 (rows only in October). Never offered: L9 (left), K0 (no clock), P7 (unpaid leave).
// A1's rows: the 2nd twice (N of S1, then M of S2, both rest days), the 3rd ABCD (rest day), all
// stored under department D20; "1" works N on the 2nd (stored under D10) and has a row without a
// document on the 9th. Leave lines: A1 on the 3rd (ABCD, 病假 08:00-12:00, then a second line),
// A1 on the 4th of shift X (no row that day), B2 on the 5th without a shift.
#pragma once
#include "core/settings.h"
#include "modules/roster.h"
#include "punches/store_fixture.h"

namespace deruriro::modules::testing {

using punches::testing::C;
using punches::testing::D;
using punches::testing::I;
using punches::testing::L;
using punches::testing::N;
using punches::testing::require;

inline QDate nov(int d) { return QDate(2026, 11, d); }

class RosterFixture : public punches::testing::StoreTest {
protected:
    RosterFixture()
    {
        put("RZ", "SALES", {"salesno", "salesname", "deptno", "npaytype", "leftdate", "kclock"},
            {{C("A1"), C(u"王小明"_qs), C("D10"), L(false), D({}), L(true)},
             {C("B2"), C(u"李四"_qs), C("D20"), L(false), D({}), L(true)},
             {C("1"), C(u"一號"_qs), C("D10"), L(false), D({}), L(true)},
             {C("C3"), C(u"張三"_qs), C("D10"), L(false), D({}), L(true)},
             {C("L9"), C(u"離職"_qs), C("D10"), L(false), D(nov(1)), L(true)},
             {C("K0"), C(u"無卡"_qs), C("D10"), L(false), D({}), L(false)},
             {C("P7"), C(u"留停"_qs), C("D10"), L(true), D({}), L(true)},
             {C("A1"), C(u"同號"_qs), C("D99"), L(false), D({}), L(true)}});
        put("RZ", "DEPT", {"deptno", "deptname"}, {{C("D20"), C(u"二課"_qs)}, {C("D10"), C(u"一課"_qs)}});
        put("RZ", "WITEM", {"worktype", "sttime", "endtime", "addtime", "outtime"},
            {{C("N"), C("0800"), C("1700"), C("1730"), C("2000")}, {C("M"), C("0900"), C("1800"), C(""), C("")},
             {C("ABCD"), C("2200"), C("0600"), C(""), C("")}});
        put("VK", "STITEM",
            {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate", "sttime2", "endtime2", "restmark"},
            {{C("S1"), N(1), C("A1"), C("D20"), C("N"), D(nov(2)), C("0700"), C("1600"), I(1)},
             {C("S1"), N(2), C("1"), C("D10"), C("N"), D(nov(2)), C(""), C(""), I(0)},
             {C("S2"), N(1), C("A1"), C("D20"), C("M"), D(nov(2)), C(""), C(""), I(1)},
             {C("S2"), N(2), C("A1"), C("D20"), C("ABCD"), D(nov(3)), C(""), C(""), I(1)},
             {C("S0"), N(1), C("C3"), C("D10"), C("N"), D(QDate(2026, 10, 30)), C(""), C(""), I(0)},
             {C(""), N(1), C("1"), C("D10"), C("M"), D(nov(9)), C(""), C(""), I(0)}});
        put("VK", "SRITEM", {"srno", "salesno", "line_no", "tradedate", "worktype", "sttime", "endtime", "srtype"},
            {{C("R1"), C("A1"), N(1), D(nov(3)), C("ABCD"), C(" 0800"), C("1200 "), C(u" 病假 "_qs)},
             {C("R1"), C("A1"), N(2), D(nov(3)), C("ABCD"), C("1300"), C("1700"), C(u"事假"_qs)},
             {C("R2"), C("A1"), N(1), D(nov(4)), C("X"), C("0800"), C("1700"), C(u"事假"_qs)},
             {C("R3"), C("B2"), N(1), D(nov(5)), C(""), C("0800"), C("1700"), C(u"特休"_qs)}});
    }

    // The roster's settings as the settings strings give them: 2:43 and the markers 5:6 and 5:7.
    static RosterSettings markers(bool restShown = true, const char* rest = "*", const char* leave = "!")
    {
        core::Settings s;
        s.bringMarksToForm(); // sets 2 and 5 filled with '0', as a never-saved file has them
        s.setMark(u"2", 43, 1, restShown ? u"1" : u"0");
        s.setMark(u"5", 6, 1, QString::fromLatin1(rest));
        s.setMark(u"5", 7, 1, QString::fromLatin1(leave));
        return rosterSettings(s);
    }
    static RosterChoice november(const char* employees = "", const char* departments = "")
    {
        return {2026, 11, {}, u"ZZZZZZZZZZ"_qs, QString::fromLatin1(employees), QString::fromLatin1(departments)};
    }
    std::unique_ptr<Roster> loaded(RosterSettings settings = markers(), RosterChoice choice = november())
    {
        auto roster = std::make_unique<Roster>(*db, std::move(settings), nov(27));
        require(roster->load(choice));
        return roster;
    }
    static QStringList keys(const Roster& roster)
    {
        QStringList k;
        for (const RosterRow& r : roster.rows())
            k << r.salesno;
        return k;
    }
};

} // namespace deruriro::modules::testing
