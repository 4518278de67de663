// The sales tile `thobjp` on the sales test host, on the host's tables and in server mode on the
// throwaway server: prices by level and rate, the barcode, accumulating with attached lines,
// weighing, the invoice amounts and tax, commission rates, ticket people, and each server read
// failing in turn.
#include "sales_host_fixture.h"
#include "sales_test_host.h"

#include "core/mark_catalogue.h"
#include "core/temp_names.h"
#include "touch/screens/sales_goods_tiles.h"
#include "touch/tiles/sales_touch.h"

#include <QLineEdit>

namespace deruriro::touch::testing {
namespace {

using core::Mark;
using tiles::TouchEnd;

// Narrow literals become QString as UTF-8, which is why the Chinese names below need no u""
// prefix.
db::Value C(const QString& s) { return db::Value::character(s); }
db::Value N(double v) { return db::Value::numeric(v); }

// The two sources a touch can read from. Expected values are the same for both unless a test asks
// server().
enum class Road { Local, Server };

// Runs the test bodies once per road on the same goods and customers, so a result that differs
// between the roads fails one of the two instances.
class SalesTileTest : public SalesHostFixture, public ::testing::WithParamInterface<Road> {
protected:
    void SetUp() override
    {
        // GTEST_SKIP returns from SetUp and the test body is not run, but TearDown still is, with
        // host_ left null.
        if (GetParam() == Road::Server && !openServer())
            GTEST_SKIP() << "no test server";
        set(Mark::TouchPriceRule, u"0");
        // A1's third level price is 0 and B1's second is 33.33: the first makes the fall-back to
        // the list price show in the price cases, the second the rounding.
        put(u"goods"_qs,
            {u"goodno"_qs, u"gbarcode"_qs, u"goodname"_qs, u"listprice"_qs, u"listprice2"_qs, u"listprice3"_qs,
             u"discrate"_qs, u"cost"_qs, u"scost"_qs},
            {{C("A1"), C("4710001"), C("紅茶大杯特價組合"), N(100), N(80), N(0), N(90), N(30), N(25)},
             {C("B1"), C("4710002"), C("綠茶"), N(50), N(33.33), N(0), N(90), N(10), N(8)}});
        // The level in outside picks the listprice column: 2 picks listprice2, 3 picks listprice3,
        // and 9 has none. C2's rate of 0 counts as no rate, while C3 has 80 %.
        put(u"ctm"_qs, {u"ctmno"_qs, u"outside"_qs, u"discrate"_qs},
            {{C("C2"), N(2), N(0)}, {C("C3"), N(3), N(80)}, {C("C9"), N(9), N(0)}});
        host_ = openHost<SalesTestHost>();
        // serverMode() returns this flag, so it has to agree with the road, or a touch would look
        // for its goods in the other set of tables.
        host_->psqlquery = server();
        startOrder(host_, "T00001");
    }
    void TearDown() override
    {
        // Null when SetUp skipped before the host was opened.
        if (host_)
            closeHost(host_);
    }

    bool server() const { return GetParam() == Road::Server; }
    QLineEdit* box(const char16_t* path) const { return input(host_, path); }
    tiles::TouchOutcome touch(const QString& item) { return tiles::touchSalesTile(*host_, item); }
    void clearOrder() { SalesHostFixture::clearOrder(host_); }
    QStringList lines() const { return linesOf(host_->orderLines()); }
    // Puts a line straight into the order without a touch. It sets no price, so such lines read
    // "@0" in lines(), and it leaves the order's imaxno alone, so a test that touches afterwards
    // must raise that itself. For an attached line, prodno names the goods it hangs on and ratio
    // is its quantity per piece of them, held as text.
    void addLine(double lineNo, double pkno, const QString& goodno, double qty, const QString& kind = {},
                 const QString& prodno = {}, const QString& ratio = {})
    {
        db::RowSet& l = host_->orderLines();
        l.appendRow();
        // The first pair is spelled out because it fixes the element type of the list; the bare
        // braces after it convert to that type.
        for (const auto& [f, v] : {std::pair{"line_no", N(lineNo)}, {"pkno", N(pkno)}, {"goodno", C(goodno)},
                                   {"tradeqty", N(qty)}, {"okind", C(kind)}, {"prodno", C(prodno)},
                                   {"gnote15", C(ratio)}})
            require(l.setValue(f, v));
    }
    double lineValue(int row, const char* field) const
    {
        return host_->orderLines().valueAt(row, host_->orderLines().fieldIndex(field)).toNumber();
    }

