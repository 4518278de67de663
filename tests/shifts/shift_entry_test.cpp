// The shift screen's rules apart from its widgets: the hour boxes' picture by setting 1:274, the
// print's code range and the decimals handed to its layout.
#include "shifts/shift_entry.h"
#include "shifts/shifts_fixture.h"

namespace deruriro::shifts::testing {
namespace {

// Calls the functions behind the shift screen and its print directly and compares plain results: a
// picture text, a list of codes and a set of variables. Settings and stored shifts come from
// ShiftsFixture.
class ShiftEntryTest : public ::testing::Test, public ShiftsFixture {};

TEST_F(ShiftEntryTest, HourBoxPictureFollowsSetting274)
{
    struct Case {
        const char* setting;
        const char* mask;
    };
    // Mark 3 gives the picture of 2, so two decimals are the most; a blank or a letter counts as
    // 0.
    for (const Case& c : {Case{"0", "99999"}, Case{"1", "999.9"}, Case{"2", "99.99"}, Case{"3", "99.99"},
                          Case{" ", "99999"}, Case{"x", "99999"}}) {
        settings.setMark(u"1", 274, 1, QString::fromLatin1(c.setting));
        EXPECT_EQ(hourMask(hourDecimals(settings)), QString::fromLatin1(c.mask)) << c.setting;
    }
}

TEST_F(ShiftEntryTest, RangeTakesBothBoundsPaddedToFourInCodeOrder)
{
    shifts({{"B", "中班", "", ""}, {"A", "日班", "", ""}, {"AB", "甲乙", "", ""}, {"C", "夜班", "", ""}});
    auto codes = [&](const QString& from, const QString& to) {
        auto rows = shiftsInRange(*db, from, to);
        // Hands a database error to require() before *rows is read.
        require(rows ? db::Status() : db::Status(rows.error()));
        QStringList out;
        for (const auto& r : *rows)
            out << r[1].toText().trimmed(); // worktype is the second field
        return out;
    };
    EXPECT_EQ(codes(u"B"_qs, u"B"_qs), QStringList{"B"});
    // Padded to four, "A   " sorts before "AB  " and that before "B   ", so AB falls inside the
    // range. Reversed bounds, as in C to A, are not swapped and give nothing.
    EXPECT_EQ(codes(u"A"_qs, u"B"_qs), (QStringList{"A", "AB", "B"}));
    EXPECT_EQ(codes(u""_qs, u"ZZZZ"_qs), (QStringList{"A", "AB", "B", "C"}));
    EXPECT_EQ(codes(u"C"_qs, u"A"_qs), QStringList{});
}

TEST_F(ShiftEntryTest, PrintVariablesAreTheDecimalSettings)
{
    // The three characters fill nQtydec, nPridec and nAmodec in turn; x is no digit and gives 0.
    settings.setMark(u"1", 250, 3, u"12x"_qs);
    settings.setMark(u"1", 274, 1, u"1"_qs);
    const report::Variables v = shiftPrintVariables(settings);
    EXPECT_EQ(v.find(u"nQtydec")->toNumber(), 1);
    EXPECT_EQ(v.find(u"nPridec")->toNumber(), 2);
    EXPECT_EQ(v.find(u"nAmodec")->toNumber(), 0);
    EXPECT_EQ(v.find(u"nMindec")->toNumber(), 1);
}

} // namespace
} // namespace deruriro::shifts::testing
