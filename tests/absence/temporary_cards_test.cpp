// The temporary-card rules over stored lines, on every engine: the save's card check (the first saved
// line of a card and receive date decides), the search's work table and enabling, and the report's
// rows with their names and notes.
#include "absence/temporary_card_lists.h"
#include "absence/temporary_cards.h"
#include "punches/store_fixture.h"

#include <ostream>

namespace deruriro::absence {
namespace {

using punches::testing::C;
using punches::testing::D;
using punches::testing::N;
using punches::testing::require;

// Every date here falls in March 2024: day(9) is the 9th, and day(0) gives a null QDate, which
// stands for a date left empty.
QDate day(int d) { return d == 0 ? QDate() : QDate(2024, 3, d); }

// Each test starts from the rows the constructor stores, and two gaps in them matter: T3 has lines
// in TPCITEM but no head in TPCARD, and E9 lends C9 without a row in SALES. Filling either gap
// would change expected rows further down.
class TemporaryCardsTest : public punches::testing::StoreTest {
protected:
    TemporaryCardsTest()
    {
        // E2's name has six characters. The search returns it whole while the report shows only
        // the first five, so a shorter name would leave the cut untested.
        put("RZ", "SALES", {"salesno", "salesname", "deptno"},
            {{C("E1"), C(u"王小明"_qs), C("D10")}, {C("E2"), C(u"歐陽天天向上"_qs), C("D20")}, {C("E3"), C(u"李四"_qs), C("D30")}});
        put("VK", "TPCARD", {"tpcno", "datadate", "tpcrem", "rem"},
            {{C("T1"), D(day(1)), C(u"忘記帶卡"_qs), C(u"備註一"_qs)}, {C("T2"), D(day(1)), C(u"第二張"_qs), C("")}});
        // Entered in this order: T1's E1 lends C1 on the 1st first, T2's E2 after him.
        put("VK", "TPCITEM", {"tpcno", "datadate", "line_no", "salesno", "deptno", "incardno", "rcpdate", "busedate", "eusedate"},
            {{C("T1"), D(day(1)), N(1), C("E1"), C("D10"), C("C1"), D(day(1)), D(day(1)), D(day(3))},
             {C("T2"), D(day(1)), N(1), C("E2"), C("D20"), C("C1"), D(day(1)), D(day(1)), D(day(3))},
             {C("T2"), D(day(1)), N(2), C("E2"), C("D20"), C("C2"), D(day(1)), D(day(1)), D(day(3))},
             {C("T3"), D(day(2)), N(1), C("E3"), C("D30"), C(""), D(day(2)), D(day(2)), D(day(2))},
             {C("T3"), D(day(2)), N(2), C("E9"), C("D30"), C("C9"), D(day(9)), D(day(9)), D(day(9))}});
    }

