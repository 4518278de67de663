// The goods tile's touch on the sales test host: the order's lines, counters and figures as a
// clerk's touches leave them, over a small fixture of goods, customers and promotions.
#include "sales_host_fixture.h"
#include "sales_test_host.h"

#include "core/mark_catalogue.h"
#include "touch/posdata/second_screen.h"
#include "touch/tiles/goods_touch.h"

#include <QAbstractButton>
#include <QLineEdit>

namespace deruriro::touch::testing {
namespace {

using core::Mark;
using framework::ToolbarButton;
using tiles::TouchEnd;

// Touches goods on a sales host whose order T00001 is already started and checks what each touch
// leaves: the order's lines, the header's counter and tax fields, the text boxes, the message
// boxes and the outcome returned. The constructor opens the host; a test then adds its own tables
// and marks, which works because the touch reads them when it runs. Lines are compared as text,
// line number/pkno goods quantity@price, with 附 after a component and 促 after a promotion line.
// All touches of one test share the order, so later expectations build on earlier lines.
db::Value C(const QString& s) { return db::Value::character(s); }
db::Value N(double v) { return db::Value::numeric(v); }
db::Value D(const QDate& d) { return db::Value::date(d); }

class GoodsTouchTest : public SalesHostFixture {
protected:
    GoodsTouchTest()
    {
        // These marks go into the host's own settings before it opens. Price mode 0 is the base
        // the tests count on: a plain touch of A00001 sells at its listprice of 30.
        for (const auto& [mark, value] : {std::pair{Mark::TouchSecondScreenInUse, u"0"}, {Mark::TouchPriceMode, u"0"},
                                          {Mark::HourDecimals, u"1"}, {Mark::TouchCostSource, u"1"}})
            kit.settings.setMark(mark, value);
        // A00001 alone has a second list price, 25 against 30, so a price mode that picks it can
        // be told from one that does not. P1 and P2 have no price, which is why component lines
        // read @0.
        put(u"goods"_qs, {u"goodno"_qs, u"goodname"_qs, u"listprice"_qs, u"listprice2"_qs, u"cost"_qs, u"quantity"_qs},
            {{C("A00001"), C("紅茶大杯特價組合"), N(30), N(25), N(10), N(100)},
             {C("B1"), C("綠茶"), N(20), N(0), N(5), N(100)},
             {C("P1"), C("配料一"), N(0), N(0), N(2), N(0)},
             {C("P2"), C("配料二"), N(0), N(0), N(3), N(0)}});
        host_ = openHost<SalesTestHost>();
        startOrder(host_, "T00001");
        // The number is put into the key's box as well, so that box and order agree on T00001.
        qobject_cast<QLineEdit*>(host_->object(u"form1.fgetkey1.text1"))->setText(u"T00001"_qs);
    }
    // Runs before the base class destroys its members, so the host is released and its deferred
    // delete delivered while the database and the kit it was built on still exist.
    ~GoodsTouchTest() override { closeHost(host_); }

    // Changes the customer by the text of its box, as typing would; the next touch prices for that
    // customer.
    void setCustomer(const QString& ctmno)
    {
        qobject_cast<QLineEdit*>(host_->object(u"form1.fgetkey2.text1"))->setText(ctmno);
    }
    tiles::TouchOutcome touch(const QString& goodno) { return tiles::touchGoodsTile(*host_, goodno); }

    QStringList lines() const { return linesOf(host_->orderLines()); }
    // The path must lead to a line edit, as the cast's result is used at once.
    QString boxText(const char16_t* path) const { return qobject_cast<QLineEdit*>(host_->object(path))->text(); }

