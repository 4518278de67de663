// The second layout's headless host and fixture: the order views of one session on the host's own
// tables, the menus and items on the road a test runs (the host's tables, or the server's, whose
// statements can be made to fail from the n-th on), the host's boxes as members, and `qtyadd`,
// `flavorform` and the scale answering from scripts. Menu M1 holds items of known kinds and prices.
#pragma once
#include "button_hosts_fixture.h"
#include "order_lines_text.h"
#include "support/scripted_scale.h"
#include "support/temp_folder.h"
#include "touch/buttons/second_layout_host.h"

#include <functional>

namespace deruriro::touch::testing {

// Lets the second layout's code run without a screen. The constructor opens the order's header and
// lines through one data session, and the code under test works on these row sets, while
// everything it would show or ask lands in plain members: boxes keep the last value set, counters
// count refreshes, and vectors keep requests in order. A test fills the tables, makes the host
// through the fixture, scripts its answers, touches a button and then reads the members. The order
// stays on local tables on both roads; only the menus move to the server.
class SecondLayoutFake final : public FakeButtonHost<SecondLayoutHost> {
public:
    // The page sizes are fixed here for the host's life, so a test that needs other paging makes
    // another host.
    SecondLayoutFake(PosData& orders, int menuButtons, int itemButtons)
        : FakeButtonHost(orders), session(orders.database()), menuPage(pageOf<SecondMenuButton>(menuButtons)),
          itemPage(pageOf<SecondGoodsButton>(itemButtons))
    {
        // session.open's result is dereferenced unchecked: the order tables must exist and be
        // filled before a host is made. The header is buffered by row, the lines as a whole table.
        header = *session.open(u"outp_v"_qs, db::Buffering::Row);
        lines = *session.open(u"opitem_v"_qs, db::Buffering::Table);
    }

    // SecondLayoutHost
    ButtonPage<SecondMenuButton>& menuButtons() override { return menuPage; }
    ButtonPage<SecondGoodsButton>& itemButtons() override { return itemPage; }
    void refreshMenuButtons() override { ++menuRefreshes; }
    void refreshItemButtons() override { ++itemRefreshes; }
    // Keeps the request before answering, so a test can check both how often the dialog was asked
    // and with what.
    double askQuantity(const QuantityAddRequest& r) override
    {
        quantityAsked.push_back(r);
        return quantity;
    }
    std::optional<FlavourFormAnswer> chooseFlavours(const FlavourFormRequest& r) override
    {
        flavoursAsked.push_back(r);
        return flavours;
    }
    // The scale's readings are set by the test on scaleValue before the touch.
    os::WeighingScale& scale() override { return scaleValue; }
    LineKindWords englishKindWords() const override
    {
        return {u"Disc"_qs, u"Service"_qs, u"Attach"_qs, u"Plus_tax"_qs};
    }

    // RestaurantHost: the first layout's containers stay empty here.
    ButtonPage<MenuButton>& menus() override { return firstMenus; }
    ButtonPage<KindButton>& kinds() override { return firstKinds; }
    ButtonPage<GoodsButton>& goods() override { return firstGoods; }
    void refreshContainers() override {}
    QString menuNumber() const override { return pvxmenuno; }
    void setMenuNumber(const QString& menu) override { pvxmenuno = menu; }
    qint64 kindKey() const override { return 0; }
    void setKindKey(qint64) override {}
    qint64 itemKey() const override { return pvxgno; }
    void setItemKey(qint64 item) override { pvxgno = item; }
    db::RowSet& order() override { return *header; }
    db::RowSet& orderLines() override { return *lines; }
    QString customerNumber() const override { return {}; }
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
    void openQuantityKeypad() override {}
    os::SerialLine& poleDisplay() override { return pole; }
    os::SerialLine& digitDisplay() override { return digit; }
    int displayPort() const override { return 1; }
    // The folder belongs to this host, so the second screen's files must be read before the host
    // is replaced.
    QString secondScreenFolder() const override { return screenFolder.path(); }
    void refreshLines() override { ++lineRefreshes; }
    void focusLineColumn(int c) override { focused.push_back(c); }
    void activateCell(int row, int column) override { activated.push_back({row, column}); }
    int activeRow() const override { return pActiverow; }
    void setActiveRow(int r) override { pActiverow = r; }
    int activeColumn() const override { return 2; }
    void openChoiceScreen(const ChoiceScreenRequest&, ChoiceState&) override {}
    tiles::AddOnAnswer pickAddOn(const tiles::AddOnOffer&) override { return {}; }
    void chooseCombination(CombinationChoice&) override {}

