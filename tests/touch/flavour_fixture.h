// The flavour buttons' hosts: the ordering host with its `menuctn` lent to four flavour buttons
// (T01 to T03 and one left empty) and a flavour-choice screen of 35 buttons, over the flavours
// T01 少冰 +5, T02 去洋蔥 +10, T03 加辣 +5 on the road the test runs; the order T1 (rate 10) holds
// a plain line and a set meal (main line 套餐 and two components, the second already flavoured).
#pragma once
#include "menu_order_fixture.h"
#include "touch/buttons/flavour_touch.h"

namespace deruriro::touch::testing {

class FakeFlavourMenu final : public FlavourMenu {
public:
    // The page is built once with the given number of buttons, and `flavours()` lends out that
    // same page, so a test sees every mark or caption written through it.
    explicit FakeFlavourMenu(int buttons) : page(pageOf<FlavourButton>(buttons)) {}
    ButtonPage<FlavourButton>& flavours() override { return page; }
    // Counted rather than drawn: a test can tell that the buttons were refreshed even when the
    // read after it fails.
    void refreshFlavours() override { ++refreshes; }
    QString flavourMemo() const override { return lcGnow_omemo; }
    void setFlavourMemo(const QString& memo) override { lcGnow_omemo = memo; }
    // The attachment word differs from the "附" held by the order's component lines, so a line
    // counts as a component in English mode only once a test writes "Attach" into its `okind`.
    LineKindWords englishKindWords() const override { return {.discount = u"Discount"_qs, .service = u"Service"_qs, .attach = u"Attach"_qs}; }

    ButtonPage<FlavourButton> page;
    QString lcGnow_omemo;
    int refreshes = 0;
};

class FakeFlavourChoice final : public FakeButtonHost<FlavourChoiceHost> {
public:
    explicit FakeFlavourChoice(PosData& pos) : FakeButtonHost(pos), page(pageOf<FlavourButton>(kFlavourChoiceButtons)) {}
    ButtonPage<FlavourButton>& flavourButtons() override { return page; }
    void refreshFlavourButtons() override {}
    QString memo() const override { return pmemo; }
    void setMemo(const QString& memo) override { pmemo = memo; }
    void setFlavourText(const QString& text) override { prem = text; }
    void setExtraPrice(double price) override { paddprice = price; }
    void showFlavourText(const QString& text) override { stextbox2 = text; }
    bool serverMode() const override { return inServerMode; }
    // Null even while `serverMode()` answers true, so a touch in server mode can only be answered
    // from the screen's own `taste` table.
    MenuReads* serverReads() override { return nullptr; }

    bool inServerMode = false;

    ButtonPage<FlavourButton> page;
    QString pmemo, prem, stextbox2;
    // Starts at a value no sum of the flavours' prices can give, so an extra price of 0 that was
    // written differs from one never written.
    double paddprice = -1;
};

inline const QStringList kFlavourFields{u"tasteno"_qs, u"taname"_qs, u"taprice"_qs};

// The rows are out of code order on purpose: with T02 stored before T01, a text of "少冰,去洋蔥" shows
// that the names were sorted by code and not taken as the table gives them.
inline std::vector<std::vector<db::Value>> threeFlavours()
{
    return {{C("T02"), C(u"去洋蔥"_qs), N(10)}, {C("T01"), C(u"少冰"_qs), N(5)}, {C("T03"), C(u"加辣"_qs), N(5)}};
}

class FlavourTest : public ::testing::TestWithParam<Road> {
protected:
    void SetUp() override
    {
        // The order's own tables are local on both roads; only the flavours move to a server, in
        // `server` below.
        order = std::make_unique<PosData>(Road::Local);
        order->put(u"outp"_qs, {"tradeno", "taxrate"}, {{C("T1"), N(10)}});
        // The set's three lines share `bpkno` 1. Its main line is priced 200 + 30 + 8 = 238, but
        // the 30 is not the sum of its components' extras (0 + 5), so a recalculation shows:
        // touching T02 on the first component gives 10 + 5 = 15 and a main price of 200 + 15 + 8 =
        // 223.
        order->put(u"opitem"_qs,
                   {"tradeno", "line_no", "pkno", "bpkno", "goodname2", "okind", "tradeqty", "saleprice2",
                    "saleprice", "oaddpri", "paddpri", "omemo"},
                   {{C("T1"), N(1), N(1), N(0), C(u"牛肉麵"_qs), C(""), N(1), N(100), N(100), N(0), N(0), db::Value::memo({})},
                    {C("T1"), N(2), N(2), N(1), C(u"套餐"_qs), C(""), N(1), N(200), N(238), N(30), N(8), db::Value::memo({})},
                    {C("T1"), N(3), N(3), N(1), C(u"-可樂"_qs), C(u"附"_qs), N(1), N(0), N(0), N(0), N(0), db::Value::memo({})},
                    {C("T1"), N(4), N(4), N(1), C(u"-薯條"_qs), C(u"附"_qs), N(1), N(0), N(0), N(5), N(0),
                     db::Value::memo(u",T03       "_qs)}});
        host = std::make_unique<OrderingHost>(*order);
        host->decimalsValue = {0, 0, 1, {}, {}, {}};
        if (GetParam() == Road::Server) {
            server = std::make_unique<PosData>(Road::Server);
            host->useServer(MenuReads::server(*server->sql));
        }
        flavours().put(u"taste"_qs, kFlavourFields, threeFlavours());
        // Buttons are numbered from 1, so button 2 stands for T02; button 4 gets no code.
        for (int k = 1; k <= 3; ++k)
            menu.page.button(k).ptasteno = u"T0%1"_qs.arg(k);
    }
    // The host is built on `order` and reads through `server`, so it is released before either of
    // them.
    void TearDown() override { host.reset(); }

    // Where the flavours are read: the server's `vx_taste` on a server's road.
    PosData& flavours() { return server ? *server : *order; }
    // Rows count from 0, unlike `line_no`: 0 is the plain line, 1 the set's main line, 2 and 3 its
    // components.
    void atLine(int row) { host->lines->goTo(row); }
    QString lineText(int row, const char* field) const
    {
        return host->lines->valueAt(row, host->lines->fieldIndex(QString::fromLatin1(field))).toText();
    }
    double lineNumber(int row, const char* field) const
    {
        return host->lines->valueAt(row, host->lines->fieldIndex(QString::fromLatin1(field))).toNumber();
    }

    // Declared before `host` so that they also outlive it when the members are destroyed in
    // reverse order.
    std::unique_ptr<PosData> order, server;
    std::unique_ptr<OrderingHost> host;
    FakeFlavourMenu menu{4};
};

} // namespace deruriro::touch::testing
