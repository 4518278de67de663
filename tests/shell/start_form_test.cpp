// The start form's date box, its screen buttons under rights and the approval module, the window
// positions it hands to screens, and the ticker's passes.
#include "shell/start_form_rules.h"
#include "shell/ticker.h"

#include <map>

#include <gtest/gtest.h>

namespace deruriro::shell {
namespace {

TEST(DateBox, TodayAndTomorrowAcrossTheEndOfTheYearAndTheWeekendColours)
{
    const DateColumn eve = dateColumn(QDate(2024, 12, 31));
    EXPECT_EQ(eve.day, "31");
    EXPECT_EQ(eve.yearMonth, "2024 /12");
    EXPECT_EQ(eve.weekday, "星 期 二");
    const DateColumn newYear = dateColumn(QDate(2024, 12, 31).addDays(1));
    // A single-digit day is padded with a blank to two characters, while the month above it is
    // padded with a zero.
    EXPECT_EQ(newYear.day, " 1");
    EXPECT_EQ(newYear.yearMonth, "2025 /01");
    EXPECT_FALSE(dateColumn(QDate(2024, 1, 5)).weekend); // a Friday
    EXPECT_TRUE(dateColumn(QDate(2024, 1, 6)).weekend);
    EXPECT_EQ(dateColumn(QDate(2024, 1, 7)).weekday, "星 期 日");
    EXPECT_TRUE(dateColumn(QDate(2024, 1, 7)).weekend);
}

class ScreenButtons : public ::testing::Test {
protected:
    ScreenButtons()
    {
        settings.declare(u"_xsysmark", QString(500, u' '));
        settings.declare(u"_xsysmark5", QString(500, u'1'));
        core::SettingTable rights(60, 200);
        // Only the first of the ten digits is 0, so the refusal for this cell shows that this
        // digit alone decides. The cell for 6, 7 has every right, so a dead button there can come
        // only from the approval mark.
        rights.setCell(2, 2, u"0111111111"_qs);
        rights.setCell(6, 7, u"1111111111"_qs);
        settings.declare(u"_xur", rights);
    }
    core::Settings settings;
};

TEST_F(ScreenButtons, RightsOnlyUnderPasswordControlAndTheApprovalModulesFour)
{
    EXPECT_EQ(screenButton(settings, 2, 2, false), ButtonOutcome::Open); // no password control
    settings.setMark(u"1", 40, 1, u"1");
    EXPECT_EQ(screenButton(settings, 2, 2, false), ButtonOutcome::RightRefused);
    EXPECT_EQ(screenButton(settings, 4, 1, false), ButtonOutcome::Open); // no entry opens
    EXPECT_EQ(screenButton(settings, 6, 7, true), ButtonOutcome::Open);
    // Anything tried here other than 1 counts as off. The button then does nothing at all, and the
    // answer differs from a refused right.
    for (const char16_t* off : {u"0", u" ", u"x"}) {
        settings.setMark(u"5", 2, 1, QStringView(off));
        EXPECT_EQ(screenButton(settings, 6, 7, true), ButtonOutcome::Nothing);
    }
    EXPECT_EQ(noRightMessage().kind, core::MessageKind::Information);
    EXPECT_EQ(noRightMessage().text, "使用權限不足,不可使用此功能");
}

// A button is counted once for each page it stands on, so the three totals add up to 45 places and
// not to 45 buttons. The page number is used as the index, so it must stay between 0 and 3.
TEST(FlowButtons, ThePagesHoldTwelveTwentyTwoAndElevenScreens)
{
    int counts[4] = {};
    for (const FlowButton& b : flowButtons())
        for (int page : b.pages)
            ++counts[page];
    EXPECT_EQ(counts[1], 12);
    EXPECT_EQ(counts[2], 22);
    EXPECT_EQ(counts[3], 11);
}

// With the form at top 0 and left 10, each top is the bare distance from the form, and each left
// is 10 plus its distance: 10.5 is 10 + 0.5 and 37.75 is 10 + 27.75.
TEST(WindowPositions, FromTheStartFormsPlace)
{
    core::Settings settings;
    setWindowPositions(settings, 0, 10);
    const std::pair<const char16_t*, double> expected[] = {
        {u"_xtop1", 0.25}, {u"_xleft1", 10.5}, {u"_xtop2", 3.25}, {u"_xleft2", 10.5},
        {u"_xtop3", 3.25}, {u"_xleft3", 37.75}, {u"_xtop4", 10.25}, {u"_xleft4", 10.5},
    };
    for (const auto& [name, value] : expected)
        EXPECT_DOUBLE_EQ(settings.number(name), value) << QString::fromUtf16(name).toStdString();
}

// The ticks one pass of a single message takes, from its fetch to its last step.
int passTicks(const QString& message)
{
    TickerState state;
    const TickerFetch only = [&](int order) { return order == 1 ? std::optional<QString>(message) : std::nullopt; };
    int ticks = 0;
    // The flag is 1 when a message has to be fetched, so it is tested only after a tick. The first
    // tick fetches and clears it, and the last step of the pass sets it again.
    do {
        tick(state, only);
        ++ticks;
    } while (state.pscroget == 0);
    return ticks;
}

// The text is filled up to 50 bytes, with a Chinese character counting as two, but the ticks go by
// characters. Twenty-five Chinese characters fill the 50 bytes unaided and take 50 ticks, half of
// what three letters and their blanks take.
TEST(Ticker, APassTakesTwoTicksForEveryCharacterOfTheWidenedText)
{
    EXPECT_EQ(passTicks(u"ABC"_qs), 100);                        // three letters and 47 blanks
    EXPECT_EQ(passTicks(u"二十五個中文字二十五個中文字二十五個中文字二十五個"_qs), 50); // 50 bytes
    EXPECT_EQ(passTicks(u"十個中文字十個中文字"_qs), 80);           // 20 bytes and 30 blanks
}

TEST(Ticker, MessagesFollowTheirOrderNumbersUpToTheFirstGap)
{
    const std::map<int, QString> messages{{1, u"one"_qs}, {2, u"two"_qs}, {4, u"four"_qs}};
    QStringList fetched;
    TickerState state;
    // Each of these short messages takes 100 ticks, so 500 are enough for the four fetches
    // compared below. Number 3 is missing, so the order goes back to 1 and never gets to 4.
    for (int t = 0; t < 500; ++t)
        tick(state, [&](int order) -> std::optional<QString> {
            const auto it = messages.find(order);
            if (it == messages.end())
                return std::nullopt;
            fetched << it->second;
            return it->second;
        });
    EXPECT_EQ(fetched.mid(0, 4), (QStringList{"one", "two", "one", "two"}));
    EXPECT_FALSE(fetched.contains(u"four"_qs));
}

TEST(Ticker, AMessageEntersFromTheRightAndLeavesToTheLeftAndNothingShowsWithoutMessageOne)
{
    TickerState state;
    const TickerFetch tenCharacters = [](int order) -> std::optional<QString> {
        return order == 1 ? std::optional<QString>(u"十個中文字十個中文字"_qs) : std::nullopt;
    };
    TickerView view = tick(state, tenCharacters);
    EXPECT_TRUE(view.rightAligned);
    EXPECT_EQ(view.text, "十");
    int ticks = 1;
    // The loop flag stays 1 while the text is still coming in, one character a tick. Those 40
    // ticks and the 40 in which it leaves make the 80 of the whole pass.
    while (state.pscroloop == 1) {
        view = tick(state, tenCharacters);
        ++ticks;
    }
    EXPECT_EQ(ticks, 40); // 20 bytes and 30 blanks: 40 characters
    EXPECT_EQ(view.text.size(), 40);
    view = tick(state, tenCharacters); // it stands whole, now left-aligned
    EXPECT_FALSE(view.rightAligned);
    EXPECT_EQ(view.text.size(), 40);
    view = tick(state, tenCharacters);
    // The first character has gone, leaving 9 and the 30 blanks. The blanks shown are full-width
    // ones, so an ordinary space would not match.
    EXPECT_EQ(view.text, u"個中文字十個中文字"_qs + QString(30, QChar(0x3000)));

    TickerState empty;
    for (int t = 0; t < 5; ++t)
        EXPECT_TRUE(tick(empty, [](int) { return std::nullopt; }).text.isEmpty());
    EXPECT_EQ(empty.pscroget, 1);
}

} // namespace
} // namespace deruriro::shell
