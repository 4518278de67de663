// The ordering touch's host and fixture: the order views of one session on the point-of-sale
// tables, the host's boxes as members, the choice screens, the add-on picker and the combination
// chooser answering from scripts; menu M1, kind 1 with six items of known marks and prices.
#pragma once
#include "button_hosts_fixture.h"
#include "order_lines_text.h"
#include "support/temp_folder.h"
#include "touch/buttons/menu_order.h"

#include <functional>

namespace deruriro::touch::testing {

// Stands in for the restaurant screen during an ordering touch. Setters store into public members
// that a test reads afterwards or do nothing, and the three screens that would wait for a person
// record what they were given and then run an optional script.
class OrderingHost final : public FakeButtonHost<RestaurantHost> {
public:
    explicit OrderingHost(PosData& pos) : FakeButtonHost(pos), session(pos.database())
    {
        // Both row sets come from the host's own session over the fixture's database. The pointers
        // are set once here and are not deleted by this class.
        header = *session.open(u"outp_v"_qs, db::Buffering::Row);
        lines = *session.open(u"opitem_v"_qs, db::Buffering::Table);
    }
    ButtonPage<MenuButton>& menus() override { return menuPage; }
    ButtonPage<KindButton>& kinds() override { return kindPage; }
    ButtonPage<GoodsButton>& goods() override { return goodsPage; }
    void refreshContainers() override {}
    // Menu, kind and item are constants whose setters discard the value, so itemKey() stays 1 even
    // when the button for item 5 is touched. M1 and 1 agree with what buttonOf() puts on its
    // buttons.
    QString menuNumber() const override { return u"M1"_qs; }
    void setMenuNumber(const QString&) override {}
    qint64 kindKey() const override { return 1; }
    void setKindKey(qint64) override {}
    qint64 itemKey() const override { return 1; }
    void setItemKey(qint64) override {}
    db::RowSet& order() override { return *header; }
    db::RowSet& orderLines() override { return *lines; }
    QString customerNumber() const override { return ctmno; }
    QString invoiceKind() const override { return getkey11; }
    double amount() const override { return getkey6; }
    void setAmount(double a) override { getkey6 = a; }
    double tax() const override { return getkey7; }
    void setShownName(const QString& n) override { stextbox1 = n; }
    void setTotalWithTax(double t) override { stextbox3 = t; }
    void setDiscountTotal(double t) override { stextbox4 = t; }
    void setTotalQuantity(double q) override { stextbox5 = q; }
    void setLineCount(int n) override { stextbox8 = n; }
    void setShownQuantity(double q) override { stextbox10 = q; }
    void openQuantityKeypad() override { ++keypads; }
    os::SerialLine& poleDisplay() override { return pole; }
    os::SerialLine& digitDisplay() override { return digit; }
    int displayPort() const override { return 1; }
    QString secondScreenFolder() const override { return screenFolder.path(); }
    void refreshLines() override {}
    void focusLineColumn(int c) override { focused = c; }
    void activateCell(int, int) override {}
    int activeRow() const override { return pActiverow; }
    void setActiveRow(int r) override { pActiverow = r; }
    int activeColumn() const override { return 1; }
    void openChoiceScreen(const ChoiceScreenRequest& r, ChoiceState& s) override
    {
        // Recorded before the script runs, so a request is kept even when no script is set; the
        // state then stays as it came in.
        requests.push_back(r);
        if (choose)
            choose(r, s);
    }

    tiles::AddOnAnswer pickAddOn(const tiles::AddOnOffer& offer) override
    {
        // The offer is stored first, so a test can count offers whatever the answer. Without a
        // picker the answer is a value-initialised one.
        offers.push_back(offer);
        return picker ? picker(offer) : tiles::AddOnAnswer{};
    }
    void chooseCombination(CombinationChoice& choice) override
    {
        // The copy is taken before the script edits the choice, so it shows the offer as made: a
        // script that raises selqty from 2 to 3 still leaves 2 in combinations.
        combinations.push_back(choice);
        if (chooser)
            chooser(choice);
    }

    // Reads a field of the order header. Starting from imaxno 4 and bmaxno 2, three added lines
    // leave 7 and 5.
    double counter(const char* field) const { return header->value(QString::fromLatin1(field)).toNumber(); }
    std::string shownLines() const { return orderLinesText(*lines); }

