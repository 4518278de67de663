// The server-mode goods tile's touch on the sales test host against the throwaway server: prices at
// the customer's terms, one new line per touch with its breaks, components and amounts, the stop-sale
// periods, the figures and tax, and each server read failing in turn.
#include "sales_host_fixture.h"
#include "sales_test_host.h"

#include "core/mark_catalogue.h"
#include "touch/screens/server_goods_tile.h"
#include "touch/tiles/server_goods_touch.h"

#include <QLineEdit>

namespace deruriro::touch::testing {
namespace {

using core::Mark;
using tiles::TouchEnd;

db::Value C(const QString& s) { return db::Value::character(s); }
db::Value N(double v) { return db::Value::numeric(v); }
db::Value D(const QDate& d) { return db::Value::date(d); }

// The boxes a touch writes last: the first two with the tax, the other three after the shown name
// has been read.
const char16_t* const kShownBoxes[] = {u"form1.getkey7.text1", u"form1.stextbox3", u"form1.stextbox1",
                                       u"form1.stextbox2", u"form1.stextbox10"};

// Runs against the server alone and skips without it. Goods and customers are put on the server,
// while the order itself lives in the host.
class ServerGoodsTouchTest : public SalesHostFixture {
protected:
    void SetUp() override
    {
        if (!openServer())
            GTEST_SKIP() << "no test server";
        // Sets every mark the tests vary to a plain starting value: list price, no break prices,
        // no tax flags, no pole display, no line edit.
        for (const auto& [mark, value] : {std::pair{Mark::TouchPriceModeServer, u"0"}, {Mark::HourDecimals, u"1"},
                                          {Mark::TouchCostSource, u"1"}, {Mark::TouchQuantityBreakServer, u"0"},
                                          {Mark::TouchInvoiceByTaxFlags, u"0"}, {Mark::TouchPoleDisplayServer, u"0"},
                                          {Mark::TouchLineEditServer, u"0"}})
            set(mark, value);
        // A1 has a different price for each grade, so the price on a line tells which column was
        // read; B1 has a list price and zeros elsewhere.
        server_->put(u"goods"_qs,
                     {u"goodno"_qs, u"gbarcode"_qs, u"goodname"_qs, u"listprice"_qs, u"listprice2"_qs,
                      u"listprice3"_qs, u"listprice5"_qs, u"discrate"_qs, u"cost"_qs, u"scost"_qs},
                     {{C("A1"), C("4710001"), C("紅茶大杯特價組合"), N(100), N(80), N(60), N(50), N(90), N(30), N(25)},
                      {C("B1"), C(""), C("綠茶"), N(50), N(0), N(0), N(0), N(0), N(10), N(8)}});
        // Grades 2, 3 and 5 have a price column filled above; 7 and 11 do not.
        server_->put(u"ctm"_qs, {u"ctmno"_qs, u"outside"_qs, u"discrate"_qs},
                     {{C("C2"), N(2), N(0)}, {C("C3"), N(3), N(80)}, {C("C5"), N(5), N(0)}, {C("C7"), N(7), N(80)},
                      {C("C11"), N(11), N(0)}});
        // The host's own goods differ: a price from them would show.
        putLocal(u"goods"_qs, {u"goodno"_qs, u"goodname"_qs, u"listprice"_qs}, {{C("A1"), C("本機紅茶"), N(999)}});

        host_ = openHost<SalesTestHost>();
        host_->psqlquery = false; // the tile reads the server whatever the host's mode
        startOrder(host_, "T00001");
    }
    // Runs after a skipped SetUp too, when host_ is still null.
    void TearDown() override
    {
        if (host_)
            closeHost(host_);
    }

    QLineEdit* box(const char16_t* path) const { return input(host_, path); }
    void setCustomer(const QString& ctmno) { box(u"form1.fgetkey2.text1")->setText(ctmno); }
    // Calls the touch without a tile, so neither the pole display nor other tile work is involved;
    // one test below goes through the tile.
    tiles::TouchOutcome touch(const QString& goodno) { return tiles::touchServerGoodsTile(*host_, goodno); }
    void clearOrder() { SalesHostFixture::clearOrder(host_); }
    // The second argument adds the line's amount, shown as "=100" after the price.
    QStringList lines() const { return linesOf(host_->orderLines(), true); }
    double lineValue(int row, const char* field) const
    {
        return host_->orderLines().valueAt(row, host_->orderLines().fieldIndex(field)).toNumber();
    }

