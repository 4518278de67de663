// The shift, calendar and task-group pick windows as the lookup inputs open them by name: the list
// from the typed key (over the code's four bytes for a wider value), the chosen key, nothing for a
// cancel, and each window's caption, view, headers and order.
#include "shifts/screens/screens_fixture.h"
#include "shifts/screens/shift_seek_windows.h"

#include "framework/screens/show_grid.h"

namespace deruriro::shifts::testing {
namespace {

using personnel::SeekWindow;

// Opens the pick windows through the fixture's PickWindows, reads what they show while they are
// open and then checks the value the call gives back. The constructor stores the shifts, calendars
// and task groups from which the expected lists come, so a row changed there changes the
// expectations of several tests. The tests hand pick() a callback, and that callback has to end
// the window by OK or cancel, because the call returns only after that.
class SeekWindowsTest : public ::testing::Test, public ScreensFixture {
protected:
    SeekWindowsTest()
    {
        // B and B2 share a letter and C follows them, which tells a list that starts at the typed
        // key from one that filters by prefix: "B" has to list C as well.
        shifts({{"A", "日班", "0800", "1700"}, {"B", "中班", "1600", "2400"}, {"B2", "中二", "1700", "0100"},
                {"C", "夜班", "0000", "0800"}});
        put("VK", "RSTDAY",
            {{{u"rstno"_qs, C(u"202401A"_qs)}, {u"hmonth"_qs, C(u"202401"_qs)}, {u"worktype"_qs, C(u"A"_qs)}},
             {{u"rstno"_qs, C(u"202402A"_qs)}, {u"hmonth"_qs, C(u"202402"_qs)}, {u"worktype"_qs, C(u"A"_qs)}},
             {{u"rstno"_qs, C(u"202403A"_qs)}, {u"hmonth"_qs, C(u"202403"_qs)}, {u"worktype"_qs, C(u"A"_qs)}}});
        put("RZ", "JOBGP",
            {{{u"jbgpno"_qs, C(u"G1"_qs)}, {u"jbgpname"_qs, C(u"一組"_qs)}},
             {{u"jbgpno"_qs, C(u"G2"_qs)}, {u"jbgpname"_qs, C(u"二組"_qs)}}});
    }