    SalesTestHost* host_ = nullptr;
};

// Both goods have the same period, 1 to 10 June, and differ in gmark: A00001 with 0 is refused on
// the 1st and on the 10th, so both ends belong to the period, and sells again on the 11th. B1 with
// 1 sells even on the 5th.
TEST_F(GoodsTouchTest, AStopSaleRefusesOnBothEndsOfItsPeriodOnly)
{
    put(u"endsales"_qs, {u"goodno"_qs, u"gmark"_qs, u"besdate"_qs, u"eesdate"_qs},
        {{C("A00001"), N(0), D(QDate(2024, 6, 1)), D(QDate(2024, 6, 10))},
         {C("B1"), N(1), D(QDate(2024, 6, 1)), D(QDate(2024, 6, 10))}});
    for (const auto& [day, goods, end] : {std::tuple{1, u"A00001", TouchEnd::StopSale}, {10, u"A00001", TouchEnd::StopSale},
                                          {11, u"A00001", TouchEnd::Added}, {5, u"B1", TouchEnd::Added}}) {
        // The stop sale goes by the host's working date; the fixture's clock stays on 15 June
        // throughout.
        kit.today = QDate(2024, 6, day);
        messages.reset();
        EXPECT_EQ(touch(QString::fromUtf16(goods)).end, end) << day;
    }
    // The two refused touches left no line and used up no number: the first line added still got
    // pkno 1.
    EXPECT_EQ(lines(), (QStringList{u"1/1 A00001 1@30"_qs, u"2/2 B1 1@20"_qs}));
    kit.today = QDate(2024, 6, 3);
    messages.reset();
    touch(u"A00001"_qs);
    ASSERT_EQ(messages.boxTexts().size(), 1);
    // The dates are in the Taiwan calendar: 2024 - 1911 = 113, padded to four digits.
    EXPECT_EQ(messages.boxTexts().front(), u"此商品目前於0113.06.01~0113.06.10停賣狀態,請選擇其它商品"_qs)
        << "the host's date format";
}

// The line number counts the lines in the order and starts at 1, while pkno goes on from the
// header's imaxno: with 7 there, the first line is 1/8.
TEST_F(GoodsTouchTest, TheFirstTouchNumbersFromTheHeadersCounter)
{
    require(host_->order().setValue("imaxno", N(7)));
    // A number of blanks alone ends as Nothing and leaves the counter at 7, or the next touch
    // would not get 8.
    EXPECT_EQ(touch(u"  "_qs).end, TouchEnd::Nothing);
    EXPECT_EQ(touch(u"A00001"_qs).pkno, 8);
    EXPECT_EQ(lines(), QStringList{u"1/8 A00001 1@30"_qs});
    EXPECT_EQ(host_->order().value("imaxno").toNumber(), 8);
}

TEST_F(GoodsTouchTest, RaisingALineScalesItsComponentsAndAddingGivesASecondSet)
{
    put(u"bom"_qs, {u"prodno"_qs}, {{C("A00001")}});
    // The components are entered in reverse, P2 with line_no 2 first, so the expected P1 before P2
    // shows that line_no decides their order.
    put(u"bitem"_qs, {u"prodno"_qs, u"line_no"_qs, u"goodno"_qs, u"bomqty"_qs},
        {{C("A00001"), N(2), C("P2"), N(0.5)}, {C("A00001"), N(1), C("P1"), N(2)}});
    require(db->prepare(u"UPDATE POS.goods SET cobmk = 1 WHERE goodno = 'A00001'"_qs).value().run());
    set(Mark::TouchExpandComponents, u"1");
    // Round 1 raises the line already there: two A00001 need 2 x 2 = 4 of P1 and 2 x 0.5 = 1 of
    // P2. Round 0 adds a second goods line with its own components, numbered 4 to 6, and leaves
    // the first set as it was.
    for (const char16_t* raise : {u"1", u"0"}) {
        SCOPED_TRACE(QString::fromUtf16(raise).toStdString());
        host_->orderLines().deleteAllRows();
        // Deleting the rows does not reset the counter, so it is put back to 0 by hand; otherwise
        // the second round would go on from pkno 3.
        require(host_->order().setValue("imaxno", N(0)));
        set(Mark::TouchAccumulateGoods, raise);
        touch(u"A00001"_qs);
        touch(u"A00001"_qs);
        // Comparing with a string view compares the text; two bare pointers would compare
        // addresses.
        if (raise == std::u16string_view(u"1"))
            EXPECT_EQ(lines(), (QStringList{u"1/1 A00001 2@30"_qs, u"2/2 P1 4@0 附"_qs, u"3/3 P2 1@0 附"_qs}));
        else
            EXPECT_EQ(lines(), (QStringList{u"1/1 A00001 1@30"_qs, u"2/2 P1 2@0 附"_qs, u"3/3 P2 0.5@0 附"_qs,
                                            u"4/4 A00001 1@30"_qs, u"5/5 P1 2@0 附"_qs, u"6/6 P2 0.5@0 附"_qs}));
    }
}

// First the price chosen for each mode and customer, then a barcode that carries its own price and
// remark.
TEST_F(GoodsTouchTest, ThePriceTableAndTheCombinationBarcode)
{
    put(u"ctm"_qs, {u"ctmno"_qs, u"outside"_qs, u"discrate"_qs}, {{C("C01"), N(2), N(90)}, {C("C12"), N(12), N(0)}});
    put(u"cgitem"_qs, {u"goodno"_qs, u"ctmno"_qs, u"saleprice"_qs, u"edate"_qs},
        {{C("A00001"), C("C01"), N(0), D(QDate(2024, 12, 31))}});
    // Mode 4 finds a saleprice of 0 for C01 and keeps the list price 30. Mode 1 follows the
    // customer's outside: 2 takes listprice2, 25, while 12 names no list price of the goods and
    // gives 30, as does a customer not in the table. Mode 3 also applies the discrate: 25 x 90 % =
    // 22.5.
    const struct {
        const char16_t* mode;
        const char* customer;
        double price;
    } cases[] = {{u"4", "C01", 30}, {u"1", "C01", 25}, {u"1", "C12", 30}, {u"3", "C01", 22.5}, {u"1", "NONE", 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.mode).toStdString() + " " + c.customer);
        // Leaves a single line to look at in each round. The counter runs on, so after the five
        // cases it stands at 5.
        host_->orderLines().deleteAllRows();
        set(Mark::TouchPriceMode, c.mode);
        setCustomer(QString::fromLatin1(c.customer));
        touch(u"A00001"_qs);
        ASSERT_EQ(host_->orderLines().rowCount(), 1);
        EXPECT_EQ(host_->orderLines().value("saleprice").toNumber(), c.price);
    }