    SalesTestHost* host_ = nullptr;
};

// Touches one item per case on an emptied order and compares the line's two price fields, then
// checks the lookup by barcode and the message for unknown goods in both languages.
TEST_P(SalesTileTest, ThePriceRulesByLevelAndRateAndTheBarcode)
{
    // Rule 1 takes the customer's level price, 2 multiplies it by the goods rate and 3 by the
    // customer's rate. For C2 and A1 rule 2 gives 80 x 90 % = 72; for C3 rule 3 finds a level
    // price of 0 and gives the full 100, not 80 % of it.
    const struct {
        const char16_t* rule;
        const char* customer;
        const char* goods;
        double price;
    } cases[] = {
        {u"3", "C2", "A1", 80},   // a customer rate of 0: the level price
        {u"3", "C3", "A1", 100},  // a level price of 0 falls back to the list price
        {u"2", "C2", "A1", 72},   // listprice2 times the goods rate
        {u"2", "C2", "B1", 30},   // 29.997 to the price digits
        {u"1", "C9", "A1", 100},  // a level above 5: the list price
        {u"0", "C2", "A1", 100},
        {u"1", "NOBODY", "A1", 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.rule).toStdString() + " " + c.customer + " " + c.goods);
        // Without this the lines of earlier cases would stay, and row 0 would still be the first
        // case's.
        clearOrder();
        set(Mark::TouchPriceRule, c.rule);
        box(u"form1.fgetkey2.text1")->setText(QString::fromLatin1(c.customer));
        EXPECT_EQ(touch(QString::fromLatin1(c.goods)).end, TouchEnd::Added);
        ASSERT_EQ(host_->orderLines().rowCount(), 1);
        EXPECT_EQ(lineValue(0, "saleprice"), c.price);
        EXPECT_EQ(lineValue(0, "saleprice2"), c.price);
    }
    clearOrder();
    set(Mark::TouchStandardCost, u"1");
    // The blanks around the barcode must not spoil the lookup. The rule is still "1" from the last
    // case, and B1 comes out at its list price of 50, not at its 33.33.
    EXPECT_EQ(touch(u" 4710002 "_qs).end, TouchEnd::Added);
    EXPECT_EQ(lines(), QStringList{u"1/1 B1 1@50"_qs}) << "the line carries the goods number the barcode found";
    EXPECT_EQ(lineValue(0, "cost"), 8) << "the standard cost";
    EXPECT_EQ(box(u"form1.stextbox1")->text(), u"綠茶"_qs);

    // The box texts pile up until a reset, so each message check starts from an empty list.
    messages.reset();
    EXPECT_EQ(touch(u"NOSUCH"_qs).end, TouchEnd::NoGoods);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"無此貨品,請重新輸入"_qs});
    EXPECT_EQ(lines().size(), 1);
    setEnglish(true);
    messages.reset();
    touch(u"NOSUCH"_qs);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"The absence of such goods, please re-enter"_qs});
}

// A touch on goods already ordered adds to their main line instead of appending, and attached
// lines follow by their ratio. An attached line of the same goods is no main line, so touching B1
// appends one.
TEST_P(SalesTileTest, AccumulatingRaisesTheMainLineAndReRatiosItsAttachedLines)
{
    set(Mark::TouchAccumulate, u"1");
    for (const bool english : {false, true}) {
        SCOPED_TRACE(english ? "English" : "Chinese");
        deruriro::testing::setEnglishMark(kit.settings, english);
        // The word that marks an attached line depends on the language; a line written with the
        // other language's word is not what this mode looks for.
        const QString attach = english ? u"Attach"_qs : u"附"_qs;
        clearOrder();
        addLine(1, 1, u"A1"_qs, 1);
        // The ratio is padded text: once A1 stands at 2, this line becomes 2 x 2.50 = 5, and the
        // B1 line below 2 x 1 = 2.
        addLine(2, 2, u"P1"_qs, 2, attach, u"A1"_qs, u"       2.50"_qs);
        addLine(3, 3, u"B1"_qs, 1, attach, u"A1"_qs, u"1"_qs); // B1's only line is an attached one
        // addLine() does not count the lines in the header. The new B1 line is numbered one past
        // this value, hence "4/4" below.
        require(host_->order().setValue("imaxno", N(3)));
        const tiles::TouchOutcome raised = touch(u"A1"_qs);
        EXPECT_EQ(raised.end, TouchEnd::Raised);
        EXPECT_EQ(raised.pkno, 1);
        EXPECT_EQ(touch(u"B1"_qs).end, TouchEnd::Added);
        EXPECT_EQ(lines(), (QStringList{u"1/1 A1 2@0"_qs, u"2/2 P1 5@0 "_qs + attach, u"3/3 B1 2@0 "_qs + attach,
                                        u"4/4 B1 1@50"_qs}));
    }
}

