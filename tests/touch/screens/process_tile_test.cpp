// The process-goods tile `thobjpr` on the sales test host: process goods through the scripted
// choice screen (cancelled, confirmed without a step, with steps, and a read of the choice table
// failing), group keys on ordinary goods and the order's own tax rate.
#include "sales_host_fixture.h"
#include "sales_test_host.h"

#include "core/mark_catalogue.h"
#include "core/temp_names.h"
#include "touch/screens/sales_goods_tiles.h"

#include <QLineEdit>

namespace deruriro::touch::testing {
namespace {

using core::Mark;
using tiles::TouchEnd;

db::Value C(const QString& s) { return db::Value::character(s); }
db::Value N(double v) { return db::Value::numeric(v); }

// Starts each test with three goods, their process steps and a new order T00001 on an open host.
// The destructor closes host_, so a test that closes the host itself has to leave another one
// open.
class ProcessTileTest : public SalesHostFixture {
protected:
    ProcessTileTest()
    {
        // W1 is the process goods, O1 an ordinary one and Z1 zero-rated. W1 has no list price, so
        // a price on its line can come only from the choice screen, and its cost of 50 differs
        // from its scost of 40 so that a test can tell which was taken.
        put(u"goods"_qs, {u"goodno"_qs, u"goodname"_qs, u"listprice"_qs, u"cost"_qs, u"scost"_qs, u"prmark"_qs, u"zmark"_qs},
            {{C("W1"), C("訂製窗簾"), N(0), N(50), N(40), N(1), N(0)},
             {C("O1"), C("掛勾"), N(20), N(5), N(4), N(0), N(0)},
             {C("Z1"), C("零稅品"), N(40), N(5), N(4), N(0), N(1)}});
        // Step 3 has an old specification that the scripted screen overwrites in its own table.
        // The line text then shows that the choice was read from there, and the unchanged old text
        // here shows that the source rows were left alone.
        put(u"prbitem"_qs, {u"goodno"_qs, u"mkno"_qs, u"pkno"_qs, u"mkspec"_qs},
            {{C("W1"), C("M1"), N(3), C("舊規格")}, {C("W1"), C("M2"), N(5), C("")}, {C("W1"), C("M3"), N(7), C("")}});
        put(u"makei"_qs, {u"mkno"_qs, u"mkname"_qs}, {{C("M1"), C("裁切")}, {C("M3"), C("車邊")}});
        host_ = openHost<SalesTestHost>();
        startOrder(host_, "T00001");
        // Null if the form has no such tile, which is why the tests assert tile_ before they
        // touch.
        tile_ = host_->findChild<screens::ProcessGoodsTile*>(u"thobjpr1"_qs);
    }
    ~ProcessTileTest() override { closeHost(host_); }

    QLineEdit* box(const char16_t* path) const { return input(host_, path); }
    TouchEnd touch(const QString& goodno) { return touchSurface(tile_, goodno); }
    // Each line as "line_no/pkno bpkno goodno-or-name qty@price kind rem pklist1".
    QStringList lines() const
    {
        db::RowSet& l = host_->orderLines();
        const auto at = [&](int i, const char* f) { return l.valueAt(i, l.fieldIndex(f)); };
        QStringList out;
        for (int i = 0; i < l.rowCount(); ++i) {
            // A step line has no goods number, so its name stands in, as in -裁切.
            const QString goods = at(i, "goodno").toText().trimmed();
            // Empty kind, remark and list would leave runs of blanks; simplified() removes them,
            // so a plain line reads 1/1 1 O1 1@20.
            out << u"%1/%2 %3 %4 %5@%6 %7 %8 %9"_qs.arg(at(i, "line_no").toNumber())
                       .arg(at(i, "pkno").toNumber())
                       .arg(at(i, "bpkno").toNumber())
                       .arg(goods.isEmpty() ? at(i, "goodname2").toText().trimmed() : goods)
                       .arg(at(i, "tradeqty").toNumber())
                       .arg(at(i, "saleprice").toNumber())
                       .arg(at(i, "okind").toText().trimmed(), at(i, "rem").toText().trimmed(),
                            at(i, "pklist1").toText().trimmed())
                       .simplified();
        }
        return out;
    }
    // Temporary tables left in the work container. An empty list after a touch shows that the tile
    // dropped its choice table.
    QStringList tempTables()
    {
        QStringList out;
        auto names = db->tableNames(db->workContainer());
        require(names ? db::Status() : db::Status(names.error()));
        for (const QString& n : *names)
            if (core::isTempName(n))
                out << n;
        return out;
    }
    QStringList processRows() { return rows(u"SELECT goodno, mkno, pkno, mkspec FROM POS.prbitem ORDER BY pkno"_qs); }
    // The screen's choice: the keys it marks, and its answer.
    void chooseOnScreen(std::vector<int> keys, tiles::ProcessChoiceAnswer answer)
    {
        // Keys and answer are captured by value because the tile calls this later, during the
        // touch. The script belongs to the present host_, so it has to be set again after another
        // host is opened.
        host_->processChoice = [this, keys, answer](const tiles::ProcessChoiceRequest& r) {
            const QString table = db->qualifiedTable(db->workContainer(), r.table);
            // Works on the tile's own table as the real screen would. Key 3 runs SET chomk = 1,
            // mkspec = 'spec3' WHERE pkno = 3; with no keys no step is marked.
            for (int key : keys)
                require(db->prepare(u"UPDATE %1 SET chomk = 1, mkspec = 'spec%2' WHERE pkno = %2"_qs.arg(table).arg(key))
                            .value()
                            .run());
            return answer;
        };
    }