    host_->orderLines().deleteAllRows();
    set(Mark::TouchPriceMode, u"0");
    set(Mark::TouchCombinationBarcode, u"1");
    // Starts count from 1. In A000010012034, places 1 to 6 give the goods A00001, places 7 to 11
    // give 00120, a price of 120, and places 12 and 13 give the remark 34.
    for (const auto& [mark, value] : {std::pair{Mark::TouchBarcodeGoodsStart, u"01"}, {Mark::TouchBarcodeGoodsLength, u"06"},
                                      {Mark::TouchBarcodePriceStart, u"07"}, {Mark::TouchBarcodePriceLength, u"05"},
                                      {Mark::TouchBarcodeRemarkStart, u"12"}, {Mark::TouchBarcodeRemarkLength, u"02"}})
        set(mark, value);
    touch(u"A000010012034"_qs);
    // The price from the code replaces the list price of 30. The pkno is 6 because the five price
    // cases used 1 to 5.
    EXPECT_EQ(lines(), QStringList{u"1/6 A00001 1@120"_qs});
    EXPECT_EQ(host_->orderLines().value("rem").toText().trimmed(), u"34"_qs);
}

// The quantity of a weighed goods is the scale's reading less the goods' wgw: 1.25 - 0.05 = 1.2.
// When nothing is left after the tare, the touch ends as NoWeight with a message and the order
// stays as it was.
TEST_F(GoodsTouchTest, AWeighedGoodsTakesTheReadingLessItsTare)
{
    require(db->prepare(u"UPDATE POS.goods SET weightmk = 1, wgw = 0.05 WHERE goodno = 'B1'"_qs).value().run());
    set(Mark::TouchWeighing, u"1");
    set(Mark::TouchScaleInUse, u"0");
    // The scale answers from this list, so a new reading is set before each touch.
    kit.scale.readings = {1.25};
    EXPECT_EQ(touch(u"B1"_qs).end, TouchEnd::Added);
    EXPECT_EQ(lines(), QStringList{u"1/1 B1 1.2@20"_qs});
    kit.scale.readings = {0.05};
    messages.reset();
    EXPECT_EQ(touch(u"B1"_qs).end, TouchEnd::NoWeight);
    EXPECT_EQ(lines().size(), 1) << "a reading of the tare alone adds no line";
    EXPECT_EQ(messages.boxTexts(), QStringList{u"讀取重量為0,請重試!"_qs});
}

TEST_F(GoodsTouchTest, TheInvoiceTaxOfATriplicateInvoice)
{
    // Without decimals the tax must be rounded, and a price of 250 puts it exactly on a half:
    // 12.5.
    kit.decimals.amount = 0;
    require(db->prepare(u"UPDATE POS.goods SET listprice = 250 WHERE goodno = 'A00001'"_qs).value().run());
    // zmark makes B1 the zero-rated goods that the second half of the test needs.
    require(db->prepare(u"UPDATE POS.goods SET zmark = 1 WHERE goodno = 'B1'"_qs).value().run());
    QLineEdit* kind = qobject_cast<QLineEdit*>(host_->object(u"form1.getkey11.text1"));
    QLineEdit* tax = qobject_cast<QLineEdit*>(host_->object(u"form1.getkey7.text1"));
    kind->setText(u"三聯"_qs);
    touch(u"A00001"_qs);
    EXPECT_EQ(tax->text(), u"13"_qs) << "5 % of 250, halves away from zero";

    set(Mark::TouchInvoiceTaxRate, u"!");
    // The rate mark "!" hands the choice to the header: its 10 % on A00001's 250 alone gives 25.
    // B1's 20 is still part of taxamount, 250 + 20 = 270, and stands by itself in taxamount0; the
    // box shows 270 + 25 = 295.
    require(host_->order().setValue("taxrate", N(10)));
    touch(u"B1"_qs);
    EXPECT_EQ(tax->text(), u"25"_qs) << "the zero-rated line is left out, the header's rate applies";
    EXPECT_EQ(host_->order().value("taxamount").toNumber(), 270);
    EXPECT_EQ(host_->order().value("taxamount0").toNumber(), 20);
    EXPECT_EQ(boxText(u"form1.stextbox3"), u"295"_qs);

    kind->setText(u"二聯"_qs);
    // A figure no rate would give, so a recalculated tax would be noticed after the next touch.
    tax->setText(u"7"_qs);
    touch(u"B1"_qs);
    EXPECT_EQ(tax->text(), u"7"_qs) << "another invoice kind keeps its tax";
}

TEST_F(GoodsTouchTest, TimedPromotionsOnTheClock)
{
    set(Mark::TouchTimedPromotions, u"1");
    // 2024-06-15 is a Saturday; the fixture's clock stands at 11:30.
    put(u"promotion1"_qs,
        {u"goodno"_qs, u"begdate"_qs, u"enddate"_qs, u"beghour"_qs, u"begmin"_qs, u"endhour"_qs, u"endmin"_qs,
         u"promdis"_qs},
        {{C("A00001"), D(QDate(2024, 6, 1)), D(QDate(2024, 6, 30)), N(11), N(30), N(14), N(0), N(80)}});
    // B1 differs by a fixed promprice instead of a discount and by its day2 and day10, both 1,
    // which tie it to certain days.
    put(u"promotion1"_qs,
        {u"goodno"_qs, u"begdate"_qs, u"enddate"_qs, u"beghour"_qs, u"begmin"_qs, u"endhour"_qs, u"endmin"_qs,
         u"day2"_qs, u"day10"_qs, u"promprice"_qs},
        {{C("B1"), D(QDate(2024, 6, 1)), D(QDate(2024, 6, 30)), N(11), N(30), N(14), N(0), N(1), N(1), N(15)}});
    // The window opens at 11:30, exactly where the clock stands, so its first minute counts: 30 x
    // 80 % = 24.
    touch(u"A00001"_qs);
    EXPECT_EQ(lines(), QStringList{u"1/1 A00001 1@24 促"_qs});
    // One minute after the window's end. Only the clock moves here, not kit.today, so hours and
    // weekdays are taken from the clock. The line already sold at 24 is not looked at again.
    clock.set(QDateTime(QDate(2024, 6, 15), QTime(14, 1)));
    touch(u"A00001"_qs);
    EXPECT_EQ(lines().last(), u"2/2 A00001 1@30"_qs) << "past the window";

    clock.set(QDateTime(QDate(2024, 6, 18), QTime(12, 0))); // a Tuesday
    touch(u"B1"_qs);
    EXPECT_EQ(lines().last(), u"3/3 B1 1@15 促"_qs);
    // A Wednesday: the hour is inside the window but the day does not fit, and B1 is refused
    // instead of being sold at its list price.
    clock.set(QDateTime(QDate(2024, 6, 19), QTime(12, 0)));
    messages.reset();
    EXPECT_EQ(touch(u"B1"_qs).end, TouchEnd::Refused);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"此商品為限時促銷"_qs});
    EXPECT_EQ(lines().size(), 3);
    EXPECT_EQ(boxText(u"form1.stextbox8"), u"3"_qs) << "the figures without the refused line";
}