    // The callback is armed before open(), which does not return while the window is up. An empty
    // optional means the window was cancelled. The 3 and 5 are the requested place in the
    // workspace; the caption test repeats them.
    std::optional<QString> pick(const char* window, const QString& value, std::function<void(SeekWindow&)> act)
    {
        whenShown<SeekWindow>(std::move(act));
        return windows.open(QString::fromLatin1(window), framework::PickRequest{value, 3, 5, &area});
    }
    static QStringList headers(SeekWindow& w)
    {
        QStringList out;
        const QAbstractItemModel* m = w.showGrid()->grid()->model();
        for (int c = 0; c < m->columnCount(); ++c)
            out << m->headerData(c, Qt::Horizontal).toString();
        return out;
    }
};

TEST_F(SeekWindowsTest, SeekwtListsFromTheTypedCodeOverItsFourBytes)
{
    struct Case {
        QString typed;
        QStringList listed;
    };
    // The typed key is a lower bound. "B   9999" is cut to "B   ", which still takes in B;
    // compared at full width it would sort after B and skip it. "D" lies past the last code and
    // lists nothing.
    const Case cases[] = {
        {u"B"_qs, {"B", "B2", "C"}},
        {u""_qs, {"A", "B", "B2", "C"}},
        {u"B2  X"_qs, {"B2", "C"}},   // wider than a code: "B2  " counts
        {u"B   9999"_qs, {"B", "B2", "C"}},
        {u"D"_qs, {}},
    };
    for (const Case& c : cases) {
        QStringList listed;
        const std::optional<QString> answer = pick("seekwt", c.typed, [&](SeekWindow& w) {
            listed = columnOf(*w.list(), "worktype");
            QTest::mouseClick(w.showGrid()->okButton(), Qt::LeftButton);
        });
        EXPECT_EQ(listed, c.listed) << c.typed.toStdString();
        // OK on the empty list of "D" still has to give an answer, a blank one, and not the empty
        // optional of a cancel.
        ASSERT_TRUE(answer) << c.typed.toStdString();
        EXPECT_EQ(answer->trimmed(), c.listed.value(0)) << c.typed.toStdString();
    }
}

TEST_F(SeekWindowsTest, SeekwtAnswersTheRowChosenAndNothingForACancel)
{
    EXPECT_EQ(pick("seekwt", u"A"_qs,
                   [](SeekWindow& w) {
                       QAbstractItemView* g = w.showGrid()->grid();
                       // Row 2 counts from 0 in A, B, B2, C. Column 1 is the name, so the answer
                       // has to be the row's code and not the text of the current cell.
                       g->setCurrentIndex(g->model()->index(2, 1));
                       QTest::mouseClick(w.showGrid()->okButton(), Qt::LeftButton);
                   })
                  .value_or(u"?"_qs)
                  .trimmed(),
              u"B2"_qs);
    EXPECT_EQ(pick("seekwt", u"B"_qs,
                   [](SeekWindow& w) { QTest::mouseClick(w.showGrid()->cancelButton(), Qt::LeftButton); }),
              std::nullopt);
}

TEST_F(SeekWindowsTest, EachWindowsCaptionViewHeadersAndOrder)
{
    struct Case {
        const char* window;
        const char* caption;
        const char* view;
        QString typed;
        QStringList headers;
        QStringList firstColumn;
    };
    // For seekrst "202402" is a lower bound although the rows run downwards: 202403A is listed and
    // 202401A is not.
    const Case cases[] = {
        {"seekwt",
         "工作項目流覽視窗",
         "WITEM_SV",
         u"C"_qs,
         {"班別代號", "班別名稱", "上   班", "下  班", "加班進", "加班出"},
         {"C"}},
        // Highest key first.
        {"seekrst",
         "班別公休日期資料選擇視窗",
         "RSTDAY_SV",
         u"202402"_qs,
         {"序    號", "月    份", "班   別", "日曆天數", "應出勤天數"},
         {"202403A", "202402A"}},
        {"seekjob",
         "任務編組選擇視窗",
         "JOBGP_SV",
         {},
         {"編組代號", "組別名稱", "專案代號", "專案名稱", "建檔日期"},
         {"G1", "G2"}},
    };
    // Moved off the screen's origin, so a window placed without adding the workspace's own
    // position would miss the expected point.
    area.move(120, 90);
    area.show();
    for (const Case& c : cases) {
        QString caption, view;
        QStringList shown, listed;
        QPoint at, expected;
        pick(c.window, c.typed, [&](SeekWindow& w) {
            caption = w.window()->windowTitle();
            view = w.list()->name();
            shown = headers(w);
            listed = columnOf(*w.list(), w.config().columns.front().field.toLatin1().constData());
            at = w.window()->pos();
            // Worked out inside the callback because the units come from the window. The 3 and 5
            // must match those in pick().
            expected = area.mapToGlobal(QPoint(0, 0)) + w.units().topLeftToPixels(3, 5);
            w.showGrid()->cancel();
        });
        EXPECT_EQ(caption, QString::fromUtf8(c.caption)) << c.window;
        EXPECT_EQ(view, QString::fromLatin1(c.view)) << c.window;
        EXPECT_EQ(shown, c.headers) << c.window;
        EXPECT_EQ(listed, c.firstColumn) << c.window;
        EXPECT_EQ(at, expected) << c.window;
    }
}

TEST_F(SeekWindowsTest, Screenshots)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    area.show();
    for (const bool english : {false, true}) {
        // The language is installed before the windows of its round open, and the suffix in the
        // file name keeps the two sets apart.
        setEnglish(english);
        for (const personnel::SeekWindowConfig& c : shiftSeekWindows())
            pick(c.name.toLatin1().constData(), {}, [&](SeekWindow& w) {
                shoot(&w, c.name + (english ? u"_en"_qs : u"_zh"_qs));
                w.showGrid()->cancel();
            });
    }
}

} // namespace
} // namespace deruriro::shifts::testing
