// The weighing-entry tile's touch on the weighing test host: the entry fields filled from the goods
// the tile names, the weight from a scripted scale (or 1), the focus and the entry mode.
#include "host_fixture.h"
#include "weighing_test_host.h"

#include "core/mark_catalogue.h"
#include "touch/screens/weighing_entry_tile.h"
#include "touch/tiles/weighing_entry_touch.h"

#include <QLineEdit>

namespace deruriro::touch::testing {
namespace {

using core::Mark;
using tiles::EntryEnd;

db::Value C(const QString& s) { return db::Value::character(s); }
db::Value N(double v) { return db::Value::numeric(v); }

// Every entry field, in the order of the paths below.
const char16_t* const kFields[] = {u"form1.fgetkey2.text1", u"form1.getkey4.text1", u"form1.getkey1.text1",
                                   u"form1.getkey3.text1",  u"form1.getkey5.text1", u"form1.getkey8.text1",
                                   u"form1.getkey7.text1",  u"form1.getkey6.text1"};

// The constructor seeds two goods, sets the scale marks and opens the host; a test then calls
// fillBefore to put known texts in the boxes, touches the tile and compares. The destructor closes
// the host.
class WeighingEntryTest : public HostFixture {
protected:
    WeighingEntryTest()
    {
        // The second goods has as its number the barcode of the first, so 4710088 fits both rows
        // and shows which lookup comes first.
        auto insert = db->prepareInsert(QString::fromLatin1(posdata::kPosContainer), u"goods"_qs,
                                        {u"goodno"_qs, u"gbarcode"_qs, u"goodname"_qs, u"spec"_qs, u"unit"_qs,
                                         u"wunit"_qs, u"wgprice"_qs, u"wgw"_qs});
        require(insert ? db::Status() : db::Status(insert.error()));
        auto tx = db->begin();
        require(tx ? db::Status() : db::Status(tx.error()));
        for (const auto& row : std::vector<std::vector<db::Value>>{
                 {C("P1"), C("4710088"), C("豬里肌"), C("冷藏"), C("盒"), C("台斤"), N(180), N(0.05)},
                 {C("4710088"), C(""), C("別的商品"), C(""), C(""), C(""), N(1), N(0)}})
            require(insert->insert(*tx, row) ? db::Status() : db::Status(db::Error{}));
        require(tx->commit());
        // With these two marks the scale is expected to be asked for kind 3, and at most twice per
        // touch.
        kit.settings.setMark(Mark::TouchWeighingScaleKind, u"03");
        kit.settings.setMark(Mark::TouchWeighingScaleTries, u"02");
        // Opened only after the goods are committed and the marks set, so the host starts with
        // both in place.
        host_ = openHost<WeighingTestHost>();
        tile_ = host_->findChild<screens::WeighingEntryTile*>(u"thobje1"_qs);
    }
    ~WeighingEntryTest() override { closeHost(host_); }

    // Gives null for a path that does not lead to a QLineEdit; the callers here use the result
    // without a check, so the paths must match the form.
    QLineEdit* box(const char16_t* path) const { return qobject_cast<QLineEdit*>(host_->object(path)); }
    QStringList fields() const
    {
        QStringList out;
        for (const char16_t* path : kFields)
            out << box(path)->text();
        return out;
    }
    // Puts a text in the boxes that no seeded goods would give, so a field the touch left alone
    // can be told from one it filled.
    void fillBefore()
    {
        for (const char16_t* path : kFields)
            box(path)->setText(u"before"_qs);
        box(u"form1.stextbox4")->setText(u"typed"_qs);
        box(u"form1.stextbox5")->setText(u"mode"_qs);
    }
    // refresh follows the new pgoodno and precedes the click, so the touch runs on a tile that has
    // taken the number. The click is delivered synchronously, so lastOutcome already belongs to
    // this touch.
    EntryEnd touch(const QString& number)
    {
        tile_->pgoodno = number;
        tile_->refresh();
        QTest::mouseClick(tile_->shape(), Qt::LeftButton);
        return tile_->lastOutcome();
    }