// The quantity of weighed goods is the scale's reading less the goods' gw, here 0.5. A net weight
// of 0 adds no line and shows one message.
TEST_P(SalesTileTest, WeighedGoodsReadTheScaleLessTheTare)
{
    put(u"goods"_qs, {u"goodno"_qs, u"goodname"_qs, u"listprice"_qs, u"weightmk"_qs, u"gw"_qs},
        {{C("W1"), C("散裝茶葉"), N(10), N(1), N(0.5)}});
    set(Mark::TouchWeighing, u"1");
    set(Mark::TouchScaleInUse, u"0");
    set(Mark::TouchScaleTries, u"00");
    // A reading of 0 ends the touch at once, so the 3 queued behind it is never used; 0.5 less the
    // tare is 0 as well; 2.5 leaves 2.
    const struct {
        std::deque<double> readings;
        TouchEnd end;
        size_t reads;
    } cases[] = {{{0, 3}, TouchEnd::NoWeight, 1}, {{0.5}, TouchEnd::NoWeight, 1}, {{2.5}, TouchEnd::Added, 1}};
    for (const auto& c : cases) {
        kit.scale.readings = c.readings;
        // The scale logs one entry per read, so clearing the log makes its size the number of
        // reads in this case.
        kit.scale.kinds.clear();
        messages.reset();
        EXPECT_EQ(touch(u"W1"_qs).end, c.end);
        EXPECT_EQ(kit.scale.kinds.size(), c.reads) << "tries \"00\" read once";
        EXPECT_EQ(messages.boxTexts().size(), c.end == TouchEnd::NoWeight ? 1 : 0);
    }
    // The two refused touches left nothing behind: the one line holds 2.5 - 0.5 at 10 each.
    EXPECT_EQ(lines(), QStringList{u"1/1 W1 2@10"_qs});
    EXPECT_EQ(box(u"form1.stextbox8")->text(), u"1"_qs);

    set(Mark::TouchAccumulate, u"1");
    // When accumulating, a reading of 0 still ends as Raised, but with the message and with
    // nothing added: the total further down is 2 + (1.75 - 0.5) = 3.25.
    kit.scale.readings = {0};
    messages.reset();
    EXPECT_EQ(touch(u"W1"_qs).end, TouchEnd::Raised);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"讀取重量為0,請重試!"_qs});
    kit.scale.readings = {1.75};
    touch(u"W1"_qs);
    EXPECT_EQ(lines(), QStringList{u"1/1 W1 3.25@10"_qs});
}