    SalesTestHost* host_ = nullptr;
};

// Touches A1 once per case and reads the price on its line, then checks the barcode, the standard
// cost and the message for unknown goods.
TEST_F(ServerGoodsTouchTest, PricesAtTheCustomersTermsOnTheServer)
{
    // Customer prices for mode 4: one without an end date, one that ended the day before the touch
    // and one of 0. The first alone may win over the list price.
    server_->put(u"cgitem"_qs, {u"goodno"_qs, u"ctmno"_qs, u"saleprice"_qs, u"edate"_qs},
                 {{C("A1"), C("C2"), N(77), D({})}, {C("A1"), C("C3"), N(66), D(QDate(2024, 6, 14))},
                  {C("A1"), C("C5"), N(0), D({})}});
    // Mode 0 is the list price, 1 the grade's column, 2 that column times the goods rate, 3 times
    // the customer's rate and 4 the customer's own price. For C3 mode 3 gives 60 x 80 % = 48; for
    // C7 mode 2 gives 0 x 90 % = 0 and so falls back to 100.
    const struct {
        const char16_t* mode;
        const char* customer;
        double price;
        const char16_t* dealerPrices = u"1"; // 1:274
    } cases[] = {
        {u"0", "C2", 100},
        {u"1", " C2 ", 80},     // the customer by its trimmed number
        {u"1", "C5", 50},
        {u"1", "C7", 100},      // grade 7 has no column: 0, hence the list price
        {u"1", "C11", 100},     // above 10 as well
        {u"1", "C2", 100, u"0"}, // dealer prices off
        {u"2", "C2", 72},       // listprice2 times the goods' 90 %
        {u"2", "C7", 100},      // 0 times the rate is 0: the list price, not 90
        {u"3", "C3", 48},       // listprice3 times the customer's 80 %
        {u"4", "C2", 77},
        {u"4", "C3", 100},      // expired the day before
        {u"4", "C5", 100},      // a price of 0
        {u"4", "NOBODY", 100},
        {u"9", "C2", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.mode).toStdString() + " " + c.customer);
        // A touch appends here, so an order left standing would keep the previous case's line in
        // row 0.
        clearOrder();
        set(Mark::TouchPriceModeServer, c.mode);
        set(Mark::HourDecimals, c.dealerPrices);
        setCustomer(QString::fromLatin1(c.customer));
        EXPECT_EQ(touch(u"A1"_qs).end, TouchEnd::Added);
        ASSERT_EQ(host_->orderLines().rowCount(), 1);
        EXPECT_EQ(lineValue(0, "saleprice"), c.price);
        EXPECT_EQ(lineValue(0, "saleprice2"), c.price);
        // The quantity is 1, so the amount equals the price.
        EXPECT_EQ(lineValue(0, "gamount"), c.price);
        EXPECT_EQ(lineValue(0, "cost"), 30) << "1:328 not \"0\": the cost";
    }
    clearOrder();
    set(Mark::TouchCostSource, u"0");
    // The number is trimmed before it is looked up. The mode is still "9", which gives the list
    // price, and the 999 of the host's own A1 must not appear.
    EXPECT_EQ(touch(u" 4710001 "_qs).end, TouchEnd::Added);
    EXPECT_EQ(lines(), QStringList{u"1/1 A1 1@100 =100"_qs}) << "the goods of the barcode";
    EXPECT_EQ(lineValue(0, "cost"), 25) << "the standard cost";
    // The name has eight characters of two bytes each; 12 bytes leave the first six.
    EXPECT_EQ(box(u"form1.stextbox1")->text(), u"紅茶大杯特價"_qs) << "the server's name, 12 bytes";

    messages.reset();
    // Marks the box, so that the check below proves it was written even though no goods were
    // found.
    box(u"form1.stextbox10")->setText(u"before"_qs);
    EXPECT_EQ(touch(u"NOSUCH"_qs).end, TouchEnd::NoGoods);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"無此貨品,請重新輸入"_qs});
    EXPECT_EQ(lines().size(), 1);
    EXPECT_EQ(box(u"form1.stextbox10")->text(), u"1.00"_qs) << "the last line shown";
    setEnglish(true);
    messages.reset();
    touch(u"NOSUCH"_qs);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"無此貨品,請重新輸入"_qs}) << "Chinese in English mode too";
}

