// The employee screen's rules: the ID number check against the stored employees, seniority and the
// amounts a user sees by the settings, the captions and names of the attendance totals, the
// day-count mask of setting 1:273 and the one-character default shift.
#include "core/identity.h"
#include "personnel/employee_rules.h"
#include "personnel/employee_windows.h"
#include "personnel/missing_table.h"
#include "personnel/personnel_fixture.h"
#include "platform/db/row_set.h"
#include "support/english_texts.h"

#include <functional>

namespace deruriro::personnel::testing {
namespace {

class EmployeeRulesTest : public ::testing::Test, public PersonnelFixture {};

TEST_F(EmployeeRulesTest, TheIdNumberCheck)
{
    ASSERT_TRUE(core::chkid(u'P', u"A123456789"_qs));
    ASSERT_TRUE(core::chkid(u'P', u"B200000004"_qs));
    // The edited employee E1 holds A123456789; B9 holds it too, stored before it; C1 and A5 share
    // B200000004, so A5 comes first by number although C1 was stored first.
    put("SALES", {
                     {{"salesno", C("B9")}, {"salesname", C("王大同")}, {"idno", C("A123456789")}},
                     {{"salesno", C("E1")}, {"salesname", C("李四")}, {"idno", C("A123456789")}},
                     {{"salesno", C("C1")}, {"salesname", C("陳一")}, {"idno", C("B200000004")}},
                     {{"salesno", C("A5")}, {"salesname", C("林五")}, {"idno", C("B200000004")}},
                     {{"salesno", C("A0")}, {"salesname", C("自己")}, {"idno", C("F128888884")}},
                 });
    struct Case {
        const char* idno;
        const char* own;
        const char16_t* message;
    } cases[] = {
        {"A123456780", "E1", u"w此身份證號輸入錯誤請重新輸入"}, // a wrong check digit
        {"1234567890", "E1", u"w此身份證號輸入錯誤請重新輸入"},
        {"F128888884", "A0", u""}, // the employee's own number only
        {"H222222224", "E1", u""}, // nobody holds it
        {"  ", "E1", u""},
        {"A123456789", "E1", u"w此身份證號與員工[B9王大同]重覆請重新輸入"},
        {"B200000004", "C1", u"w此身份證號與員工[A5林五]重覆請重新輸入"},
        // the own row comes first by number, and the other one is still found
        {"B200000004", "A5", u"w此身份證號與員工[C1陳一]重覆請重新輸入"},
        // a new employee, not yet stored, is warned of anyone holding it
        {"F128888884", "", u"w此身份證號與員工[A0自己]重覆請重新輸入"},
    };
    for (const Case& c : cases) {
        const db::Result<IdCheck> check = checkIdNumber(*db, QString::fromLatin1(c.idno), QString::fromLatin1(c.own));
        ASSERT_TRUE(check.ok()) << c.idno;
        const core::Message said = idCheckMessage(*check);
        const core::Message expected = core::parseMessage(QString::fromUtf16(c.message));
        EXPECT_EQ(said.kind, expected.kind) << c.idno << " " << c.own;
        EXPECT_EQ(said.text, expected.text) << c.idno << " " << c.own;
    }
}

TEST_F(EmployeeRulesTest, SeniorityBoxesBySetting289)
{
    struct Case {
        const char16_t* mark;
        bool computed, typed;
    } cases[] = {{u"1", true, false}, {u"0", false, true}, {u" ", true, true}, {u"5", true, true}};
    for (const Case& c : cases) {
        settings.setMark(u"1", 289, 3, c.mark); // the download program's waiting time shares it: its first digit
        const SeniorityBoxes boxes = seniorityBoxes(settings);
        EXPECT_EQ(boxes.computed, c.computed) << QString::fromUtf16(c.mark).toStdString();
        EXPECT_EQ(boxes.typed, c.typed) << QString::fromUtf16(c.mark).toStdString();
    }
    EXPECT_EQ(seniorityOn(QDate(2024, 1, 5), QDate(2024, 1, 5)).days, 1); // both ends count
    EXPECT_EQ(seniorityOn(QDate(2023, 1, 5), QDate(2024, 1, 5)).days, 366);
    EXPECT_EQ(seniorityOn(QDate(), QDate(2024, 1, 5)).days, 0);
}

TEST_F(EmployeeRulesTest, AmountsByTheRightsOfTheEmployeeScreen)
{
    struct Case {
        const char16_t* control;
        const char16_t* right;
        bool basePay, insured;
    } cases[] = {
        {u"1", u"1111110111", false, true},
        {u"1", u"1111111011", true, false},
        {u"1", u"1111111111", true, true},
        {u"0", u"1111110011", true, true}, // no password control: nothing hidden
    };
    for (const Case& c : cases) {
        settings.setMark(u"1", 40, 1, c.control);
        core::SettingTable rights(60, 200);
        rights.setCell(kEmployeePad, kEmployeeItem, QString::fromUtf16(c.right));
        rights.setCell(4, 2, u"0000000000"_qs); // another function's rights decide nothing here
        settings.set(u"_xur", rights);
        const AmountsShown shown = amountsShown(settings);
        EXPECT_EQ(shown.basePay, c.basePay) << QString::fromUtf16(c.right).toStdString();
        EXPECT_EQ(shown.insured, c.insured) << QString::fromUtf16(c.right).toStdString();
    }
}

TEST_F(EmployeeRulesTest, LateAndEarlyCaptionsFromThePayItems)
{
    put("SITEM", {{{"sitemno", C("L01")}, {"itemname", C("遲到扣款項目名稱很長")}},
                  {{"sitemno", C("E01")}, {"itemname", C("")}}});
    settings.setMark(u"1", 314, 3, u"L01");
    settings.setMark(u"1", 317, 3, u"E01");
    db::Result<LateEarlyCaptions> c = lateEarlyCaptions(*db, settings);
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c->late, "遲到扣款項"); // the first ten bytes of the name
    EXPECT_EQ(c->early, "早  退"); // an item without a name
    settings.setMark(u"1", 314, 3, u"X99"); // no such item
    settings.setMark(u"1", 317, 3, u"   ");
    c = lateEarlyCaptions(*db, settings);
    ASSERT_TRUE(c.ok());
    EXPECT_EQ(c->late, "遲  到");
    EXPECT_EQ(c->early, "早  退");
}

TEST_F(EmployeeRulesTest, OtherCategoryNames)
{
    EXPECT_EQ(otherNames(settings).other1, "其他1");
    EXPECT_EQ(otherNames(settings).other2, "其他2");
    settings.setMark(u"1", 275, 6, u" 曠職 ");
    settings.setMark(u"1", 281, 6, u"補休");
    EXPECT_EQ(otherNames(settings).other1, "曠職");
    EXPECT_EQ(otherNames(settings).other2, "補休");
}

TEST_F(EmployeeRulesTest, TheDayCountMaskOfSetting273)
{
    const std::pair<const char16_t*, const char*> masks[] = {
        {u"0", "9999999999"}, {u"1", "99999999.9"}, {u"2", "9999999.99"},
        {u"3", "999999.999"}, {u"4", "99999.9999"}, {u"5", "9999.99999"},
    };
    for (const auto& [d, mask] : masks) {
        settings.setMark(u"1", 273, 1, d);
        EXPECT_EQ(dayCountMask(settings), QString::fromLatin1(mask)) << QString::fromUtf16(d).toStdString();
    }
    EXPECT_EQ(maskedText(2.5, u"9999999.99"_qs), "2.50");
    EXPECT_EQ(maskedText(1.125, u"9999999.99"_qs), "1.13"); // halves away from zero
    EXPECT_EQ(maskedText(7.6, u"9999999999"_qs), "8");
    const std::tuple<const char*, const char*, bool> typed[] = {
        {"1234567.89", "9999999.99", true}, {"12345678", "9999999.99", false}, {"1.234", "9999999.99", false},
        {"-3.5", "9999999.99", true},       {"", "9999999.99", true},          {"1.5", "9999999999", false},
        {"1a", "9999999.99", false},        {"9999.99999", "9999.99999", true},
    };
    for (const auto& [text, mask, fits] : typed)
        EXPECT_EQ(fitsMask(QString::fromLatin1(text), QString::fromLatin1(mask)), fits) << text << " " << mask;
}

TEST_F(EmployeeRulesTest, TheDefaultShiftKeepsTheFirstCharacterOfTheCode)
{
    EXPECT_EQ(defaultShiftOf(u"DAY1"_qs), "D");
    EXPECT_EQ(defaultShiftOf(u"A"_qs), "A");
    EXPECT_EQ(defaultShiftOf(u"    "_qs), "");
}

// The messages whose English the program has speak the installed language; one given only in
// Chinese keeps its Chinese in English mode.
TEST_F(EmployeeRulesTest, TheRulesMessagesAreInTheInstalledLanguage)
{
    const auto pathRefusal = [] {
        const db::Result<QString> refused = pathToStore(u"/far/away/photo.jpg"_qs, u"/program"_qs, 10);
        return refused ? QString() : refused.error().message;
    };
    struct Case {
        bool english;
        std::function<QString()> said;
        const char* expected;
    } cases[] = {
        {false, [] { return missingTable(u"SALES"_qs).message; }, "找不到檔案(SALES)"},
        {true, [] { return missingTable(u"SALES"_qs).message; }, "File not found(SALES)"},
        {false, [] { return blankEmployeeNumberMessage().text; }, "員工代號不可為空白,請重新輸入"},
        {true, [] { return blankEmployeeNumberMessage().text; }, "Employee number cannot be blank, please re-enter"},
        {false, pathRefusal, "檔案路徑超過10個字元,無法存入,請將檔案移至較短的路徑後再選:/far/away/photo.jpg"},
        {true, pathRefusal,
         "The file path is longer than 10 characters and cannot be stored; move the file to a shorter path and "
         "choose it again: /far/away/photo.jpg"},
        {true, [] { return idCheckMessage({IdCheck::Kind::BadForm, {}, {}}).text; }, "此身份證號輸入錯誤請重新輸入"},
    };
    for (const Case& c : cases) {
        const deruriro::testing::EnglishTexts language(c.english);
        EXPECT_EQ(c.said(), QString::fromUtf8(c.expected)) << c.expected;
    }
    const deruriro::testing::EnglishTexts english;
    EXPECT_EQ(blankEmployeeNumberMessage().kind, core::MessageKind::Information);
    EXPECT_EQ(idCheckMessage({IdCheck::Kind::Duplicate, u"B9 "_qs, u"王大同"_qs}).kind, core::MessageKind::Stop);
}

} // namespace
} // namespace deruriro::personnel::testing
