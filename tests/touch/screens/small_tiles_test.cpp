// The timed-goods tile `thobjmt` (on the host's tables and, in server mode, on the throwaway server)
// and the points tile `thobjmp` on the sales test host: their Refresh with the holder's label, one
// line per touch with its time or signed points, the totals, the tax at the header's rate, the stop
// mark and a goods not found, the display, and each server read failing in turn.
#include "sales_host_fixture.h"
#include "sales_test_host.h"

#include "core/mark_catalogue.h"
#include "touch/screens/small_sale_tile.h"

#include <QLineEdit>

namespace deruriro::touch::testing {
namespace {

using core::Mark;
using tiles::TouchEnd;

db::Value C(const QString& s) { return db::Value::character(s); }
db::Value N(double v) { return db::Value::numeric(v); }

enum class Road { Local, Server };

// Base of both tile suites: open() fills the goods, opens the host and starts an order, and
// TearDown() closes it. The touches, box reads and line dumps of the tests go through the one
// host_.
class SmallTilesFixture : public SalesHostFixture {
protected:
    // False where the server road cannot run here.
    bool open(Road road)
    {
        // Comes before the goods and the host, so a false return leaves host_ null.
        if (road == Road::Server && !openServer())
            return false;
        // M1 and M2 have unit times of 90 and 45, and M3 is the one with a stop mark. The point
        // types cover 1, 2, 3 and the odd 9, so a sign rule for points meets each case. M1 to M3
        // also have a standard cost that differs from the cost or is 0 like it, so M2 (100 against
        // 90) tells the two apart.
        put(u"goods"_qs,
            {u"goodno"_qs, u"goodname"_qs, u"listprice"_qs, u"cost"_qs, u"scost"_qs, u"tunitqty"_qs, u"stopmark"_qs,
             u"pointtype"_qs, u"pointqty"_qs},
            {{C("M1"), C("KTV 包廂一小時半"), N(600), N(200), N(150), N(90), N(0), N(2), N(10)},
             {C("M2"), C("鋼琴課"), N(450), N(100), N(90), N(45), N(0), N(3), N(50)},
             {C("M3"), C("停用包廂"), N(500), N(0), N(0), N(60), N(1), N(2), N(5)},
             {C("P1"), C("兌換禮品"), N(0), N(0), N(0), N(0), N(0), N(3), N(50)},
             {C("P2"), C("不計點商品"), N(80), N(40), N(30), N(0), N(0), N(1), N(20)},
             {C("P3"), C("自訂點數"), N(10), N(0), N(0), N(0), N(0), N(9), N(7)}});
        host_ = openHost<SalesTestHost>();
        host_->psqlquery = road == Road::Server;
        startOrder(host_, "T00001");
        return true;
    }
    void TearDown() override
    {
        // GoogleTest runs TearDown() even after SetUp() has skipped, and then there is no host to
        // close.
        if (host_)
            closeHost(host_);
    }

    QLineEdit* box(const char16_t* path) const { return input(host_, path); }
    template <class Tile>
    Tile* tile(const char16_t* name) const
    {
        // Null when the host has no child of both this name and this type, which the SetUp()
        // methods check with ASSERT_TRUE.
        return host_->findChild<Tile*>(QString::fromUtf16(name));
    }
    // A touch on the tile's surface, as a clerk gives it.
    TouchEnd touch(screens::SmallSaleTile* t, const QString& goodno) { return touchSurface(t, goodno); }
    // Each line as "line_no/pkno goodno qty@price cost measure", the measure being `field`.
    QStringList lines(const char* field) const
    {
        // Rows are read by index, with no goTo() here, so a test can dump the lines between its
        // own edits. One touch on M1 read with "tunitqty" gives "1/1 M1 1@600 200 90".
        db::RowSet& l = host_->orderLines();
        const auto at = [&](int i, const char* f) { return l.valueAt(i, l.fieldIndex(f)); };
        QStringList out;
        for (int i = 0; i < l.rowCount(); ++i)
            out << u"%1/%2 %3 %4@%5 %6 %7"_qs.arg(at(i, "line_no").toNumber())
                       .arg(at(i, "pkno").toNumber())
                       .arg(at(i, "goodno").toText().trimmed())
                       .arg(at(i, "tradeqty").toNumber())
                       .arg(at(i, "saleprice").toNumber())
                       .arg(at(i, "cost").toNumber())
                       .arg(at(i, field).toNumber());
        return out;
    }
    // Reads the label on the host's tile holder, not the tile's own label, because a tile's
    // refresh() is expected to change the holder's font.
    int labelFontSize() const { return qobject_cast<QWidget*>(host_->object(u"form1.tileholder.slabel1"))->font().pointSize(); }

