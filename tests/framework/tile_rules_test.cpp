// The touch-screen tiles without their host screens: what a goods tile shows, what its click lends
// or takes back, and how a group tile fills its host's page of item buttons.
#include "framework/tile_rules.h"

#include "core/scripted_messages.h"

#include "support/english_texts.h"

#include <gtest/gtest.h>

namespace deruriro::framework::testing {
namespace {

// The flags in shown go with the texts by index: 2 is the member, 3 the date. A lent tile shows
// all four, a free or shown-only tile drops those two, and a blank goods number hides everything.
TEST(GoodsTile, ShowsWhatItsStateAsks)
{
    GoodsTileProperties tile;
    tile.pgoodno = "G001";
    tile.pgoodname = "投影機";
    // The spaces around the number and the name must not reach the joined text, which is expected
    // as M01/王小明.
    tile.pctmno = " M01 ";
    tile.pctmname = "王小明 ";
    tile.pbedate = "113.01.31";
    tile.prgb = "255,128, 0";
    struct Case {
        const char* what;
        bool free;
        bool show;
        const char* goodno;
        std::array<bool, 4> shown;
        bool opaque;
    };
    // Only the plain free tile is opaque: pshow takes that away even when pgstatus is set.
    const Case cases[] = {
        {"lent", false, false, "G001", {true, true, true, true}, false},
        {"free", true, false, "G001", {true, true, false, false}, true},
        {"shown only", false, true, "G001", {true, true, false, false}, false},
        {"shown only, free", true, true, "G001", {true, true, false, false}, false},
        {"shown only, no goods", false, true, " ", {false, false, false, false}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tile.pgstatus = c.free;
        tile.pshow = c.show;
        tile.pgoodno = c.goodno;
        const GoodsTileLook look = goodsTileLook(tile);
        EXPECT_EQ(look.shown, c.shown);
        EXPECT_EQ(look.opaque, c.opaque);
        // Checked in each case, also where the part is hidden: the texts are filled regardless,
        // and shown alone decides what is seen.
        EXPECT_EQ(look.texts[2], "M01/王小明");
        EXPECT_EQ(look.texts[3], "113.01.31");
        EXPECT_EQ(look.background, (Rgb{255, 128, 0}));
    }
    // 300 is capped at 255, while a part that is no number and a part that is missing both become
    // 0.
    EXPECT_EQ(parseRgb("300,x"), (Rgb{255, 0, 0}));
}

// The lending screen's host, scripted.
class FakeGoodsHost : public GoodsTileHost {
public:
    bool lend(const QString& goodno, const QString& ctmno) override
    {
        calls << "borrowadd " + goodno + "," + ctmno;
        return answer;
    }
    bool takeBack(const QString& goodno, const QString& ctmno, const QString& tradeno) override
    {
        calls << "retboradd " + goodno + "," + ctmno + "," + tradeno;
        return answer;
    }
    std::optional<GoodsRow> goodsRow(const QString& goodno) override
    {
        calls << "goods " + goodno;
        return connected ? std::optional(row) : std::nullopt;
    }
    std::optional<QString> memberName(const QString& ctmno) override
    {
        calls << "ctm " + ctmno;
        return connected ? std::optional(u"王小明"_qs) : std::nullopt;
    }
    void refreshScreen() override { calls << "refresh"; }

    // What lend and takeBack return; false stands for a loan or return that did not take place.
    bool answer = true;
    // Affects only the two reads. lend and takeBack still return answer, so a test can let the
    // connection fail after the loan or return went through.
    bool connected = true;
    GoodsRow row{"M01", "B000123", "113.01.31", "投影機"};
    // Notes the calls in order, so a test checks their sequence and also that no further call was
    // made.
    QStringList calls;
};

TEST(GoodsTile, AFreeTileLendsAndReadsTheLoanBack)
{
    // Lending makes the same calls for both sources, unlike taking back.
    for (const GoodsSource source : {GoodsSource::LocalTables, GoodsSource::SqlConnection}) {
        GoodsTileProperties tile;
        tile.pgoodno = "G001";
        tile.pgstatus = true;
        FakeGoodsHost host;
        core::ScriptedMessages messages;
        EXPECT_EQ(clickGoodsTile(tile, source, host, messages), GoodsClick::Lent);
        // The lend call has an empty member because the tile holds none yet. The member number
        // comes from the goods row, the name from a second read with that number, and the refresh
        // is last.
        EXPECT_EQ(host.calls, (QStringList{"borrowadd G001,", "goods G001", "ctm M01", "refresh"}));
        EXPECT_EQ(tile.pctmno, "M01");
        EXPECT_EQ(tile.pctmname, "王小明");
        EXPECT_EQ(tile.ptradeno, "B000123");
        EXPECT_EQ(tile.pbedate, "113.01.31");
        EXPECT_EQ(tile.pgoodname, "投影機");
        EXPECT_FALSE(tile.pgstatus); // the next click takes it back
        EXPECT_TRUE(messages.boxTexts().isEmpty());
    }
}

TEST(GoodsTile, ALentTileTakesBack)
{
    struct Case {
        GoodsSource source;
        const char* goodnameAfter;
        QStringList calls;
    };
    // With local tables the goods name is simply emptied. With an SQL connection the goods row is
    // read again and the tile takes the name found there. Neither way refreshes the screen.
    const Case cases[] = {
        {GoodsSource::LocalTables, "", {"retboradd G001,M01,B000123"}},
        {GoodsSource::SqlConnection, "投影機(新)", {"retboradd G001,M01,B000123", "goods G001"}},
    };
    for (const Case& c : cases) {
        // pgstatus is left at its default, which makes this a lent tile.
        GoodsTileProperties tile{"G001", "投影機", "M01", "王小明", "B000123", "113.01.31"};
        FakeGoodsHost host;
        // Differs from the tile's own name, so a name read again can be told from one that was
        // kept.
        host.row.goodname = "投影機(新)";
        core::ScriptedMessages messages;
        EXPECT_EQ(clickGoodsTile(tile, c.source, host, messages), GoodsClick::Returned);
        EXPECT_EQ(host.calls, c.calls);
        EXPECT_EQ(tile.pgoodno, "G001");
        EXPECT_EQ(tile.pgoodname, c.goodnameAfter);
        EXPECT_EQ(tile.pctmno + tile.pctmname + tile.ptradeno, "");
        EXPECT_TRUE(tile.pgstatus);
    }
}

TEST(GoodsTile, NothingHappensWithoutGoodsOrChangeAndAFailedConnectionKeepsTheTile)
{
    core::ScriptedMessages messages;
    GoodsTileProperties empty;
    // A goods number of spaces counts as none, so the click must not reach the host.
    empty.pgoodno = "  ";
    FakeGoodsHost host;
    EXPECT_EQ(clickGoodsTile(empty, GoodsSource::LocalTables, host, messages), GoodsClick::Ignored);
    EXPECT_TRUE(host.calls.isEmpty());

    GoodsTileProperties lent{"G001", "投影機", "M01", "王小明", "B000123", "113.01.31"};
    host.answer = false;
    EXPECT_EQ(clickGoodsTile(lent, GoodsSource::SqlConnection, host, messages), GoodsClick::Unchanged);
    EXPECT_EQ(lent.pctmno, "M01");

    host.answer = true;
    // The return itself now succeeds and the read after it fails. The tile must keep its old
    // values and not end up half cleared.
    host.connected = false;
    const GoodsTileProperties before = lent;
    {
        const deruriro::testing::EnglishTexts english; // the text has no English: it stays Chinese
        EXPECT_EQ(clickGoodsTile(lent, GoodsSource::SqlConnection, host, messages), GoodsClick::NoConnection);
    }
    EXPECT_EQ(lent.pgoodname, before.pgoodname);
    EXPECT_EQ(lent.pctmno, before.pctmno);
    EXPECT_FALSE(host.calls.contains("refresh"));
    // One box in all: the ignored click and the unchanged one before it said nothing.
    EXPECT_EQ(messages.boxTexts(), QStringList{"無法建立通道,請重新進入系統"});

    GoodsTileProperties free;
    free.pgoodno = "G002";
    free.pgstatus = true;
    host.calls.clear();
    EXPECT_EQ(clickGoodsTile(free, GoodsSource::SqlConnection, host, messages), GoodsClick::NoConnection);
    // The loan went through, but the row could not be read, so there is no member read and no
    // refresh, and the tile stays without a member.
    EXPECT_EQ(host.calls, (QStringList{"borrowadd G002,", "goods G002"}));
    EXPECT_TRUE(free.pctmno.isEmpty());
}

TEST(GroupTile, PagesLeaveOneButtonForThePageButton)
{
    struct Case {
        int rows, buttons, pages, shown;
    };
    // With several buttons a page holds one row fewer than there are buttons: 30 rows on 10
    // buttons make 4 pages of up to 9. Ten rows on ten buttons therefore need 2 pages. A single
    // button still shows one row on one page, and no buttons give 0 and 0.
    const Case cases[] = {{30, 10, 4, 9}, {9, 10, 1, 9}, {10, 10, 2, 9}, {1, 10, 1, 1},
                          {0, 10, 0, 0},  {3, 1, 1, 1},  {3, 0, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.rows << " rows on " << c.buttons << " buttons");
        const PageCount count = firstPageCount(c.rows, c.buttons);
        EXPECT_EQ(count.pages, c.pages);
        EXPECT_EQ(count.shown, c.shown);
    }
}

// A part counts only when a comma closes it: 細明體,14 keeps size 12, while 細明體,14, gives 14. Spaces
// around a part are dropped, 10.5 is cut to 10, and a size of 0 or of letters leaves the old one.
TEST(GroupTile, AFontStringGivesANameOnlyBeforeACommaAndASizeOnlyBeforeASecondOne)
{
    struct Case {
        const char* font;
        const char* name;
        int size;
    };
    // The font as cleared: 標楷體 at 12.
    const Case cases[] = {
        {"細明體,14,", "細明體", 14},   {" 細明體 , 16 ,B", "細明體", 16}, {"細明體,14", "細明體", 12},
        {"細明體,", "細明體", 12},      {"細明體", "標楷體", 12},          {",14,", "標楷體", 12},
        {"細明體,abc,", "細明體", 12},  {"細明體,0,", "細明體", 12},       {"", "標楷體", 12},
        {"細明體,10.5,", "細明體", 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.font);
        QString name = "標楷體";
        int size = 12;
        applyFontString(name, size, c.font);
        EXPECT_EQ(name, c.name);
        EXPECT_EQ(size, c.size);
    }
}

// The ordering screen's host, scripted: a document's rows in line order.
class FakeGroupHost : public GroupTileHost {
public:
    int itemButtonCount() override { return buttons; }
    // Buttons are expected to carry this style wherever a row brings none of its own or row styles
    // are switched off.
    HostButtonStyle defaultStyle() override { return {"標楷體", 12, 0xC0C0C0}; }
    void setCurrentDocument(const QString& document) override { current = document; }
    void rememberFirstRow(qint64 key) override { firstKey = key; }
    QString orderLineText() override { return orderLine; }
    std::optional<int> countRows(GroupKind kind, const QString& document) override
    {
        // The document arrives padded to 20 characters, so it is trimmed to keep the expected
        // texts short. The kind is noted as its number: 0 for flavours, 1 for set meals.
        asked << u"count %1 %2"_qs.arg(int(kind)).arg(document.trimmed());
        if (!connected)
            return std::nullopt;
        return int(rows.size());
    }
    // Does not look at connected, because a lost connection already shows in countRows, which is
    // asked first.
    std::optional<std::vector<GroupItemRow>> firstRows(GroupKind, const QString&, int count) override
    {
        asked << u"rows %1"_qs.arg(count);
        // The count is capped at the rows there are; an iterator beyond the end would be undefined
        // behaviour.
        return std::vector<GroupItemRow>(rows.begin(), rows.begin() + std::min<size_t>(size_t(count), rows.size()));
    }
    void showPage(const ItemPage& p) override { page = p; }

    int buttons = 10;
    bool connected = true;
    std::vector<GroupItemRow> rows;
    QString orderLine;
    QString current;
    // Optional, so a test can tell that no first row was reported at all.
    std::optional<qint64> firstKey;
    QStringList asked;
    ItemPage page;
};

std::vector<GroupItemRow> itemRows(int count)
{
    std::vector<GroupItemRow> rows;
    // Row i gets key 100 + i and price i * 5, so row 3 is key 103 at 15. Its zero colours and
    // empty font mean no style of its own.
    for (int i = 1; i <= count; ++i)
        rows.push_back({100 + i, u"口味%1"_qs.arg(i), i * 5.0, 0, {}, 0});
    return rows;
}

TEST(GroupTile, FillsTheFirstPageAndShowsThePageButtonOnlyWhenThereIsMore)
{
    core::ScriptedMessages messages;
    FakeGroupHost host;
    host.rows = itemRows(30);
    ASSERT_TRUE(fillItemPage(GroupKind::Flavours, "F01", host, false, messages));
    EXPECT_EQ(host.current, u"F01"_qs.leftJustified(20));
    // Ten buttons leave room for nine rows, so only nine are read although 30 were counted.
    EXPECT_EQ(host.asked, (QStringList{"count 0 F01", "rows 9"}));
    EXPECT_EQ(host.firstKey, 101);
    // Stops the test here if the page is short, since the loop below indexes the buttons. The page
    // lists all ten, the unused one included.
    ASSERT_EQ(host.page.buttons.size(), 10u);
    for (int i = 0; i < 9; ++i) {
        const ItemButton& b = host.page.buttons[size_t(i)];
        EXPECT_TRUE(b.visible);
        EXPECT_EQ(b.key, 101 + i);
        EXPECT_EQ(b.caption, u"口味%1"_qs.arg(i + 1));
        EXPECT_EQ(b.price, (i + 1) * 5.0);
        EXPECT_EQ(b.mode, 1);
        EXPECT_EQ(b.fontName, "標楷體");
        EXPECT_EQ(b.backColour, 0xC0C0C0);
    }
    EXPECT_FALSE(host.page.buttons[9].visible);
    EXPECT_TRUE(host.page.pageButtonShown);
    EXPECT_EQ(host.page.pageMode, 3);
    EXPECT_EQ(host.page.pages, 4);

    // Nine rows fill the page exactly, so no page button is needed, and the tenth button stays
    // hidden all the same.
    host.rows = itemRows(9);
    ASSERT_TRUE(fillItemPage(GroupKind::Flavours, "F01", host, false, messages));
    EXPECT_TRUE(host.page.buttons[8].visible);
    EXPECT_FALSE(host.page.buttons[9].visible);
    EXPECT_FALSE(host.page.pageButtonShown);

    host.rows.clear();
    // Emptied first, otherwise the key left by the earlier fills would hide that none was reported
    // this time.
    host.firstKey.reset();
    ASSERT_TRUE(fillItemPage(GroupKind::Flavours, "F02", host, false, messages));
    EXPECT_FALSE(host.firstKey);
    EXPECT_EQ(host.asked.last(), "count 0 F02"); // no rows to read
    for (const ItemButton& b : host.page.buttons)
        EXPECT_FALSE(b.visible);
}

TEST(GroupTile, ChosenItemsAndTheirQuantitiesComeFromTheOrderLine)
{
    core::ScriptedMessages messages;
    FakeGroupHost host;
    host.rows = itemRows(3);
    const QString doc = "S01";
    // Entries of 35 characters: document (20), row key right-aligned (10), quantity (5).
    host.orderLine = chosenEntry(doc, 102) + "    2" + chosenEntry("S99", 103) + "    7";
    EXPECT_EQ(chosenEntry(doc, 102), u"S01"_qs.leftJustified(20) + u"102"_qs.rightJustified(10));

    ASSERT_TRUE(fillItemPage(GroupKind::SetMeals, doc, host, false, messages));
    EXPECT_EQ(host.asked.first(), "count 1 S01");
    // Refers to the list inside host.page, which each fill overwrites, so after another fill it
    // would show the new buttons.
    const auto& b = host.page.buttons;
    EXPECT_FALSE(b[0].selected);
    EXPECT_TRUE(b[1].selected);
    EXPECT_EQ(b[1].quantity, 2);
    EXPECT_EQ(b[1].mode, 2);
    EXPECT_FALSE(b[2].selected); // another document's entry for the same key

    // The order line is the same as before; only the kind differs, so the quantity 2 must now be
    // ignored.
    ASSERT_TRUE(fillItemPage(GroupKind::Flavours, doc, host, false, messages));
    EXPECT_TRUE(host.page.buttons[1].selected);
    EXPECT_EQ(host.page.buttons[1].quantity, 0); // flavours carry no quantity
}

TEST(GroupTile, RowStylesApplyOnlyWhenTheSettingSaysSo)
{
    core::ScriptedMessages messages;
    FakeGroupHost host;
    // The first row brings both colours and a full font string, the second a font name without a
    // comma, the third no style at all.
    host.rows = {{1, "甜", 0, 0xFF0000, "細明體,14,B", 0x00FF00}, {2, "辣", 0, 0, "微軟正黑體", 0}, {3, "鹹", 0, 0, "", 0}};
    ASSERT_TRUE(fillItemPage(GroupKind::Flavours, "F01", host, true, messages));
    const auto& b = host.page.buttons;
    EXPECT_EQ(b[0].backColour, 0xFF0000);
    EXPECT_EQ(b[0].fontName, "細明體");
    EXPECT_EQ(b[0].fontSize, 14);
    EXPECT_EQ(b[0].textColour, 0x00FF00);
    EXPECT_EQ(b[1].backColour, 0xC0C0C0); // 0: the host's default
    EXPECT_EQ(b[1].fontName, "標楷體");    // a name without a comma is no font string
    EXPECT_EQ(b[1].fontSize, 12);
    EXPECT_EQ(b[2].fontName, "標楷體");
    EXPECT_EQ(b[2].textColour, 0);

    // The same rows with the setting off: even the fully styled first row falls back to the host's
    // style.
    ASSERT_TRUE(fillItemPage(GroupKind::Flavours, "F01", host, false, messages));
    EXPECT_EQ(host.page.buttons[0].backColour, 0xC0C0C0);
    EXPECT_EQ(host.page.buttons[0].fontName, "標楷體");
}

TEST(GroupTile, AFailedConnectionLeavesTheButtonsClearedAndSaysSo)
{
    core::ScriptedMessages messages;
    FakeGroupHost host;
    host.rows = itemRows(3);
    // Fills three buttons first, so that the failed call has something to clear.
    ASSERT_TRUE(fillItemPage(GroupKind::Flavours, "F01", host, false, messages));
    host.connected = false;
    EXPECT_FALSE(fillItemPage(GroupKind::Flavours, "F02", host, false, messages));
    // The document is set before the rows are counted, so the host already stands on F02 although
    // the fill failed.
    EXPECT_EQ(host.current.trimmed(), "F02");
    // The cleared buttons reach the host through showPage as well; without that call the page for
    // F01 would still be here.
    for (const ItemButton& b : host.page.buttons) {
        EXPECT_FALSE(b.visible);
        EXPECT_TRUE(b.caption.isEmpty());
    }
    EXPECT_FALSE(host.page.pageButtonShown);
    EXPECT_EQ(messages.boxTexts(), QStringList{"無法建立通道,請重新進入系統"});
}

} // namespace
} // namespace deruriro::framework::testing
