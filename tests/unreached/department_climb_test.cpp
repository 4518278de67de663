// The level climb over a small chart: A (1) lists C (2) and X (3), C lists D (3); E (3) is listed by
// nobody; a circle of two nodes at one level stops.
#include "unreached/department_climb.h"

#include "personnel/personnel_fixture.h"

#include <gtest/gtest.h>

namespace deruriro::unreached {
namespace {

using personnel::testing::C;
using personnel::testing::N;

class DepartmentClimbTest : public ::testing::Test, public personnel::testing::PersonnelFixture {
protected:
    DepartmentClimbTest()
    {
        for (const auto& [no, level] : {std::pair("A", 1), std::pair("C", 2), std::pair("D", 3), std::pair("X", 3),
                                        std::pair("E", 3), std::pair("P", 2), std::pair("Q", 2), std::pair("R", 3)})
            put("DEPT", {{{u"deptno"_qs, C(QString::fromLatin1(no))}, {u"deptleve"_qs, N(level)}}});
        for (const auto& [no, level] : {std::pair("A", 1), std::pair("C", 2), std::pair("P", 2), std::pair("Q", 2)})
            put("DEPTORG", {{{u"orgno"_qs, C(QString::fromLatin1(no))}, {u"deptleve"_qs, N(level)}}});
        for (const auto& [org, dept] : {std::pair("A", "C"), std::pair("C", "D"), std::pair("A", "X"), std::pair("P", "Q"),
                                        std::pair("Q", "P"), std::pair("Q", "R")})
            put("DORGITEM", {{{u"orgno"_qs, C(QString::fromLatin1(org))}, {u"deptno"_qs, C(QString::fromLatin1(dept))}}});
    }
};

TEST_F(DepartmentClimbTest, TheClimbStopsAtTheWantedLevelOrWhereTheChartEnds)
{
    const struct {
        const char* deptno;
        int level;
        const char* result;
    } cases[] = {
        {"D", 3, "D"}, {"D", 4, "D"}, // already there
        {"D", 1, "A"}, {"D", 2, "C"}, // two steps, one step
        {"X", 2, "A"},                // a chart skipping the level gives the node above it
        {"E", 1, "E"},                // listed by nobody
        {"Z", 1, "Z"},                // a department DEPT lacks
        {"R", 1, "P"},                // R under Q, Q and P list each other at level 2: the circle stops
    };
    for (const auto& c : cases) {
        const db::Result<QString> got = getdeptlv(*db, QString::fromLatin1(c.deptno), c.level);
        ASSERT_TRUE(got.ok()) << got.error().message.toStdString();
        EXPECT_EQ(*got, QString::fromLatin1(c.result)) << c.deptno << " to level " << c.level;
    }
}

} // namespace
} // namespace deruriro::unreached