// A touch appends a line even for goods already ordered. A set also brings its components,
// multiplied by their quantity per set.
TEST_F(ServerGoodsTouchTest, EveryTouchAddsALineWithItsBreakAndComponents)
{
    // K1 and K2 are both marked as sets, but K2 gets no bill on the server and is therefore a
    // plain line.
    server_->put(u"goods"_qs, {u"goodno"_qs, u"goodname"_qs, u"listprice"_qs, u"cobmk"_qs, u"cost"_qs},
                 {{C("K1"), C("套餐"), N(120), N(1), N(0)}, {C("P1"), C("配料"), N(0), N(0), N(3)},
                  {C("K2"), C("無表套餐"), N(70), N(1), N(0)}});
    server_->put(u"bom"_qs, {u"prodno"_qs}, {{C("K1")}});
    // Stored in the order 2, 1 but expected as P1 before MISSING, so the components go by line_no
    // and not by the order they were put in.
    server_->put(u"bitem"_qs, {u"prodno"_qs, u"line_no"_qs, u"goodno"_qs, u"bomqty"_qs},
                 {{C("K1"), N(2), C("MISSING"), N(0.5)}, {C("K1"), N(1), C("P1"), N(2)}});
    // The first break of A1 runs up to 10 pieces, so a single piece already gets 90 instead of
    // 100.
    server_->put(u"goods2"_qs, {u"goodno"_qs, u"maxqty1"_qs, u"mprice1"_qs}, {{C("A1"), N(10), N(90)}});
    set(Mark::TouchQuantityBreakServer, u"1");
    // B1 has no break row and stays at 50.
    for (const char16_t* goods : {u"A1", u"A1", u"B1", u"K1", u"K2"})
        EXPECT_EQ(touch(QString::fromUtf16(goods)).end, TouchEnd::Added);
    EXPECT_EQ(lines(), (QStringList{u"1/1 A1 1@90 =90"_qs, u"2/2 A1 1@90 =90"_qs, u"3/3 B1 1@50 =50"_qs,
                                    u"4/4 K1 1@120 =120"_qs, u"5/5 P1 2@0 =0 附"_qs, u"6/6 MISSING 0.5@0 =0 附"_qs,
                                    u"7/7 K2 1@70 =70"_qs}))
        << "two touches two lines; no break row keeps the price; components numbered by their keys";
    EXPECT_EQ(lineValue(0, "discrate"), 100) << "a break price";
    EXPECT_EQ(lineValue(2, "discrate"), 0);
    // P1 has its own cost of 3; the component with no goods record still gets a line, with a cost
    // of 0.
    EXPECT_EQ(lineValue(4, "cost"), 3);
    EXPECT_EQ(lineValue(5, "cost"), 0) << "a component the server lacks";
    EXPECT_EQ(host_->order().value("imaxno").toNumber(), 7);
    EXPECT_EQ(box(u"form1.stextbox8")->text(), u"7"_qs);
    // 1 + 1 + 1 + 1 + 2 + 0.5 + 1: components count in the quantity here. The amount is 90 + 90 +
    // 50 + 120 + 70 = 420.
    EXPECT_EQ(box(u"form1.stextbox9")->text(), u"7.50"_qs);
    EXPECT_EQ(box(u"form1.getkey6.text1")->text(), u"420.00"_qs);
}