    db::DataSession session;
    db::RowSet* header = nullptr;
    db::RowSet* lines = nullptr;
    ButtonPage<MenuButton> menuPage;
    ButtonPage<KindButton> kindPage;
    ButtonPage<GoodsButton> goodsPage;
    QString ctmno = u"C1"_qs, getkey11;
    double getkey6 = 0, getkey7 = 3, stextbox3 = 0, stextbox4 = 0, stextbox5 = 0, stextbox10 = 0;
    QString stextbox1;
    int stextbox8 = 0, keypads = 0, focused = 0, pActiverow = 1;
    deruriro::testing::RecordingSerialLine pole, digit;
    deruriro::testing::TempFolder screenFolder;
    std::vector<ChoiceScreenRequest> requests;
    std::function<void(const ChoiceScreenRequest&, ChoiceState&)> choose;
    std::vector<tiles::AddOnOffer> offers;
    std::function<tiles::AddOnAnswer(const tiles::AddOnOffer&)> picker;
    std::vector<CombinationChoice> combinations;
    std::function<void(CombinationChoice&)> chooser;
};

// The goods number is built from the item, so item 5 gives G5 and meets the fixture's rows. The
// name must be null-terminated. With the default price of 0, item 1 still orders at 100, the list
// price in its goods row.
inline GoodsButton buttonOf(qint64 item, const char16_t* name, double price = 0)
{
    GoodsButton b;
    b.pvxmenuno = u"M1"_qs;
    b.pvxkno = 1;
    b.pvxgno = item;
    b.pgoodno = u"G%1"_qs.arg(item);
    b.pgoodname = QString::fromUtf16(name);
    b.pprice = price;
    return b;
}

// Items of menu M1, kind 1: 1 plain (list 100), 2 stopped, 3 a set meal without groups, 4 with
// sizes, 5 a set meal of two groups, 6 not discountable.
class MenuOrderTest : public ::testing::Test {
protected:
    // May be called again inside a test for a fresh start. The old host goes first because its
    // session works on the old PosData's database, and the new host comes last, once the tables
    // hold their rows.
    void SetUp() override
    {
        host.reset();
        pos = std::make_unique<PosData>(Road::Local);
        // The counters match the line below, key 4 and group 2, so the next line ordered gets key
        // 5 and group 3.
        pos->put(u"outp"_qs, {"tradeno", "imaxno", "bmaxno", "taxrate"}, {{C("T1"), N(4), N(2), N(10)}});
        if (orderHasALine)
            pos->put(u"opitem"_qs, {"tradeno", "line_no", "pkno", "bpkno", "goodname2", "tradeqty", "saleprice"},
                     {{C("T1"), N(3), N(4), N(2), C(u"紅茶"_qs), N(1), N(30)}});
        pos->put(u"vxmmg"_qs, {"vxmno", "kpkno", "pkno", "goodno", "goodname2", "pakmark", "sizeqty", "pakqty", "stopmark", "notdis", "cost"},
                 {{C("M1"), N(1), N(1), C("G1"), C(u"牛肉麵"_qs), N(0), N(0), N(0), N(0), N(0), N(0)},
                  {C("M1"), N(1), N(2), C("G2"), C(u"停售"_qs), N(0), N(0), N(0), N(1), N(0), N(0)},
                  {C("M1"), N(1), N(3), C("G3"), C(u"空套餐"_qs), N(1), N(0), N(0), N(0), N(0), N(0)},
                  {C("M1"), N(1), N(4), C("G4"), C(u"奶茶"_qs), N(0), N(2), N(0), N(0), N(0), N(0)},
                  {C("M1"), N(1), N(5), C("G5"), C(u"套餐"_qs), N(1), N(0), N(2), N(0), N(0), N(0)},
                  {C("M1"), N(1), N(6), C("G6"), C(u"特價"_qs), N(0), N(0), N(0), N(0), N(1), N(7)}});
        // Items 2 and 3 have no row here. G6 costs 20 here but 7 on the menu, so the two sources
        // can be told apart.
        pos->put(u"goods"_qs, {"goodno", "listprice", "cost", "scost"},
                 {{C("G1"), N(100), N(40), N(35)}, {C("G4"), N(50), N(0), N(0)}, {C("G5"), N(200), N(0), N(0)},
                  {C("G6"), N(80), N(20), N(0)}});
        // The number equals the host's initial ctmno; another customer needs a row of its own.
        pos->put(u"ctm"_qs, {"ctmno", "discrate"}, {{C("C1"), N(90)}});
        pos->put(u"vxmmgp"_qs, {"vxmno", "kpkno", "gpkno", "gtstno", "pkname", "line_no"},
                 {{C("M1"), N(1), N(5), C("P1"), C(u"主餐"_qs), N(1)}, {C("M1"), N(1), N(5), C("P2"), C(u"飲料"_qs), N(2)}});
        // P1's rows are entered against their line_no, so insertion order alone would list them
        // wrongly.
        pos->put(u"vxtstgi"_qs, {"gtstno", "pkno", "line_no", "pkgoodname", "goodno"},
                 {{C("P1"), N(2), N(2), C(u"雞排"_qs), C("S2")},
                  {C("P1"), N(1), N(1), C(u"牛排"_qs), C("S1")},
                  {C("P2"), N(1), N(1), C(u"可樂"_qs), C("S3")}});
        host = std::make_unique<OrderingHost>(*pos);
    }
    // Call it after SetUp(), which replaces the settings along with PosData. A failed write marks
    // the test failed but returns only from this helper, so the test body runs on.
    void setting(const char16_t* set, int position, const char16_t* value)
    {
        ASSERT_EQ(pos->settings.setMark(QStringView(set), position, 1, QStringView(value)), core::MarkWrite::Written);
    }
    MenuTouch touch(const GoodsButton& b) { return touchMenuItem(*host, b, {clock, holidays}); }

    void TearDown() override { host.reset(); }

    // Read during SetUp(), so a change in a test body takes effect only if SetUp() is called
    // again.
    bool orderHasALine = true; // 紅茶, line 3, key 4, group 2
    std::unique_ptr<PosData> pos;
    std::unique_ptr<OrderingHost> host;
    // The date lies inside the March promotions, and its weekday decides which day flag applies: a
    // row with day1 at 0 makes no offer.
    core::FixedClock clock{QDateTime(QDate(2026, 3, 2), QTime(12, 0))}; // a Monday
    // Answers every date with a successful "no holiday"; a test may assign another function before
    // touching.
    std::function<db::Result<bool>(const QDate&)> holidays = [](const QDate&) { return db::Result<bool>(false); };
};

} // namespace deruriro::touch::testing