    SalesTestHost* host_ = nullptr;
    screens::ProcessGoodsTile* tile_ = nullptr;
};

// One order is carried through all the touches, so each expected list builds on the lines before
// it and the steps cannot be reordered.
TEST_F(ProcessTileTest, ProcessGoodsGoThroughTheChoiceScreen)
{
    ASSERT_TRUE(tile_);
    // Taken before the first touch and compared at the end.
    const QStringList before = processRows();
    set(Mark::TouchAccumulateSales, u"1");
    set(Mark::TouchCostSource, u"1");
    set(Mark::TouchBomChoice, u"1");
    EXPECT_EQ(touch(u"O1"_qs), TouchEnd::Added);
    // A gap a deleted line left, closed by the renumbering after a process goods.
    require(host_->orderLines().setValue("line_no", N(4)));
    // Well above the one line present, so that new keys show where they count from: the next line
    // gets 11, not 2.
    require(host_->order().setValue("imaxno", N(10)));
    box(u"form1.stextbox1")->setText(u"shown"_qs);

    host_->processChoice = nullptr; // cancelled
    EXPECT_EQ(touch(u"W1"_qs), TouchEnd::Cancelled);
    // Line number 4 still stands: a cancelled touch neither adds a line nor renumbers, and the two
    // key counters below keep their values.
    EXPECT_EQ(lines(), QStringList{u"4/1 1 O1 1@20"_qs});
    EXPECT_EQ(host_->order().value("imaxno").toNumber(), 10);
    EXPECT_EQ(host_->order().value("bmaxno").toNumber(), 1);
    EXPECT_EQ(box(u"form1.stextbox1")->text(), u"shown"_qs) << "the boxes as they were";
    // The request is recorded even though the choice was cancelled, so what the tile asked for can
    // be checked here.
    ASSERT_EQ(host_->processRequests.size(), 1u);
    EXPECT_TRUE(host_->processRequests[0].keypad) << "7:26 other than '0'";
    EXPECT_TRUE(core::isTempName(host_->processRequests[0].table));
    EXPECT_EQ(host_->processRequests[0].quantity, 1);
    EXPECT_TRUE(tempTables().isEmpty());

    // Confirmed with quantity 2 and price 150 but no step marked, so one line is added.
    chooseOnScreen({}, {1, 2, 150, u"L2"_qs, u"L3"_qs});
    EXPECT_EQ(touch(u"W1"_qs), TouchEnd::Added);
    // The gap is closed, 4 becoming 1. The new line takes key 11 after the counter's 10, and group
    // 2 after group 1.
    EXPECT_EQ(lines(), (QStringList{u"1/1 1 O1 1@20"_qs, u"2/11 2 W1 2@150"_qs}));
    // The scost of 40 rather than the cost of 50, with the cost source mark at 1.
    EXPECT_EQ(host_->orderLines().valueAt(1, host_->orderLines().fieldIndex("cost")).toNumber(), 40);
    EXPECT_EQ(host_->orderLines().valueAt(1, host_->orderLines().fieldIndex("pklist2")).toText().trimmed(), u"L2"_qs);

    // Two steps marked: the main line gets key 12 and the steps 13 and 14, all in group 3. The
    // step lines repeat the quantity at price 0 and take their remark from the specification the
    // screen wrote.
    chooseOnScreen({3, 7}, {1, 3, 200, {}, {}});
    EXPECT_EQ(touch(u"W1"_qs), TouchEnd::Added) << "process goods never accumulate";
    EXPECT_EQ(lines(), (QStringList{u"1/1 1 O1 1@20"_qs, u"2/11 2 W1 2@150"_qs, u"3/12 3 W1 3@200 3,7,"_qs,
                                    u"4/13 3 -裁切 3@0 附 spec3 3,7,"_qs, u"5/14 3 -車邊 3@0 附 spec7 3,7,"_qs}));
    EXPECT_EQ(host_->order().value("imaxno").toNumber(), 14);
    // 1 + 2 + 3 is 6; counting the two step lines would give 12.
    EXPECT_EQ(box(u"form1.stextbox9")->text(), u"6.00"_qs) << "the step lines left out of the quantity";
    EXPECT_EQ(box(u"form1.stextbox8")->text(), u"5"_qs);
    // 20 for O1, 2 at 150 and 3 at 200 make 920, to which the step lines at price 0 add nothing.
    EXPECT_EQ(box(u"form1.getkey6.text1")->text(), u"920.00"_qs);
    EXPECT_EQ(box(u"form1.stextbox2")->text(), u"3"_qs) << "the main line is the one shown";

    // The choice table gone before the screen's rows could be read back.
    host_->processChoice = [this](const tiles::ProcessChoiceRequest& r) {
        // Dropped from inside the screen's call, so the table was there when the tile opened the
        // screen and is gone when it reads the choice back. The answer itself is a confirmation.
        require(db->dropTable(db->workContainer(), r.table));
        return tiles::ProcessChoiceAnswer{1, 1, 10, {}, {}};
    };
    messages.reset();
    EXPECT_EQ(touch(u"W1"_qs), TouchEnd::Failed);
    EXPECT_EQ(messages.boxTexts().size(), 1);
    // Still the five lines and the counter at 14: the failed touch left no part of a group behind.
    EXPECT_EQ(lines().size(), 5);
    EXPECT_EQ(host_->order().value("imaxno").toNumber(), 14);

    EXPECT_TRUE(tempTables().isEmpty());
    EXPECT_EQ(processRows(), before) << "the process rows are never written";
}

// The first part checks keys, the second the tax for each invoice kind, the last the host's
// action. The lines stay on the order from one part to the next.
TEST_F(ProcessTileTest, OrdinaryGoodsTakeGroupKeysAndTheOrdersTaxRate)
{
    ASSERT_TRUE(tile_);
    // Group keys go on from here as 5 and 6, while the line keys start at 1, so the two counters
    // cannot be confused.
    require(host_->order().setValue("bmaxno", N(4)));
    touch(u"O1"_qs);
    touch(u"Z1"_qs);
    EXPECT_EQ(lines(), (QStringList{u"1/1 5 O1 1@20"_qs, u"2/2 6 Z1 1@40"_qs}));

    QLineEdit* tax = box(u"form1.getkey7.text1");
    // The amount is 60 in each case, 20 for O1 and 40 for Z1. Taxed by goods, 5 % of the remaining
    // 20 is 1.00; taxed on the amount, 5 % of 60 is 3.00.
    const struct {
        bool english;
        const char16_t* kind;
        const char16_t* byGoods;
        double rate;
        const char* tax;
    } cases[] = {
        {true, u"Plus_tax", u"1", 5, "1.00"},  // 5 % of 60 taxable less 40 zero-rated
        {false, u"三聯", u"1", 5, "1.00"},
        {false, u"三聯", u"0", 5, "3.00"},     // of the amount
        {false, u"三聯", u"0", 0, "0.00"},
        {false, u"二聯", u"0", 5, "9.99"},     // another kind keeps the tax
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.kind).toStdString() + " " + std::to_string(c.rate));
        deruriro::testing::setEnglishMark(kit.settings, c.english);
        set(Mark::TouchTaxByGoodsSales, c.byGoods);
        require(host_->order().setValue("taxrate", N(c.rate)));
        box(u"form1.getkey11.text1")->setText(QString::fromUtf16(c.kind));
        // No case computes 9.99, so finding it afterwards means the tile left the box alone,
        // whereas a rate of 0 must overwrite it with 0.00.
        tax->setText(u"9.99"_qs);
        // Rows count from 0, so this removes Z1 and keeps O1. Touching Z1 again brings the amount
        // back to 60 and makes the tile work out the tax anew.
        host_->orderLines().goTo(1);
        require(host_->orderLines().deleteRow());
        touch(u"Z1"_qs);
        EXPECT_EQ(tax->text().toStdString(), c.tax);
    }

