// The keyed existence probe: the value brought to its field's width, trailing blanks not counting,
// one prepared query that never holds a lock between calls.
#include "db_fixture.h"

#include "platform/db/key_probe.h"

namespace deruriro::db::testing {
namespace {

class KeyProbeTest : public DbEngineTest {
protected:
    void SetUp() override
    {
        exec("INSERT INTO RZ.PERS (salesno, salesname) VALUES ('S1', 'x'), ('ABCDEFGHIJ', 'y')");
        exec(u"INSERT INTO VK.LN1 (tradeno, line_no, name) VALUES ('A00001', 2, '王小明')"_qs);
    }

    KeyProbe probe(const char* container, const char* table, const char* field)
    {
        auto p = KeyProbe::prepare(*db, container, table, field);
        if (!p)
            throw std::runtime_error(p.error().message.toStdString());
        return std::move(p).value();
    }
};

TEST_P(KeyProbeTest, AValueIsLookedUpAsItsFieldWouldStoreIt)
{
    KeyProbe salesno = probe("RZ", "PERS", "salesno");
    KeyProbe name = probe("VK", "LN1", "name");       // C(8)
    KeyProbe lineNo = probe("VK", "LN1", "line_no"); // N(5,1)
    struct Case {
        KeyProbe* probe;
        Value value;
        bool found;
    } const cases[] = {
        {&salesno, C("S1"), true},
        {&salesno, C("S1   "), true},        // trailing blanks do not count
        {&salesno, C(" S1"), false},         // leading ones do
        {&salesno, C("S10"), false},
        {&salesno, C(""), false},
        {&salesno, C("ABCDEFGHIJK"), true},  // cut to the field's ten bytes
        {&name, C("王小明王x"), false},       // cut to eight bytes: 王小明王
        {&name, C("王小明 王"), true},        // 王 would straddle the eighth byte: 王小明 and a blank
        {&lineNo, N(2), true},
        {&lineNo, N(2.04), true},            // rounded to one decimal
        {&lineNo, N(2.1), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.type() == FieldType::Numeric ? std::to_string(c.value.toNumber())
                                                          : c.value.toText().toStdString());
        Result<bool> found = c.probe->exists(c.value);
        ASSERT_TRUE(found.ok()) << found.error().detail.toStdString();
        EXPECT_EQ(*found, c.found);
    }
    EXPECT_EQ(salesno.exists(N(1)).error().kind, ErrorKind::BadValue);
    EXPECT_EQ(KeyProbe::prepare(*db, "RZ", "PERS", "nosuch").error().kind, ErrorKind::Definition);
    EXPECT_EQ(KeyProbe::prepare(*db, "RZ", "NOSUCH", "salesno").error().kind, ErrorKind::Definition);
}

TEST_P(KeyProbeTest, TheProbeSeesOtherWorkstationsAndNeverHoldsTheirWritesBack)
{
    auto other = connect(folder, false);
    KeyProbe salesno = probe("RZ", "PERS", "salesno");
    ASSERT_TRUE(*salesno.exists(C("S1")));
    // A probe left on its row would hold a read lock, and the other connection's write would
    // wait out its busy timeout and fail.
    exec(*other, "INSERT INTO RZ.PERS (salesno) VALUES ('S2')");
    EXPECT_TRUE(*salesno.exists(C("S2")));
    exec(*other, "DELETE FROM RZ.PERS WHERE salesno = 'S1'");
    EXPECT_FALSE(*salesno.exists(C("S1")));
}

DERURIRO_ON_EVERY_ENGINE(KeyProbeTest);

} // namespace
} // namespace deruriro::db::testing