// Tells the two sums apart: the amount box adds up the lines' gamount, while the sum by tax flags
// takes quantity times price.
TEST_F(ServerGoodsTouchTest, TheAmountIsTheSumOfTheLinesAmountsAndTheTaxAFixedFivePercent)
{
    server_->put(u"goods"_qs, {u"goodno"_qs, u"goodname"_qs, u"listprice"_qs, u"zmark"_qs},
                 {{C("Z1"), C("零稅"), N(40), N(1)}});
    // A line the host holds already, whose amount is not its quantity times its price.
    db::RowSet& l = host_->orderLines();
    // Its gamount is 45 but 1 x 50 is 50, so the order comes to 185 by amounts and to 190 by
    // prices.
    l.appendRow();
    for (const auto& [f, v] : {std::pair{"line_no", N(1)}, {"pkno", N(1)}, {"goodno", C("B1")}, {"tradeqty", N(1)},
                               {"saleprice", N(50)}, {"gamount", N(45)}})
        require(l.setValue(f, v));
    // The header must count the line put in by hand, since a touch numbers its own from here.
    require(host_->order().setValue("imaxno", N(1)));
    // A rate of 10 in the header, so that a tax worked out from it would show: 15.00 instead of
    // 7.50.
    require(host_->order().setValue("taxrate", N(10)));
    QLineEdit* kind = box(u"form1.getkey11.text1");
    QLineEdit* tax = box(u"form1.getkey7.text1");
    // With the flags on, 50 + 100 + 40 = 190 is the whole and Z1's 40 the zero-rated part, so the
    // tax is 5 % of 150 = 7.50. With them off the 185 counts in full.
    const struct {
        const char16_t* kind;
        const char16_t* byFlags; // 3:386
        const char* tax;
        double taxamount, taxamount0;
    } cases[] = {
        {u"二聯", u"0", "7.00", 185, 0},   // another invoice kind keeps the box
        {u"三聯", u"0", "9.25", 185, 0},   // 5 % of 45 + 100 + 40
        {u"三聯", u"!", "7.50", 190, 40},  // 5 % of the taxed 150, not the header's 10 %
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.kind).toStdString() + " " + QString::fromUtf16(c.byFlags).toStdString());
        // Removes the lines of the previous case from the end and stops at the first, the one put
        // in by hand. deleteRow() acts on the current row, hence goTo() before it.
        while (l.rowCount() > 1) {
            l.goTo(l.rowCount() - 1);
            require(l.deleteRow());
        }
        set(Mark::TouchInvoiceByTaxFlags, c.byFlags);
        kind->setText(QString::fromUtf16(c.kind));
        // Reset for each case, since the first must find it unchanged and the others overwrite it.
        tax->setText(u"7.00"_qs);
        touch(u"A1"_qs);
        EXPECT_EQ(touch(u"Z1"_qs).end, TouchEnd::Added);
        EXPECT_EQ(box(u"form1.getkey6.text1")->text(), u"185.00"_qs);
        EXPECT_EQ(tax->text().toStdString(), c.tax);
        // The total adds whatever the tax box holds: 185 + 7 = 192 for the first case, even though
        // that tax was not worked out here.
        EXPECT_EQ(box(u"form1.stextbox3")->text().toDouble(), 185 + tax->text().toDouble());
        EXPECT_EQ(host_->order().value("taxamount").toNumber(), c.taxamount);
        EXPECT_EQ(host_->order().value("taxamount0").toNumber(), c.taxamount0);
    }
}

// A stop needs the first row found for the goods to have a gmark of 0 and the day to lie within
// its dates, the end day included.
TEST_F(ServerGoodsTouchTest, StopSalePeriodsWithBlankDatesAndTheFirstRowCounting)
{
    server_->put(u"endsales"_qs, {u"goodno"_qs, u"gmark"_qs, u"besdate"_qs, u"eesdate"_qs},
                 {{C("A1"), N(0), D(QDate(2024, 6, 1)), D({})},          // a blank end never refuses
                  {C("B1"), N(0), D({}), D(QDate(2024, 6, 20))},         // a blank begin refuses up to its end
                  {C("K1"), N(1), D(QDate(2024, 6, 1)), D(QDate(2024, 6, 30))}, // the first row: resumed
                  {C("K1"), N(0), D(QDate(2024, 6, 1)), D(QDate(2024, 6, 30))}});
    // K1 has to exist, or its touch would end as NoGoods and prove nothing about the periods.
    server_->put(u"goods"_qs, {u"goodno"_qs, u"goodname"_qs, u"listprice"_qs}, {{C("K1"), C("套餐"), N(120)}});
    const struct {
        QDate day;
        const char16_t* goods;
        TouchEnd end;
    } cases[] = {{QDate(2024, 6, 15), u"A1", TouchEnd::Added},    {QDate(2030, 1, 1), u"A1", TouchEnd::Added},
                 {QDate(2000, 1, 1), u"B1", TouchEnd::StopSale},  {QDate(2024, 6, 20), u"B1", TouchEnd::StopSale},
                 {QDate(2024, 6, 21), u"B1", TouchEnd::Added},    {QDate(2024, 6, 15), u"K1", TouchEnd::Added}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.day.toString(Qt::ISODate).toStdString() + " " + QString::fromUtf16(c.goods).toStdString());
        // The touch takes the day from the kit, so a case can move it without the clock.
        kit.today = c.day;
        clearOrder();
        // Any write to the count box would replace this text, which shows whether the figures were
        // reached.
        box(u"form1.stextbox8")->setText(u"before"_qs);
        messages.reset();
        EXPECT_EQ(touch(QString::fromUtf16(c.goods)).end, c.end);
        // B1 is the goods that stops here, so the expected text can hold its dates as they stand.
        // The year is counted from 1911: 2024 - 1911 = 113.
        const bool stopped = c.end == TouchEnd::StopSale;
        EXPECT_EQ(host_->orderLines().rowCount(), stopped ? 0 : 1);
        EXPECT_EQ(box(u"form1.stextbox8")->text(), stopped ? u"before"_qs : u"1"_qs) << "no figures on a stop";
        // A blank date shows as the blank width of the date format.
        EXPECT_EQ(messages.boxTexts(), stopped ? QStringList{u"此商品目前於          ~0113.06.20停賣狀態,請選擇其它商品"_qs}
                                               : QStringList{});
    }
}