    SalesTestHost* host_ = nullptr;
};

// The parameter is the road, so each TEST_P body here runs once on local tables and once on the
// server, with the same expected figures.
class TimedTileTest : public SmallTilesFixture, public ::testing::WithParamInterface<Road> {
protected:
    void SetUp() override
    {
        // A skip in SetUp() returns at once and keeps the test body from running, so tile_ may
        // stay null.
        if (!open(GetParam()))
            GTEST_SKIP() << "no test server";
        tile_ = tile<screens::TimedGoodsTile>(u"thobjmt1");
        ASSERT_TRUE(tile_);
    }
    bool server() const { return GetParam() == Road::Server; }
    TouchEnd touch(const QString& goodno) { return SmallTilesFixture::touch(tile_, goodno); }

    screens::TimedGoodsTile* tile_ = nullptr;
};

TEST_P(TimedTileTest, EachTouchAddsALineOfTheGoodsTimeAndTheTotalsCountTime)
{
    // The steps build on one order: two lines of M1, an edited quantity, a line of M2, then two
    // touches that add nothing. Changing an early step shifts the later figures.
    EXPECT_EQ(touch(u"M1"_qs), TouchEnd::Added);
    EXPECT_EQ(touch(u"M1"_qs), TouchEnd::Added);
    EXPECT_EQ(lines("tunitqty"), (QStringList{u"1/1 M1 1@600 200 90"_qs, u"2/2 M1 1@600 200 90"_qs}))
        << "two touches give two lines at the list price, with the goods' cost and unit time";
    EXPECT_EQ(host_->order().value("imaxno").toNumber(), 2);
    EXPECT_EQ(box(u"form1.stextbox8")->text(), u"2"_qs);
    // Two lines of 90 make 180, and the box in brackets below shows the same time divided by 60:
    // 3.00.
    EXPECT_EQ(box(u"form1.stextbox9")->text(), u"180.00"_qs) << "the total time, not the pieces";
    EXPECT_EQ(box(u"form1.stextbox11")->text(), u"(3.00)"_qs);
    EXPECT_EQ(box(u"form1.getkey6.text1")->text(), u"1200.00"_qs);
    // "KTV " takes 4 bytes and the four Chinese characters 2 each in a double-byte encoding, which
    // makes 12. The cut is by bytes, not characters.
    EXPECT_EQ(box(u"form1.stextbox1")->text(), u"KTV 包廂一小"_qs) << "the first 12 bytes of the name";
    EXPECT_EQ(box(u"form1.stextbox2")->text(), u"2"_qs);
    EXPECT_EQ(box(u"form1.stextbox10")->text(), u"1.00"_qs);

    // A line's own quantity counts its time as often; the standard cost with 2:267 "1".
    db::RowSet& l = host_->orderLines();
    // setValue() writes to the current row, so the first line has to be selected before its
    // quantity is changed.
    l.goTo(0);
    require(l.setValue("tradeqty", N(3)));
    set(Mark::TouchHolderStandardCost, u"1");
    touch(u"M2"_qs);
    // M2 costs 100 but has a standard cost of 90, so the 90 here shows that the setting took
    // effect.
    EXPECT_EQ(lines("tunitqty").last(), u"3/3 M2 1@450 90 45"_qs);
    // 3 x 90 for the edited line, 90 for the second and 45 for M2 make 405; 405 / 60 is 6.75.
    EXPECT_EQ(box(u"form1.stextbox9")->text(), u"405.00"_qs);
    EXPECT_EQ(box(u"form1.stextbox11")->text(), u"(6.75)"_qs);

    // Stopped goods: the message and nothing else; a goods not found: the message, no line, the
    // totals again and the last line shown.
    for (const char16_t* path : {u"form1.stextbox8", u"form1.stextbox2"})
        box(path)->setText(u"before"_qs);
    // Emptied so that the list compared below holds the texts of this one touch.
    messages.reset();
    EXPECT_EQ(touch(u"M3"_qs), TouchEnd::StopSale);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"此品項目前停用狀態,請選擇其它品項"_qs});
    EXPECT_EQ(box(u"form1.stextbox8")->text(), u"before"_qs);
    EXPECT_EQ(l.rowCount(), 3);
    setEnglish(true);
    messages.reset();
    EXPECT_EQ(touch(u"NOSUCH"_qs), TouchEnd::NoGoods);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"無此貨品,請重新輸入"_qs}) << "Chinese in English mode";
    EXPECT_EQ(l.rowCount(), 3);
    // The box still held "before" after the stopped goods, so "3" proves that the not-found path
    // recomputes the totals while the stopped path leaves them alone.
    EXPECT_EQ(box(u"form1.stextbox8")->text(), u"3"_qs);
    EXPECT_EQ(box(u"form1.stextbox2")->text(), u"3"_qs);
    EXPECT_EQ(box(u"form1.stextbox1")->text(), u"鋼琴課"_qs);
    // A goods number of blanks is neither added nor reported as not found.
    EXPECT_EQ(touch(u"  "_qs), TouchEnd::Nothing);
}

