// The typed reads: the keyed read and the select bring every value to its field, find keys with
// trailing blanks, keep entry order among equal keys and order text in Big5 byte order; the row
// range of a statement keeps its failure and never leaves a read lock behind; the writes bring their
// values to their fields and write inside the caller's transaction only.
#include "db_fixture.h"

#include "platform/db/query.h"

#include <functional>
#include <variant>

namespace deruriro::db::testing {
namespace {

// The tests tell rows apart by salesno. S1 stands in the second and third lines of LN1, so a
// result of S2, S1, S1, S3, S4 is plain entry order.
class QueryTest : public DbEngineTest {
protected:
    void SetUp() override
    {
        // Two rows of S1, so the first in entry order must win; a name of eight Big5 bytes.
        exec(u"INSERT INTO RZ.PERS (salesno, salesname) VALUES ('S1', 'first'), ('ABCDEFGHIJ', "
                               "'long'), ('S1', 'second'), ('王小明', '王')"_qs);
        // Entry order differs from every key order; 一 乙 丁 are in Big5 order, against their code points.
        exec(u"INSERT INTO VK.LN1 (tradeno, line_no, salesno, name, hours) VALUES "
                               "('A1', 2, 'S2', '乙', 1), ('A1', 1, 'S1', '丁', 2), ('A2', 1, 'S1', '一', 3), "
                               "('A1', 1, 'S3', 'x', 4), ('A3', 3, 'S4', '王小明王', 5)"_qs);
    }

    // The salesno of each row, or the error's kind.
    QStringList salesnos(const Select& select)
    {
        // Gives either the rows or a single word naming the error, so one table of cases can
        // expect both kinds of outcome.
        QStringList out;
        Rows rows = select.rows();
        for (const Row& row : rows)
            out << row.value(u"salesno").toText();
        // Asked after the loop because a failing statement ends the walk just as an empty one
        // does. Rows gathered before the failure are dropped.
        if (!rows.ok())
            return {kindName(rows.error().kind)};
        return out;
    }

    // In these tests BadValue answers a value of the wrong kind or too wide for its field, and
    // Definition a name or an operation the table's definition does not allow. "other" matches no
    // expected list, so a different error fails the case.
    static QString kindName(ErrorKind kind)
    {
        return kind == ErrorKind::BadValue ? "BadValue" : kind == ErrorKind::Definition ? "Definition" : "other";
    }

