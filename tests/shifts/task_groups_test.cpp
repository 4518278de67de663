// The task groups' rules: the number a save may store, the save's clean-up of the members with the
// period copied into each, and the print's rows padded to a full form.
#include "shifts/task_groups.h"
#include "shifts/shifts_fixture.h"

#include "platform/db/data_session.h"

namespace deruriro::shifts::testing {
namespace {

// Each test starts with the two views open over freshly built databases. Group is buffered by row
// and members by table, so edits made through them wait for save(), while put() and storedGroup()
// commit straight to the database.
class TaskGroupsTest : public ::testing::Test, public ShiftsFixture {
protected:
    TaskGroupsTest()
    {
        // The print test relies on these two names: storedGroup() gives odd lines to E1 and even
        // lines to E2.
        employees({{"E1", "王小明", "D1"}, {"E2", "李四", "D2"}});
        group = open(u"JOBGP_V"_qs, db::Buffering::Row);
        members = open(u"JOBGITEM_V"_qs, db::Buffering::Table);
    }
    // A failed open goes to require with its error, so the result is read only after that check.
    // The caller gets a plain pointer and must not delete it.
    db::RowSet* open(const QString& view, db::Buffering b)
    {
        auto r = session.open(view, b);
        require(r ? db::Status() : db::Status(r.error()));
        return *r;
    }
    // setValue takes no row number, so both values go to the row just appended. The period is left
    // unset, because prepareGroupSave is what copies it in from the group.
    void member(int line, const QString& salesno)
    {
        members->appendRow();
        require(members->setValue("line_no", N(line)));
        require(members->setValue("salesno", C(salesno)));
    }
    // Both row sets go into one transaction, so the group and its members are stored together or
    // not at all. Call prepareGroupSave first, since this writes the buffers as they stand.
    void save()
    {
        auto tx = db->begin();
        require(tx ? db::Status() : db::Status(tx.error()));
        require(group->write(*tx, db::WriteMode::Unforced));
        require(members->write(*tx, db::WriteMode::Unforced));
        require(tx->commit());
    }
    void storedGroup(const char* no, int count)
    {
        put("RZ", "JOBGP", {{{u"jbgpno"_qs, C(QString::fromLatin1(no))}, {u"jbgpname"_qs, C(u"一組"_qs)}}});
        for (int i = 1; i <= count; ++i)
            put("RZ", "JOBGITEM",
                {{{u"jbgpno"_qs, C(QString::fromLatin1(no))}, {u"line_no"_qs, N(i)},
                  {u"salesno"_qs, C(i % 2 ? u"E1"_qs : u"E2"_qs)}}});
    }
    // As a member of the derived class it is destroyed before the inherited database it refers to.
    db::DataSession session{*db};
    db::RowSet* group = nullptr;
    db::RowSet* members = nullptr;
};

// Blank is reported whether adding or editing. A number already stored is Taken only when adding,
// because an edited group finds its own number in the table.
TEST_F(TaskGroupsTest, TheNumberAtSave)
{
    storedGroup("G1", 0);
    struct Case {
        const char* typed;
        bool adding;
        GroupNumber expected;
    };
    // The fourth case shows that a leading blank does not make a new number: " G1" still meets the
    // stored G1.
    const Case cases[] = {
        {"", true, GroupNumber::Blank},  {"   ", false, GroupNumber::Blank}, {"G1", true, GroupNumber::Taken},
        {" G1", true, GroupNumber::Taken}, {"G1", false, GroupNumber::Free}, {"G2", true, GroupNumber::Free},
    };
    for (const Case& c : cases) {
        auto r = checkGroupNumber(*db, QString::fromLatin1(c.typed), c.adding);
        ASSERT_TRUE(r);
        EXPECT_EQ(*r, c.expected) << c.typed << ' ' << c.adding;
    }
}

TEST_F(TaskGroupsTest, SaveDropsUnnumberedOrBlankMembersAndCopiesThePeriodIntoEveryOther)
{
    group->appendRow();
    require(group->setValue("jbgpno", C(u" G7"_qs)));
    require(group->setValue("bokdate", D(QDate(2024, 3, 1))));
    require(group->setValue("eokdate", D(QDate(2024, 2, 1)))); // reversed, kept as it stands
    require(members->requery());
    member(1, u"E1"_qs);
    member(0, u"E2"_qs); // the line-number column never entered
    member(3, u""_qs);
    member(4, u"E2"_qs);
    // Must come between the last edit and save(), as the dropped rows and the copied period exist
    // only in the buffers until then.
    require(prepareGroupSave(*group, *members));
    save();
    EXPECT_EQ(query(u"SELECT jbgpno, line_no, salesno, bokdate, eokdate FROM RZ.JOBGITEM ORDER BY line_no"_qs).size(), 2u);
    EXPECT_EQ(query(u"SELECT jbgpno, line_no, salesno FROM RZ.JOBGITEM ORDER BY line_no"_qs),
              (std::vector<QStringList>{{"G7", "1", "E1"}, {"G7", "4", "E2"}}));
    for (int r = 0; r < members->rowCount(); ++r) {
        EXPECT_EQ(members->valueAt(r, members->fieldIndex("bokdate")).toDate(), QDate(2024, 3, 1));
        EXPECT_EQ(members->valueAt(r, members->fieldIndex("eokdate")).toDate(), QDate(2024, 2, 1));
    }

    // A changed period rewrites every member at the next save.
    require(group->setValue("eokdate", D(QDate(2024, 12, 31))));
    require(prepareGroupSave(*group, *members));
    save();
    // A second session reads what was stored, not the buffers that prepareGroupSave has just
    // changed.
    db::DataSession fresh(*db);
    auto stored = fresh.openTable(u"RZ"_qs, u"JOBGITEM"_qs, db::Buffering::Table);
    ASSERT_TRUE(stored);
    EXPECT_EQ(columnOf(**stored, "eokdate"), (QStringList{"20241231", "20241231"}));
}

// A short group is filled up to 27 rows, and a group of 30 keeps its 30: it is neither cut nor
// padded to a second full form.
TEST_F(TaskGroupsTest, PrintRowsArePaddedToTheFormAndCarryTheGroupAndEmployee)
{
    storedGroup("G3", 3);
    storedGroup("G30", 30);
    auto three = groupPrintRows(*db, u"G3"_qs);
    ASSERT_TRUE(three);
    ASSERT_EQ(three->rows.size(), 27u);
    // Finds a column by field name, so the checks do not depend on field order. An unknown name
    // fails the test and yields column 0, which lets the remaining checks run.
    auto at = [&](const char* name) {
        for (size_t i = 0; i < three->fields.size(); ++i)
            if (three->fields[i].name == QLatin1String(name))
                return i;
        ADD_FAILURE() << "no field " << name;
        return size_t(0);
    };
    EXPECT_EQ(three->rows[0][at("salesname")].toText(), u"王小明"_qs);
    EXPECT_EQ(three->rows[1][at("salesname")].toText(), u"李四"_qs);
    EXPECT_EQ(three->rows[2][at("jbgpname")].toText(), u"一組"_qs);
    const auto blank = std::count_if(three->rows.begin(), three->rows.end(),
                                     [&](const std::vector<db::Value>& r) { return r[at("salesno")].toText().isEmpty(); });
    // 27 rows less the 3 members leaves 24 with no employee number.
    EXPECT_EQ(blank, 24);

    auto thirty = groupPrintRows(*db, u"G30"_qs);
    ASSERT_TRUE(thirty);
    EXPECT_EQ(thirty->rows.size(), 30u);
}

} // namespace
} // namespace deruriro::shifts::testing