TEST_P(TimedTileTest, TheTaxOfATriplicateInvoiceIsTheHeadersRate)
{
    // With no decimals in amounts the boxes read as whole numbers: 600 at 5 percent is 30, total
    // 630. The other two kinds keep the typed tax of 7, total 607.
    kit.decimals.amount = 0;
    require(host_->order().setValue("taxrate", N(5)));
    const struct {
        const char16_t* kind;
        const char* tax;
        const char* total;
    } cases[] = {{u"三聯", "30", "630"}, {u"二聯", "7", "607"}, {u"Plus_tax", "7", "607"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.kind).toStdString());
        // Each case starts from an empty order, so the sum is one line of 600 and not a growing
        // one.
        host_->orderLines().deleteAllRows();
        box(u"form1.getkey11.text1")->setText(QString::fromUtf16(c.kind));
        // Typed before the touch, so that afterwards the box tells whether the tax was computed
        // over it or left as entered.
        box(u"form1.getkey7.text1")->setText(u"7"_qs);
        touch(u"M1"_qs);
        EXPECT_EQ(box(u"form1.getkey7.text1")->text().toStdString(), c.tax);
        EXPECT_EQ(box(u"form1.stextbox3")->text().toStdString(), c.total);
    }
    EXPECT_EQ(host_->order().value("taxamount").toNumber(), 0) << "no invoice amount is written";
}

TEST_P(TimedTileTest, RefreshShowsTheFiguresAndSetsTheHoldersLabel)
{
    // A zero time or price shows as empty text, not "0". 45.5 is rounded to 46 and 12.345 to
    // 12.35. A font setting of "00" or blanks falls back to 12 points, while "16" is taken as it
    // stands.
    const struct {
        double unit, price;
        const char16_t* fontSetting;
        const char* unitText;
        const char* priceText;
        int font;
    } cases[] = {{0, 0, u"00", "", "", 12}, {90, 600, u"16", "90", "600.00", 16}, {45.5, 12.345, u"  ", "46", "12.35", 12}};
    for (const auto& c : cases) {
        tile_->pgoodno = u"M1"_qs;
        tile_->pgoodname = u"包廂"_qs;
        tile_->ptunitqty = c.unit;
        tile_->pprice = c.price;
        set(Mark::TouchLabelFontSize, c.fontSetting);
        tile_->refresh();
        EXPECT_EQ(tile_->figureBox()->text().toStdString(), c.unitText);
        EXPECT_EQ(tile_->priceBox()->text().toStdString(), c.priceText);
        EXPECT_EQ(labelFontSize(), c.font);
        EXPECT_TRUE(tile_->label()->isVisibleTo(tile_));
        EXPECT_EQ(tile_->label()->text(), u"包廂"_qs);
    }
    // The time box carries the price mask, although its text is shown without decimals.
    EXPECT_EQ(tile_->figureBox()->property("InputMask").toString(), kit.decimals.priceMask);
    // A blank goods number hides all four parts of the tile, whatever figures the last loop case
    // left in it.
    tile_->pgoodno = u" "_qs;
    tile_->refresh();
    for (QWidget* w : std::initializer_list<QWidget*>{tile_->label(), tile_->priceBox(), tile_->shape(), tile_->figureBox()})
        EXPECT_FALSE(w->isVisibleTo(tile_)) << w->objectName().toStdString();
    QStringList order;
    // Qt keeps children() in stacking order, later ones above earlier ones, so this pins which
    // part covers which. The exact match also rules out further children.
    for (QObject* child : tile_->children())
        order << child->objectName();
    EXPECT_EQ(order, (QStringList{u"Slabel1"_qs, u"Stextbox2"_qs, u"Shape1"_qs, u"Stextbox1"_qs}));
}

