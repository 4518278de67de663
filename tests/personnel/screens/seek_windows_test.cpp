// The five pick windows as every lookup input opens them, by name: the list from the typed key
// (employees marked 1 left out), a blank key for OK on an empty list, nothing for cancel and Esc,
// and each window's caption, view, headers and placement.
#include "personnel/screens/seek_windows.h"
#include "personnel/screens/screens_fixture.h"

#include "framework/screens/show_grid.h"

namespace deruriro::personnel::testing {
namespace {

class SeekWindowsTest : public ::testing::Test, public ScreensFixture {
protected:
    SeekWindowsTest()
    {
        employees({{"A1", "甲一"}, {"A10", "甲十"}, {"A100", "甲百"}, {"A2", "甲二"}, {"A9", "甲九"}});
        // Only the mark 1 hides an employee. C1 with mark 0 and a leaving date, and D1 with mark
        // 2, must both stay in the list.
        put("SALES",
            {{{"salesno", C("B1")}, {"leftmark", I(1)}},
             {{"salesno", C("C1")}, {"leftmark", I(0)}, {"leftdate", D(2023, 6, 30)}},
             {{"salesno", C("D1")}, {"leftmark", I(2)}}});
        put("DEPT",
            {{{"deptno", C("D1")}, {"deptname", C("業務部")}, {"deptleve", N(1)}, {"charger", C("王經理")}},
             {{"deptno", C("D2")}, {"deptname", C("會計部")}, {"deptleve", N(2)}}});
        put("DEPTORG",
            {{{"orgno", C("O1")}, {"orgname", C("總公司")}, {"deptleve", N(1)}, {"datadate", D(2024, 1, 2)}}});
        put("JOBGRADE", {{{"jobno", C("J1")}, {"jobgrade", C("專員")}}, {{"jobno", C("J2")}, {"jobgrade", C("經理")}}});
        // P2 is put before P1, while the window is expected to list P1 first, so the order must
        // come from the key and not from insertion.
        put("INTVIEW", {{{"tradeno", C("P2")}, {"salesname", C("陳美玲")}}, {{"tradeno", C("P1")}, {"salesname", C("林一")}}});
        // S10 sorts before the typed S20 and has to drop out of the list although it is stored
        // between S20 and S30.
        put("SITEM", {{{"sitemno", C("S20")}, {"itemname", C("伙食津貼")}, {"itemtype", C("+")}, {"payprice", N(2400)}},
                      {{"sitemno", C("S10")}, {"itemname", C("勞保費")}, {"itemtype", C("-")}, {"payprice", N(800)}},
                      {{"sitemno", C("S30")}, {"itemname", C("全勤獎金")}, {"itemtype", C("+")}}});
    }

