// Headless hosts of the restaurant buttons over the point-of-sale tables of one road: their
// containers of N buttons, the host properties as plain members, the screen's refreshes counted and
// the quantity screen answering from a script. Server mode where the road is the server's.
#pragma once
#include "pos_fixture.h"
#include "platform/db/data_session.h"
#include "support/recording_serial_line.h"
#include "touch/buttons/button_hosts.h"

#include <deque>
#include <stdexcept>

namespace deruriro::touch::testing {

using namespace touch::buttons;

template <class Button>
ButtonPage<Button> pageOf(int buttons)
{
    // The buttons are default-constructed, so a test starts from blank ones. The count is cast to
    // an unsigned size and must not be negative.
    ButtonPage<Button> page;
    page.buttons.resize(size_t(buttons));
    return page;
}

// The look the hosts clear to, and a row string font the tests tell apart from it.
inline ButtonStyles testStyles()
{
    // Each colour differs from the others, so a test can tell from a button's colour which of them
    // it was cleared to. The row font string likewise differs from the font name and size.
    ButtonStyles s;
    s.rowsMark = u"1"_qs;
    s.fontName = u"標楷體"_qs;
    s.fontSize = 12;
    s.fontString = u"細明體,10,"_qs;
    s.menuColour = 0x101010;
    s.kindColour = 0x202020;
    s.goodsColour = 0x303030;
    s.itemColour = 0x404040;
    return s;
}

// What both hosts share: the road's settings, messages and reads.
template <class Contract>
class FakeButtonHost : public Contract {
public:
    // One MenuReads object is made for the road in use. Server mode follows from the same road, so
    // the mark and the reads agree from the start.
    explicit FakeButtonHost(PosData& pos) : pos_(pos)
    {
        reads_ = pos.road() == Road::Local ? MenuReads::local(pos.database(), QString::fromLatin1(posdata::kPosContainer))
                                           : MenuReads::server(*pos.sql);
        serverMode_ = pos.road() == Road::Server;
    }

    const core::Settings& settings() const override { return pos_.settings; }
    const tiles::SaleDecimals& decimals() const override { return decimalsValue; }
    core::MessageService& messages() override { return pos_.messages; }
    // In server mode this is the same object that serverReads() returns, so both calls then reach
    // the server's tables.
    MenuReads& localReads() override { return *reads_; }
    // Null means that there is no server to read from, which is the case on the local road until
    // useServer() is called.
    MenuReads* serverReads() override { return serverMode_ ? reads_.get() : nullptr; }
    bool serverMode() const override { return serverMode_; }
    const ButtonStyles& styles() const override { return stylesValue; }
    bool mobile() const override { return mobileMark; }
    void refreshScreen() override { ++screenRefreshes; }

    // The reads of another server (a scripted one).
    void useServer(std::unique_ptr<MenuReads> reads)
    {
        // The former reads are destroyed here, so a reference taken from localReads() earlier must
        // not be used afterwards. The mark is set as well, because serverReads() would otherwise
        // go on returning null.
        reads_ = std::move(reads);
        serverMode_ = true;
    }

    tiles::SaleDecimals decimalsValue{0, 0, 2, {}, {}, {}};
    ButtonStyles stylesValue = testStyles();
    bool mobileMark = false;
    int screenRefreshes = 0;

protected:
    PosData& pos_;
    std::unique_ptr<MenuReads> reads_;
    bool serverMode_ = false;
};

// Keeps the chosen menu, kind and item in plain members, so a test can set a selection before a
// touch and read it after. The order, the displays and the further screens are stubbed as far as
// the contract demands.
class FakeRestaurant final : public FakeButtonHost<RestaurantHost> {
public:
    FakeRestaurant(PosData& pos, int menuButtons, int kindButtons, int goodsButtons)
        : FakeButtonHost(pos), menuPage(pageOf<MenuButton>(menuButtons)), kindPage(pageOf<KindButton>(kindButtons)),
          goodsPage(pageOf<GoodsButton>(goodsButtons))
    {
    }

    ButtonPage<MenuButton>& menus() override { return menuPage; }
    ButtonPage<KindButton>& kinds() override { return kindPage; }
    ButtonPage<GoodsButton>& goods() override { return goodsPage; }
    void refreshContainers() override { ++containerRefreshes; }
    QString menuNumber() const override { return pvxmenuno; }
    void setMenuNumber(const QString& menu) override { pvxmenuno = menu; }
    qint64 kindKey() const override { return pvxkno; }
    void setKindKey(qint64 kind) override { pvxkno = kind; }
    qint64 itemKey() const override { return pvxgno; }
    void setItemKey(qint64 item) override { pvxgno = item; }

    // The order members belong to the ordering touch, which these tests do not run.
    db::RowSet& order() override { throw std::logic_error("no order here"); }
    db::RowSet& orderLines() override { throw std::logic_error("no order here"); }
    QString customerNumber() const override { return {}; }
    QString invoiceKind() const override { return {}; }
    double amount() const override { return 0; }
    void setAmount(double) override {}
    double tax() const override { return 0; }
    void setShownName(const QString&) override {}
    void setTotalWithTax(double) override {}
    void setDiscountTotal(double) override {}
    void setTotalQuantity(double) override {}
    void setLineCount(int) override {}
    void setShownQuantity(double) override {}
    void openQuantityKeypad() override {}
    os::SerialLine& poleDisplay() override { return pole; }
    os::SerialLine& digitDisplay() override { return digit; }
    int displayPort() const override { return 1; }
    QString secondScreenFolder() const override { return {}; }
    void refreshLines() override {}
    void focusLineColumn(int) override {}
    void activateCell(int, int) override {}
    // The active row stays 1 whatever is set, as the setter below it ignores its value; the active
    // column is fixed in the same way.
    int activeRow() const override { return 1; }
    void setActiveRow(int) override {}
    int activeColumn() const override { return 1; }
    // Returns at once and leaves the ChoiceState as it was passed in.
    void openChoiceScreen(const ChoiceScreenRequest&, ChoiceState&) override {}
    tiles::AddOnAnswer pickAddOn(const tiles::AddOnOffer&) override { return {}; }
    void chooseCombination(CombinationChoice&) override {}