TEST_P(TimedTileTest, TheDisplayOfTheTimedSite)
{
    set(Mark::TouchPoleDisplayMenu, u"1");
    for (const char16_t* layout : {u"0", u"1"}) {
        set(Mark::TouchPoleLayoutMenu, layout);
        // Cleared for each layout, so the count of 1 below belongs to a single touch.
        kit.poleDisplay.steps.clear();
        touch(u"M2"_qs);
        EXPECT_EQ(kit.poleDisplay.steps.count(u"open"_qs), 1) << QString::fromUtf16(layout).toStdString();
    }
    set(Mark::TouchPoleDisplayMenu, u"0");
    kit.poleDisplay.steps.clear();
    touch(u"M2"_qs);
    EXPECT_TRUE(kit.poleDisplay.steps.isEmpty());
}

// A failure at each server read: the connection text once, the failure outcome, and the order and
// boxes as the touch had left them before that read.
TEST_P(TimedTileTest, EachServerReadFailingLeavesWhatWasWrittenBeforeIt)
{
    if (!server())
        GTEST_SKIP() << "server reads only";
    // One good line first, so the row count and imaxno of 1 checked after each failure show that
    // nothing was added or lost.
    ASSERT_EQ(touch(u"M1"_qs), TouchEnd::Added);
    const struct {
        const char* read;
        const char16_t* goods;
        const char* count; // stextbox8 after the failure
    } reads[] = {{"the touched goods", u"M2", "before"},     // stop mark and goods in one row
                 {"the stop mark of a stopped goods", u"M3", "before"},
                 {"the last line's name after a goods not found", u"NOSUCH", "1"}};
    // Position of the read to fail within its touch, counting from 0. For NOSUCH read 0 succeeds
    // and finds no goods, the totals are written ("1"), and then read 1 fails before the name box
    // is filled.
    const int failingRead[] = {0, 0, 1};
    for (size_t k = 0; k < std::size(reads); ++k) {
        SCOPED_TRACE(reads[k].read);
        for (const char16_t* path : {u"form1.stextbox8", u"form1.stextbox1", u"form1.stextbox2"})
            box(path)->setText(u"before"_qs);
        messages.reset();
        // Restarts the count, so the setup touch and earlier cases don't shift the position.
        server_->failFrom(failingRead[k]);
        EXPECT_EQ(touch(QString::fromUtf16(reads[k].goods)), TouchEnd::Failed);
        server_->failFrom(-1);
        const QStringList shown = messages.boxTexts();
        // Last rather than sole text, since NOSUCH shows the not-found message before its failing
        // read.
        EXPECT_EQ(shown.last(), u"無法建立通道,請重新進入系統"_qs);
        EXPECT_EQ(shown.count(u"無法建立通道,請重新進入系統"_qs), 1);
        EXPECT_EQ(host_->orderLines().rowCount(), 1);
        EXPECT_EQ(host_->order().value("imaxno").toNumber(), 1);
        EXPECT_EQ(box(u"form1.stextbox8")->text().toStdString(), reads[k].count);
        EXPECT_EQ(box(u"form1.stextbox1")->text(), u"before"_qs);
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, TimedTileTest, ::testing::Values(Road::Local, Road::Server),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             // Puts the road's name in the test name, where GoogleTest would
                             // otherwise use the parameter's index.
                             return std::string(info.param == Road::Local ? "Local" : "Server");
                         });

class PointsTileTest : public SmallTilesFixture {
protected:
    void SetUp() override
    {
        // The result needs no check: open() returns false on the server road alone.
        open(Road::Local);
        tile_ = tile<screens::PointsGoodsTile>(u"thobjmp1");
        ASSERT_TRUE(tile_);
    }
    TouchEnd touch(const QString& goodno) { return SmallTilesFixture::touch(tile_, goodno); }