    WeighingTestHost* host_ = nullptr;
    screens::WeighingEntryTile* tile_ = nullptr;
};

TEST_F(WeighingEntryTest, ATouchFillsTheEntryFieldsWithTheWeightRead)
{
    ASSERT_TRUE(tile_);
    // In the order of kFields without its last entry, the weight, which each case adds. 180.00
    // comes from the seeded wgprice.
    const QStringList goods{u"P1"_qs, u"豬里肌"_qs, u"冷藏"_qs, u"盒"_qs, u"台斤"_qs, u"180.00"_qs, u"1.00"_qs};
    // In the second case the reading 0.05 equals the seeded wgw and still arrives as 0.050, where
    // subtracting would give 0.000. In the third, two zeros use up both tries, so the 7 is never
    // read and the weight stays 0.000.
    const struct {
        const char* what;
        const char16_t* number;
        const char16_t* readScale; // 2:1
        std::deque<double> readings;
        EntryEnd end;
        const char* weight;
        std::vector<int> kinds;
        const char* message;
    } cases[] = {
        // The tile's number is looked up as a goods number first, so "4710088" names that goods.
        {"by number", u"P1", u"1", {0, 1.25}, EntryEnd::Filled, "1.250", {3, 3}, nullptr},
        {"no tare taken off", u" P1 ", u"1", {0.05}, EntryEnd::Filled, "0.050", {3}, nullptr},
        {"every try 0", u"P1", u"1", {0, 0, 7}, EntryEnd::NoWeight, "0.000", {3, 3}, "讀取重量為0,請重試!"},
        {"scale off", u"P1", u"0", {2}, EntryEnd::Filled, "1.000", {}, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // This mark decides whether the scale is read: with 0 no kind is recorded and the weight
        // is 1.000.
        kit.settings.setMark(Mark::RecordDateOnSave, c.readScale);
        kit.scale.readings = c.readings;
        kit.scale.kinds.clear();
        messages.reset();
        fillBefore();
        EXPECT_EQ(touch(QString::fromUtf16(c.number)), c.end);
        // A copy is extended, so the shared list keeps its seven texts for the next case.
        EXPECT_EQ(fields(), QStringList(goods) << QString::fromUtf8(c.weight));
        EXPECT_EQ(kit.scale.kinds, c.kinds) << "tries 0:5, kind 2:2, until a reading is not 0";
        EXPECT_EQ(messages.boxTexts(), c.message ? QStringList{QString::fromUtf8(c.message)} : QStringList{});
        EXPECT_TRUE(box(u"form1.stextbox4")->text().isEmpty());
        EXPECT_EQ(box(u"form1.stextbox5")->text(), u"商品"_qs);
    }
}

TEST_F(WeighingEntryTest, ABarcodeFindsItsGoodsAndAnUnknownNumberFillsNothing)
{
    // With the scale off, the outcomes below depend only on the goods lookup and need no scripted
    // readings.
    kit.settings.setMark(Mark::RecordDateOnSave, u"0");
    // Number first: "4710088" is itself a goods number, so the barcode row never counts.
    fillBefore();
    EXPECT_EQ(touch(u"4710088"_qs), EntryEnd::Filled);
    EXPECT_EQ(box(u"form1.getkey4.text1")->text(), u"別的商品"_qs);
    // With the second goods gone, the same number can match only as a barcode, and must then lead
    // to P1.
    require(db->prepare(u"DELETE FROM POS.goods WHERE goodno = '4710088'"_qs).value().run());
    fillBefore();
    EXPECT_EQ(touch(u"4710088"_qs), EntryEnd::Filled);
    EXPECT_EQ(box(u"form1.fgetkey2.text1")->text(), u"P1"_qs) << "the goods that carries the barcode";
    EXPECT_EQ(box(u"form1.getkey4.text1")->text(), u"豬里肌"_qs);

    messages.reset();
    fillBefore();
    EXPECT_EQ(touch(u"NOSUCH"_qs), EntryEnd::NoGoods);
    EXPECT_EQ(fields(), QStringList(std::size(kFields), u"before"_qs));
    EXPECT_TRUE(messages.boxTexts().isEmpty()) << "silently";
    EXPECT_TRUE(box(u"form1.stextbox4")->text().isEmpty()) << "the focus and the entry mode as usual";
    EXPECT_EQ(box(u"form1.stextbox5")->text(), u"商品"_qs);

    fillBefore();
    // A number of blanks only differs from an unknown one: here even the focus box and the entry
    // mode stay untouched.
    EXPECT_EQ(touch(u"  "_qs), EntryEnd::Nothing);
    EXPECT_EQ(box(u"form1.stextbox4")->text(), u"typed"_qs);
    EXPECT_EQ(box(u"form1.stextbox5")->text(), u"mode"_qs);
    for (QWidget* child : {static_cast<QWidget*>(tile_->image()), static_cast<QWidget*>(tile_->label()),
                           static_cast<QWidget*>(tile_->priceBand()), static_cast<QWidget*>(tile_->priceBox()),
                           static_cast<QWidget*>(tile_->nameBand()), static_cast<QWidget*>(tile_->nameBox())})
        EXPECT_FALSE(child->isVisible()) << child->objectName().toStdString() << " on an empty tile";
}

// Not a check: with DERURIRO_SCREENSHOTS naming a folder, the host after a touch is drawn there in
// both languages.
TEST_F(WeighingEntryTest, Screenshots)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    for (const bool english : {false, true}) {
        setEnglish(english);
        deruriro::testing::setEnglishMark(kit.settings, english);
        kit.settings.setMark(Mark::RecordDateOnSave, u"1");
        // Set anew in each pass, so the second picture does not depend on what the first touch
        // left.
        kit.scale.readings = {1.25};
        tile_->pgoodname = u"豬里肌"_qs;
        tile_->pprice = 180;
        touch(u"P1"_qs);
        shoot(host_, english ? u"touch_weighing_filled_en"_qs : u"touch_weighing_filled_zh"_qs);
    }
}

} // namespace
} // namespace deruriro::touch::testing
