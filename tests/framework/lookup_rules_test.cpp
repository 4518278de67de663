// The lookup inputs' protocol without a widget: the validation table over the keyed probe, the pick
// mark and the pick that leaves the caller's rows where they stood, the two ways of looking a code
// up, and upper-case typing.
#include "framework/lookup_rules.h"
#include "support/english_texts.h"
#include "record_fixture.h"

namespace deruriro::framework::testing {
namespace {

class LookupRulesTest : public ::testing::Test, public ServicesFixture {
protected:
    LookupRulesTest()
    {
        exec("INSERT INTO RZ.PERS (salesno, salesname) VALUES ('S001', '王小明'), ('S002', '李大華'), ('ABCDEFGHIJ', 'x')");
        store({"A00001", "A00002"});
    }

    // The validation of a value on an input over PERS.salesno, as a screen in `state` would run it.
    db::Result<LookupVerdict> validate(QString& mark, ScreenState state, const char* value, bool recordKey, bool exitCondition)
    {
        ++validations;
        return validateLookup(mark, state, {QString::fromUtf8(value), recordKey, exitCondition}, [&] {
            ++probes;
            return source.exists(u"PERS"_qs, u"salesno"_qs, QString::fromUtf8(value), environment.dateFormat());
        });
    }

    LookupSource source{*db};
    int validations = 0;
    int probes = 0;
};

TEST_F(LookupRulesTest, TheValidationTable)
{
    using enum ScreenState;
    using V = LookupVerdict;
    struct Case {
        const char* mark;
        ScreenState state;
        const char* value;
        bool recordKey;
        bool exitCondition;
        V verdict;
        bool probed;
    } const cases[] = {
        // the pick mark passes once, whatever the value, and is cleared
        {"WINDOWS", Adding, "S001", true, false, V::Pass, false},
        {"WINDOWS", Editing, "NOSUCH", false, false, V::Pass, false},
        // undo running: any value
        {"", Undoing, "S001", true, false, V::Pass, false},
        {"", Undoing, "NOSUCH", false, false, V::Pass, false},
        // blank always passes
        {"", Adding, "", true, false, V::Pass, false},
        {"", Editing, "    ", false, false, V::Pass, false},
        // found
        {"", Adding, "S001", true, false, V::AlreadyInFile, true},
        {"", Adding, "S001", false, false, V::Pass, true},
        {"", Editing, "S001", true, false, V::Pass, true}, // the record key only counts while adding
        {"", Editing, "S001  ", false, false, V::Pass, true}, // trailing blanks do not count
        {"", Editing, "ABCDEFGHIJKL", false, false, V::Pass, true}, // cut to the key's ten bytes
        // not found
        {"", Adding, "S009", true, false, V::Pass, true}, // a new key
        {"", Adding, "S009", false, true, V::Pass, true}, // `pexitcond` true
        {"", Editing, "S009", false, false, V::NotInFile, true},
        {"", Editing, " S001", false, false, V::NotInFile, true}, // leading blanks do count
        {"", Editing, "S009", true, false, V::NotInFile, true},
        {"OTHER", Editing, "S009", false, false, V::NotInFile, true}, // any other text is no mark
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.mark) + " / " + std::to_string(int(c.state)) + " / '" + c.value + "'");
        QString mark = QString::fromLatin1(c.mark);
        const int probesBefore = probes;
        db::Result<LookupVerdict> verdict = validate(mark, c.state, c.value, c.recordKey, c.exitCondition);
        ASSERT_TRUE(verdict.ok()) << verdict.error().detail.toStdString();
        EXPECT_EQ(*verdict, c.verdict);
        EXPECT_EQ(probes > probesBefore, c.probed);
        EXPECT_EQ(mark, QString::fromLatin1(c.mark) == "WINDOWS" ? QString() : QString::fromLatin1(c.mark));
    }
}

// The person picks an existing code on the key input of a new record, then leaves the input: the
// validation the pick window's taking of the focus caused has passed through the mark, and leaving
// checks the chosen code like a typed one.
TEST_F(LookupRulesTest, APickedKeyIsCheckedAgainWhenTheInputIsLeft)
{
    PickWindows windows;
    QString markWhileOpen;
    QString mark;
    windows.add(u"seeksales"_qs, [&](const PickRequest&) -> std::optional<QString> {
        markWhileOpen = mark;
        // the input loses the focus to the window: that validation passes through the mark
        EXPECT_EQ(*validate(mark, ScreenState::Adding, "S001", true, false), LookupVerdict::Pass);
        return u"S002"_qs;
    });
    EXPECT_EQ(runPick(windows, u"seeksales"_qs, {u"S0"_qs}, mark, nullptr), u"S002"_qs);
    EXPECT_EQ(markWhileOpen, "WINDOWS");
    EXPECT_EQ(mark, "");
    EXPECT_EQ(*validate(mark, ScreenState::Adding, "S002", true, false), LookupVerdict::AlreadyInFile);

    // Even when no validation ran while the window was open, the mark does not outlive it.
    windows.add(u"seeksales"_qs, [](const PickRequest&) -> std::optional<QString> { return u"S009"_qs; });
    EXPECT_EQ(runPick(windows, u"SEEKSALES"_qs, {}, mark, nullptr), u"S009"_qs);
    EXPECT_EQ(mark, "");
    EXPECT_EQ(*validate(mark, ScreenState::Editing, "S009", false, false), LookupVerdict::NotInFile);
}