// Uses a real tile and a mouse click, because the pole display and the opening of the line edit
// belong to what follows the touch.
TEST_F(ServerGoodsTouchTest, TheTileShowsTheCustomerTheLineAndOpensTheLineEdit)
{
    set(Mark::TouchPoleDisplayServer, u"1");
    set(Mark::TouchPoleLayoutServer, u"1"); // price and total
    set(Mark::TouchPoleNameServer, u"0");
    set(Mark::TouchPoleWidthServer, u"20");
    set(Mark::TouchLineEditServer, u"1");
    int edits = 0;
    QObject::connect(qobject_cast<QAbstractButton*>(host_->object(u"form1.shape9")), &QAbstractButton::clicked,
                     [&] { ++edits; });
    // Made here and not on the host's form, so the host did not hand itself over and the test
    // must. It is destroyed at the end of the body, before TearDown closes the host.
    screens::ServerGoodsTile tile(host_);
    tile.setSalesHost(host_);
    tile.pgoodno = u"B1"_qs;
    tile.resize(100, 100);
    tile.refresh();
    QTest::mouseClick(tile.shape(), Qt::LeftButton);
    EXPECT_EQ(tile.lastOutcome().end, TouchEnd::Added);
    EXPECT_EQ(edits, 1);
    ASSERT_GE(kit.poleDisplay.writes.size(), 3);
    // The rows fill the width of 20 set above: a label of 6, nine blanks and the five characters
    // of the price.
    EXPECT_EQ(kit.poleDisplay.writes[1], QByteArray("PRICE:         50.00"));
    EXPECT_EQ(kit.poleDisplay.writes[2], QByteArray("TOTAL:         50.00"));
}