// B1 is sold by a day-bound promotion, and the fixture's Saturday is not one of its days, so it is
// refused. Its component P1 and whatever the second screen got for it must go too, leaving only
// A00001.
TEST_F(GoodsTouchTest, ARefusedLineTakesItsComponentsAndSecondScreenRecordsWithIt)
{
    kit.secondScreenFolder = folder.path() + u"/screen2"_qs;
    QDir().mkpath(kit.secondScreenFolder);
    set(Mark::TouchSecondScreenInUse, u"1");
    set(Mark::TouchSecondScreenLines, u"1");
    set(Mark::TouchTimedPromotions, u"1");
    set(Mark::TouchExpandComponents, u"1");
    put(u"bom"_qs, {u"prodno"_qs}, {{C("B1")}});
    put(u"bitem"_qs, {u"prodno"_qs, u"line_no"_qs, u"goodno"_qs, u"bomqty"_qs}, {{C("B1"), N(1), C("P1"), N(1)}});
    require(db->prepare(u"UPDATE POS.goods SET cobmk = 1 WHERE goodno = 'B1'"_qs).value().run());
    put(u"promotion1"_qs,
        {u"goodno"_qs, u"begdate"_qs, u"enddate"_qs, u"beghour"_qs, u"begmin"_qs, u"endhour"_qs, u"endmin"_qs,
         u"day2"_qs, u"day10"_qs, u"promprice"_qs},
        {{C("B1"), D(QDate(2024, 6, 1)), D(QDate(2024, 6, 30)), N(0), N(0), N(23), N(59), N(1), N(1), N(15)}});
    // Goes in first and has no promotion, so there is a line that must survive the refusal.
    touch(u"A00001"_qs);
    EXPECT_EQ(touch(u"B1"_qs).end, TouchEnd::Refused);
    EXPECT_EQ(lines(), QStringList{u"1/1 A00001 1@30"_qs});
    // Opens the second screen's own tables from its folder, to read what was written there and not
    // what the host holds.
    auto screen = posdata::SecondScreen::open(kit.secondScreenFolder);
    ASSERT_TRUE(screen);
    auto stmt = (*screen)->database().prepare(u"SELECT pkno, goodname2 FROM SCR2.scr2_datai ORDER BY pkno"_qs);
    ASSERT_TRUE(stmt);
    QStringList records;
    for (const db::Row& row : stmt->rows())
        records << row.text(0).trimmed() + u' ' + row.text(1).trimmed();
    EXPECT_EQ(records, QStringList{u"1.0 紅茶大杯特價組合"_qs});
    auto summary = (*screen)->database().prepare(u"SELECT scr_line1, scr_line2 FROM SCR2.scr2_data"_qs);
    ASSERT_TRUE(summary);
    QStringList shown;
    for (const db::Row& row : summary->rows())
        shown << row.text(0).trimmed() + u'|' + row.text(1).trimmed();
    // The first line shows the goods' name, the second quantity, price and amount: 1 x 30 = 30.
    EXPECT_EQ(shown, QStringList{u"紅茶大杯特價組合|1.00 X 30.00=30.00"_qs})
        << "the summary shows the line left, not the refused one";

    // Raising a line rewrites every record from its own line.
    set(Mark::TouchAccumulateGoods, u"1");
    touch(u"A00001"_qs);
    screen = posdata::SecondScreen::open(kit.secondScreenFolder);
    auto raised = (*screen)->database().prepare(u"SELECT tradeqty FROM SCR2.scr2_datai WHERE pkno = 1"_qs);
    ASSERT_TRUE(raised);
    QStringList quantities;
    for (const db::Row& row : raised->rows())
        quantities << row.text(0).trimmed();
    // The record of pkno 1 follows the raised line from 1 to 2 and keeps its number.
    EXPECT_EQ(quantities, QStringList{u"2.0"_qs});
}

