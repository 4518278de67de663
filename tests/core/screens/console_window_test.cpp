// The parameter console's window: a question answered with Enter leaves the answer in its cells (a
// password as masks), closing the window answers with nothing; with DERURIRO_SCREENSHOTS, the menu
// drawn in both languages.
#include "core/parameter_console.h"
#include "core/scripted_messages.h"
#include "core/screens/console_window.h"
#include "support/temp_folder.h"

#include <QDir>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace deruriro::core {
namespace {

// Call this before ask(), which blocks: the zero timer fires once the window waits for input.
// Selecting everything first makes the typed text replace the offered answer, so with 1 offered
// and 97 typed the answer is 97.
void typeThen(ConsoleWindow& w, const QString& text, int key = Qt::Key_Return)
{
    // The window is the timer's context, so destroying it cancels the call; text and key are
    // copied because this function has returned by then.
    QTimer::singleShot(0, &w, [&w, text, key] {
        w.input()->selectAll();
        QTest::keyClicks(w.input(), text);
        if (key == Qt::Key_Escape)
            w.reject();
        else
            QTest::keyClick(w.input(), Qt::Key(key));
    });
}

TEST(ConsoleWindowTest, AnswersStayInTheirCellsAndClosingAnswersNothing)
{
    ConsoleWindow w;
    EXPECT_EQ(w.rows().size(), ConsoleTerminal::kRows);
    typeThen(w, u"97"_qs);
    EXPECT_EQ(w.ask(13, 3, u"輸入參數<1-400>:"_qs, u"1"_qs, 3, 3), u"97"_qs);
    EXPECT_TRUE(w.rows()[13].startsWith(u"   輸入參數<1-400>:97"_qs)) << w.rows()[13].toStdString();
    typeThen(w, u"secret"_qs);
    EXPECT_EQ(w.ask(14, 3, u"Pwd:"_qs, {}, 40, 15, true), u"secret"_qs);
    EXPECT_TRUE(w.rows()[14].contains(u"Pwd:******"_qs));
    EXPECT_FALSE(w.rows()[14].contains(u"secret"_qs));
    typeThen(w, u"x"_qs, Qt::Key_Escape);
    EXPECT_EQ(w.ask(15, 3, u"指令:"_qs, {}, 250, 60), std::nullopt);
    // No timer is queued for this question, so the test would hang here if a closed window still
    // waited for input.
    EXPECT_EQ(w.ask(15, 3, u"指令:"_qs, {}, 250, 60), std::nullopt); // closed for good
}

TEST(ConsoleWindowTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        deruriro::testing::TempFolder folder;
        Settings settings;
        settings.declare(u"_xsysmark0", QString(500, u'0'));
        // Mark 97 of set 0 picks the language: "!" gives English, "0" Chinese.
        settings.setMark(u"0", 97, 1, english ? u"!" : u"0");
        ScriptedMessages messages;
        FixedClock clock{QDateTime(QDate(2024, 1, 5), QTime(9, 41, 7))};
        ConsoleWindow w;
        // Queued before run(), which blocks on the menu's question. The 200 ms leave time for
        // drawing, and reject() leaves the question unanswered, which ends the run.
        QTimer::singleShot(200, &w, [&] {
            w.grab().save(QDir(folderName).filePath(english ? u"zvtool_en.png"_qs : u"zvtool_zh.png"_qs));
            w.reject();
        });
        ParameterConsole({settings, messages, clock, w, folder.file(u"sysinit.ovl"_qs), {}, nullptr, {}}).run();
    }
}

} // namespace
} // namespace deruriro::core
