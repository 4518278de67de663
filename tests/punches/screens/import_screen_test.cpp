/*
 * Drives the attendance import screen through its own buttons and checks the messages it gives and
 * the rows it leaves in VK.DAYIN, the batch header, and VK.DAYITEM, the attendance lines. A run
 * takes its punches from a chosen file, from stored punches or from a download program, and the
 * fixture's settings, messages and database are shared by all steps of a test. Expected lines are
 * worked out from the clock file itself, so they follow that file when it changes. Messages pile
 * up until reset, which is why the tests compare whole lists or the last text.
 */
#include "framework/screens/choice_inputs.h"
#include "support/english_texts.h"
#include "framework/screens/range_choice.h"
#include "import_fixture.h"
#include "output/screens/range_selector.h"
#include "punches/screens/import_screen.h"
#include "punches/screens/key_pause.h"

#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTimer>

namespace deruriro::punches {
namespace {

using testing::nov;

class ImportScreenTest : public testing::ImportFixture {
protected:
    ImportScreen* openImport() { return openScreen<ImportScreen>(framework::MenuPosition{3, 2}); }

    // What each line of the clock file should become: employee, date, in and out, in import order.
    QStringList fileLines()
    {
        QFile file(clockFile());
        // A non-fatal check, because a fatal one returns without a value and this helper returns a
        // list. If the file can't be opened the list comes back empty.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        // Card number to employee number. A card missing here gives an empty employee, which then
        // shows up in the comparison as a differing line.
        const QHash<QString, QString> employeeOf{{"10001", "E001"}, {"10002", "E002"}, {"10003", "E003"}};
        QStringList out;
        for (const QByteArray& raw : file.readAll().split('\n')) {
            const QString line = QString::fromLatin1(raw).trimmed();
            if (line.isEmpty())
                continue;
            const QString date = line.mid(11, 10); // 0115.11.02
            // The year is in the Taiwan calendar: 0115.11.02 gives 115 + 1911 = 2026, month 11,
            // day 02, so the stored form is 20261102.
            const QDate d(date.left(4).toInt() + 1911, date.mid(5, 2).toInt(), date.mid(8, 2).toInt());
            out << QStringList{employeeOf.value(line.left(10).trimmed()), d.toString(u"yyyyMMdd"_qs),
                               line.mid(22, 4), line.mid(29, 4)}
                       .join(u'|');
        }
        // Sorted as text here and in storedLines(), so the comparison covers which lines exist and
        // how often, not the order they were written in.
        out.sort();
        return out;
    }
    QStringList storedLines()
    {
        QStringList out = rows(u"SELECT salesno, datadate, sttime, endtime FROM VK.DAYITEM"_qs);
        out.sort();
        return out;
    }
};

TEST_F(ImportScreenTest, TheSourceOptionShowsTheRangesAndTheBrowseFillsTheBox)
{
    ImportScreen* s = openImport();
    EXPECT_EQ(s->form()->windowTitle(), u"出勤匯入處理"_qs);
    EXPECT_EQ(s->sourceOption()->value(), 1);
    // isVisible() is true just when the widget and all its parents are shown, so these checks need
    // the screen to be open on a visible area.
    EXPECT_FALSE(s->employeeRange()->isVisible());
    EXPECT_FALSE(s->dateRange()->isVisible());

    s->sourceOption()->option(2)->click();
    EXPECT_TRUE(s->employeeRange()->isVisible());
    EXPECT_TRUE(s->dateRange()->isVisible());
    // The range starts out spanning all three sample employees; trimming makes blanks that pad the
    // number irrelevant.
    EXPECT_EQ(s->employeeRange()->beginInput()->text().trimmed(), u"E001"_qs);
    EXPECT_EQ(s->employeeRange()->endInput()->text().trimmed(), u"E003"_qs);
    EXPECT_EQ(s->dateRange()->beginInput()->text(), u"0115.11.30"_qs);
    EXPECT_EQ(s->dateRange()->endInput()->text(), u"0115.11.30"_qs);
    s->sourceOption()->option(1)->click();
    EXPECT_FALSE(s->employeeRange()->isVisible());

    QStringList asked;
    QString answer = clockFile();
    // The file dialog is replaced by this function, which would otherwise block the test. It holds
    // references to asked and answer, so a later change of answer decides what the next browse
    // returns.
    s->chooseFile = [&](const QString& prompt, const QString& accept) {
        asked << prompt << accept;
        return answer;
    };
    press(s->browseButton());
    EXPECT_EQ(asked, (QStringList{u"請選擇欲匯入之資料檔"_qs, u"開啟"_qs}));
    EXPECT_EQ(s->fileBox()->text(), clockFile());
    answer.clear(); // cancelled
    press(s->browseButton());
    // A cancelled dialog answers with an empty name, and that empties the box instead of keeping
    // the earlier path.
    EXPECT_EQ(s->fileBox()->text(), QString());
    closeScreen(s);

    // Each opening starts at option 1 again.
    s = openImport();
    EXPECT_EQ(s->sourceOption()->value(), 1);
    closeScreen(s);
}

TEST_F(ImportScreenTest, TheShippedClockFileImportsOnceIntoOneBatch)
{
    ImportScreen* s = openImport();
    s->fileBox()->setText(clockFile());
    press(s->confirmButton());
    EXPECT_EQ(texts(), QStringList{u"匯入存檔成功!"_qs});
    // The header holds the bare file name, without its folder. This is what lets the copy in
    // another folder count as the same file further down.
    EXPECT_EQ(rows(u"SELECT tradeno, tradedate, importfile FROM VK.DAYIN"_qs),
              QStringList{u"D00001|20261130|clock202611.txt"_qs});
    const QStringList want = fileLines();
    EXPECT_EQ(want.size(), 21 * 3 - 1); // the working days of the month, three employees, one absent a day
    EXPECT_EQ(storedLines(), want);

    // The same file again, or the same name from another folder, is refused; the screen keeps its box.
    const QString copy = folder.file(u"elsewhere/clock202611.txt"_qs);
    // QFile::copy() does not create folders, so the target's folder has to exist first.
    QDir().mkpath(QFileInfo(copy).path());
    QFile::copy(clockFile(), copy);
    // Drops the success message, so that the list below holds the two refusals and nothing else.
    messages.reset();
    for (const QString& path : {clockFile(), copy}) {
        s->fileBox()->setText(path);
        press(s->confirmButton());
        EXPECT_EQ(s->fileBox()->text(), path);
    }
    const QString refused = u"此檔案重複匯入,請確認後再行匯入<單號:D00001 日期:0115.11.30>"_qs;
    EXPECT_EQ(texts(), (QStringList{refused, refused}));
    EXPECT_EQ(rows(u"SELECT count(*) FROM VK.DAYIN"_qs), QStringList{u"1"_qs});
    closeScreen(s);
}

TEST_F(ImportScreenTest, RunsThatStopWriteNothing)
{
    ImportScreen* s = openImport();
    // An empty box with the chosen-file source.
    press(s->confirmButton());
    // The stored punches with the employee range reversed.
    s->sourceOption()->option(2)->click();
    s->employeeRange()->beginInput()->setText(u"E003"_qs);
    s->employeeRange()->endInput()->setText(u"E001"_qs);
    // One punch of E001 is stored on the last day of the month, so the refusal that follows comes
    // from the reversed range and not from an empty table.
    put("VK", "BRCITEM", {"brcno", "line_no", "incardno", "salesno", "datadate", "brtime"},
        {{testing::C("B00001"), testing::N(1), testing::C("10001"), testing::C("E001"), testing::D(nov(30)),
          testing::C("0758")}});
    press(s->confirmButton());
    // The schedule numbers not serial: the whole file is evaluated, then refused.
    s->sourceOption()->option(1)->click();
    s->fileBox()->setText(clockFile());
    settings.setMark(u"1", 253, 1, u"1");
    press(s->confirmButton());
    EXPECT_EQ(texts(), (QStringList{u"匯入路徑錯誤!!!請確認!!"_qs, u"傳輸資料有誤或無資料，請再確認##2"_qs,
                                    u"請將排班序號調整為流水號"_qs}));
    // Header and lines are both counted, so a run that stopped halfway and left one without the
    // other would be noticed.
    EXPECT_EQ(rows(u"SELECT count(*) FROM VK.DAYIN"_qs), QStringList{u"0"_qs});
    EXPECT_EQ(rows(u"SELECT count(*) FROM VK.DAYITEM"_qs), QStringList{u"0"_qs});
    // The user changes the setting and runs again: the file is still there to import.
    settings.setMark(u"1", 253, 1, u"0");
    press(s->confirmButton());
    EXPECT_EQ(texts().back(), u"匯入存檔成功!"_qs);
    closeScreen(s);
}

// A key pressed during the download wait ends its second.
TEST(KeyPause, AKeyEndsTheWaitEarly)
{
    QWidget target;
    target.show();
    // Queued before the wait begins, so it fires inside the event loop that the wait itself runs.
    // The widget is not passed to pauseUnlessKey(), which therefore has to notice keys wherever
    // they go.
    QTimer::singleShot(0, &target, [&target] { QTest::keyClick(&target, Qt::Key_Space); });
    EXPECT_TRUE(pauseUnlessKey(std::chrono::minutes(5))); // returns long before its time
    // Without a key the time runs out and the answer is false; the key pressed before does not
    // count again.
    EXPECT_FALSE(pauseUnlessKey(std::chrono::milliseconds(1)));
}

TEST_F(ImportScreenTest, TheDownloadProgramThroughTheRealLauncher)
{
    // The vendor's program copies the month's punches to where the settings say it leaves them.
    QDir().mkpath(folder.file(u"vendor"_qs));
    // The script's paths are relative, so it works just when started with the vendor folder as its
    // working folder. Each start adds a line to runs.txt, which makes the starts countable. The
    // blank in the name checks that the launcher keeps it as one program name.
    const QString program = folder.write(u"vendor/get clock"_qs,
                                         "#!/bin/sh\necho run >> ../runs.txt\ncp ../clock/clock202611.txt ../down.txt\n");
    // Without the owner's execute right the system refuses to start the script.
    QFile::setPermissions(program, QFile::permissions(program) | QFile::ExeOwner);
    settings.setMark(u"1", 335, 1, u"1");
    settings.setMark(u"1", 336, 25, u"vendor");
    settings.setMark(u"1", 361, 15, u"get clock");
    settings.setMark(u"1", 376, 20, u"down.txt");
    settings.setMark(u"1", 289, 3, u"3");
    settings.setMark(u"1", 288, 1, u"1");
    settings.setMark(u"1", 253, 1, u"1");

    ImportScreen* s = openImport();
    // Someone keeps pressing a key, and the confirm button: every second of the wait ends early,
    // and no second run starts inside the first.
    QTimer keys;
    // The timer fires inside the running import, whenever its wait handles events, so this press
    // of the confirm button arrives while the first one has not yet returned.
    QObject::connect(&keys, &QTimer::timeout, s, [s] {
        QTest::keyClick(s->form(), Qt::Key_Space);
        press(s->confirmButton());
    });
    keys.start(20);
    press(s->confirmButton());
    // Stopped before anything is checked, since a further tick in an event loop would start a new
    // run.
    keys.stop();
    QFile runs(folder.file(u"runs.txt"_qs));
    ASSERT_TRUE(runs.open(QIODevice::ReadOnly));
    // A single line proves that the repeated presses did not start the program again.
    EXPECT_EQ(runs.readAll(), "run\n");
    EXPECT_EQ(texts(), QStringList{u"請將排班序號調整為流水號"_qs});
    EXPECT_TRUE(QFile::exists(folder.file(u"down.txt"_qs))); // a refused run leaves the punches
    QStringList statuses;
    for (const auto& st : messages.statuses())
        statuses << st.text;
    EXPECT_EQ(statuses, (QStringList{u"資料下載中請稍候."_qs, u"資料下載中請稍候.."_qs, u"資料下載中請稍候..."_qs,
                                     u"資料下載完畢!!!!"_qs}));

    settings.setMark(u"1", 253, 1, u"0");
    // This timer sends the key alone. A press of the confirm button after the save could start
    // another run and change the last message.
    QTimer key;
    QObject::connect(&key, &QTimer::timeout, s, [s] { QTest::keyClick(s->form(), Qt::Key_Space); });
    key.start(20);
    press(s->confirmButton());
    key.stop();
    EXPECT_EQ(texts().back(), u"匯入存檔成功!"_qs);
    EXPECT_FALSE(QFile::exists(folder.file(u"down.txt"_qs))); // gone once the batch is saved
    // The same 21 * 3 - 1 = 62 lines as from the chosen file.
    EXPECT_EQ(rows(u"SELECT count(*) FROM VK.DAYITEM"_qs), QStringList{u"62"_qs});
    closeScreen(s);
}

TEST_F(ImportScreenTest, TheMenuItemOpensOneCopy)
{
    framework::StdScreen* first = catalogue.openMain(host, u"impfile"_qs, {3, 2});
    ASSERT_TRUE(qobject_cast<ImportScreen*>(first));
    // Compares pointers: the second opening has to hand back the screen already open, not a new
    // one of the same kind.
    EXPECT_EQ(catalogue.openMain(host, u"impfile"_qs, {3, 2}), first);
    closeScreen(first);
}

TEST_F(ImportScreenTest, Screenshots)
{
    const QString folderName = qEnvironmentVariable("DERURIRO_SCREENSHOTS");
    if (folderName.isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        deruriro::testing::setEnglishMark(settings, english);
        // Lives for one pass of the loop, so the texts are in place before the screens are built
        // and until they are closed.
        const deruriro::testing::EnglishTexts installed(english); // as the start installs it
        const QString language = english ? u"en"_qs : u"zh"_qs;
        ImportScreen* s = openImport();
        s->fileBox()->setText(clockFile());
        // Lets pending layout and paint events run, so that the picture shows the finished screen.
        QTest::qWait(100);
        area.grab().save(QDir(folderName).filePath(u"impfile_1_%1.png"_qs.arg(language)));
        s->sourceOption()->option(2)->click();
        QTest::qWait(100);
        area.grab().save(QDir(folderName).filePath(u"impfile_2_%1.png"_qs.arg(language)));
        closeScreen(s);
        framework::StdScreen* c = openClockImport(host);
        QTest::qWait(100);
        area.grab().save(QDir(folderName).filePath(u"impfile2_%1.png"_qs.arg(language)));
        closeScreen(c);
    }
}

} // namespace
} // namespace deruriro::punches