TEST_F(GoodsTouchTest, TheQuantityPromotionOffersOnceEnoughIsCounted)
{
    set(Mark::TouchQuantityPromotions, u"1");
    // Three A00001 earn an offer of B1 at 5, with tradeqty2 as the offer's maximum of 1.
    put(u"promotion2"_qs,
        {u"goodno"_qs, u"begdate"_qs, u"enddate"_qs, u"beghour"_qs, u"begmin"_qs, u"endhour"_qs, u"endmin"_qs,
         u"goodno2"_qs, u"tradeqty"_qs, u"tradeqty2"_qs, u"promprice"_qs},
        {{C("A00001"), D(QDate(2024, 6, 1)), D(QDate(2024, 6, 30)), N(0), N(0), N(23), N(59), C("B1"), N(3), N(1), N(5)}});
    // The scripted clerk confirms and takes 2.
    host_->addOnAnswers = {{1, 2}};
    touch(u"A00001"_qs);
    touch(u"A00001"_qs);
    EXPECT_TRUE(host_->addOnOffers.empty());
    touch(u"A00001"_qs);
    ASSERT_EQ(host_->addOnOffers.size(), 1u);
    EXPECT_EQ(host_->addOnOffers[0].earningQuantity, 3);
    EXPECT_EQ(host_->addOnOffers[0].maximum, 1);
    EXPECT_EQ(host_->addOnOffers[0].addOnName, u"綠茶"_qs);
    // The quantity answered goes on the line as it is, 2, although the offer named a maximum of 1:
    // the touch does not cut it down.
    EXPECT_EQ(lines().last(), u"4/4 B1 2@5 促"_qs);
    // Lines that earned an offer are marked Y in gnote15. That is why the fourth touch starts
    // counting anew and brings no offer.
    EXPECT_EQ(host_->orderLines().valueAt(0, host_->orderLines().fieldIndex("gnote15")).toText().trimmed(), u"Y"_qs);
    touch(u"A00001"_qs);
    EXPECT_EQ(host_->addOnOffers.size(), 1u) << "the counted lines no longer count";

    // Raised on one line: it carries the mark after the first add-on and earns no further offer.
    host_->orderLines().deleteAllRows();
    set(Mark::TouchAccumulateGoods, u"1");
    // Two answers are ready although only one offer is expected: six on one line would be twice
    // three, but the line is already marked. The total goes from 1 to 2.
    host_->addOnAnswers = {{1, 1}, {1, 1}};
    for (int i = 0; i < 6; ++i)
        touch(u"A00001"_qs);
    EXPECT_EQ(host_->addOnOffers.size(), 2u) << lines().join(u" / "_qs).toStdString();

    // A preset price skips it.
    host_->orderLines().deleteAllRows();
    set(Mark::TouchAccumulateGoods, u"0");
    set(Mark::TouchPriceMode, u"1");
    set(Mark::TouchPromotionOverridesPreset, u"1");
    put(u"ctm"_qs, {u"ctmno"_qs, u"outside"_qs}, {{C("C01"), N(2)}});
    setCustomer(u"C01"_qs);
    // Three touches would be enough for an offer, but C01's price is preset by mode 1, so the
    // total stays at 2.
    for (int i = 0; i < 3; ++i)
        touch(u"A00001"_qs);
    EXPECT_EQ(host_->addOnOffers.size(), 2u) << "a preset price competing with promotions";
}

