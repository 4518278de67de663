// The employee browse list's work table and the joining of ticked keys.
#include "personnel/employee_lists.h"
#include "personnel/personnel_fixture.h"
#include "personnel/work_tables.h"

namespace deruriro::personnel::testing {
namespace {

class EmployeeListsTest : public ::testing::Test, public PersonnelFixture {};

TEST_F(EmployeeListsTest, TheBrowseListLeavesOutLeftmarkOneAndNamesTheFirstDepartmentOfItsNumber)
{
    // The rows go in out of number order, D1 first, so the expected A1, C1, D1 shows that the list
    // sorts by salesno. B1, with leftmark 1, drops out, while D1 with leftmark 2 and C1 with only
    // a leftdate stay. C1's deptno has trailing blanks and still finds its department; D1's X9
    // matches none and gets an empty name.
    put("SALES",
        {
            {{"salesno", C("D1")}, {"salesname", C("丁")}, {"leftmark", I(2)}, {"deptno", C("X9")}},
            {{"salesno", C("B1")}, {"salesname", C("乙")}, {"leftmark", I(1)}, {"deptno", C("S")}},
            {{"salesno", C("A1")},
             {"salesname", C("甲")},
             {"deptno", C("S")},
             {"jobno", C("J1")},
             {"tel", C("02-1234")}},
            {{"salesno", C("C1")}, {"salesname", C("丙")}, {"leftdate", D(2023, 6, 30)}, {"deptno", C("S  ")}},
        });
    // Two departments share a number: the first in entry order names it, and nobody is listed twice.
    put("DEPT", {{{"deptno", C("S")}, {"deptname", C("業務部")}}, {{"deptno", C("S")}, {"deptname", C("舊業務部")}}});
    put("JOBGRADE", {{{"jobno", C("J1")}, {"jobgrade", C("專員")}}});

    db::DataSession session(*db);
    const db::Result<db::RowSet*> list = buildEmployeeBrowseList(session, u"BRS"_qs);
    ASSERT_TRUE(list.ok()) << list.error().detail.toStdString();
    const db::RowSet& rows = **list;
    EXPECT_EQ(columnOf(rows, "salesno"), (QStringList{"A1", "C1", "D1"}));
    EXPECT_EQ(columnOf(rows, "deptname"), (QStringList{"業務部", "業務部", ""}));
    EXPECT_EQ(columnOf(rows, "jobgrade"), (QStringList{"專員", "", ""}));
    EXPECT_EQ(columnOf(rows, "tel"), (QStringList{"02-1234", "", ""})); // every field of the employee
    EXPECT_EQ(rows.fields().size(), db->table(u"RZ"_qs, u"SALES"_qs)->fields.size() + 2);
}

TEST_F(EmployeeListsTest, TickedKeysJoinedInTableOrder)
{
    db::DataSession session(*db);
    const db::TableDef def{
        u"PICK"_qs,
        {{u"selmk"_qs, db::FieldType::Numeric, 1, 0}, {u"salesno"_qs, db::FieldType::Character, 10, 0}},
        {}};
    // Makes PICK again under the same name in the one session, so each result below is read before
    // the next call.
    const auto table = [&](std::initializer_list<std::pair<int, const char*>> rows) {
        db::Result<db::RowSet*> made
            = makeWorkTable(session, def, [&](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
                  for (const auto& [tick, key] : rows) {
                      // The values follow def's field order, tick first and then key.
                      const db::Value row[] = {N(tick), C(QString::fromUtf8(key))};
                      if (auto r = insert.insert(tx, row); !r)
                          return r.error();
                  }
                  return {};
              });
        // An error from filling the table surfaces here, before made is dereferenced.
        require(made ? db::Status() : db::Status(made.error()));
        return *made;
    };
    // Z9 has tick 0 and is left out, and " B2" loses its leading blank.
    EXPECT_EQ(joinTickedKeys(*table({{1, "A1"}, {0, "Z9"}, {1, " B2"}, {1, "C3"}}), u"salesno", u"selmk"), "A1,B2,C3");
    EXPECT_EQ(joinTickedKeys(*table({{0, "A1"}, {0, "B2"}}), u"salesno", u"selmk"), "");
    EXPECT_EQ(joinTickedKeys(*table({}), u"salesno", u"selmk"), "");
    // Cancelling gives ten blanks, which a caller can tell from the empty text of nothing ticked.
    EXPECT_EQ(multiSelectCancelled(), QString(10, u' '));
}

} // namespace
} // namespace deruriro::personnel::testing