// Covers how goods with tax marks count towards the order's taxamount and taxamount0, and when the
// tax box is rewritten.
TEST_P(SalesTileTest, TaxableSumsByGoodsAndTheTaxOfATaxedInvoice)
{
    // Without decimals the tax is a whole number, which brings out the rounding of 9.5 to 10
    // below.
    kit.decimals.amount = 0;
    // These rows join the goods of SetUp, as A1 is touched below too. The four lines come to 100 +
    // 40 + 50 + 50 = 240.
    put(u"goods"_qs, {u"goodno"_qs, u"goodname"_qs, u"listprice"_qs, u"zmark"_qs, u"staxmk"_qs, u"stax"_qs, u"shmark"_qs},
        {{C("Z1"), C("零稅"), N(40), N(1), N(0), N(0), N(0)}, {C("S1"), C("菸酒"), N(50), N(0), N(1), N(10), N(0)},
         {C("S2"), C("菸酒二"), N(50), N(0), N(1), N(10), N(1)}});
    set(Mark::TouchTaxByGoods, u"1");
    QLineEdit* kind = box(u"form1.getkey11.text1");
    QLineEdit* tax = box(u"form1.getkey7.text1");
    kind->setText(u"二聯"_qs);
    tax->setText(u"7"_qs);
    // S1 counts 50 - 10 = 40, while S2 with its shmark keeps 50, so the taxable sum is 100 + 40 +
    // 40 + 50 = 230, of which Z1's 40 is the zero-rated part.
    for (const char16_t* goods : {u"A1", u"Z1", u"S1", u"S2"})
        touch(QString::fromUtf16(goods));
    EXPECT_EQ(tax->text(), u"7"_qs) << "another invoice kind keeps the tax";
    EXPECT_EQ(host_->order().value("taxamount").toNumber(), 230) << "the special tax of S1 taken out, S2's kept";
    EXPECT_EQ(host_->order().value("taxamount0").toNumber(), 40);

    // Where the invoice kind is not the taxed one of the current language, the tax stays at the 3
    // put in the box before the touch.
    const struct {
        bool english;
        const char16_t* kind;
        const char16_t* byGoods;
        const char* tax;
    } cases[] = {{false, u"三聯", u"1", "10"},      // 5 % of 230 - 40 = 190, halves away
                 {false, u"三聯", u"0", "12"},      // 5 % of the amount 240
                 {true, u"Plus_tax", u"1", "10"},  // English: taxable minus zero-rated as well
                 {true, u"三聯", u"1", "3"},        // the Chinese word in English mode adds nothing
                 {false, u"Plus_tax", u"1", "3"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.kind).toStdString() + (c.english ? " English" : ""));
        deruriro::testing::setEnglishMark(kit.settings, c.english);
        set(Mark::TouchTaxByGoods, c.byGoods);
        kind->setText(QString::fromUtf16(c.kind));
        tax->setText(u"3"_qs);
        // The tax is worked out during a touch, so each case needs a new one. deleteRow() removes
        // the current row, so go to the last line first; touching S2 again then brings the order
        // back to 240.
        host_->orderLines().goTo(host_->orderLines().rowCount() - 1);
        require(host_->orderLines().deleteRow());
        touch(u"S2"_qs);
        EXPECT_EQ(tax->text().toStdString(), c.tax);
        EXPECT_EQ(box(u"form1.stextbox3")->text().toDouble(), tax->text().toDouble() + 240);
    }
}

// Goes through a real tile and mouse clicks, not the touch function, as the follow-up action on
// the host is part of what is checked.
TEST_P(SalesTileTest, CommissionRatesTicketPeopleAndTheHostsAction)
{
    put(u"goods"_qs,
        {u"goodno"_qs, u"goodname"_qs, u"listprice"_qs, u"peoplemk"_qs, u"gdrate1"_qs, u"gdrate2"_qs, u"gdrate5"_qs},
        {{C("T1"), C("門票"), N(300), N(1), N(60), N(40), N(5)}});
    set(Mark::TouchCommissionByGoods, u"1");
    set(Mark::TouchTicketPeople, u"1");
    set(Mark::TouchAfterTouchAction, u"1");
    int actions = 0;
    // Counts the clicks on the host's button that a finished touch triggers.
    QObject::connect(qobject_cast<QAbstractButton*>(host_->object(u"form1.shape9")), &QAbstractButton::clicked,
                     [&] { ++actions; });
    auto* tile = host_->findChild<screens::SalesGoodsTile*>(u"thobjp1"_qs);
    ASSERT_TRUE(tile);
    tile->pgoodno = u"T1"_qs;
    // The goods number was changed from outside, so the tile has to take it up before the click.
    tile->refresh();
    host_->peopleAnswers = {4};
    QTest::mouseClick(tile->shape(), Qt::LeftButton);
    EXPECT_EQ(tile->lastOutcome().end, TouchEnd::Added);
    EXPECT_EQ(lineValue(0, "rate1"), 0) << "5:400 off: no rates";
    // The number of people is asked in server mode only, where the mark is read.
    EXPECT_EQ(host_->peopleAsked, server() ? 1 : 0);
    EXPECT_EQ(lineValue(0, "peopleqty"), server() ? 4 : 0);
    EXPECT_EQ(actions, 1);

    set(Mark::TouchCommissionSplit, u"1");
    // Assigned, not appended: on the local road nobody was asked, so the earlier answer is still
    // queued.
    host_->peopleAnswers = {2};
    QTest::mouseClick(tile->shape(), Qt::LeftButton);
    // With the split on, the three rates are copied from the goods' gdrate fields; the first line
    // keeps its zeros.
    EXPECT_EQ(lineValue(1, "rate1"), 60);
    EXPECT_EQ(lineValue(1, "rate2"), 40);
    EXPECT_EQ(lineValue(1, "rate5"), 5);
    EXPECT_EQ(lineValue(1, "peopleqty"), server() ? 2 : 0);

    set(Mark::TouchAccumulate, u"1");
    // Two T1 lines exist by now, and the raise goes to the first. Its number of people becomes the
    // new answer 3, not 4 + 3.
    host_->peopleAnswers = {3};
    QTest::mouseClick(tile->shape(), Qt::LeftButton);
    EXPECT_EQ(tile->lastOutcome().end, TouchEnd::Raised);
    EXPECT_EQ(lineValue(0, "peopleqty"), server() ? 3 : 0) << "the raised line takes the answer";
    EXPECT_EQ(actions, 3);
}