    screens::PointsGoodsTile* tile_ = nullptr;
};

TEST_F(PointsTileTest, LinesCarryTheirPointsSignedByThePointType)
{
    EXPECT_EQ(touch(u"M1"_qs), TouchEnd::Added); // type 2, 10 points
    EXPECT_EQ(box(u"form1.stextbox9")->text(), u"10.00"_qs);
    EXPECT_EQ(touch(u"P1"_qs), TouchEnd::Added); // type 3, 50 points redeemed
    // Type 3 takes its points away: 10 - 50 = -40.
    EXPECT_EQ(box(u"form1.stextbox9")->text(), u"-40.00"_qs);
    db::RowSet& l = host_->orderLines();
    // Selects the P1 line, so its redeemed points count three times in the total below.
    l.goTo(1);
    require(l.setValue("tradeqty", N(3)));
    EXPECT_EQ(touch(u"P2"_qs), TouchEnd::Added); // type 1: its price, no points
    EXPECT_EQ(touch(u"P3"_qs), TouchEnd::Added); // another type: the points as stored
    EXPECT_EQ(lines("pointqty"), (QStringList{u"1/1 M1 1@600 200 10"_qs, u"2/2 P1 3@0 0 -50"_qs,
                                              u"3/3 P2 1@80 40 0"_qs, u"4/4 P3 1@10 0 7"_qs}));
    EXPECT_EQ(box(u"form1.stextbox9")->text(), u"-133.00"_qs) << "10 - 3 x 50 + 0 + 7";
    // 600 for M1, 3 x 0 for P1, 80 for P2 and 10 for P3.
    EXPECT_EQ(box(u"form1.getkey6.text1")->text(), u"690.00"_qs);
    EXPECT_EQ(box(u"form1.stextbox8")->text(), u"4"_qs);
    EXPECT_EQ(box(u"form1.stextbox1")->text(), u"自訂點數"_qs);

    // Each line's points are rounded to the quantity digits before the sum.
    kit.decimals.quantity = 0;
    l.deleteAllRows();
    for (double qty : {0.4, 0.4}) {
        touch(u"M2"_qs); // type 3, 50: -20 a line at 0.4
        // The touch appends its line at the end, so the last row is the one to overwrite. The -50
        // it was given becomes -1.4, and at 0.4 pieces that is -0.56.
        l.goTo(l.rowCount() - 1);
        require(l.setValue("pointqty", N(-1.4)));
        require(l.setValue("tradeqty", N(qty)));
    }
    // Edits made through setValue() don't update the boxes by themselves here; this touch brings
    // the recount, and P2 adds 0 points to it.
    touch(u"P2"_qs);
    EXPECT_EQ(box(u"form1.stextbox9")->text(), u"-2"_qs) << "-0.56 twice is -1 twice, not -1.12";
}

TEST_F(PointsTileTest, StopMarkNotFoundTaxAndTheDisplay)
{
    messages.reset();
    EXPECT_EQ(touch(u"M3"_qs), TouchEnd::StopSale);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"此品項目前停用狀態,請選擇其它品項"_qs});
    EXPECT_EQ(host_->orderLines().rowCount(), 0);
    // No touch has filled this box yet, so it is still empty. The not-found touch below does
    // recount, and writes "0".
    EXPECT_EQ(box(u"form1.stextbox8")->text(), QString()) << "nothing recomputed";
    messages.reset();
    EXPECT_EQ(touch(u"NOSUCH"_qs), TouchEnd::NoGoods) << "a number not in the goods passes the stop check";
    EXPECT_EQ(messages.boxTexts(), QStringList{u"無此貨品,請重新輸入"_qs});
    EXPECT_EQ(box(u"form1.stextbox8")->text(), u"0"_qs);

    // Neither earlier touch added a line, so the tax rests on P2 alone: 80 at 10 percent is 8.00,
    // total 88.00.
    require(host_->order().setValue("taxrate", N(10)));
    box(u"form1.getkey11.text1")->setText(u"三聯"_qs);
    set(Mark::TouchPoleDisplayMenu, u"1");
    touch(u"P2"_qs);
    EXPECT_EQ(box(u"form1.getkey7.text1")->text(), u"8.00"_qs);
    EXPECT_EQ(box(u"form1.stextbox3")->text(), u"88.00"_qs);
    EXPECT_EQ(host_->order().value("taxamount").toNumber(), 0);
    EXPECT_EQ(kit.poleDisplay.steps.count(u"open"_qs), 1);
}