// The steps around the line: quantity breaks on a raised line, the safety-stock warning, the photo,
// the host's follow-up for marked goods and its line edit after the touch.
TEST_F(GoodsTouchTest, BreaksWarningsPhotoAndTheHostsFollowUps)
{
    // Stock and safety stock are both 100, so the very first sale leaves 99 and warns. The tiers
    // are 28 up to one and 26 up to two; pgmark asks for the follow-up, and the photo path leads
    // nowhere on purpose.
    require(db->prepare(u"UPDATE POS.goods SET maxqty1 = 1, mprice1 = 28, maxqty2 = 2, mprice2 = 26, safeqty = 100, "
                        u"pgmark = 1, photopath = '/nowhere.png' WHERE goodno = 'A00001'"_qs)
                .value()
                .run());
    set(Mark::TouchAccumulateGoods, u"1");
    set(Mark::TouchQuantityBreak, u"1");
    set(Mark::TouchSafetyStockWarning, u"1");
    set(Mark::TouchLineEdit, u"1");
    // The host shows photos only while this property is the number 1.
    host_->setProperty("nPshowipicx", 1);
    int followUps = 0, lineEdits = 0;
    // The host runs its follow-up and its line edit by clicking these two shapes, so counting
    // clicks counts the calls.
    QObject::connect(qobject_cast<QAbstractButton*>(host_->object(u"form1.shape48")), &QAbstractButton::clicked,
                     [&] { ++followUps; });
    QObject::connect(qobject_cast<QAbstractButton*>(host_->object(u"form1.shape9")), &QAbstractButton::clicked,
                     [&] { ++lineEdits; });
    touch(u"A00001"_qs);
    EXPECT_EQ(lines(), QStringList{u"1/1 A00001 1@28"_qs});
    EXPECT_EQ(messages.boxTexts(), QStringList{u"注意!銷售後庫存量: 99.00 將小於安全庫存"_qs});
    touch(u"A00001"_qs);
    touch(u"A00001"_qs);
    EXPECT_EQ(lines(), QStringList{u"1/1 A00001 3@26"_qs}) << "past the last tier: its price";
    // A tier price is a price of its own and not a discount on 30, so the rate stays at 100.
    EXPECT_EQ(host_->orderLines().value("discrate").toNumber(), 100);
    EXPECT_EQ(followUps, 3);
    EXPECT_EQ(lineEdits, 3);
    EXPECT_EQ(host_->photo, u"emplogo.bmp"_qs) << "the photo's file is missing";
    touch(u"B1"_qs);
    EXPECT_EQ(followUps, 3) << "unmarked goods";
}