// A failure at each server read in turn: the right one of the two texts once, the failure outcome,
// and the order and boxes as the touch had written them before that read.
TEST_F(ServerGoodsTouchTest, EachServerReadFailingLeavesWhatWasWrittenBeforeIt)
{
    // K1 is a set with one component, a bill and a break price, so a single touch makes use of
    // every kind of read in the table below.
    server_->put(u"goods"_qs, {u"goodno"_qs, u"goodname"_qs, u"listprice"_qs, u"cobmk"_qs},
                 {{C("K1"), C("套餐"), N(120), N(1)}, {C("P1"), C("配料"), N(0), N(0)}});
    server_->put(u"bom"_qs, {u"prodno"_qs}, {{C("K1")}});
    server_->put(u"bitem"_qs, {u"prodno"_qs, u"line_no"_qs, u"goodno"_qs, u"bomqty"_qs}, {{C("K1"), N(1), C("P1"), N(2)}});
    server_->put(u"goods2"_qs, {u"goodno"_qs, u"maxqty1"_qs, u"mprice1"_qs}, {{C("K1"), N(10), N(110)}});
    set(Mark::TouchPriceModeServer, u"4");
    set(Mark::TouchQuantityBreakServer, u"1");
    set(Mark::TouchInvoiceByTaxFlags, u"!");
    set(Mark::TouchLineEditServer, u"1");
    box(u"form1.getkey11.text1")->setText(u"三聯"_qs);
    setCustomer(u"C2"_qs);
    // Two similar texts that differ in wording and in the comma: the second one belongs to a
    // failure inside the tax loop.
    const QString connection = u"無法建立通道,請重新進入系統"_qs;
    const QString loop = u"通道無法建立，請重新進入系統。"_qs;
    // One row per server read, in the order the touch makes them; the index is the number of reads
    // that succeed first. The line is appended at 120 before the break is read, goes to 110 once
    // both break reads are done, and the component follows as the second line.
    const struct {
        const char* read;
        int lines;
        double price;        // the product line's, when there is one
        bool figures;        // stextbox8, stextbox9, getkey6 written
        bool tax;            // taxamount, getkey7, stextbox3 written
        bool loopText;
    } reads[] = {
        {"stop-sale", 0, 0, false, false, false},       {"customer", 0, 0, false, false, false},
        {"goods number", 0, 0, false, false, false},    {"goods record", 0, 0, false, false, false},
        {"price list", 0, 0, false, false, false},      {"break row", 1, 120, false, false, false},
        {"break list price", 1, 120, false, false, false}, {"bill", 1, 110, false, false, false},
        {"bill lines", 1, 110, false, false, false},   {"component", 1, 110, false, false, false},
        {"first line's tax flags", 2, 110, true, false, true},
        {"second line's tax flags", 2, 110, true, false, true},
        {"shown name", 2, 110, true, true, false},
    };
    int edits = 0;
    QObject::connect(qobject_cast<QAbstractButton*>(host_->object(u"form1.shape9")), &QAbstractButton::clicked,
                     [&] { ++edits; });
    server_->failFrom(-1);
    // A touch without failures comes first: its count of statements proves that the table lists
    // all the reads, so a read added to the touch makes this test fail until it has a row.
    ASSERT_EQ(touch(u"K1"_qs).end, TouchEnd::Added);
    EXPECT_EQ(server_->statementsRun(), int(std::size(reads))) << "one read per row of the table";
    EXPECT_EQ(edits, 1);
    for (int k = 0; k < int(std::size(reads)); ++k) {
        SCOPED_TRACE(reads[k].read);
        clearOrder();
        // No sum of lines gives -1, so finding it later shows that the field was not written.
        require(host_->order().setValue("taxamount", N(-1)));
        for (const char16_t* path : {u"form1.stextbox8", u"form1.stextbox9", u"form1.getkey6.text1"})
            box(path)->setText(u"before"_qs);
        // Put "before" into the later boxes too, to see how far the touch got.
        for (const char16_t* path : kShownBoxes)
            box(path)->setText(u"before"_qs);
        messages.reset();
        edits = 0;
        // k reads pass and the next one fails: 0 stops the touch at the stop-sale check, 12 at the
        // shown name.
        server_->failFrom(k);
        EXPECT_EQ(touch(u"K1"_qs).end, TouchEnd::Failed);
        server_->failFrom(-1);
        EXPECT_EQ(messages.boxTexts(), QStringList{reads[k].loopText ? loop : connection});
        EXPECT_EQ(host_->orderLines().rowCount(), reads[k].lines);
        EXPECT_EQ(host_->order().value("imaxno").toNumber(), reads[k].lines);
        // The first five failures come before the line is appended, so there is no row to look at.
        if (reads[k].lines > 0) {
            EXPECT_EQ(lineValue(0, "saleprice"), reads[k].price);
        }
        EXPECT_EQ(box(u"form1.stextbox8")->text(), reads[k].figures ? u"2"_qs : u"before"_qs);
        // The component costs nothing, so the amount is K1's 110 alone, although two lines are
        // counted.
        EXPECT_EQ(box(u"form1.getkey6.text1")->text(), reads[k].figures ? u"110.00"_qs : u"before"_qs);
        EXPECT_EQ(host_->order().value("taxamount").toNumber(), reads[k].tax ? 110 : -1);
        // 5 % of 110 is 5.50, and the total 115.50. A failed tax loop leaves the tax, the total
        // and taxamount unwritten, even when its first line had been read.
        EXPECT_EQ(box(u"form1.getkey7.text1")->text(), reads[k].tax ? u"5.50"_qs : u"before"_qs);
        EXPECT_EQ(box(u"form1.stextbox3")->text(), reads[k].tax ? u"115.50"_qs : u"before"_qs);
        // These depend on the last read, so they stay untouched in all the cases, including a
        // failure of the name itself, which ends this touch as Failed.
        for (const char16_t* path : {u"form1.stextbox1", u"form1.stextbox2", u"form1.stextbox10"})
            EXPECT_EQ(box(path)->text(), u"before"_qs) << QString::fromUtf16(path).toStdString();
        EXPECT_EQ(edits, 0) << "no line edit after a failure";
    }
}

} // namespace
} // namespace deruriro::touch::testing