    // Turns the three possible outcomes into one string: a database error ends in require, a
    // message gives its text, and an empty optional gives "pass".
    QString checked(const std::vector<CardLine>& lines)
    {
        const db::Result<std::optional<core::Message>> r = checkTemporaryCards(*db, lines);
        require(r ? db::Status() : db::Status(r.error()));
        return *r ? (*r)->text : u"pass"_qs;
    }
};

// Builds the whole expected message, so the cases also check the form of the line number: 1
// appears as 1.0. The document and employee named are those of the saved line, not of the line
// being checked.
QString refusal(const char* line, const char* tpcno, const char* salesno)
{
    return u"項次[%1]之臨時卡號已被使用[領用單號:%2  員工代號:%3],請重新輸入!!"_qs.arg(
        QLatin1String(line), QLatin1String(tpcno), QLatin1String(salesno));
}

TEST_P(TemporaryCardsTest, TheFirstSavedLineOfACardAndReceiveDateDecides)
{
    const struct {
        const char* name;
        std::vector<CardLine> lines;
        QString answer;
    } cases[] = {
        {"two new lines of one unsaved card and date for two employees",
         {{1, u"E1"_qs, u"C7"_qs, day(1)}, {2, u"E2"_qs, u"C7"_qs, day(1)}}, u"pass"_qs},
        {"another employee than the first saved lender", {{1, u"E3"_qs, u"C1"_qs, day(1)}}, refusal("1.0", "T1", "E1")},
        // T1's own line with its employee changed finds its stored form.
        {"a saved line given another employee", {{1, u"E2"_qs, u"C1 "_qs, day(1)}}, refusal("1.0", "T1", "E1")},
        {"the first lender's own employee: later lenders are not looked at", {{1, u"E1"_qs, u"C1"_qs, day(1)}}, u"pass"_qs},
        {"the same employee in another document", {{1, u"E2"_qs, u"C2"_qs, day(1)}}, u"pass"_qs},
        {"another receive date", {{1, u"E3"_qs, u"C1"_qs, day(2)}}, u"pass"_qs},
        {"a line the save drops still takes part", {{0, u""_qs, u"C1"_qs, day(1)}}, refusal("0.0", "T1", "E1")},
        {"a blank card clashes like any other", {{1, u"E1"_qs, u""_qs, day(2)}}, refusal("1.0", "T3", "E3")},
        {"the first failing line in grid order is named",
         {{1, u"E1"_qs, u"C1"_qs, day(1)}, {2.5, u"E1"_qs, u"C9"_qs, day(9)}, {3, u"E3"_qs, u""_qs, day(2)}},
         refusal("2.5", "T3", "E9")},
        {"no lines", {}, u"pass"_qs},
    };
    for (const auto& c : cases)
        EXPECT_EQ(checked(c.lines), c.answer) << c.name;
}

TEST_P(TemporaryCardsTest, SearchLinesLieInsideTheReceiveDatesWithTheEmployeesNames)
{
    // A given employee sets the card aside: E2 with C9 still lists E2's loans of C1 and C2. With a
    // card alone both lenders of C1 appear, unlike in the save's check, where the first one
    // decides. E1 yields nothing from the 2nd on because E1's only line was received on the 1st.
    const struct {
        const char* name;
        CardLineSearch search;
        QStringList rows;
    } cases[] = {
        {"by employee, the card not considered", {{}, u"E2"_qs, u"C9"_qs, day(1), day(9)},
         {"T2|E2|歐陽天天向上|C1", "T2|E2|歐陽天天向上|C2"}},
        {"by card", {{}, {}, u"C1"_qs, day(1), day(1)}, {"T1|E1|王小明|C1", "T2|E2|歐陽天天向上|C1"}},
        {"everything received in the range, a missing employee unnamed", {{}, {}, {}, day(2), day(9)},
         {"T3|E3|李四|", "T3|E9||C9"}},
        {"the range keeps out what lies outside it", {{}, u"E1"_qs, {}, day(2), day(9)}, {}},
        {"an empty start date is earlier than every date", {{}, u"E3"_qs, {}, day(0), day(2)}, {"T3|E3|李四|"}},
    };
    int run = 0;
    for (const auto& c : cases) {
        // Each case fills a work table of its own, _CARDS1, _CARDS2 and so on, so no rows of an
        // earlier case can show up in a later one.
        const QString table = u"_CARDS%1"_qs.arg(++run);
        require(searchCardLines(*db, table, c.search));
        QStringList out;
        // Ordering by _rid makes the comparison cover the sequence of the rows as well as their
        // content.
        for (const QStringList& r : rows(u"SELECT tpcno, salesno, salesname, incardno FROM %1 ORDER BY _rid"_qs.arg(
                 db->qualifiedTable(db->workContainer(), table))))
            out << r.join(u'|');
        EXPECT_EQ(out, c.rows) << c.name;
    }
}

TEST_P(TemporaryCardsTest, ReportRowsComeByNumberEmployeeAndDateWithCutNamesAndTheirNotes)
{
    // The bounds come in pairs: document number, employee, receive date. Blank lower bounds and a
    // null start date cut nothing off, and T9, E9 and the 9th lie at or past the last stored
    // values, so all five lines qualify.
    CardReportSelection all{u""_qs, u"T9"_qs, u""_qs, u"E9"_qs, day(0), day(9), false};
    const db::Result<std::vector<std::vector<db::Value>>> r = cardReportRows(*db, all);
    require(r ? db::Status() : db::Status(r.error()));
    QStringList out;
    for (const std::vector<db::Value>& row : *r)
        out << QStringList{row[0].toText(), row[3].toText(), row[4].toText(), row[6].toText(), row[12].toText(),
                           row[13].toText()}
                   .join(u'|');
    // T3 has no head row, so its lines still come, but with both notes empty. E9 likewise keeps a
    // line, with an empty name.
    EXPECT_EQ(out, (QStringList{"T1|E1|王小明|C1|忘記帶卡|備註一", "T2|E2|歐陽天天向|C1|第二張|",
                                "T2|E2|歐陽天天向|C2|第二張|", "T3|E3|李四|||", "T3|E9||C9||"}));
    // Rows are read by position, so the field list and a row must have the same number of columns.
    EXPECT_EQ(cardReportFields().size(), r->front().size());

    // Every bound counts, both ends included.
    CardReportSelection some{u"T2"_qs, u"T3"_qs, u"E2"_qs, u"E3"_qs, day(1), day(2), false};
    // Three of the five lines remain: E2's two sit on the lower bounds and E3's on the upper ones.
    // T1 falls out by number, E9 by employee and date.
    const db::Result<std::vector<std::vector<db::Value>>> part = cardReportRows(*db, some);
    require(part ? db::Status() : db::Status(part.error()));
    // Stops here on a wrong count, because the next two lines index the third row.
    ASSERT_EQ(part->size(), 3u);
    EXPECT_EQ((*part)[2][0].toText(), "T3");
    EXPECT_EQ((*part)[2][3].toText(), "E3");
}

// A TEST_P body runs only for the parameters its suite is instantiated with, so the three tests
// above depend on this line.
DERURIRO_ON_EVERY_ENGINE(TemporaryCardsTest);

TEST(TemporaryCardSearch, ANumberHeldSwitchesOffTheRestAndAnswersPaddedWithoutASearch)
{
    // The four flags stand for number, employee, card and dates. A number leaves only itself
    // usable; an employee or a card switches off the other two but keeps the dates. Fields holding
    // nothing but blanks count as empty, so the last case equals the first.
    const struct {
        const char *number, *employee, *card;
        CardSearchInputs on;
    } cases[] = {
        {"", "", "", {true, true, true, true}},
        {"T00001", "", "", {true, false, false, false}},
        {"", "E1", "", {false, true, false, true}},
        {"", "", "C1", {false, false, true, true}},
        {"  ", " ", "", {true, true, true, true}},
    };
    for (const auto& c : cases) {
        const CardSearchInputs on = cardSearchInputs(QString::fromUtf8(c.number), QString::fromUtf8(c.employee),
                                                     QString::fromUtf8(c.card));
        EXPECT_EQ(std::tuple(on.number, on.employee, on.card, on.dates),
                  std::tuple(c.on.number, c.on.employee, c.on.card, c.on.dates))
            << c.number << '/' << c.employee << '/' << c.card;
    }
    // The number is filled up to ten characters, the three of T01 and seven blanks, and the
    // employee given beside it has no effect.
    const std::optional<framework::SearchAnswer> typed = typedCardNumber({u"T01"_qs, u"E1"_qs, {}, {}, {}});
    ASSERT_TRUE(typed);
    EXPECT_EQ(typed->kind, framework::SearchAnswer::Kind::Number);
    EXPECT_EQ(typed->number, u"T01       "_qs);
    // Blanks are no number, so no answer comes back even though an employee is given.
    EXPECT_FALSE(typedCardNumber({u"   "_qs, u"E1"_qs, {}, {}, {}}));
}

} // namespace
} // namespace deruriro::absence
