// `getidno`'s search as a table: the first box holding text decides, an ID number matches only
// whole, a name part anywhere, several name matches go to the list in name order, and the answer's
// text keeps the handed-in value when nobody is found.
#include "unreached/employee_lookup.h"

#include "personnel/personnel_fixture.h"
#include "platform/db/data_session.h"

#include <gtest/gtest.h>

namespace deruriro::unreached {
namespace {

using personnel::testing::C;
using personnel::testing::D;
using Kind = framework::SearchAnswer::Kind;

// Runs the employee search against four seeded SALES rows and follows its result to the two places
// it can go. `lookUpEmployees` says which box decided and which rows matched; `lookupAnswer` turns
// that into an answer, or into none when the user has to choose from a list. `employeeLookupText`
// then makes the caller's text from an answer, while `storeLookupRows` writes the matches to a
// work table for the list. The fixture is built anew for each test, so a stored table does not
// carry over.
class EmployeeLookupTest : public ::testing::Test, public personnel::testing::PersonnelFixture {
protected:
    EmployeeLookupTest()
    {
        const auto person = [](const char* no, const QString& name, const char* english, const char* idno) {
            return personnel::testing::Fields{{u"salesno"_qs, C(QString::fromLatin1(no))},
                                              {u"salesname"_qs, C(name)},
                                              {u"esalesname"_qs, C(QString::fromLatin1(english))},
                                              {u"idno"_qs, C(QString::fromLatin1(idno))}};
        };
        // E3 and E1 share one ID number, so a whole match can still find two people. E3 goes in
        // before E1, and E1 before E2, so the expected orders E1, E3 and E2, E1 cannot come from
        // the order of insertion.
        put("SALES", {person("E3", u"李四"_qs, "Si Li", "A123456789"), person("E1", u"王小明"_qs, "Ming Wang", "A123456789"),
                      person("E2", u"王大明"_qs, "Da Wang", "B223456789")});
        personnel::testing::Fields left = person("E4", u"張三"_qs, "San Chang", "C323456789");
        left[u"leftdate"_qs] = D(2023, 6, 30);
        put("SALES", {left});
    }
};

TEST_F(EmployeeLookupTest, TheFirstBoxHoldingTextDecidesAndAnIdNumberMatchesOnlyWhole)
{
    // The second case shows that later boxes do not narrow the search: 李四 (E3) is found by ID
    // number although the name box holds 王. It also shows that two ID matches are answered with
    // the first, E1, where two name matches leave the answer to the list. Boxes of blanks count as
    // empty, and " 李 " matches without its blanks.
    const struct {
        EmployeeLookupBoxes boxes;
        EmployeeLookupBy by;
        QStringList found; // salesno in the order found
        std::optional<QString> answer; // nullopt: the list chooses; "" nothing found
    } cases[] = {
        {{u"A12345678"_qs, {}, {}}, EmployeeLookupBy::IdNumber, {}, u""_qs},
        {{u"A123456789"_qs, u"王"_qs, {}}, EmployeeLookupBy::IdNumber, {"E1", "E3"}, u"E1"_qs},
        {{u"   "_qs, u" 李 "_qs, u"Wang"_qs}, EmployeeLookupBy::ChineseName, {"E3"}, u"E3"_qs},
        {{{}, u"明"_qs, {}}, EmployeeLookupBy::ChineseName, {"E2", "E1"}, std::nullopt}, // 大 before 小
        {{{}, {}, u"Wang"_qs}, EmployeeLookupBy::EnglishName, {"E2", "E1"}, std::nullopt},
        {{{}, {}, u"wang"_qs}, EmployeeLookupBy::EnglishName, {}, u""_qs}, // literal, as the search matches
        {{{}, u"張"_qs, {}}, EmployeeLookupBy::ChineseName, {"E4"}, u"E4"_qs}, // left, found like any other
        {{{}, u"陳"_qs, {}}, EmployeeLookupBy::ChineseName, {}, u""_qs},
        {{u"  "_qs, u"  "_qs, u"  "_qs}, EmployeeLookupBy::Nothing, {}, u""_qs},
    };
    for (const auto& c : cases) {
        const db::Result<EmployeeLookup> lookup = lookUpEmployees(*db, c.boxes);
        ASSERT_TRUE(lookup.ok()) << lookup.error().message.toStdString();
        const std::string row = (c.boxes.idno + u'|' + c.boxes.salesname + u'|' + c.boxes.esalesname).toStdString();
        EXPECT_EQ(lookup->by, c.by) << row;
        EXPECT_EQ(lookup->found.column(u"salesno"), c.found) << row;
        const std::optional<framework::SearchAnswer> answer = lookupAnswer(*lookup);
        // Both sides must agree on having an answer before `*c.answer` is read below; a mismatch
        // ends the test here.
        ASSERT_EQ(answer.has_value(), c.answer.has_value()) << row;
        if (answer)
            EXPECT_EQ(answer->kind == Kind::Number ? answer->number : QString(), *c.answer) << row;
    }
}

TEST_F(EmployeeLookupTest, TheAnswerTextIsTheNumberTenBlanksForAQuitAndTheValueHandedInForNobody)
{
    // The number is padded with blanks to ten characters, the same width as the blanks for a quit.
    // The handed-in "OLD" comes back unpadded.
    EXPECT_EQ(employeeLookupText({Kind::Number, u"E1"_qs}, u"OLD"_qs), u"E1        "_qs);
    EXPECT_EQ(employeeLookupText({Kind::Cancelled, {}}, u"OLD"_qs), QString(10, u' '));
    EXPECT_EQ(employeeLookupText({Kind::NothingFound, {}}, u"OLD"_qs), u"OLD"_qs);
}

TEST_F(EmployeeLookupTest, TheListsWorkTableHoldsTheFoundInTheirOrder)
{
    const EmployeeLookup lookup = *lookUpEmployees(*db, {{}, u"明"_qs, {}});
    ASSERT_TRUE(storeLookupRows(*db, u"LOOKID"_qs, lookup).ok());
    // The table is read back by name through a session of its own, so the order checked is that of
    // the stored rows and not of the lookup in memory.
    db::DataSession session(*db);
    db::RowSet& rows = **session.openTable(db->workContainer(), u"LOOKID"_qs, db::Buffering::Row);
    EXPECT_EQ(personnel::testing::columnOf(rows, "salesno"), (QStringList{"E2", "E1"}));
    EXPECT_EQ(personnel::testing::columnOf(rows, "idno"), (QStringList{"B223456789", "A123456789"}));
}

} // namespace
} // namespace deruriro::unreached