// Three touches fill the grid and the boxes, the pole display gets each line, and the order saved by
// the host's toolbar reads back with the same lines and counter.
TEST_F(GoodsTouchTest, ThreeTouchesFillTheBoxesShowTheCustomerAndSave)
{
    set(Mark::TouchPoleDisplay, u"1");
    touch(u"A00001"_qs);
    touch(u"B1"_qs);
    touch(u"B1"_qs);
    // After three touches: 3 lines, quantity 3.00 and amount 30 + 20 + 20 = 70.00. Boxes 1 and 2
    // belong to the line just touched.
    EXPECT_EQ(boxText(u"form1.stextbox8"), u"3"_qs);
    EXPECT_EQ(boxText(u"form1.stextbox9"), u"3.00"_qs);
    EXPECT_EQ(boxText(u"form1.getkey6.text1"), u"70.00"_qs);
    EXPECT_EQ(boxText(u"form1.stextbox1"), u"綠茶"_qs);
    EXPECT_EQ(boxText(u"form1.stextbox2"), u"3"_qs);
    touch(u"A00001"_qs);
    // Each of these characters takes two bytes, so 12 bytes hold six of the name's eight.
    EXPECT_EQ(boxText(u"form1.stextbox1"), u"紅茶大杯特價"_qs) << "the name's first 12 bytes";
    EXPECT_EQ(kit.poleDisplay.steps.count(u"open"_qs), 4);

    press(host_, ToolbarButton::Save);
    // The screen is at 1 while a new order is in hand and at 2 once it is saved; the messages tell
    // why if it is not.
    EXPECT_EQ(host_->condflag(), 2) << messages.boxTexts().join(u'/').toStdString();
    EXPECT_EQ(rows(u"SELECT line_no, pkno, goodno, tradeqty, saleprice FROM POS.opitem ORDER BY line_no"_qs),
              (QStringList{u"1.0|1.0|A00001|1.0|30.0"_qs, u"2.0|2.0|B1|1.0|20.0"_qs, u"3.0|3.0|B1|1.0|20.0"_qs,
                           u"4.0|4.0|A00001|1.0|30.0"_qs}));
    // The counter is saved with the header, so a later touch of this order would go on with pkno
    // 5.
    EXPECT_EQ(rows(u"SELECT imaxno FROM POS.outp"_qs), QStringList{u"4.0"_qs});
}

} // namespace
} // namespace deruriro::touch::testing
