// The views of both databases as the builder makes them: rows, order and write-back over real
// containers, one case per rule a screen relies on, on each engine.
#include "platform/db/data_session.h"
#include "schema/index_programs.h"
#include "schema/container_builder.h"
#include "schema/schema_parser.h"
#include "support/test_engines.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace deruriro::schema {
namespace {

using db::Buffering;
using db::Database;
using db::DataSession;
using db::RowSet;
using db::Value;
using testing::TestData;
using testing::TestEngine;

// _index wants a sink for its status texts; this one drops them, since no case here reads them.
class Quiet final : public StatusSink {
public:
    void show(const QString&) override {}
};

// The value is text whatever the column's type; valueFor reads it by the schema's type, so a date
// is written 20240101 and a logical 1 or 0.
struct Field {
    const char* name;
    const char* value;
};

// One row for one table, so a table with three rows takes three entries. An entry with no values
// stores nothing and only makes seed empty the table, as SETTIME in LinesOfNoHeader.
struct Seed {
    const char* table;
    std::vector<Field> values;
};

// A header view opened before the view under test, standing on a row: a position, or kNewRow.
constexpr int kNewRow = -1;
// Positions count from 0: in LinesFollowTheHeaderRowTheyStandOn position 1 is the second document,
// A10. LinesOfNoHeader asks for position 5 of an empty table, which leaves no header row to take a
// key from.
struct Header {
    const char* view;
    int position;
};

// The cases fill this by position, so a new member in the middle shifts every entry of kCases.
struct ViewCase {
    const char* label;
    std::vector<Seed> seeds; // stored in this order
    const char* pKeyvalue;
    const char* pkeyvalue2;
    std::vector<Header> headers;
    const char* view;
    const char* shown; // columns read from each row, joined by '|'
    // One string per row in the order shown, with the cells joined by '|'. An empty list means
    // that the view must show no row at all.
    QStringList expected;
};

// GoogleTest finds this overload by the argument's type and prints the label; without it a failure
// would show the struct as raw bytes.
void PrintTo(const ViewCase& c, std::ostream* os) { *os << c.label; }

// Both databases built once per engine for the test program, emptied table by table by each case.
struct Built {
    // Members are destroyed in reverse order, so standing before db means that the connection goes
    // first here too, as in dropBuilt.
    std::unique_ptr<TestData> data;
    std::unique_ptr<Database> db;
};

std::map<TestEngine, Built>& built()
{
    // Allocated and never deleted, so no destructor of the map runs at program exit, when other
    // statics may already be gone. Releasing the databases is therefore the work of dropBuilt.
    static auto* all = new std::map<TestEngine, Built>;
    return *all;
}

// The first call for an engine makes its folder or server data, connects and builds; later calls
// return the same entry. Once dropBuilt has emptied the map the next call builds again, so each
// suite pays for one build per engine. The reference stays valid while the other engine is added,
// because a std::map does not move its entries, but not after dropBuilt.
Built& builtOn(TestEngine engine)
{
    Built& b = built()[engine];
    if (!b.db) {
        b.data = std::make_unique<TestData>(engine);
        b.db = b.data->connect();
        Quiet quiet;
        // ASSERT_TRUE cannot be used in a function that returns a reference, so a failed build is
        // thrown and GoogleTest reports the exception as the failure of the test.
        if (db::Status s = _index(*b.db, b.data->folder(), quiet, core::DateFormat::TaiwanYear); !s)
            throw std::runtime_error(s.error().message.toStdString());
    }
    return b;
}

// The connections go while the test server is still there.
void dropBuilt()
{
    for (auto& [engine, b] : built()) {
        b.db.reset();
        b.data.reset();
    }
    built().clear();
}

// Only the VK schema is asked: a name it does not hold is taken for an RZ table without a check.
QString containerOf(const QString& table)
{
    return vkSchema().table(table) ? u"VK"_qs : u"RZ"_qs;
}

// Turns the seed's text into a value of the field's own type. The text is not checked: Qt reads a
// number it cannot parse as 0, and for a logical anything but 1 is false.
Value valueFor(const db::FieldDef& f, const QString& text)
{
    switch (f.type) {
    case db::FieldType::Numeric: return Value::numeric(text.toDouble());
    case db::FieldType::Integer: return Value::integer(text.toInt());
    case db::FieldType::Logical: return Value::logical(text == u"1");
    case db::FieldType::Date: return Value::date(QDate::fromString(text, u"yyyyMMdd"_qs));
    case db::FieldType::Memo: return Value::memo(text);
    default: return Value::character(text);
    }
}

// Every table a case touches starts empty; then its rows go in, in order.
void seed(Database& db, const std::vector<Seed>& seeds)
{
    // Opened before the first DELETE and committed after the last insert, so the views are opened
    // only on the finished set of rows.
    auto tx = db.begin();
    QStringList emptied;
    for (const Seed& s : seeds) {
        const QString table = QLatin1String(s.table);
        const QString c = containerOf(table);
        // Only the first entry of a table empties it. LinesOfTheCurrentHeaderOnlyInLineOrder names
        // DAYIN twice; a second DELETE would take away A1 just before A10 is stored.
        if (!emptied.contains(table)) {
            ASSERT_TRUE(db.prepare(u"DELETE FROM %1"_qs.arg(db.qualifiedTable(c, table)))->run().ok());
            emptied << table;
        }
        if (s.values.empty())
            continue; // the table only starts empty
        // Only the fields the case names go into the insert; the others are not mentioned in it.
        QStringList names;
        std::vector<Value> values;
        for (const Field& f : s.values) {
            const db::FieldDef* def = nullptr;
            // The definition is looked up in the connected database because valueFor needs the
            // field's type to read the text.
            for (const db::FieldDef& x : db.table(c, table)->fields)
                if (x.name == QLatin1String(f.name))
                    def = &x;
            // Stops at a misspelled field name, and must stand before def is dereferenced below.
            ASSERT_NE(def, nullptr) << f.name;
            names << def->name;
            values.push_back(valueFor(*def, QString::fromUtf8(f.value)));
        }
        // Prepared anew for each row, as rows of one table may name different fields: in
        // EmployeePickListHidesTransferredOut E3 has a leftdate, while E1 and E2 do not.
        auto insert = db.prepareInsert(c, table, names);
        ASSERT_TRUE(insert.ok());
        ASSERT_TRUE(insert->insert(*tx, values).ok()) << s.table;
    }
    ASSERT_TRUE(tx->commit().ok());
}

// The reverse of valueFor, used to compare rows as text. A number carries no trailing zeros, so a
// line_no with one decimal place reads 2 and not 2.0. A joined field without a header row has to
// come out empty, which gives L9|E9| its empty last cell.
QString text(const Value& v)
{
    switch (v.type()) {
    case db::FieldType::Numeric:
    case db::FieldType::Integer: return QString::number(v.toNumber());
    case db::FieldType::Logical: return v.toBool() ? u"1"_qs : u"0"_qs;
    case db::FieldType::Date: return v.toDate().toString(u"yyyyMMdd"_qs);
    default: return v.toText();
    }
}

// Walks the view from its first row to the end and so moves its current row; a caller that needs a
// certain row afterwards must go there again, as RenumberedLinesAreSavedInPlace does with
// bottom().
QStringList rows(RowSet& view, const QStringList& shown)
{
    QStringList out;
    for (view.top(); !view.eof(); view.skip()) {
        QStringList cells;
        for (const QString& c : shown)
            cells << text(view.value(c));
        out << cells.join(u'|');
    }
    return out;
}

// The first column of every row of a statement.
QStringList column(Database& db, const QString& sql)
{
    // EXPECT is used because the function returns a value. A statement that cannot be prepared is
    // reported here, and the loop condition then keeps it from being stepped, so the result is an
    // empty list.
    auto stmt = db.prepare(sql);
    EXPECT_TRUE(stmt.ok()) << stmt.error().detail.toStdString();
    QStringList out;
    while (stmt.ok() && *stmt->next())
        out << stmt->text(0);
    return out;
}

// For tests that need only an engine and seed their own rows. The members built() and db() hide
// the free function built() inside the tests, so a test reaches the entry of its own engine and
// not the whole map.
class BuiltDatabases : public ::testing::TestWithParam<TestEngine> {
protected:
    // Runs once after the last test of the suite and releases the databases of all engines, not
    // only of the last one used.
    static void TearDownTestSuite() { dropBuilt(); }
    Built& built() { return builtOn(GetParam()); }
    Database& db() { return *built().db; }
};

// The cases of a table, each on each engine.
template <typename Case>
class BuiltCases : public ::testing::TestWithParam<std::tuple<TestEngine, Case>> {
protected:
    static void TearDownTestSuite() { dropBuilt(); }
    // The base class depends on Case, so GetParam is found only through this->.
    TestEngine engine() const { return std::get<0>(this->GetParam()); }
    const Case& param() const { return std::get<1>(this->GetParam()); }
    Built& built() { return builtOn(engine()); }
    Database& db() { return *built().db; }
};

// GoogleTest accepts only letters, digits and underscores in a test name and wants each name once.
// Labels must keep to that; the engine suffix tells the two runs of a case apart, as in
// LinesOfNoHeader_SQLite and LinesOfNoHeader_PostgreSQL.
template <typename Case>
std::string caseName(const ::testing::TestParamInfo<std::tuple<TestEngine, Case>>& info)
{
    return std::string(std::get<1>(info.param).label) + (std::get<0>(info.param) == TestEngine::Sqlite ? "_SQLite" : "_PostgreSQL");
}

// Most rows are seeded out of the expected order, so that a lost sort shows. In
// DescendingPickListFromTheHighestKeyDownToTheTypedOne the keys are A05, 9, B1 and A0 and the
// start key is A0: as text 9 comes before A0 and drops out, and the rest run down as B1, A05, A0.
// Pairs such as A1 and A10 or E01 and E012 tell an exact match from a match on the beginning of a
// key.
const ViewCase kCases[] = {
    {"LinesOfNoHeader",
     {{"STITEM", {{"tradeno", "S00001"}, {"line_no", "1"}, {"pkno", "1"}}}, {"SETTIME", {}}},
     "", "", {{"SETTIME_V", 5}}, "STITEM_V", "tradeno", {}},
    {"LinesOfAHeaderJustAdded",
     {{"SETTIME", {{"tradeno", "S00001"}}}, {"STITEM", {{"tradeno", "S00001"}, {"line_no", "1"}, {"pkno", "1"}}}},
     "", "", {{"SETTIME_V", kNewRow}}, "STITEM_V", "tradeno", {}},
    {"LinesOfTheCurrentHeaderOnlyInLineOrder",
     {{"DAYIN", {{"tradeno", "A1"}}},
      {"DAYIN", {{"tradeno", "A10"}}},
      {"DAYITEM", {{"tradeno", "A1"}, {"line_no", "2"}}},
      {"DAYITEM", {{"tradeno", "A10"}, {"line_no", "1"}}},
      {"DAYITEM", {{"tradeno", "A1"}, {"line_no", "1"}}}},
     "", "", {{"DAYIN_V", 0}}, "DAYITEM_V", "tradeno|line_no", {"A1|1", "A1|2"}},
    {"LinesFollowTheHeaderRowTheyStandOn",
     {{"DAYIN", {{"tradeno", "A1"}}},
      {"DAYIN", {{"tradeno", "A10"}}},
      {"DAYITEM", {{"tradeno", "A1"}, {"line_no", "1"}}},
      {"DAYITEM", {{"tradeno", "A10"}, {"line_no", "1"}}}},
     "", "", {{"DAYIN_V", 1}}, "DAYITEM_V", "tradeno", {"A10"}},
    {"DescendingPickListFromTheHighestKeyDownToTheTypedOne",
     {{"RSTDAY", {{"rstno", "A05"}}}, {"RSTDAY", {{"rstno", "9"}}}, {"RSTDAY", {{"rstno", "B1"}}}, {"RSTDAY", {{"rstno", "A0"}}}},
     "A0", "", {}, "RSTDAY_SV", "rstno", {"B1", "A05", "A0"}},
    {"DescendingPickListWithAnEmptyKeyListsEveryRow",
     {{"SETTIME", {{"tradeno", "A1"}}}, {"SETTIME", {{"tradeno", "0"}}}, {"SETTIME", {{"tradeno", "B2"}}}},
     "", "", {}, "SETTIME_SV", "tradeno", {"B2", "A1", "0"}},
    {"AscendingPickListStartsAtTheTypedKey",
     {{"DAYIN", {{"tradeno", "B2"}}}, {"DAYIN", {{"tradeno", "A1"}}}, {"DAYIN", {{"tradeno", "C3"}}}},
     "B", "", {}, "DAYIN_SV", "tradeno", {"B2", "C3"}},
    // A start key wider than the code counts over the code's width: the code it begins with comes first.
    {"ShiftPickListCutsAWiderStartKeyToTheCode",
     {{"WITEM", {{"worktype", "A1B2"}}}, {"WITEM", {{"worktype", "A1B1"}}}, {"WITEM", {{"worktype", "B1"}}}},
     "A1B2X", "", {}, "WITEM_SV", "worktype", {"A1B2", "B1"}},
    // Four bytes are two Chinese characters: 早班 is kept, not compared with the longer 早班A.
    {"ShiftPickListCutsAWiderChineseStartKeyByBytes",
     {{"WITEM", {{"worktype", "早班"}}}, {"WITEM", {{"worktype", "A1"}}}},
     "早班A", "", {}, "WITEM_SV", "worktype", {"早班"}},
    {"FormatPickListCutsAWiderStartKeyToTheNumber",
     {{"AUTOFMT", {{"repno", "0002"}}}, {"AUTOFMT", {{"repno", "0001"}}}, {"AUTOFMT", {{"repno", "0000"}}}},
     "00015", "", {}, "AUTOFMT_SV", "repno", {"0001", "0002"}},
    {"UnsortedPickListInEntryOrder",
     {{"DITRAN", {{"dino", "C3"}}}, {"DITRAN", {{"dino", "A1"}}}, {"DITRAN", {{"dino", "B2"}}}},
     "B", "", {}, "DITRAN_SV", "dino", {"C3", "B2"}},
    {"EmployeePickListHidesTransferredOut",
     {{"SALES", {{"salesno", "E1"}, {"leftmark", "0"}}},
      {"SALES", {{"salesno", "E2"}, {"leftmark", "1"}}},
      {"SALES", {{"salesno", "E3"}, {"leftmark", "2"}, {"leftdate", "20240101"}}}},
     "", "", {}, "SALES_SV", "salesno", {"E1", "E3"}},
    {"HeaderInStorageOrder",
     {{"OVERWORK", {{"srno", "W3"}}}, {"OVERWORK", {{"srno", "W1"}}}, {"OVERWORK", {{"srno", "W2"}}}},
     "", "", {}, "OVERWORK_V", "srno", {"W3", "W1", "W2"}},
    {"LinesSortedByTheirSharedKeyComeInEntryOrder",
     {{"TPCARD", {{"tpcno", "T1"}}},
      {"TPCITEM", {{"tpcno", "T1"}, {"line_no", "2"}}},
      {"TPCITEM", {{"tpcno", "T1"}, {"line_no", "1"}}}},
     "", "", {{"TPCARD_V", 0}}, "TPCITEM_V", "line_no", {"2", "1"}},
    // An employee number that begins another's selects only its own lines.
    {"OneEmployeesLinesOfOneBatch",
     {{"DAYITEM", {{"tradeno", "A00001"}, {"salesno", "E012"}, {"line_no", "1"}}},
      {"DAYITEM", {{"tradeno", "A00001"}, {"salesno", "E01"}, {"line_no", "3"}}},
      {"DAYITEM", {{"tradeno", "A00002"}, {"salesno", "E01"}, {"line_no", "1"}}},
      {"DAYITEM", {{"tradeno", "A00001"}, {"salesno", "E01"}, {"line_no", "2"}}}},
     "A00001", "E01", {}, "DAYITEM_UV", "tradeno|salesno|line_no", {"A00001|E01|2", "A00001|E01|3"}},
    {"DocumentPickListTakesTheNumbersThatBeginWithTheKey",
     {{"CHECKER", {{"tradeno", "C10"}}}, {"CHECKER", {{"tradeno", "D1"}}}, {"CHECKER", {{"tradeno", "C1"}}},
      {"CHECKER", {{"tradeno", "B5"}}}},
     "C1", "", {}, "CHECKER_SV", "tradeno", {"C1", "C10"}},
    {"DocumentPickListWithAnEmptyKeyListsEveryRow",
     {{"CHECKER", {{"tradeno", "C10"}}}, {"CHECKER", {{"tradeno", "B5"}}}},
     "", "", {}, "CHECKER_SV", "tradeno", {"B5", "C10"}},
    {"NamePickListInLineOrder",
     {{"TRCKKIND", {{"line_no", "3"}, {"trckname", "B"}}},
      {"TRCKKIND", {{"line_no", "2"}, {"trckname", "A"}}},
      {"TRCKKIND", {{"line_no", "1"}, {"trckname", "C"}}}},
     "B", "", {}, "TRCKKIND_SV", "line_no|trckname", {"1|C", "3|B"}},
    {"LineNumbersOrderAsNumbers",
     {{"SALES", {{"salesno", "E1"}}},
      {"SACOM", {{"salesno", "E1"}, {"line_no", "2"}}},
      {"SACOM", {{"salesno", "E1"}, {"line_no", "10"}}},
      {"SACOM", {{"salesno", "E1"}, {"line_no", "1"}}}},
     "", "", {{"SALES_V", 0}}, "SACOM_V", "line_no", {"1", "2", "10"}},
    {"EmployeeNumbersOrderAsText",
     {{"SALES", {{"salesno", "A9"}}}, {"SALES", {{"salesno", "A10"}}}},
     "", "", {}, "SALES_V", "salesno", {"A10", "A9"}},
    {"JoinedLinesKeepALineWithoutHeader",
     {{"SREST", {{"srno", "L1"}, {"deptno", "D1"}}},
      {"SRITEM", {{"srno", "L9"}, {"salesno", "E9"}}},
      {"SRITEM", {{"srno", "L1"}, {"salesno", "E1"}}}},
     "", "", {}, "SRITEM_LV", "srno|salesno|deptno", {"L9|E9|", "L1|E1|D1"}},
    {"ApprovalListOpensEmpty", {{"OVERWORK", {{"srno", "W1"}}}}, "", "", {}, "OVERWORK_SS", "srno", {}},
    {"LineViewDefinedBeforeItsHeader",
     {{"SALES", {{"salesno", "E1"}}},
      {"SALES", {{"salesno", "E2"}}},
      {"SAITEM", {{"salesno", "E2"}, {"sitemno", "P1"}}},
      {"SAITEM", {{"salesno", "E1"}, {"sitemno", "P2"}}}},
     "", "", {{"SALES_V", 1}}, "SAITEM_V", "salesno|sitemno", {"E2|P1"}},
    {"DeclaredShorterTextHoldsTheShiftCode",
     {{"RSTDAY", {{"rstno", "202401A"}}}, {"RSTITEM", {{"rstno", "202401A"}, {"line_no", "1"}, {"worktype", "ABCDEFG"}}}},
     "", "", {{"RSTDAY_V", 0}}, "RSTITEM_V", "worktype", {"ABCD"}},
    {"FieldsNamedLikeSqlWords",
     {{"ADDR", {{"serno", "000002"}, {"name", "台北市"}, {"type", "市"}}}, {"ADDR", {{"serno", "000001"}, {"name", "高雄市"}, {"type", "市"}}}},
     "", "", {}, "ADDR_SV", "serno|name|type", {"000001|高雄市|市", "000002|台北市|市"}},
};

// TEST_P builds a class name out of the fixture's name, so it needs a plain name and cannot take
// BuiltCases<ViewCase> itself.
class ViewCases : public BuiltCases<ViewCase> {};

// Follows the order a screen works in: rows stored, keys set, headers opened and placed on a row,
// then the view under test opened and read from top to end.
TEST_P(ViewCases, ShowsTheRowsInOrder)
{
    const ViewCase& c = param();
    seed(db(), c.seeds);
    DataSession session(db());
    // Filters refer to these by name, as in tradeno >= ?pKeyvalue, so both are set before any view
    // is opened.
    session.pKeyvalue = QString::fromUtf8(c.pKeyvalue);
    session.pkeyvalue2 = QString::fromUtf8(c.pkeyvalue2);
    // The local result ends with each pass, but the header stays open in the session, where the
    // line view's filter finds it by name, as in ?DAYIN_V.tradeno.
    for (const Header& h : c.headers) {
        auto header = session.open(QLatin1String(h.view), Buffering::Row);
        ASSERT_TRUE(header.ok()) << header.error().detail.toStdString();
        // An appended row has no document number yet, so the stored line of S00001 must not show
        // under it.
        if (h.position == kNewRow)
            (*header)->appendRow();
        else
            (*header)->goTo(h.position);
    }
    // Must come after the headers are placed: its filter takes the key of the row the header
    // stands on at this moment.
    auto view = session.open(QLatin1String(c.view), Buffering::Table);
    ASSERT_TRUE(view.ok()) << view.error().detail.toStdString();
    // Compares the whole list, so an extra row, a lost row or a changed order each fail the case.
    EXPECT_EQ(rows(**view, QString::fromLatin1(c.shown).split(u'|')), c.expected);
}

// Each case runs on each engine that testEngines() returns, so a new entry in kCases needs nothing
// more to run on all of them.
INSTANTIATE_TEST_SUITE_P(Views, ViewCases, ::testing::Combine(::testing::ValuesIn(testing::testEngines()), ::testing::ValuesIn(kCases)),
                         caseName<ViewCase>);

// ---- write-back, case by case: what the screen does to the view, then what the table holds

struct WriteBackCase {
    const char* label;
    std::vector<Seed> seeds;
    // Positions only: this test passes them straight to goTo and has no branch for kNewRow.
    std::vector<Header> headers;
    const char* view;
    // A plain function pointer, so the lambdas in the table can capture nothing. They return void,
    // which ASSERT_TRUE requires.
    void (*edit)(RowSet&);
    const char* stored; // SQL over the base table, rows in entry order, columns joined by '|'
    QStringList expected;
};

void PrintTo(const WriteBackCase& c, std::ostream* os) { *os << c.label; }

// Reading the table by _rid shows which stored row was touched. A changed row keeps its place, as
// in E1|first, E1|changed; a row deleted and added again comes last, so J1 follows J2 though it
// was seeded first.
const WriteBackCase kWriteBacks[] = {
    // Two training lines without a course number share their key; a save still reaches only the
    // line changed or removed on the screen.
    {"SharedKeyChangesOnlyTheEditedLine",
     {{"SALES", {{"salesno", "E1"}}},
      {"SATRAN", {{"salesno", "E1"}, {"line_no", "1"}, {"trem", "first"}}},
      {"SATRAN", {{"salesno", "E1"}, {"line_no", "2"}, {"trem", "second"}}}},
     {{"SALES_V", 0}}, "SATRAN_V",
     [](RowSet& v) {
         // Position 1 is the line stored second. The first line has the same key, so a save that
         // looked only at the key would change its trem too.
         v.goTo(1);
         ASSERT_TRUE(v.setValue(u"trem", Value::character(u"changed"_qs)).ok());
     },
     "SELECT salesno || '|' || trem FROM RZ.SATRAN ORDER BY _rid", {"E1|first", "E1|changed"}},
    {"SharedKeyDeletesOnlyTheRemovedLine",
     {{"SALES", {{"salesno", "E1"}}},
      {"SATRAN", {{"salesno", "E1"}, {"line_no", "1"}, {"trem", "first"}}},
      {"SATRAN", {{"salesno", "E1"}, {"line_no", "2"}, {"trem", "second"}}}},
     {{"SALES_V", 0}}, "SATRAN_V",
     [](RowSet& v) {
         // Here the first of the two lines goes; the second, which shares its key, must survive.
         v.goTo(0);
         ASSERT_TRUE(v.deleteRow().ok());
     },
     "SELECT salesno || '|' || trem FROM RZ.SATRAN ORDER BY _rid", {"E1|second"}},
    // The job grade screen deletes every row and appends them again: one save, same codes.
    {"DeleteAndInsertOfOneCodeInOneSave",
     {{"JOBGRADE", {{"jobno", "J1"}, {"jobgrade", "old"}}}, {"JOBGRADE", {{"jobno", "J2"}, {"jobgrade", "two"}}}},
     {}, "JOBGRADE_V",
     [](RowSet& v) {
         // The buffer now holds a deleted J1 and an appended J1, and a single write has to carry
         // out both without the two getting in each other's way.
         v.goTo(0);
         ASSERT_TRUE(v.deleteRow().ok());
         v.appendRow();
         ASSERT_TRUE(v.setValue(u"jobno", Value::character(u"J1"_qs)).ok());
         ASSERT_TRUE(v.setValue(u"jobgrade", Value::character(u"new"_qs)).ok());
     },
     "SELECT jobno || '|' || jobgrade FROM RZ.JOBGRADE ORDER BY _rid", {"J2|two", "J1|new"}},
    // The approval work list is filled by its screen; what is appended never reaches the forms.
    {"WorkListRowsNeverReachTheTable",
     {{"OVERWORK", {{"srno", "W1"}}}},
     {}, "OVERWORK_SS",
     [](RowSet& v) {
         // The view opens empty, so this appended row is the only one it holds; the write must
         // succeed and still leave W1 as the only form stored.
         v.appendRow();
         ASSERT_TRUE(v.setValue(u"srno", Value::character(u"W9"_qs)).ok());
     },
     "SELECT srno FROM VK.OVERWORK ORDER BY _rid", {"W1"}},
};

class WriteBackCases : public BuiltCases<WriteBackCase> {};

// Unlike ShowsTheRowsInOrder this judges the base table and not the view, so a change that stayed
// in the view's buffer would fail the case.
TEST_P(WriteBackCases, StoresWhatTheScreenDid)
{
    const WriteBackCase& c = param();
    seed(db(), c.seeds);
    DataSession session(db());
    for (const Header& h : c.headers) {
        auto header = session.open(QLatin1String(h.view), Buffering::Row);
        ASSERT_TRUE(header.ok()) << header.error().detail.toStdString();
        (*header)->goTo(h.position);
    }
    // Table buffering lets the edit touch several rows before anything is sent;
    // DeleteAndInsertOfOneCodeInOneSave depends on that.
    auto view = session.open(QLatin1String(c.view), Buffering::Table);
    ASSERT_TRUE(view.ok()) << view.error().detail.toStdString();
    c.edit(**view);
    {
        // The write runs in a transaction the caller owns and commits. The block ends it before
        // the table is read below.
        auto tx = db().begin();
        const db::Status s = (*view)->write(*tx, db::WriteMode::Unforced);
        ASSERT_TRUE(s.ok()) << s.error().message.toStdString();
        ASSERT_TRUE(tx->commit().ok());
    }
    EXPECT_EQ(column(db(), QString::fromUtf8(c.stored)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Views, WriteBackCases,
                         ::testing::Combine(::testing::ValuesIn(testing::testEngines()), ::testing::ValuesIn(kWriteBacks)),
                         caseName<WriteBackCase>);

// Every view of both databases opens over the built tables, its parent views first.
TEST_P(BuiltDatabases, EveryViewOpens)
{
    // Takes the views from the schemas themselves, so a view added to either is covered without a
    // change here.
    for (const db::ContainerDef* def : {&vkSchema(), &rzSchema()}) {
        for (const db::ViewDef& v : def->views) {
            // A new session for each view, so that a header opened for an earlier view cannot
            // stand in for one this view needs.
            DataSession session(db());
            // Finds the views a filter refers to. In tradeno = ?DAYIN_V.tradeno it captures
            // DAYIN_V; ?pKeyvalue has no dot after the name and is passed over. The class holds no
            // digits, so a parent view with a digit in its name would not be found.
            static const QRegularExpression parent(u"\\?([A-Za-z_]+)\\."_qs);
            for (auto it = parent.globalMatch(v.filter); it.hasNext();)
                ASSERT_TRUE(session.open(it.next().captured(1), Buffering::Row).ok()) << v.name.toStdString();
            // Only the opening is tested; what rows the tables still hold from earlier tests does
            // not matter.
            auto opened = session.open(v.name, Buffering::Row);
            EXPECT_TRUE(opened.ok()) << v.name.toStdString() << ": " << (opened ? "" : opened.error().detail.toStdString());
        }
    }
}

// ---- write-back

// STITEM_V finds its lines by document number and pkno, so the screen may renumber lines freely:
// an unforced save fails only when another workstation changed the key or a field this save
// changed.
struct ConflictCase {
    // The other workstation's change is stored after this screen has read the line and before it
    // saves; saved tells whether the screen's write must then succeed.
    const char* otherChanges;
    const char* otherValue;
    const char* thisChanges;
    bool saved;
};

void PrintTo(const ConflictCase& c, std::ostream* os) { *os << c.otherChanges << " then " << c.thisChanges; }

class LineKeyConflicts : public BuiltCases<ConflictCase> {};

// The view's key is tradeno with pkno. When pkno goes from 7 to 8 elsewhere, the row read as
// S00001 and 7 can no longer be found, so the save fails even though only sttime2 was changed
// here. A foreign change to line_no does not matter to a save of sttime2.
TEST_P(LineKeyConflicts, ComparesTheKeyAndTheChangedFields)
{
    const ConflictCase& c = param();
    seed(db(), {{"SETTIME", {{"tradeno", "S00001"}}},
                {"STITEM", {{"tradeno", "S00001"}, {"line_no", "1"}, {"pkno", "7"}, {"sttime2", "08:00"}}}});
    DataSession session(db());
    ASSERT_TRUE(session.open(u"SETTIME_V"_qs, Buffering::Row).ok());
    RowSet& lines = **session.open(u"STITEM_V"_qs, Buffering::Table);
    // The edit below goes to the current row, so the view must really stand on the one seeded
    // line.
    ASSERT_EQ(lines.rowCount(), 1);

    // Another workstation writes through a connection of its own.
    auto other = built().data->connect();
    // A fresh connection does not know the name VK until the container is attached, and the UPDATE
    // below uses it.
    ASSERT_TRUE(other->attach(vkSchema(), other->storageLocation(built().data->folder(), u"VK"_qs)).ok());
    // A column name cannot be a bound parameter, so it is put into the text and only the value is
    // bound. No WHERE is needed, as the seed leaves a single line in the table.
    auto update = other->prepare(u"UPDATE VK.STITEM SET %1 = ?"_qs.arg(QLatin1String(c.otherChanges)));
    update->bindText(1, QLatin1String(c.otherValue));
    // Has to run between the opening of the view and its write: earlier, the view would read the
    // new value and there would be nothing to conflict with.
    ASSERT_TRUE(update->run().ok());

    const QString changed = QLatin1String(c.thisChanges);
    // line_no is numeric and sttime2 is text; a case that changes a field of another type needs
    // its own value here.
    ASSERT_TRUE(lines.setValue(changed, changed == u"line_no" ? Value::numeric(2) : Value::character(u"09:00"_qs)).ok());
    auto tx = db().begin();
    // Only the answer of the write is judged, so the transaction is not committed.
    const db::Status s = lines.write(*tx, db::WriteMode::Unforced);
    EXPECT_EQ(s.ok(), c.saved) << (s ? "" : s.error().message.toStdString());
    if (!s) {
        // A save that fails for some other reason must not pass as the expected conflict.
        EXPECT_EQ(s.error().kind, db::ErrorKind::Conflict);
    }
}

// The four cases are two foreign changes that leave the save alone, one to the key, and one to the
// very field being saved.
INSTANTIATE_TEST_SUITE_P(Fields, LineKeyConflicts,
                         ::testing::Combine(::testing::ValuesIn(testing::testEngines()),
                                            ::testing::Values(ConflictCase{"line_no", "5", "sttime2", true},
                                                              ConflictCase{"sttime2", "10:00", "line_no", true},
                                                              ConflictCase{"pkno", "8", "sttime2", false},
                                                              ConflictCase{"sttime2", "10:00", "sttime2", false})),
                         [](const auto& info) {
                             // ConflictCase has no label for caseName, so the name is made of the
                             // two fields, as in line_no_then_sttime2_SQLite.
                             const ConflictCase& c = std::get<1>(info.param);
                             return std::string(c.otherChanges) + "_then_" + c.thisChanges
                                    + (std::get<0>(info.param) == TestEngine::Sqlite ? "_SQLite" : "_PostgreSQL");
                         });

// Swaps the numbers of two lines. After the first update both stored lines have line_no 2 for a
// moment; finding them by pkno keeps the second update on its own line.
TEST_P(BuiltDatabases, RenumberedLinesAreSavedInPlace)
{
    seed(db(), {{"SETTIME", {{"tradeno", "S00001"}}},
                {"STITEM", {{"tradeno", "S00001"}, {"line_no", "1"}, {"pkno", "1"}, {"salesno", "E1"}}},
                {"STITEM", {{"tradeno", "S00001"}, {"line_no", "2"}, {"pkno", "2"}, {"salesno", "E2"}}}});
    DataSession session(db());
    ASSERT_TRUE(session.open(u"SETTIME_V"_qs, Buffering::Row).ok());
    RowSet& lines = **session.open(u"STITEM_V"_qs, Buffering::Table);
    // Taken while the view stands on its first row, pkno 1, to find the same stored row again
    // after the swap.
    const qint64 firstId = lines.rowId();
    ASSERT_TRUE(lines.setValue(u"line_no", Value::numeric(2)).ok());
    // Changing line_no does not reorder the open view, so this still reaches the line with pkno 2.
    lines.skip();
    ASSERT_TRUE(lines.setValue(u"line_no", Value::numeric(1)).ok());
    {
        auto tx = db().begin();
        ASSERT_TRUE(lines.write(*tx, db::WriteMode::Unforced).ok());
        ASSERT_TRUE(tx->commit().ok());
    }
    // Reads the table again in line order; only then does E2, now number 1, come before E1.
    ASSERT_TRUE(lines.requery().ok());
    EXPECT_EQ(rows(lines, {u"line_no"_qs, u"pkno"_qs, u"salesno"_qs}), (QStringList{u"1|2|E2"_qs, u"2|1|E1"_qs}));
    // rows() has left the view past its end. The last row is now E1's, and the same row id shows
    // that it was updated in place and not deleted and inserted again.
    lines.bottom();
    EXPECT_EQ(lines.rowId(), firstId);
}

// Fields named like SQL words go out and come back through a view that sends changes.
TEST_P(BuiltDatabases, ShiftTimesNamedStartAndEndAreWrittenBack)
{
    seed(db(), {{"WITEM", {{"workno", "1"}, {"worktype", "A"}}}});
    DataSession session(db());
    RowSet& shifts = **session.open(u"WITEM_V"_qs, Buffering::Row);
    ASSERT_TRUE(shifts.setValue(u"start", Value::character(u"08:00"_qs)).ok());
    ASSERT_TRUE(shifts.setValue(u"end", Value::character(u"17:00"_qs)).ok());
    {
        auto tx = db().begin();
        ASSERT_TRUE(shifts.write(*tx, db::WriteMode::Unforced).ok());
        ASSERT_TRUE(tx->commit().ok());
    }
    // This SQL does not pass through a view, so the test quotes the two names itself; end is a
    // keyword in both engines.
    auto stored = db().prepare(u"SELECT \"start\", \"end\" FROM RZ.WITEM"_qs);
    // Steps to the first row; the columns can be read only after that.
    ASSERT_TRUE(*stored->next());
    EXPECT_EQ(stored->text(0) + u'-' + stored->text(1), u"08:00-17:00"_qs);
}

// A pick list is local work data: whatever the screen does to it, nothing is written.
TEST_P(BuiltDatabases, PickListWritesNothing)
{
    seed(db(), {{"SETTIME", {{"tradeno", "S00001"}}}});
    DataSession session(db());
    RowSet& pick = **session.open(u"SETTIME_SV"_qs, Buffering::Table);
    // The view accepts the change in its own buffer. Being local means that edits are not sent,
    // not that they are refused.
    ASSERT_TRUE(pick.setValue(u"tradeno", Value::character(u"S00009"_qs)).ok());
    pick.appendRow();
    {
        auto tx = db().begin();
        // Even the forced mode must send nothing, and sending nothing counts as success.
        ASSERT_TRUE(pick.write(*tx, db::WriteMode::Forced).ok());
        ASSERT_TRUE(tx->commit().ok());
    }
    // Both the changed number S00009 and the appended row must have left the table as it was
    // seeded.
    EXPECT_EQ(column(db(), u"SELECT tradeno FROM VK.SETTIME"_qs), QStringList{u"S00001"_qs});
}

// Supplies the engines to the tests of BuiltDatabases; a TEST_P without an instantiation has no
// parameter to run with.
DERURIRO_ON_EVERY_ENGINE(BuiltDatabases);

} // namespace
} // namespace deruriro::schema