    double counter(const char* field) const { return header->value(QString::fromLatin1(field)).toNumber(); }
    std::string shownLines() const { return orderLinesText(*lines); }
    // Rows count from 0: with the single line the order tests start from, row 1 is the first line
    // a touch adds.
    db::Value lineValue(int row, const char* field) const
    {
        return lines->valueAt(row, lines->fieldIndex(QString::fromLatin1(field)));
    }

    db::DataSession session;
    // Both row sets come from the session and are not freed here; they are null only until the
    // constructor's body has run.
    db::RowSet* header = nullptr;
    db::RowSet* lines = nullptr;
    ButtonPage<SecondMenuButton> menuPage;
    ButtonPage<SecondGoodsButton> itemPage;
    ButtonPage<MenuButton> firstMenus;
    ButtonPage<KindButton> firstKinds;
    ButtonPage<GoodsButton> firstGoods;
    QString pvxmenuno;
    // -1 tells "no item chosen" from a key: a menu without items leaves it as it is.
    qint64 pvxgno = -1;
    QString getkey11, stextbox1;
    // The 3 in getkey7 is the tax that tax() reports. stextbox10 starts at -1, so a shown quantity
    // of 0 can be told from one that was not set.
    double getkey6 = 0, getkey7 = 3, stextbox3 = 0, stextbox4 = 0, stextbox5 = 0, stextbox10 = -1;
    int stextbox8 = -1, pActiverow = 1, lineRefreshes = 0, menuRefreshes = 0, itemRefreshes = 0;
    std::vector<int> focused;
    std::vector<std::pair<int, int>> activated;
    // 0 stands for a cancelled dialog, so a test that expects an order after the question must set
    // a quantity first.
    double quantity = 0; // qtyadd's answer
    std::vector<QuantityAddRequest> quantityAsked;
    // Left empty, it answers as a flavour form that was not confirmed.
    std::optional<FlavourFormAnswer> flavours;
    std::vector<FlavourFormRequest> flavoursAsked;
    deruriro::testing::ScriptedScale scaleValue;
    deruriro::testing::RecordingSerialLine pole, digit;
    deruriro::testing::TempFolder screenFolder;
};

// The order on the host's own tables, the menus on the road of the test's parameter.
class SecondLayoutTest : public ::testing::TestWithParam<Road> {
protected:
    void SetUp() override
    {
        // GTEST_SKIP leaves only this function. A derived SetUp has to ask IsSkipped() before it
        // uses the tables, which are not made in that case.
        if (GetParam() == Road::Server && !deruriro::testing::postgresAvailable())
            GTEST_SKIP() << "the PostgreSQL runs are skipped: " << deruriro::testing::postgresMissing().toStdString();
        orders = std::make_unique<PosData>(Road::Local);
        // The counters hold the highest numbers in use: with imaxno 4 and bmaxno 2 the next line
        // takes key 5 and group 3. The tax rate is 10 %.
        orders->put(u"outp"_qs, {"tradeno", "ctmno", "imaxno", "bmaxno", "taxrate"},
                    {{C("T1"), C("C1"), N(4), N(2), N(10)}});
        // Null on the local road, which makes menuData() fall back to the order's own tables.
        menus = GetParam() == Road::Local ? nullptr : std::make_unique<PosData>(Road::Server);
    }
    // The host's session works on the tables in orders, so the host goes first.
    void TearDown() override { host.reset(); }

    bool server() const { return GetParam() == Road::Server; }
    // The road the menus are read on.
    PosData& menuData() { return menus ? *menus : *orders; }
    // Made once the tables are filled.
    SecondLayoutFake& makeHost(int menuButtons = 5, int itemButtons = 5)
    {
        // The new host is built before the old one is destroyed, so references into the old host
        // end here.
        host = std::make_unique<SecondLayoutFake>(*orders, menuButtons, itemButtons);
        if (menus)
            host->useServer(MenuReads::server(*menus->sql));
        return *host;
    }
    // Marks are stored with the orders and last across hosts: a loop over cases must set back what
    // an earlier case changed. A failed ASSERT ends only this helper, not the test.
    void setting(const char16_t* set, int position, const char16_t* value, int width = 1)
    {
        ASSERT_EQ(orders->settings.setMark(QStringView(set), position, width, QStringView(value)), core::MarkWrite::Written);
    }

    std::unique_ptr<PosData> orders;
    std::unique_ptr<PosData> menus;
    std::unique_ptr<SecondLayoutFake> host;
};

} // namespace deruriro::touch::testing
