/*
 * Builds an employee directory from three rows in memory, with no database, and checks which row a
 * number leads to and what comes back when none matches.
 */
#include "personnel/employee_record.h"

#include <gtest/gtest.h>

namespace deruriro::personnel {
namespace {

EmployeeRecord employee(const QString& number, const QString& name, const QString& dept = {})
{
    EmployeeRecord e;
    e.salesno = number;
    e.salesname = name;
    e.deptno = dept;
    return e;
}

TEST(EmployeeDirectory, FindsByNumberIgnoringTrailingBlanksFirstRowWinning)
{
    const EmployeeDirectory directory({employee("A01", "first", "D1"), employee("B02", "", "D2"),
                                       employee("A01  ", "second")});
    ASSERT_NE(directory.find(u"A01   "), nullptr);
    EXPECT_EQ(directory.find(u"A01")->salesname, "first");
    EXPECT_EQ(directory.find(u"B02")->deptno, "D2");
    EXPECT_EQ(directory.find(u"a01"), nullptr); // numbers are compared exactly
    EXPECT_EQ(directory.find(u"C03"), nullptr);
    // The second A01 row stays among the rows although a lookup by number returns the first.
    EXPECT_EQ(directory.rows().size(), 3u);
}

} // namespace
} // namespace deruriro::personnel