// The process tile reads its goods' process rows on the same road: the host's tables, or the
// server's `zq_prbitem` and `zq_makei`; a failed read of them adds nothing and leaves no work table.
TEST_P(SalesTileTest, ProcessGoodsTakeTheirRowsFromTheRoad)
{
    // M3 is in the goods' process rows but has no row in makei, which gives the step without a
    // name further down.
    put(u"goods"_qs, {u"goodno"_qs, u"goodname"_qs, u"prmark"_qs}, {{C("W1"), C("訂製窗簾"), N(1)}});
    put(u"prbitem"_qs, {u"goodno"_qs, u"mkno"_qs, u"pkno"_qs}, {{C("W1"), C("M1"), N(3)}, {C("W1"), C("M3"), N(7)}});
    put(u"makei"_qs, {u"mkno"_qs, u"mkname"_qs}, {{C("M1"), C("裁切")}});
    // Lists the work tables still present, so that the test can prove the touch drops its own
    // after success and after failure.
    const auto tempTables = [this] {
        QStringList out;
        auto names = db->tableNames(db->workContainer());
        require(names ? db::Status() : db::Status(names.error()));
        for (const QString& n : *names)
            if (core::isTempName(n))
                out << n;
        return out;
    };
    // Plays the user: it ticks the step with pkno 7 in the work table named by the request, which
    // exists while the dialog is open, and answers with a price of 500.
    host_->processChoice = [this](const tiles::ProcessChoiceRequest& r) {
        require(db->prepare(u"UPDATE %1 SET chomk = 1 WHERE pkno = 7"_qs.arg(db->qualifiedTable(db->workContainer(), r.table)))
                    .value()
                    .run());
        return tiles::ProcessChoiceAnswer{1, 1, 500, {}, {}};
    };
    EXPECT_EQ(tiles::touchProcessTile(*host_, u"W1"_qs).end, TouchEnd::Added);
    EXPECT_EQ(lines(), (QStringList{u"1/1 W1 1@500"_qs, u"2/2  1@0 附"_qs})) << "no goods number on a step line";
    db::RowSet& l = host_->orderLines();
    EXPECT_EQ(l.valueAt(1, l.fieldIndex("goodname2")).toText().trimmed(), u"-"_qs) << "a step without its name";
    // The step line keeps the pkno of the chosen row followed by a comma; step 3 was not ticked
    // and is absent.
    EXPECT_EQ(l.valueAt(1, l.fieldIndex("pklist1")).toText().trimmed(), u"7,"_qs);
    EXPECT_TRUE(tempTables().isEmpty());
    if (!server())
        return;
    // Reads are counted from 0, so 3 lets three pass and fails the fourth.
    server_->failFrom(3); // customer, goods twice, then the process rows
    messages.reset();
    EXPECT_EQ(tiles::touchProcessTile(*host_, u"W1"_qs).end, TouchEnd::Failed);
    server_->failFrom(-1);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"無法建立通道,請重新進入系統"_qs});
    // Still the two lines of the first touch, as the failed one added none.
    EXPECT_EQ(lines().size(), 2);
    EXPECT_TRUE(tempTables().isEmpty());
}

