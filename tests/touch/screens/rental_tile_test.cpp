// The rental tile `thobjr` on the rental test host: one line per touch priced by level without a
// fall-back to the list price, the totals over the rented quantity, the tax, and its display.
#include "sales_host_fixture.h"
#include "rental_test_host.h"

#include "core/mark_catalogue.h"
#include "touch/screens/rental_goods_tile.h"

#include <QLineEdit>

namespace deruriro::touch::testing {
namespace {

using core::Mark;
using tiles::TouchEnd;

db::Value C(const QString& s) { return db::Value::character(s); }
db::Value N(double v) { return db::Value::numeric(v); }

// Starts each test with two goods, one customer and a new rental order R00001. The destructor
// closes whichever host host_ points to at the end.
class RentalTileTest : public SalesHostFixture {
protected:
    RentalTileTest()
    {
        // The second list price is 0 for R1 and 40 for R2, which tells a level price of 0 kept as
        // it is from a fall-back to the list price of 100.
        put(u"goods"_qs, {u"goodno"_qs, u"goodname"_qs, u"listprice"_qs, u"listprice2"_qs, u"unitp"_qs},
            {{C("R1"), C("帳篷"), N(100), N(0), C("天")}, {C("R2"), C("睡袋"), N(50), N(40), C("天")}});
        // The 2 in outside is what leads customer C2 to the second list price.
        put(u"ctm"_qs, {u"ctmno"_qs, u"outside"_qs}, {{C("C2"), N(2)}});
        host_ = openHost<RentalTestHost>();
        startOrder(host_, "R00001");
        tile_ = host_->findChild<screens::RentalGoodsTile*>(u"thobjr1"_qs);
    }
    ~RentalTileTest() override { closeHost(host_); }

    QString boxText(const char16_t* path) const { return qobject_cast<QLineEdit*>(host_->object(path))->text(); }
    void setBox(const char16_t* path, const QString& text) { qobject_cast<QLineEdit*>(host_->object(path))->setText(text); }
    TouchEnd touch(const QString& goodno) { return touchSurface(tile_, goodno); }
    // Each line as "line_no/pkno goodno rentqty x tradeqty@price unit", without blanks around the
    // x; the second touch below gives 2/2 R2 1x1@40 天.
    QStringList lines() const
    {
        db::RowSet& l = host_->orderLines();
        const auto at = [&](int i, const char* f) { return l.valueAt(i, l.fieldIndex(f)); };
        QStringList out;
        for (int i = 0; i < l.rowCount(); ++i)
            out << u"%1/%2 %3 %4x%5@%6 %7"_qs.arg(at(i, "line_no").toNumber())
                       .arg(at(i, "pkno").toNumber())
                       .arg(at(i, "goodno").toText().trimmed())
                       .arg(at(i, "rentqty").toNumber())
                       .arg(at(i, "tradeqty").toNumber())
                       .arg(at(i, "saleprice").toNumber())
                       .arg(at(i, "unitp").toText().trimmed());
        return out;
    }

