// The goods tile widget on the sales test host: what its refresh shows for its properties and the
// host's switches, and touches on its surface that fill the order and are saved with it.
#include "host_fixture.h"
#include "sales_test_host.h"

#include "core/mark_catalogue.h"
#include "support/english_texts.h"
#include "touch/screens/sale_tile.h"

#include <QImage>
#include <QLineEdit>

namespace deruriro::touch::testing {
namespace {

using framework::ToolbarButton;
using screens::GoodsSaleTile;

// Supplies goods rows, a picture on disk and access to the host's three tiles. `shown` turns a
// tile's state into one string, so a whole layout can be compared at once.
class SaleTileTest : public HostFixture {
protected:
    void putGoods()
    {
        auto insert = db->prepareInsert(QString::fromLatin1(posdata::kPosContainer), u"goods"_qs,
                                        {u"goodno"_qs, u"goodname"_qs, u"listprice"_qs});
        auto tx = db->begin();
        // The first row names `std::tuple` so that the element type can be deduced, and the other
        // rows convert to it. A failed insert becomes an error status for `require`, and all three
        // rows are committed together.
        for (const auto& [no, name, price] : {std::tuple{"A1", u"紅茶", 30}, {"B1", u"綠茶", 20}, {"C1", u"奶茶", 45}})
            require(insert->insert(*tx, std::array{db::Value::character(QString::fromLatin1(no)),
                                                   db::Value::character(QString::fromUtf16(name)),
                                                   db::Value::numeric(price)}) ? db::Status() : db::Status(db::Error{}));
        require(tx->commit());
    }
    QString picture()
    {
        const QString path = folder.file(u"tea.png"_qs);
        QImage image(40, 40, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(path);
        return path;
    }
    static std::vector<GoodsSaleTile*> tilesOf(SalesTestHost* s)
    {
        // The order matters, because the tests pair tile i with goods i. A tile that is not found
        // comes back as null.
        return {s->findChild<GoodsSaleTile*>(u"thobj1"_qs), s->findChild<GoodsSaleTile*>(u"thobj2"_qs),
                s->findChild<GoodsSaleTile*>(u"thobj3"_qs)};
    }
    // The children shown, in creation order.
    static std::string shown(GoodsSaleTile* t)
    {
        QStringList out;
        const std::pair<QWidget*, const char*> children[] = {{t->image(), "image"},       {t->label(), "label"},
                                                             {t->priceBand(), "band1"},   {t->priceBox(), "price"},
                                                             {t->nameBand(), "band2"},    {t->nameBox(), "name"}};
        // `isHidden` reports whether the child itself was hidden, whatever the state of its
        // parents, so the result does not depend on the window being on screen.
        for (const auto& [child, name] : children)
            if (!child->isHidden())
                out << QString::fromLatin1(name);
        return out.join(u' ').toStdString();
    }
};

TEST_F(SaleTileTest, RefreshShowsWhatThePropertiesAndSwitchesSay)
{
    const QString tea = picture();
    SalesTestHost* s = openHost<SalesTestHost>();
    GoodsSaleTile* tile = tilesOf(s)[0];
    ASSERT_TRUE(tile);
    // With pictures off, a price of 0 keeps `band1` but drops the price itself. With pictures on
    // and a file that cannot be loaded, the name is still shown without an image. An empty number
    // and one of blanks both hide all six children.
    const struct {
        bool pictures, prices;
        const char* goodno;
        QString path;
        double price;
        const char* shown;
    } cases[] = {
        {false, false, "A1", tea, 30, "label"},
        {false, true, "A1", tea, 30, "label band1 price"},
        {false, true, "A1", tea, 0, "label band1"},
        {true, true, "A1", tea, 30, "image band1 price band2 name"},
        {true, false, "A1", u"/nowhere/tea.png"_qs, 30, "band2 name"},
        {true, true, "", tea, 30, ""},
        {false, true, "  ", tea, 30, ""},
    };
    // One tile goes through all the cases, so each refresh also has to undo what the case before
    // it left shown.
    for (const auto& c : cases) {
        kit.showPictures = c.pictures;
        kit.showPrices = c.prices;
        tile->pgoodno = QString::fromLatin1(c.goodno);
        tile->pgoodname = u"紅茶"_qs;
        tile->ppath = c.path;
        tile->pprice = c.price;
        tile->refresh();
        SCOPED_TRACE(std::string(c.goodno) + (c.pictures ? " pictures" : "") + (c.prices ? " prices" : ""));
        EXPECT_EQ(shown(tile), c.shown);
        EXPECT_EQ(tile->property("pshowname").toBool(), c.pictures);
        // The pixmap depends on the switch and the path, not on the goods number: the sixth case
        // shows nothing, yet its image is expected to be loaded.
        EXPECT_EQ(tile->image()->pixmap().isNull(), !(c.pictures && c.path == tea));
    }
    // These checks see the last case, whose price is 30 and whose goods number is blank, so the
    // box is filled even while it is hidden.
    EXPECT_EQ(tile->priceBox()->text(), u"30.00"_qs) << "by the host's price mask";
    EXPECT_FALSE(tile->priceBox()->isEnabled());
    EXPECT_EQ(tile->shape()->objectName(), u"Shape3"_qs);
    closeHost(s);
}

TEST_F(SaleTileTest, TouchesOnTheTilesFillTheOrderAndSaveWithIt)
{
    putGoods();
    // The marks are set before the host opens. The count of pole display openings further down
    // relies on `TouchPoleDisplay` being "1".
    kit.settings.setMark(core::Mark::TouchSecondScreenInUse, u"0");
    kit.settings.setMark(core::Mark::TouchPriceMode, u"0");
    kit.settings.setMark(core::Mark::TouchPoleDisplay, u"1");
    SalesTestHost* s = openHost<SalesTestHost>();
    press(s, ToolbarButton::New);
    // The order number goes to both the row and its input, so the two agree when the order is
    // saved.
    require(s->order().setValue("tradeno", db::Value::character(u"T00009"_qs)));
    qobject_cast<QLineEdit*>(s->object(u"form1.fgetkey1.text1"))->setText(u"T00009"_qs);
    const auto tiles = tilesOf(s);
    const char* goods[] = {"A1", "B1", "C1"};
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Only the goods number is given to the tile. The name and price expected below match the
        // rows from `putGoods`.
        tiles[i]->pgoodno = QString::fromLatin1(goods[i]);
        tiles[i]->refresh();
        QTest::mouseClick(tiles[i]->shape(), Qt::LeftButton);
    }
    const auto box = [&](const char16_t* path) { return qobject_cast<QLineEdit*>(s->object(path))->text(); };
    // Three touches give three lines with a total quantity of 3, and 30 + 20 + 45 makes 95.
    // `stextbox1` keeps the name of the last goods touched, C1.
    EXPECT_EQ(s->orderLines().rowCount(), 3);
    EXPECT_EQ(box(u"form1.stextbox8"), u"3"_qs);
    EXPECT_EQ(box(u"form1.stextbox9"), u"3.00"_qs);
    EXPECT_EQ(box(u"form1.getkey6.text1"), u"95.00"_qs);
    EXPECT_EQ(box(u"form1.stextbox3"), u"95.00"_qs);
    EXPECT_EQ(box(u"form1.stextbox1"), u"奶茶"_qs);
    EXPECT_EQ(kit.poleDisplay.steps.count(u"open"_qs), 3) << "the pole display got each line";