TEST_F(PointsTileTest, RefreshShowsPointsAndPriceAndSetsTheHoldersLabel)
{
    // Points follow the quantity digits, so -50 shows as "-50.0", sign included, while the price
    // keeps its own two decimals.
    kit.decimals.quantity = 1;
    const struct {
        double points, price;
        const char16_t* fontSetting;
        const char* pointsText;
        const char* priceText;
        int font;
    } cases[] = {{0, 0, u"00", "", "", 12}, {-50, 80, u"16", "-50.0", "80.00", 16}};
    for (const auto& c : cases) {
        tile_->pgoodno = u"P1"_qs;
        tile_->pgoodname = u"兌換禮品"_qs;
        tile_->ppoint = c.points;
        tile_->pprice = c.price;
        set(Mark::TouchLabelFontSize, c.fontSetting);
        tile_->refresh();
        EXPECT_EQ(tile_->figureBox()->text().toStdString(), c.pointsText);
        EXPECT_EQ(tile_->priceBox()->text().toStdString(), c.priceText);
        EXPECT_TRUE(tile_->label()->isVisibleTo(tile_)) << "the name shows with both texts empty";
        EXPECT_EQ(labelFontSize(), c.font);
    }
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the sales host with its timed and points
// tiles touched is drawn there in both languages.
TEST_F(PointsTileTest, Screenshots)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    // The host from SetUp() was opened before the language was set, so each pass opens its own.
    // tile_ belongs to the closed host, which is why the tiles are looked up by name from here on.
    closeHost(host_);
    for (const bool english : {false, true}) {
        setEnglish(english);
        deruriro::testing::setEnglishMark(kit.settings, english);
        host_ = openHost<SalesTestHost>();
        startOrder(host_, "T00001");
        require(host_->order().setValue("taxrate", N(5)));
        box(u"form1.getkey11.text1")->setText(u"三聯"_qs);
        set(Mark::TouchLabelFontSize, u"14");
        const struct {
            const char16_t* name;
            const char16_t* goods;
            const char16_t* caption;
            double figure, price;
        } shown[] = {{u"thobjmt1", u"M1", u"KTV 包廂一小時半", 90, 600}, {u"thobjmt2", u"M2", u"鋼琴課", 45, 450},
                     {u"thobjmp1", u"P1", u"兌換禮品", -50, 0}, {u"thobjmp2", u"P2", u"不計點商品", 0, 80}};
        for (const auto& s : shown) {
            auto* t = host_->findChild<screens::SmallSaleTile*>(QString::fromUtf16(s.name));
            t->pgoodno = QString::fromUtf16(s.goods);
            t->pgoodname = QString::fromUtf16(s.caption);
            t->pprice = s.price;
            // The figure has a different property name on each kind of tile, so it is set by name
            // through the common base type.
            t->setProperty(qobject_cast<screens::TimedGoodsTile*>(t) ? "ptunitqty" : "ppoint", s.figure);
            t->refresh();
        }
        // Real mouse clicks on the shape, rather than the touch() helper. They give three lines,
        // M1, M2 and M1, with a time of 90 + 45 + 90 = 225.
        for (const char16_t* name : {u"thobjmt1", u"thobjmt2", u"thobjmt1"})
            QTest::mouseClick(host_->findChild<screens::SmallSaleTile*>(QString::fromUtf16(name))->shape(),
                              Qt::LeftButton);
        shoot(host_, english ? u"touch_timed_tiles_en"_qs : u"touch_timed_tiles_zh"_qs);
        // The order is not restarted, so the second picture shows the points goods added to the
        // three timed lines.
        QTest::mouseClick(host_->findChild<screens::SmallSaleTile*>(u"thobjmp1"_qs)->shape(), Qt::LeftButton);
        QTest::mouseClick(host_->findChild<screens::SmallSaleTile*>(u"thobjmp2"_qs)->shape(), Qt::LeftButton);
        shoot(host_, english ? u"touch_points_tiles_en"_qs : u"touch_points_tiles_zh"_qs);
        closeHost(host_);
    }
    // The loop closed its last host, and TearDown() needs an open one to close.
    host_ = openHost<SalesTestHost>();
}

} // namespace
} // namespace deruriro::touch::testing