    RentalTestHost* host_ = nullptr;
    screens::RentalGoodsTile* tile_ = nullptr;
};

// The order grows through the whole test, so the later amounts include the lines of the earlier
// touches.
TEST_F(RentalTileTest, EachTouchAddsALinePricedByLevel)
{
    ASSERT_TRUE(tile_);
    set(Mark::TouchPriceLevel, u"1");
    // Customer and invoice kind are set before the touches, since the tile reads them from the
    // boxes while it prices and taxes a line.
    setBox(u"form1.fgetkey2.text1", u"C2"_qs);
    setBox(u"form1.getkey11.text1", u"三聯"_qs);
    EXPECT_EQ(touch(u"R1"_qs), TouchEnd::Added);
    EXPECT_EQ(touch(u"R2"_qs), TouchEnd::Added);
    EXPECT_EQ(touch(u"R2"_qs), TouchEnd::Added);
    EXPECT_EQ(lines(), (QStringList{u"1/1 R1 1x1@0 天"_qs, u"2/2 R2 1x1@40 天"_qs, u"3/3 R2 1x1@40 天"_qs}))
        << "a level price of 0 stays 0; the same goods twice gives two lines";
    EXPECT_EQ(boxText(u"form1.stextbox8"), u"3"_qs);
    EXPECT_EQ(boxText(u"form1.stextbox9"), u"3.00"_qs);
    // 0 + 40 + 40 is 80; the tax of 4.00 is 5 % of that, and the total is 84.00.
    EXPECT_EQ(boxText(u"form1.getkey6.text1"), u"80.00"_qs);
    EXPECT_EQ(boxText(u"form1.getkey7.text1"), u"4.00"_qs);
    EXPECT_EQ(boxText(u"form1.stextbox3"), u"84.00"_qs);
    EXPECT_EQ(boxText(u"form1.stextbox1"), u"睡袋"_qs);
    // The header takes the amount before tax, 80 and not 84.
    EXPECT_EQ(host_->order().value("taxamount").toNumber(), 80);

    // No English form of the invoice kind, and another kind keeps the tax; the amount still goes to
    // the header.
    deruriro::testing::setEnglishMark(kit.settings, true);
    set(Mark::TouchPriceLevel, u"0");
    // Both passes add R1 at its list price of 100, since the price level mark is now 0.
    for (const char16_t* kind : {u"Plus_tax", u"二聯"}) {
        setBox(u"form1.getkey11.text1", QString::fromUtf16(kind));
        // Tax worked out anew on 180 or 280 at 5 % would be 9.00 or 14.00, so 1.50 still in the
        // box shows that it was kept.
        setBox(u"form1.getkey7.text1", u"1.50"_qs);
        touch(u"R1"_qs);
        EXPECT_EQ(boxText(u"form1.getkey7.text1"), u"1.50"_qs);
    }
    EXPECT_EQ(lines().last(), u"5/5 R1 1x1@100 天"_qs) << "1:336 '0': the list price";
    // The 80 from before plus two lines at 100.
    EXPECT_EQ(host_->order().value("taxamount").toNumber(), 280);

    setEnglish(true);
    // Clears earlier boxes, so the list compared below holds just the message of this touch.
    messages.reset();
    EXPECT_EQ(touch(u"NOSUCH"_qs), TouchEnd::NoGoods);
    EXPECT_EQ(messages.boxTexts(), QStringList{u"無此貨品,請重新輸入"_qs}) << "Chinese in English mode";
    // Goods not found add no line, and the shown line number stays at 5.
    EXPECT_EQ(lines().size(), 5);
    EXPECT_EQ(boxText(u"form1.stextbox2"), u"5"_qs) << "the last line shown";
}

// The layout mark decides which display a touch drives: 0 and 1 open the pole display once, 2 uses
// the digit display instead, and 3 uses neither.
TEST_F(RentalTileTest, TheDisplayOfTheRentalSite)
{
    ASSERT_TRUE(tile_);
    set(Mark::TouchPoleDisplayRental, u"1");
    const struct {
        const char16_t* layout;
        int poleOpens;
        bool digit;
    } cases[] = {{u"0", 1, false}, {u"1", 1, false}, {u"2", 0, true}, {u"3", 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.layout).toStdString());
        set(Mark::TouchPoleLayoutRental, c.layout);
        // The recorded steps pile up over the touches, so both lists are emptied before each
        // layout; otherwise the second case would count two opens.
        kit.poleDisplay.steps.clear();
        kit.digitDisplay.steps.clear();
        touch(u"R2"_qs);
        EXPECT_EQ(kit.poleDisplay.steps.count(u"open"_qs), c.poleOpens);
        EXPECT_EQ(!kit.digitDisplay.steps.isEmpty(), c.digit);
    }
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the rental host after two touches is drawn
// there in both languages.
TEST_F(RentalTileTest, Screenshots)
{
    // Skipped before the host is closed, so the destructor still finds the one the constructor
    // opened.
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    closeHost(host_);
    for (const bool english : {false, true}) {
        setEnglish(english);
        deruriro::testing::setEnglishMark(kit.settings, english);
        host_ = openHost<RentalTestHost>();
        startOrder(host_, "R00001");
        setBox(u"form1.getkey11.text1", u"三聯"_qs);
        for (const char16_t* name : {u"thobjr1", u"thobjr2"}) {
            auto* tile = host_->findChild<screens::RentalGoodsTile*>(QString::fromUtf16(name));
            // Compared as string views, because comparing the bare pointers would compare
            // addresses and not the text.
            tile->pgoodno = name == std::u16string_view(u"thobjr1") ? u"R1"_qs : u"R2"_qs;
            tile->pgoodname = name == std::u16string_view(u"thobjr1") ? u"帳篷"_qs : u"睡袋"_qs;
            tile->pprice = 50;
            tile->refresh();
            // A click on the tile's shape adds the line, so the picture shows the filled tiles
            // together with the order they produced.
            QTest::mouseClick(tile->shape(), Qt::LeftButton);
        }
        shoot(host_, english ? u"touch_rental_tiles_en"_qs : u"touch_rental_tiles_zh"_qs);
        closeHost(host_);
    }
    // The loop closed its last host, and the destructor needs one to close.
    host_ = openHost<RentalTestHost>();
}

} // namespace
} // namespace deruriro::touch::testing