    ButtonPage<MenuButton> menuPage;
    ButtonPage<KindButton> kindPage;
    ButtonPage<GoodsButton> goodsPage;
    QString pvxmenuno;
    qint64 pvxkno = 0, pvxgno = 0;
    int containerRefreshes = 0;
    deruriro::testing::RecordingSerialLine pole, digit;
};

class FakeChoice final : public FakeButtonHost<ChoiceHost> {
public:
    // The row sets are opened through a data session of this host's own on the database of the
    // PosData, which must therefore outlive the host.
    explicit FakeChoice(PosData& pos, int buttons = 6) : FakeButtonHost(pos), session_(pos.database())
    {
        // The pages are filled in two loops because a braced list of pointers needs one common
        // type, and group buttons are a different type from choice buttons.
        for (auto* page : {&sizePage, &optionItemPage, &setMealItemPage})
            *page = pageOf<ChoiceButton>(buttons);
        for (auto* page : {&optionGroupPage, &setMealGroupPage})
            *page = pageOf<GroupButton>(buttons);
    }

    ButtonPage<ChoiceButton>& sizes() override { return sizePage; }
    ButtonPage<GroupButton>& optionGroups() override { return optionGroupPage; }
    ButtonPage<ChoiceButton>& optionItems() override { return optionItemPage; }
    ButtonPage<GroupButton>& setMealGroups() override { return setMealGroupPage; }
    ButtonPage<ChoiceButton>& setMealItems() override { return setMealItemPage; }
    void refreshButtons() override { ++buttonRefreshes; }
    QString menuNumber() const override { return pvxmenuno; }
    qint64 kindKey() const override { return pvxkno; }
    qint64 itemKey() const override { return pvxgno; }
    QString optionSource() const override { return podatatype; }
    QString currentGroup() const override { return pvxgsno; }
    void setCurrentGroup(const QString& group) override { pvxgsno = group; }
    void setFirstItemKey(qint64 key) override { pvxgxno = key; }
    ChoiceState& choices() override { return state; }
    void showChoiceSummary(const QString& text) override { stextbox1 = text; }
    void showOptionSummary(const QString& text) override { stextbox2 = text; }
    void showChoicePrice(double price) override { stextbox3 = price; }
    void showOptionPrice(double price) override { stextbox4 = price; }
    std::optional<int> askQuantity(const QuantityRequest& request) override
    {
        // The request is recorded before the script is looked at, so a question without a scripted
        // answer is still counted.
        quantityAsked.push_back(request);
        // An exhausted script gives no quantity. With the answers 2 and nullopt, the first
        // question gets 2, the second nullopt from the script, and a third nullopt because nothing
        // is left.
        if (quantityAnswers.empty())
            return std::nullopt;
        const std::optional<int> answer = quantityAnswers.front();
        quantityAnswers.pop_front();
        return answer;
    }
    db::RowSet& optionGroupNames() override
    {
        // Opened at the first call and kept, so later calls return the same row set with its
        // position and buffered edits. Tests that do not ask for it never open the table.
        if (!vxtst_) {
            auto opened = session_.openTable(QString::fromLatin1(posdata::kPosContainer), u"vxtst"_qs, db::Buffering::Row);
            if (!opened)
                throw std::runtime_error("vxtst cannot be opened");
            vxtst_ = *opened;
        }
        return *vxtst_;
    }
    // Lends the pointer only; the PosData remains the owner.
    core::SqlPassThrough* passThrough() override { return pos_.sql.get(); }

    ButtonPage<ChoiceButton> sizePage, optionItemPage, setMealItemPage;
    ButtonPage<GroupButton> optionGroupPage, setMealGroupPage;
    QString pvxmenuno = u"M1"_qs;
    qint64 pvxkno = 1, pvxgno = 1;
    QString podatatype = u"0"_qs;
    QString pvxgsno;
    // Starts at -1, as the two prices below do, so a 0 written by the code under test differs from
    // a value that was never set.
    qint64 pvxgxno = -1;
    ChoiceState state;
    QString stextbox1, stextbox2;
    double stextbox3 = -1, stextbox4 = -1;
    std::deque<std::optional<int>> quantityAnswers;
    std::vector<QuantityRequest> quantityAsked;
    int buttonRefreshes = 0;

private:
    db::DataSession session_;
    db::RowSet* vxtst_ = nullptr;
};

// The captions of the shown buttons, joined by blanks, and "|" when the pager shows.
template <class Button>
std::string shown(const ButtonPage<Button>& page)
{
    QStringList captions;
    for (const Button& b : page.buttons) {
        // Decided at compile time for each button type: those with a `face` are read through it,
        // the others through `item`. An ordinary if would not compile, as both branches would have
        // to be valid for every type.
        if constexpr (requires { b.face; }) {
            if (b.face.visible)
                captions << b.face.caption;
        } else if (b.item.visible) {
            captions << b.item.caption;
        }
    }
    // The pager mark comes last: visible captions A and B with a pager give "A B |", a pager alone
    // gives "|", and an empty page gives an empty string.
    if (page.pagerShown)
        captions << u"|"_qs;
    return captions.join(u' ').toStdString();
}

} // namespace deruriro::touch::testing