    // The host's action follows ordinary goods only.
    set(Mark::TouchPoleLayoutServer, u"1");
    int actions = 0;
    // Clicks on this button are how the host's runLineEdit shows itself.
    QObject::connect(qobject_cast<QAbstractButton*>(host_->object(u"form1.shape9")), &QAbstractButton::clicked,
                     [&] { ++actions; });
    touch(u"O1"_qs);
    touch(u"NOSUCH"_qs);
    // Confirmed rather than cancelled, so the missing action is due to the process goods and not
    // to a touch that came to nothing.
    chooseOnScreen({}, {1, 1, 10, {}, {}});
    touch(u"W1"_qs);
    EXPECT_EQ(actions, 2) << "a goods not found counts as ordinary";
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the sales host with its sales and process
// tiles touched is drawn there in both languages.
TEST_F(ProcessTileTest, Screenshots)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    // The language is switched with no host open, so each host is built in the language it is
    // drawn in.
    closeHost(host_);
    for (const bool english : {false, true}) {
        setEnglish(english);
        deruriro::testing::setEnglishMark(kit.settings, english);
        host_ = openHost<SalesTestHost>();
        startOrder(host_, "T00001");
        require(host_->order().setValue("taxrate", N(5)));
        box(u"form1.getkey11.text1")->setText(english ? u"Plus_tax"_qs : u"三聯"_qs);
        const std::pair<const char16_t*, const char16_t*> shown[] = {
            {u"thobjp1", u"O1"}, {u"thobjp2", u"Z1"}, {u"thobjpr1", u"W1"}, {u"thobjpr2", u"O1"}};
        for (const auto& [name, goods] : shown) {
            // A search by base class also finds derived tiles, so one loop serves the sales and
            // the process tiles.
            auto* tile = host_->findChild<screens::SaleTile*>(QString::fromUtf16(name));
            tile->pgoodno = QString::fromUtf16(goods);
            tile->pgoodname = QString::fromUtf16(goods) == u"W1" ? u"訂製窗簾"_qs : u"掛勾"_qs;
            tile->pprice = 20;
            tile->refresh();
        }
        set(Mark::TouchAccumulate, u"1");
        QTest::mouseClick(host_->findChild<screens::SaleTile*>(u"thobjp1"_qs)->shape(), Qt::LeftButton);
        // A line of the attached kind is written by hand under O1, so the picture has one without
        // a promotion being set up.
        db::RowSet& l = host_->orderLines();
        l.appendRow();
        for (const auto& [f, v] : {std::pair{"line_no", N(2)}, {"pkno", N(2)}, {"goodno", C("Z1")}, {"tradeqty", N(2)},
                                   {"okind", C(english ? "Attach" : "附")}, {"prodno", C("O1")}, {"gnote15", C("2")}})
            require(l.setValue(f, v));
        // The line written by hand took key 2, so the counter is raised to match and the next new
        // line does not get the same key.
        require(host_->order().setValue("imaxno", N(2)));
        QTest::mouseClick(host_->findChild<screens::SaleTile*>(u"thobjp1"_qs)->shape(), Qt::LeftButton);
        chooseOnScreen({3, 7}, {1, 1, 300, {}, {}});
        // The tile found by the constructor went with the host closed above.
        tile_ = host_->findChild<screens::ProcessGoodsTile*>(u"thobjpr1"_qs);
        QTest::mouseClick(tile_->shape(), Qt::LeftButton);
        shoot(host_, english ? u"touch_sales_tiles_en"_qs : u"touch_sales_tiles_zh"_qs);
        closeHost(host_);
    }
    // Leaves an open host for the destructor to close.
    host_ = openHost<SalesTestHost>();
}

} // namespace
} // namespace deruriro::touch::testing
