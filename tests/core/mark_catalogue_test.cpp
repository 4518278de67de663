// The settings catalogue: every entry a real place of its set, no setting named twice, and the typed
// readers, which read exactly the entry's bytes and give what the stored characters mean.
#include "core/mark_catalogue.h"
#include "core/settings.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace deruriro::core {
namespace {

TEST(MarkCatalogue, EveryEntryIsAPlaceOfItsSetAndNamedOnce)
{
    std::set<std::tuple<char16_t, int, int>> places;
    for (const MarkEntry& e : markCatalogue()) {
        SCOPED_TRACE(u"%1:%2(%3)"_qs.arg(QChar(e.set)).arg(e.position).arg(e.width).toStdString());
        EXPECT_FALSE(Settings::markName(e.setName()).isEmpty());
        EXPECT_GE(e.position, 1);
        EXPECT_GE(e.width, 1);
        EXPECT_LE(e.position + e.width - 1, kMarkLength);
        const bool oneCharacter = e.kind == MarkKind::Option || e.kind == MarkKind::Digit
                                  || e.kind == MarkKind::Check || e.kind == MarkKind::Switch;
        if (oneCharacter) {
            EXPECT_EQ(e.width, 1);
        }
        EXPECT_TRUE(places.insert({e.set, e.position, e.width}).second) << "two entries for one setting";
        EXPECT_NE(QStringView(e.meaning).size(), 0);
    }
}

// Sets as a company's file may hold them: set 1 blank-padded, set 5 never saved (its filler), set 0
// with a switch, set 3 with Chinese text.
Settings stored()
{
    Settings s;
    s.bringMarksToForm();
    s.setMark(u"1", 40, 1, u"1");     // a check kind read as on
    s.setMark(u"1", 273, 1, u"3");    // a digit
    s.setMark(u"1", 55, 3, u"45x");   // a number followed by junk
    s.setMark(u"1", 336, 25, u"下載"); // a text with blanks after it
    s.setMark(u"5", 20, 10, u"E0001"); // a route slot someone entered
    s.setMark(u"0", 97, 1, u"!");     // a console switch
    return s;
}

TEST(MarkReaders, EachKindReadsItsBytes)
{
    const Settings s = stored();
    EXPECT_TRUE(s.isOn(Mark::PasswordControl));
    EXPECT_FALSE(s.isOn(Mark::StatusBar)); // blank
    EXPECT_TRUE(s.isOn(Mark::English));    // '!' for a switch
    EXPECT_TRUE(s.isEnglish());
    EXPECT_EQ(s.character(Mark::ShiftMode), u' ');
    EXPECT_EQ(s.character(Mark::ApprovalModule), u'0'); // the filler of a never-saved set
    EXPECT_EQ(s.digit(Mark::DayDecimals), 3);
    EXPECT_EQ(s.digit(Mark::HourDecimals), 0);
    EXPECT_EQ(s.number(Mark::SpreadsheetRowsPerPage), 45.0);
    EXPECT_EQ(s.text(Mark::DownloadFolder), u"下載"_qs + QString(21, u' '));
    EXPECT_EQ(s.text(Mark::LeaveApprover1), QString(10, u'0'));
}

TEST(MarkReaders, FallbacksAndTheFillerStandForNothingEntered)
{
    Settings s = stored();
    EXPECT_EQ(s.countOrFallback(Mark::SpreadsheetRowsPerPage), 45);
    s.setMark(Mark::SpreadsheetRowsPerPage, u"0.5");
    EXPECT_EQ(s.countOrFallback(Mark::SpreadsheetRowsPerPage), 60);
    s.setMark(Mark::SpreadsheetRowsPerPage, u"");
    EXPECT_EQ(s.countOrFallback(Mark::SpreadsheetRowsPerPage), 60);
    EXPECT_EQ(s.countOrFallback(Mark::HoursPerDay), 0); // no fallback given

    EXPECT_EQ(s.enteredText(Mark::LeaveApprover1), QString()); // ten '0's: nobody entered it
    EXPECT_EQ(s.enteredText(Mark::LeaveApprover2), u"E0001     "_qs);
    s.setMark(Mark::LeaveApprover3, u"000000000");  // nine '0's and a blank: entered
    EXPECT_EQ(s.enteredText(Mark::LeaveApprover3), u"000000000 "_qs);
}

TEST(MarkReaders, AWriteReplacesExactlyTheEntrysBytes)
{
    Settings s = stored();
    const QString before = s.text(u"_xsysmark2");
    EXPECT_EQ(s.setMark(Mark::PayrollPathRest, u"  資料\\DATA "), MarkWrite::Written);
    const QString after = s.text(u"_xsysmark2");
    EXPECT_EQ(after.left(19), before.left(19));
    EXPECT_EQ(s.text(Mark::PayrollPathRest), u"資料\\DATA"_qs + QString(11, u' '));
    EXPECT_EQ(after.mid(37), before.mid(39)); // two Chinese characters hold four bytes
}

TEST(MarkReaders, ThePayrollPathJoinsItsTwoPartsWithoutTheirBlanks)
{
    Settings s = stored();
    s.setMark(Mark::PayrollPathStart, u" E:\\人事\\");
    s.setMark(Mark::PayrollPathRest, u" 薪資\\DATA\\");
    EXPECT_EQ(payrollDataPath(s), u"E:\\人事\\薪資\\DATA\\"_qs);
}

} // namespace
} // namespace deruriro::core