namespace deruriro::shifts::testing {
namespace {

// Membership as the reports read it: the member rows whose period covers the day, each group once
// in the rows' stored order; the first member row's line whatever its dates; a range's groups in
// stored or number order.
TEST_F(TaskGroupsTest, MembershipOfADayTheLineInAGroupAndARangesGroups)
{
    const QDate march(2024, 3, 1), april(2024, 4, 1), june(2024, 6, 30);
    // These two helpers hide the fixture's group and member, and write committed rows with periods
    // of their own.
    const auto group = [&](const char* no) {
        put("RZ", "JOBGP", {{{u"jbgpno"_qs, C(QString::fromLatin1(no))}, {u"bokdate"_qs, db::Value::date(march)},
                             {u"eokdate"_qs, db::Value::date(june)}}});
    };
    const auto member = [&](const char* no, double line, const char* salesno, const QDate& from, const QDate& to) {
        put("RZ", "JOBGITEM",
            {{{u"jbgpno"_qs, C(QString::fromLatin1(no))}, {u"line_no"_qs, N(line)},
              {u"salesno"_qs, C(QString::fromLatin1(salesno))}, {u"bokdate"_qs, db::Value::date(from)},
              {u"eokdate"_qs, db::Value::date(to)}}});
    };
    // Stored as G2, G10, G1 so that stored order differs from number order, which is G1, G10, G2
    // when compared as text.
    group("G2");
    group("G10");
    group("G1");
    member("G2", 3, "E1", march, june);
    member("G1", 5, "E1", march, march); // ended before April
    member("G10", 2, "E1", april, april);
    member("G10", 7, "E1", march, june); // listed twice: the group once, the first row's line
    member("G1", 1, "E2", march, june);
    member("G1", 4, "E1", april, june); // a second row of E1 in G1 that covers April
    const db::Result<TaskGroupMembership> loaded = loadTaskGroups(*db);
    ASSERT_TRUE(loaded.ok()) << loaded.error().message.toStdString();
    const TaskGroupMembership& m = *loaded;

    EXPECT_EQ(m.groupsOn(u"E1", april), (QStringList{"G2", "G10", "G1"}));
    EXPECT_EQ(m.groupsOn(u"E1  ", march), (QStringList{"G2", "G1", "G10"}));
    EXPECT_TRUE(m.groupsOn(u"E1", QDate(2024, 7, 1)).isEmpty());
    EXPECT_TRUE(m.isMember(u"G1", u"E2", april));
    EXPECT_FALSE(m.isMember(u"G2", u"E2", april));
    EXPECT_EQ(m.lineIn(u"G1", u"E1"), 5); // whatever its dates
    EXPECT_EQ(m.lineIn(u"G10", u"E1"), 2);
    // An employee with no row in the group gets 0.
    EXPECT_EQ(m.lineIn(u"G2", u"E2"), 0);

    const auto numbers = [](const std::vector<const TaskGroup*>& groups) {
        QStringList out;
        for (const TaskGroup* g : groups)
            out << g->jbgpno;
        return out;
    };
    EXPECT_EQ(numbers(m.groupsBetween(u"G1"_qs, u"G2"_qs, GroupOrder::Stored)), (QStringList{"G2", "G10", "G1"}));
    EXPECT_EQ(numbers(m.groupsBetween(u"G1"_qs, u"G2"_qs, GroupOrder::ByNumber)), (QStringList{"G1", "G10", "G2"}));
    // Both bounds are included; G1 sorts before G10 and falls out.
    EXPECT_EQ(numbers(m.groupsBetween(u"G10"_qs, u"G2"_qs, GroupOrder::ByNumber)), (QStringList{"G10", "G2"}));
}

} // namespace
} // namespace deruriro::shifts::testing