    press(s, ToolbarButton::Save);
    // When the save does not end in this state, the texts of the message boxes are printed to show
    // why.
    EXPECT_EQ(s->condflag(), 2) << messages.boxTexts().join(u'/').toStdString();
    closeHost(s);
    // A newly opened host starts without the first one's state, so the three lines and the counter
    // `imaxno` must come from what was saved.
    SalesTestHost* again = openHost<SalesTestHost>();
    EXPECT_EQ(again->orderLines().rowCount(), 3);
    EXPECT_EQ(again->order().value("imaxno").toNumber(), 3);
    closeHost(again);
}

TEST_F(SaleTileTest, Screenshots)
{
    if (screenshotFolder().isEmpty())
        GTEST_SKIP() << "set DERURIRO_SCREENSHOTS to a folder";
    putGoods();
    const QString tea = picture();
    kit.settings.setMark(core::Mark::TouchSecondScreenInUse, u"0");
    for (const bool english : {false, true})
        for (const bool pictures : {false, true}) {
            // Language and picture switch are set before the host opens, and each of the four
            // combinations gets a host of its own.
            setEnglish(english);
            kit.showPictures = pictures;
            SalesTestHost* s = openHost<SalesTestHost>();
            press(s, ToolbarButton::New);
            const char* goods[] = {"A1", "B1", "C1"};
            int i = 0;
            for (GoodsSaleTile* t : tilesOf(s)) {
                t->pgoodno = QString::fromLatin1(goods[i]);
                // The three tiles differ so that one shot covers several cases: a long name with
                // picture and price, a price of 0, and an empty picture path.
                t->pgoodname = i == 0 ? u"紅茶大杯特價組合"_qs : i == 1 ? u"綠茶"_qs : u"奶茶"_qs;
                t->ppath = i == 2 ? QString() : tea;
                t->pprice = i == 1 ? 0 : 30;
                t->refresh();
                QTest::mouseClick(t->shape(), Qt::LeftButton);
                ++i;
            }
            // The name carries both switches, for example "goods_tiles_pictures_en" or
            // "goods_tiles_zh", so the four shots do not overwrite each other.
            shoot(s, u"goods_tiles"_qs + (pictures ? u"_pictures"_qs : u""_qs) + (english ? u"_en"_qs : u"_zh"_qs));
            closeHost(s);
        }
}

} // namespace
} // namespace deruriro::touch::testing