// A failure at each server read in turn: the connection text once, the failure outcome, and the
// order and boxes exactly as the touch had written them before that read.
TEST_P(SalesTileTest, EachServerReadFailingLeavesWhatWasWrittenBeforeIt)
{
    // The local road runs no server statements, so there is nothing to make fail.
    if (!server())
        GTEST_SKIP() << "server reads only";
    set(Mark::TouchTaxByGoods, u"1");
    set(Mark::TouchTicketPeople, u"1");
    box(u"form1.getkey11.text1")->setText(u"三聯"_qs);
    // customer, goods by number, goods record, ticket mark, then the tax loop over the two lines
    const struct {
        // The row's index is the number of reads that succeed first. lines and count differ for
        // the ticket mark because that read comes after the line is appended but before the count
        // and amount boxes are written.
        const char* read;
        int lines;
        const char* count;
    } reads[] = {{"customer", 1, "1"}, {"goods number", 1, "1"}, {"goods record", 1, "1"},
                 {"ticket mark", 2, "1"}, {"first line's tax flags", 2, "2"}, {"second line's tax flags", 2, "2"}};
    for (int k = 0; k < int(std::size(reads)); ++k) {
        SCOPED_TRACE(reads[k].read);
        clearOrder();
        server_->failFrom(-1);
        // A first good touch gives the order values that the failing touch could change: one line,
        // count 1, amount 100 and a taxamount.
        ASSERT_EQ(touch(u"A1"_qs).end, TouchEnd::Added);
        const double taxamount = host_->order().value("taxamount").toNumber();
        // These boxes are written after the tax loop, so "before" must survive in all of them
        // whichever read fails.
        for (const char16_t* path : {u"form1.getkey7.text1", u"form1.stextbox3", u"form1.stextbox1",
                                     u"form1.stextbox2", u"form1.stextbox10"})
            box(path)->setText(u"before"_qs);
        messages.reset();
        server_->failFrom(k);
        EXPECT_EQ(touch(u"A1"_qs).end, TouchEnd::Failed);
        // Switch the failures off before looking at the results, so that nothing after this meets
        // them.
        server_->failFrom(-1);
        EXPECT_EQ(messages.boxTexts(), QStringList{u"無法建立通道,請重新進入系統"_qs});
        EXPECT_EQ(host_->orderLines().rowCount(), reads[k].lines);
        EXPECT_EQ(host_->order().value("imaxno").toNumber(), reads[k].lines);
        EXPECT_EQ(box(u"form1.stextbox8")->text().toStdString(), reads[k].count);
        // A1 costs 100, so the amount follows the count: 100 up to the ticket mark, 200 once the
        // tax loop is reached.
        EXPECT_EQ(box(u"form1.getkey6.text1")->text().toDouble(), 100.0 * std::stoi(reads[k].count));
        // The sum reaches the header when the loop has finished; a failure on the second line
        // keeps the first touch's value, not a partial sum.
        EXPECT_EQ(host_->order().value("taxamount").toNumber(), taxamount);
        for (const char16_t* path : {u"form1.getkey7.text1", u"form1.stextbox3", u"form1.stextbox1",
                                     u"form1.stextbox2", u"form1.stextbox10"})
            EXPECT_EQ(box(path)->text(), u"before"_qs) << QString::fromUtf16(path).toStdString();
        // A1 is put without a people mark, so the number of people is not asked for here at all.
        EXPECT_EQ(host_->peopleAsked, 0);
    }
    // Past the tax loop the shown name's lookup answers a blank after its tries, as it does
    // everywhere: the touch goes on.
    clearOrder();
    // With one line in the order the tax loop makes a single read, so index 5 is already the name
    // lookup.
    server_->failFrom(5); // customer, goods twice, ticket mark, the one line's tax flags
    messages.reset();
    EXPECT_EQ(touch(u"A1"_qs).end, TouchEnd::Added);
    server_->failFrom(-1);
    EXPECT_TRUE(messages.boxTexts().isEmpty());
    EXPECT_EQ(box(u"form1.stextbox1")->text(), QString());
    // 5 % of A1's 100: the tax was written before the name was looked up.
    EXPECT_EQ(box(u"form1.getkey7.text1")->text(), u"5.00"_qs);
}

// Runs the suite once per road; the generator puts Local or Server in the test name in place of an
// index.
INSTANTIATE_TEST_SUITE_P(Roads, SalesTileTest, ::testing::Values(Road::Local, Road::Server),
                         [](const ::testing::TestParamInfo<Road>& info) {
                             return std::string(info.param == Road::Local ? "Local" : "Server");
                         });

} // namespace
} // namespace deruriro::touch::testing