TEST_F(LookupRulesTest, APickHandsTheWindowTheValueAndPositionAndReturnsTheKeyOrNothing)
{
    PickWindows windows;
    std::vector<PickRequest> asked;
    std::optional<QString> answer;
    windows.add(u"seeksales"_qs, [&](const PickRequest& r) {
        asked.push_back(r);
        return answer;
    });
    QString mark;
    QObject caller;
    answer = u"S002"_qs;
    EXPECT_EQ(runPick(windows, u"seeksales"_qs, {u"S0  "_qs, 7, 30, &caller}, mark, nullptr), u"S002"_qs);
    answer = std::nullopt;
    EXPECT_EQ(runPick(windows, u"seeksales"_qs, {u""_qs}, mark, nullptr), std::nullopt);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0].value, "S0  "); // unchanged
    EXPECT_EQ(asked[0].row, 7);
    EXPECT_EQ(asked[0].column, 30);
    EXPECT_EQ(asked[0].caller, &caller);
    EXPECT_EQ(asked[1].value, "");

    // A window nobody registered opens nothing and leaves the mark alone.
    mark = u"free text"_qs;
    EXPECT_EQ(runPick(windows, u"seekhold"_qs, {}, mark, nullptr), std::nullopt);
    EXPECT_EQ(mark, "free text");
    EXPECT_EQ(asked.size(), 2u);

    EXPECT_EQ(pickAnswer(u"NOSHOW  "_qs), std::nullopt);
    EXPECT_EQ(pickAnswer(u"NOSHOWX"_qs), u"NOSHOWX"_qs);
    EXPECT_EQ(pickAnswer(u" NOSHOW"_qs), u" NOSHOW"_qs);
}

// A pick window in its own data session chooses a key; one that moves the caller's rows anyway
// (the lookup text box of a grid) finds them back on their row afterwards.
TEST_F(LookupRulesTest, TheGridsRowsStandWhereTheyStoodAfterThePick)
{
    db::DataSession caller{*db};
    db::RowSet& hdr = db::testing::openView(caller, "HDR_V", db::Buffering::Row);
    hdr.goTo(1);
    db::RowSet& lines = db::testing::openView(caller, "LN1_V", db::Buffering::Table);
    lines.goTo(1);
    ASSERT_EQ(lines.value("salesno").toText(), "A00002-2");

    PickWindows windows;
    windows.add(u"seekhdr"_qs, [&](const PickRequest& r) -> std::optional<QString> {
        db::DataSession own{*db};
        own.pKeyvalue = r.value;
        db::RowSet& list = db::testing::openView(own, "HDR_SV", db::Buffering::Row);
        lines.top(); // a careless window moves the caller's grid
        return list.rowCount() ? std::optional(list.value("tradeno").toText()) : std::nullopt;
    });
    QString mark;
    EXPECT_EQ(runPick(windows, u"seekhdr"_qs, {u"A00002"_qs}, mark, &lines), u"A00002"_qs);
    EXPECT_EQ(lines.position(), 1);
    EXPECT_EQ(hdr.value("tradeno").toText(), "A00002");
    EXPECT_EQ(lines.rowCount(), 2);
    EXPECT_EQ(runPick(windows, u"seekhdr"_qs, {u"B"_qs}, mark, &lines), std::nullopt);
    EXPECT_EQ(lines.position(), 1);
}