    // Opens the window by name over the workspace with `value`; `act` runs on it once it shows.
    std::optional<QString> pick(const char* window, const QString& value, std::function<void(SeekWindow&)> act)
    {
        // The action must be waiting before the window opens, since `open` returns only with the
        // window's answer. Each `act` therefore has to end the window by OK, cancel or Esc.
        whenShown<SeekWindow>(std::move(act));
        // The 3 and 5 are the top and left that the placement test converts to pixels again.
        // Change them in both places.
        return windows.open(QString::fromLatin1(window), framework::PickRequest{value, 3, 5, &area});
    }
    // Takes the texts from the grid's model, so the comparison covers what the user sees and not
    // the window's configuration.
    static QStringList headers(SeekWindow& w)
    {
        QStringList out;
        const QAbstractItemModel* m = w.showGrid()->grid()->model();
        for (int c = 0; c < m->columnCount(); ++c)
            out << m->headerData(c, Qt::Horizontal).toString();
        return out;
    }
};

TEST_F(SeekWindowsTest, SeeksalesListsFromTheTypedKeyAndOkAnswersTheCurrentRow)
{
    struct Case {
        QString typed;
        QStringList listed;
    };
    // Keys compare as text, so A100 comes before A2. Typing A100 drops A1 and A10, which sort
    // before it, and keeps A2 and A9. Z lies beyond the last key and leaves the list empty.
    const Case cases[] = {
        {u""_qs, {"A1", "A10", "A100", "A2", "A9", "C1", "D1"}},
        {u"A100"_qs, {"A100", "A2", "A9", "C1", "D1"}},
        {u"Z"_qs, {}},
    };
    for (const Case& c : cases) {
        QStringList listed;
        // The rows are copied inside the action, while the window is still open. The answer exists
        // only after it has closed.
        const std::optional<QString> answer = pick("seeksales", c.typed, [&](SeekWindow& w) {
            listed = columnOf(*w.list(), "salesno");
            QTest::mouseClick(w.showGrid()->okButton(), Qt::LeftButton);
        });
        EXPECT_EQ(listed, c.listed) << c.typed.toStdString();
        // `value(0)` on an empty list gives an empty string, so for Z the expected answer is a
        // present but blank key, which is different from `std::nullopt`.
        EXPECT_EQ(answer, std::optional<QString>(c.listed.value(0))) << c.typed.toStdString(); // blank on none
    }
}

TEST_F(SeekWindowsTest, CancelAndEscAnswerNothing)
{
    EXPECT_EQ(pick("seeksales", u"A"_qs,
                   [](SeekWindow& w) { QTest::mouseClick(w.showGrid()->cancelButton(), Qt::LeftButton); }),
              std::nullopt);
    // Esc is sent to the grid and not to the window, so the key must work from the place where the
    // user moves through the rows.
    EXPECT_EQ(pick("seekdept", {}, [](SeekWindow& w) { QTest::keyClick(w.showGrid()->grid(), Qt::Key_Escape); }),
              std::nullopt);
    // S99 is past the last item, so the list is empty. Cancel must still answer nothing here,
    // whereas OK on an empty list answers a blank key.
    EXPECT_EQ(pick("seeksitem", u"S99"_qs,
                   [](SeekWindow& w) { QTest::mouseClick(w.showGrid()->cancelButton(), Qt::LeftButton); }),
              std::nullopt);
}

TEST_F(SeekWindowsTest, EachWindowsCaptionViewHeadersAndPlace)
{
    // `firstColumn` holds the expected values of the window's first configured field, and
    // `centred` chooses between the two placement rules checked below.
    struct Case {
        const char* window;
        const char* caption;
        const char* view;
        QString typed;
        QStringList headers;
        QStringList firstColumn;
        bool centred;
    };
    // A typed key need not exist: "C" starts the list at C1. The last case lists no rows, yet its
    // headers must be the same as with rows.
    const Case cases[] = {
        {"seeksales",
         "員工資料選擇視窗",
         "SALES_SV",
         u"C"_qs,
         {"員工代號", "員  工  名  稱", "到 職 日", "身份證號"},
         {"C1", "D1"},
         false},
        {"seekdept",
         "部門選擇視窗",
         "DEPT_SV",
         u"D2"_qs,
         {"部門代號", "部  門  名  稱", "層級", "主    管"},
         {"D2"},
         true},
        {"seekdorg",
         "部門組織選擇視窗",
         "DEPTORG_SV",
         {},
         {"組織代號", "組  織  名  稱", "層級", "建檔日期"},
         {"O1"},
         false},
        {"seekjobg", "職等查詢視窗", "JOBGRADE_SV", u"J2"_qs, {"職等代號", "職  等  名  稱"}, {"J2"}, false},
        {"seekint",
         "人才基本資料查詢視窗",
         "INTVIEW_SV",
         {},
         {"人才編號", "建檔日期", "姓    名", "身份證號", "專長1", "學    歷", "通訊地址"},
         {"P1", "P2"},
         false},
        {"seeksitem", "薪資項目查詢視窗", "SITEM_SV", u"S20"_qs, {"項目代號", "項  目  名  稱", "＋／－", "預設金額"},
         {"S20", "S30"}, false},
        {"seeksitem", "薪資項目查詢視窗", "SITEM_SV", u"S99"_qs, {"項目代號", "項  目  名  稱", "＋／－", "預設金額"},
         {}, false},
    };
    // The workspace is moved away from the screen's corner, so a window placed in local instead of
    // global coordinates would miss the expected point.
    area.move(120, 90);
    area.show();
    for (const Case& c : cases) {
        QString caption, view;
        QStringList shown, listed;
        QPoint at, expected;
        // Everything is copied out while the window shows and compared once it has closed. The
        // expected point is also worked out in here, because centring needs the frame's actual
        // size: a 600 pixel wide frame over a 1000 pixel wide workspace starts 200 pixels in.
        pick(c.window, c.typed, [&](SeekWindow& w) {
            caption = w.window()->windowTitle();
            view = w.list()->name();
            shown = headers(w);
            // The field to read comes from the window's own configuration, which lets one loop
            // serve windows with different key fields.
            listed = columnOf(*w.list(), w.config().columns.front().field.toLatin1().constData());
            const QWidget* frame = w.window();
            at = frame->pos();
            // Centred over the workspace at its final size, or at the given top and left over the caller.
            expected = c.centred ? area.mapToGlobal(QPoint((area.width() - frame->width()) / 2,
                                                           (area.height() - frame->height()) / 2))
                                 : area.mapToGlobal(QPoint(0, 0)) + w.units().topLeftToPixels(3, 5);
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
    // Drawing pictures is opt in: without a folder the test is skipped and does not count as
    // failed.
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    area.show();
    for (const bool english : {false, true}) {
        // The language is switched before the windows of that round are opened, so each is built
        // with its texts.
        setEnglish(english);
        for (const SeekWindowConfig& c : seekWindows())
            pick(c.name.toLatin1().constData(), {}, [&](SeekWindow& w) {
                // The suffix keeps the second round from overwriting the pictures of the first.
                shoot(&w, c.name + (english ? u"_en"_qs : u"_zh"_qs));
                w.showGrid()->cancel();
            });
    }
}

} // namespace
} // namespace deruriro::personnel::testing