    Select lines() { return Select(*db, "VK", "LN1"); }
};

TEST_P(QueryTest, TheKeyedReadFindsTheFirstRowHoldingTheKeyAsItsFieldWouldStoreIt)
{
    // The field is named in capitals here and in small letters elsewhere: case does not count in
    // names.
    KeyedRead byNumber = KeyedRead::prepare(*db, "RZ", "PERS", "SALESNO", {"salesname"}).value();
    KeyedRead byName = KeyedRead::prepare(*db, "VK", "LN1", "name", {"salesno", "hours"}).value(); // C(8)
    KeyedRead byLine = KeyedRead::prepare(*db, "VK", "LN1", "line_no", {"salesno"}).value();       // N(5,1)
    // Holds a pointer so that one prepared read serves many keys in turn; a key that is refused or
    // not found must not spoil the read for the next.
    struct Case {
        KeyedRead* read;
        Value key;
        std::optional<QString> first; // the first field of the row found, or the error's kind
    } const cases[] = {
        {&byNumber, C("S1"), "first"},          // entry order, though another row holds S1
        {&byNumber, C("S1   "), "first"},       // trailing blanks do not count
        {&byNumber, C(" S1"), std::nullopt},    // leading ones do
        {&byNumber, C(""), std::nullopt},
        {&byNumber, C("ABCDEFGHIJK"), "long"},  // cut to the field's ten bytes
        {&byNumber, C("王小明"), "王"},
        {&byName, C("王小明王x"), "S4"},         // cut to eight bytes
        {&byName, C("王小明 王"), std::nullopt}, // 王 would straddle the eighth byte: 王小明 and a blank
        {&byLine, N(1.04), "S1"},               // rounded to one decimal, first in entry order
        {&byLine, Value::integer(3), "S4"},     // a whole number is a number
        {&byNumber, N(1), "BadValue"},          // a key of another kind is refused
        {&byLine, C("1"), "BadValue"},
        {&byName, Value::date(QDate(2024, 1, 1)), "BadValue"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.key));
        const Result<std::optional<std::vector<Value>>> found = c.read->find(c.key);
        // An error and a missing row are different answers: the first is a failed Result, the
        // second a good Result holding an empty optional, which the cases write as nullopt.
        if (!found) {
            EXPECT_EQ(std::optional(kindName(found.error().kind)), c.first);
            continue;
        }
        // The first star opens the Result, the second the optional; [0] is then the first field
        // asked for in prepare().
        EXPECT_EQ(*found ? std::optional((**found)[0].toText()) : std::nullopt, c.first);
    }
    // Values come back in the order of the field list, so at(1) is hours, a number, next to the
    // text at 0.
    EXPECT_EQ((*byName.find(C("王小明王")))->at(1), N(5)); // each field in its own kind
    EXPECT_EQ(KeyedRead::prepare(*db, "RZ", "PERS", "nosuch", {"salesname"}).error().kind, ErrorKind::Definition);
    EXPECT_EQ(KeyedRead::prepare(*db, "RZ", "PERS", "salesno", {"nosuch"}).error().kind, ErrorKind::Definition);
    // No line has S9. Where find() would give an empty optional, firstValue() gives the empty
    // value of the field's kind, 0 for a number.
    EXPECT_EQ(firstValue(*db, "VK", "LN1", "salesno", C("S9"), "hours").value(), N(0)); // the field's empty value
}

TEST_P(QueryTest, TheKeyedReadHoldsNoLockBetweenCallsAndSeesOtherWorkstations)
{
    auto other = connect(folder, false);
    KeyedRead read = KeyedRead::prepare(*db, "RZ", "PERS", "salesno", {"salesname"}).value();
    // The key is found, so the read stops on a row; were it left there, the insert below would be
    // held up by its lock.
    ASSERT_TRUE(read.find(C("S1")).value());
    exec(*other, "INSERT INTO RZ.PERS (salesno, salesname) VALUES ('S7', 'new')");
    // The same prepared read is used again and must see the row added since by the other
    // connection.
    EXPECT_EQ((*read.find(C("S7")))->at(0), C("new"));
}

TEST_P(QueryTest, ASelectBringsEveryConditionToItsFieldAndEndsEveryOrderInEntryOrder)
{
    // The Big5 cases tell the two orders apart: by code point 丁 lies between 一 and 乙, so that
    // range would also take in the second line, while in Big5 it comes after both and the range
    // gives S2 and S1 only. Among equal keys entry order decides: the A1 lines numbered 2, 1, 1
    // come out as S1, S3, S2.
    struct Case {
        const char* name;
        Select select;
        QStringList salesnos;
    } const cases[] = {
        {"entry order", lines(), {"S2", "S1", "S1", "S3", "S4"}},
        {"key with trailing blanks", lines().equals("tradeno", C("A1   ")), {"S2", "S1", "S3"}},
        {"equal keys keep entry order", lines().equals("tradeno", C("A1")).orderBy("line_no"), {"S1", "S3", "S2"}},
        {"text in Big5 order", lines().orderBy("name"), {"S3", "S1", "S2", "S1", "S4"}},
        {"descending", lines().orderBy("name", true), {"S4", "S1", "S2", "S1", "S3"}},
        {"by a tag", lines().orderByTag("LN1N"), {"S1", "S3", "S2", "S1", "S4"}},
        {"a range", lines().between("name", C("一"), C("乙")), {"S2", "S1"}},
        {"a number range", lines().between("hours", N(2), Value::integer(4)), {"S1", "S1", "S3"}},
        {"not equal", lines().where("salesno", Compare::NotEqual, C("S1")), {"S2", "S3", "S4"}},
        {"greater", lines().where("line_no", Compare::Greater, N(1.5)), {"S2", "S4"}},
        {"at most", lines().where("line_no", Compare::AtMost, N(1.04)), {"S1", "S1", "S3"}},
        {"begins with", lines().where("tradeno", Compare::BeginsWith, C("A1 ")), {"S2", "S1", "S3"}},
        {"contains", lines().where("name", Compare::Contains, C("小明")), {"S4"}},
        {"any of", lines().whereAny({{"salesno", Compare::Equal, C("S3")}, {"tradeno", Compare::Equal, C("A2")}}),
         {"S1", "S3"}},
        {"a key cut at a character boundary", lines().equals("name", C("王小明王x")), {"S4"}},
        {"a key that straddles the boundary", lines().equals("name", C("王小明 王")), {}},
        {"a limit", lines().orderBy("salesno").limit(2), {"S1", "S1"}},
        {"a value of another kind", lines().equals("line_no", C("1")), {"BadValue"}},
        {"a number past its width", lines().equals("hours", N(123456)), {"BadValue"}},
        {"a match on a number", lines().where("hours", Compare::Contains, N(1)), {"Definition"}},
        {"an unknown field", lines().equals("nosuch", C("1")), {"Definition"}},
        {"an unknown table", Select(*db, "VK", "NOSUCH"), {"Definition"}},
    };
    // A wrong field, table or value does not fail while the Select is being built in the table
    // above; it comes out here, when the rows are asked for.
    for (const Case& c : cases)
        EXPECT_EQ(salesnos(c.select), c.salesnos) << c.name;
}

TEST_P(QueryTest, ASelectReadsTheNamedFieldsInTheirKindsCountsAndGivesItsFirstRow)
{
    // Values are numbered by the order of fields(), not by the table: 0 is hours and 1 is salesno.
    // The row id comes apart from them, through rowId().
    Rows rows = lines().fields({"hours", "SALESNO"}).withRowId().equals("tradeno", C("A1")).rows();
    std::vector<std::tuple<double, QString, qint64>> got;
    for (const Row& row : rows)
        got.emplace_back(row.value(0).toNumber(), row.value(1).toText(), row.rowId());
    ASSERT_TRUE(rows.ok());
    // Row 3 belongs to A2, so the ids go 1, 2, 4.
    EXPECT_EQ(got, (std::vector<std::tuple<double, QString, qint64>>{{1, "S2", 1}, {2, "S1", 2}, {4, "S3", 4}}));

    EXPECT_EQ(lines().equals("salesno", C("S1  ")).count().value(), 2);
    EXPECT_EQ(lines().where("tradeno", Compare::Greater, C("A9")).count().value(), 0);
    // A count brings its conditions to their fields just as rows() does, and refuses the same
    // values.
    EXPECT_EQ(lines().equals("line_no", C("1")).count().error().kind, ErrorKind::BadValue);
    const auto first = lines().fields({"name"}).orderBy("name", true).first();
    ASSERT_TRUE(first.ok());
    EXPECT_EQ(*first, (std::vector{C("王小明王")}));
    // No row is not a failure: value() gives an empty optional, which is what tests false here. A
    // failed Result would not get that far.
    EXPECT_FALSE(lines().equals("tradeno", C("A9")).first().value());
}

TEST_P(QueryTest, ARowRangeKeepsItsFailureAndLeavesNoReadLockWhenLeftEarly)
{
    // A statement that fails when it is run, not when it is made.
    auto failing = db->prepare(postgres() ? "SELECT 1 / (length(salesno) - length(salesno)) FROM RZ.PERS"
                                          : "SELECT abs(-9223372036854775807 - 1) FROM RZ.PERS");
    // Preparing must succeed, so that the failure comes from the walk. The PostgreSQL text divides
    // by a zero that depends on the row; the other takes the absolute value of the smallest 64-bit
    // integer, which does not fit.
    ASSERT_TRUE(failing.ok());
    int walked = 0;
    Rows broken = failing->rows();
    for (const Row& row : broken) {
        (void)row;
        ++walked;
    }
    // The body is not entered at all, so a caller that leaves out ok() would take the failure for
    // an empty table.
    EXPECT_EQ(walked, 0);
    ASSERT_FALSE(broken.ok());
    EXPECT_EQ(broken.error().kind, ErrorKind::Engine);

    auto names = db->prepare("SELECT salesname FROM RZ.PERS ORDER BY _rid");
    ASSERT_TRUE(names.ok());
    for (int run = 0; run < 2; ++run) { // each walk runs the statement from its start
        QStringList got;
        Rows rows = names->rows();
        for (const Row& row : rows)
            got << row.text(0);
        EXPECT_TRUE(rows.ok());
        EXPECT_EQ(got, (QStringList{"first", "long", "second", u"王"_qs}));
    }
    {
        // The inner block matters: `rows` ends there, left on its first row by the break, while
        // the statement `names` lives on.
        Rows rows = names->rows();
        for (const Row& row : rows) {
            EXPECT_EQ(row.text(0), "first");
            break;
        }
    }
    // The statement still stands; had it kept its row, the other connection's write would wait out
    // its busy timeout.
    auto other = connect(folder, false);
    exec(*other, "DELETE FROM RZ.PERS WHERE salesno = 'S1'");
    // Both S1 rows are gone, so two of the four are left.
    EXPECT_EQ(Select(*db, "RZ", "PERS").count().value(), 2);
}

TEST_P(QueryTest, AnUpdateWritesItsValuesAsTheirFieldsHoldThemWhereItsConditionsHold)
{
    // Shows each line as tradeno|name|hours in entry order, so a case can compare the whole table
    // and also notice a write to a row it should have left alone.
    const auto rowsOf = [&] {
        QStringList out;
        Rows rows = lines().fields({"tradeno", "name", "hours"}).rows();
        for (const Row& row : rows)
            out << row.value(0).toText() + u'|' + row.value(1).toText() + u'|' + QString::number(row.value(2).toNumber());
        return out;
    };
    const QStringList before = rowsOf();
    // `update` is a function, so every statement is built afresh inside its own transaction.
    // `written` holds the number of rows or the kind of error. In the first case 王小明 王 is cut to
    // 王小明 and a blank and reads back as 王小明, and 7.04 is stored as 7.
    struct Case {
        const char* name;
        std::function<Update()> update;
        std::variant<int, ErrorKind> written;
        QStringList after; // empty: as before
    } const cases[] = {
        {"a key with trailing blanks, a text cut at a character boundary, a number rounded",
         [&] { return Update(*db, "VK", "LN1").set("name", C("王小明 王")).set("hours", N(7.04)).equals("tradeno", C("A2  ")); },
         1, {"A1|乙|1", "A1|丁|2", "A2|王小明|7", "A1|x|4", "A3|王小明王|5"}},
        {"one row by its id", [&] { return Update(*db, "VK", "LN1").set("name", C("y")).row(4); }, 1,
         {"A1|乙|1", "A1|丁|2", "A2|一|3", "A1|y|4", "A3|王小明王|5"}},
        {"every row the conditions hold", [&] { return Update(*db, "VK", "LN1").set("hours", N(9)).equals("tradeno", C("A1")).where("line_no", Compare::AtMost, N(1)); },
         2, {"A1|乙|1", "A1|丁|9", "A2|一|3", "A1|x|9", "A3|王小明王|5"}},
        {"no row holds the key", [&] { return Update(*db, "VK", "LN1").set("hours", N(9)).equals("tradeno", C("A9")); }, 0, {}},
        {"a value of another kind", [&] { return Update(*db, "VK", "LN1").set("hours", C("9")).equals("tradeno", C("A1")); },
         ErrorKind::BadValue, {}},
        {"a number past its width", [&] { return Update(*db, "VK", "LN1").set("hours", N(123456)); }, ErrorKind::BadValue, {}},
        {"a key of another kind", [&] { return Update(*db, "VK", "LN1").set("hours", N(1)).equals("line_no", C("1")); },
         ErrorKind::BadValue, {}},
        {"an unknown field", [&] { return Update(*db, "VK", "LN1").set("nosuch", N(1)); }, ErrorKind::Definition, {}},
        {"nothing to write", [&] { return Update(*db, "VK", "LN1").equals("tradeno", C("A1")); }, ErrorKind::Definition, {}},
        {"an unknown table", [&] { return Update(*db, "VK", "NOSUCH").set("hours", N(1)); }, ErrorKind::Definition, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto tx = db->begin();
        ASSERT_TRUE(tx.ok());
        const Result<int> written = c.update().run(*tx);
        using Outcome = std::variant<int, ErrorKind>;
        EXPECT_EQ(written ? Outcome(*written) : Outcome(written.error().kind), c.written);
        // Read on the transaction's own connection, so the write shows before any commit.
        EXPECT_EQ(rowsOf(), c.after.isEmpty() ? before : c.after);
        // Undone after every case, so each one starts from the same five rows and can be compared
        // with `before`.
        tx->rollback();
    }

    auto ended = db->begin();
    ASSERT_TRUE(ended.ok());
    ASSERT_TRUE(ended->commit().ok());
    // Running in a transaction that has ended is a mistake of the caller, so it throws instead of
    // returning an error like the cases above.
    EXPECT_THROW((void)Update(*db, "VK", "LN1").set("hours", N(1)).run(*ended), std::logic_error);
    EXPECT_EQ(rowsOf(), before);
}

TEST_P(QueryTest, ADeleteRemovesTheRowsItsConditionsHoldOrTheWholeTable)
{
    {
        auto tx = db->begin();
        ASSERT_TRUE(tx.ok());
        // Both conditions must hold. The two S1 lines have hours 2 and 3, and only 3 is greater
        // than 2, so one row goes.
        EXPECT_EQ(Delete(*db, "VK", "LN1").equals("salesno", C("S1   ")).where("hours", Compare::Greater, N(2)).run(*tx).value(), 1);
        // This delete and the next are refused but do not spoil the transaction: the commit still
        // stores the first delete.
        EXPECT_EQ(Delete(*db, "VK", "LN1").equals("hours", C("1")).run(*tx).error().kind, ErrorKind::BadValue);
        EXPECT_EQ(Delete(*db, "VK", "NOSUCH").run(*tx).error().kind, ErrorKind::Definition);
        ASSERT_TRUE(tx->commit().ok());
    }
    EXPECT_EQ(salesnos(lines()), (QStringList{"S2", "S1", "S3", "S4"}));
    auto tx = db->begin();
    ASSERT_TRUE(tx.ok());
    // With no condition the whole table is emptied, here the four lines left, and the count is
    // returned.
    EXPECT_EQ(Delete(*db, "VK", "LN1").run(*tx).value(), 4);
    ASSERT_TRUE(tx->commit().ok());
    EXPECT_EQ(lines().count().value(), 0);
}

TEST_P(QueryTest, AStatementOfItsOwnOrdersByTheTermsInBig5OrderEndingInEntryOrder)
{
    // The terms are text for a hand-written ORDER BY, so they need the alias the statement gives
    // the table, "i" here. The result is the same as that of a Select ordered by name.
    const QString terms = orderTerms(*db, *db->table("VK", "LN1"), "i", {"name", "tradeno"});
    EXPECT_EQ(texts(u"SELECT i.salesno FROM VK.LN1 i ORDER BY "_qs + terms),
              (QStringList{"S3", "S1", "S2", "S1", "S4"}));
    EXPECT_EQ(texts(u"SELECT i.salesno FROM VK.LN1 i ORDER BY "_qs + orderTerms(*db, *db->table("VK", "LN1"), "i", {"tradeno"})),
              (QStringList{"S2", "S1", "S3", "S1", "S4"})); // equal numbers in entry order
    // Terms are a plain string with no room for an error, so an unknown field throws, where a
    // Select would report Definition.
    EXPECT_THROW((void)orderTerms(*db, *db->table("VK", "LN1"), "i", {"nosuch"}), std::logic_error);
}

DERURIRO_ON_EVERY_ENGINE(QueryTest);

} // namespace
} // namespace deruriro::db::testing