TEST_F(LookupRulesTest, TheQueryTakesTheValueAsItStandsTheSeekWithoutSurroundingBlanks)
{
    EXPECT_EQ(lookupCheck(true, settings), LookupCheck::Query);
    EXPECT_EQ(lookupCheck(false, settings), LookupCheck::Seek);
    settings.setMark(u"1", 61, 1, u"1");
    EXPECT_EQ(lookupCheck(false, settings), LookupCheck::Query);
    EXPECT_EQ(lookupCheck(true, settings), LookupCheck::Query);

    const auto found = [&](const char* value, LookupCheck check) {
        return *source.exists(u"pers"_qs, u"SALESNO"_qs, probeText(QString::fromUtf8(value), check), environment.dateFormat());
    };
    EXPECT_TRUE(found("S001", LookupCheck::Seek));
    EXPECT_TRUE(found("S001      ", LookupCheck::Seek)); // followed by blanks up to the width
    EXPECT_TRUE(found(" S001", LookupCheck::Seek));
    EXPECT_TRUE(found("S001      ", LookupCheck::Query));
    EXPECT_FALSE(found(" S001", LookupCheck::Query));
    EXPECT_FALSE(found("S00", LookupCheck::Query)); // never a prefix
}

TEST_F(LookupRulesTest, ALookupTableIsATableOfEitherContainerOrAViewOfOneWholeTable)
{
    db::ViewDef persV;
    persV.name = "PERS_V";
    persV.baseTable = "PERS";
    persV.columns = {{"code", "salesno", true, false, std::nullopt}};
    db::ViewDef someV = persV;
    someV.name = "SOME_V";
    someV.filter = "salesno > 'S001'";
    db::ContainerDef rz = db::testing::rzDef();
    rz.views.push_back(persV);
    rz.views.push_back(someV);
    ASSERT_TRUE(db->detach(u"RZ"_qs).ok());
    ASSERT_TRUE(db->attach(rz, folder.path() + u"/RZ.db"_qs).ok());

    const auto exists = [&](const char* table, const char* field, const char* value) {
        return source.exists(QString::fromLatin1(table), QString::fromLatin1(field), QString::fromLatin1(value),
                             environment.dateFormat());
    };
    EXPECT_TRUE(*exists("HDR", "tradeno", "A00001"));
    EXPECT_TRUE(*exists("PERS_V", "code", "S002"));
    EXPECT_FALSE(*exists("PERS_V", "code", "S003"));
    // A filtered view holds only some of its table's keys: the probe cannot answer for it.
    EXPECT_EQ(exists("SOME_V", "salesno", "S001").error().kind, db::ErrorKind::Definition);
    EXPECT_EQ(exists("NOSUCH", "salesno", "S001").error().kind, db::ErrorKind::Definition);
    EXPECT_EQ(exists("PERS", "nosuch", "S001").error().kind, db::ErrorKind::Definition);

    // The error is the validation's answer, not a pass.
    QString mark;
    const db::Result<LookupVerdict> verdict = validateLookup(mark, ScreenState::Editing, {u"S001"_qs}, [&] {
        return exists("NOSUCH", "salesno", "S001");
    });
    EXPECT_FALSE(verdict.ok());
}

TEST_F(LookupRulesTest, TheRefusalsAreStopBoxesOfTheMessageWindow)
{
    const core::BoxRequest exists = lookupRefusal(LookupVerdict::AlreadyInFile);
    EXPECT_EQ(exists.text, "此編號已存在檔內");
    EXPECT_EQ(exists.title, "訊息視窗");
    EXPECT_EQ(exists.kind, core::MessageKind::Stop);
    EXPECT_EQ(exists.icon, core::MessageIcon::Stop);
    EXPECT_EQ(lookupRefusal(LookupVerdict::NotInFile).text, "此資料不在檔內");
    const deruriro::testing::EnglishTexts installedEnglish;
    const core::BoxRequest english = lookupRefusal(LookupVerdict::NotInFile);
    EXPECT_EQ(english.text, "Numbers are not file");
    EXPECT_EQ(english.title, "Message window");
    EXPECT_EQ(lookupRefusal(LookupVerdict::AlreadyInFile).text, "This number already exists within the file");
}

TEST_F(LookupRulesTest, OnlyAConstantTrueExitConditionHolds)
{
    for (const char* holds : {"('.T.')", "('.t.')", ".T.", "T", "(.Y.)", "true", " ( '.T.' ) "})
        EXPECT_TRUE(exitConditionHolds(QString::fromLatin1(holds))) << holds;
    for (const char* fails : {"('.f.')", ".F.", "", "()", "salesno = 'S1'", "('.T.') AND .F.", "TT"})
        EXPECT_FALSE(exitConditionHolds(QString::fromLatin1(fails))) << fails;
}

TEST_F(LookupRulesTest, UpperCaseTypingChangesOnlyTheLettersAToZ)
{
    EXPECT_FALSE(typesUpperCase(settings));
    settings.setMark(u"1", 80, 1, u"1");
    EXPECT_TRUE(typesUpperCase(settings));
    EXPECT_EQ(typedInUpperCase(u"ab12-zä王ｂ"_qs), u"AB12-Zä王ｂ"_qs);
}

} // namespace
} // namespace deruriro::framework::testing
