// What the restaurant buttons meet of the screens that hold them: the ordering screen of the first
// layout (RestaurantHost) and the choice screens its menu items open (ChoiceHost), on the pattern of
// the tiles' hosts. Each names its members by the member they stand for: the containers with their
// N, P and C, the host properties and variables, the boxes, and each host dialog as one request and
// answer. The host saves the order; a button never does.
#pragma once
#include "core/message_service.h"
#include "core/settings.h"
#include "core/sql_passthrough.h"
#include "platform/db/row_set.h"
#include "touch/buttons/button_data.h"
#include "touch/buttons/button_styles.h"
#include "touch/buttons/combination_choice.h"
#include "touch/buttons/menu_reads.h"
#include "touch/tiles/tile_hosts.h"

#include <optional>

namespace deruriro::touch::buttons {

// What every host of the restaurant buttons hands them.
class ButtonHost {
public:
    virtual ~ButtonHost() = default;
    // The host program's own settings, never the attendance program's.
    virtual const core::Settings& settings() const = 0;
    virtual const tiles::SaleDecimals& decimals() const = 0; // cQtydec, cPridec, cAmodec
    virtual core::MessageService& messages() = 0;
    // The reads of the host's own tables, and of its database server (null without one).
    virtual MenuReads& localReads() = 0;
    virtual MenuReads* serverReads() = 0;
    virtual bool serverMode() const = 0;            // psqlquery
    virtual const ButtonStyles& styles() const = 0; // lcFont_Default_mark … lnTsmbtn_default_color
    virtual bool mobile() const = 0;                // _xMobilemark 1: mobile ordering
    virtual void refreshScreen() = 0;               // the whole host screen's refresh
};

// The reads a host's mode asks for: the server's in server mode (null when it has none), else its
// own tables'.
MenuReads* readsOf(ButtonHost& host);
// "S 無法建立通道,請重新進入系統" (framework::noConnectionMessage), and false for the handler to end with.
bool noConnection(ButtonHost& host);

// The working values the ordering button opens a choice screen with and reads back after it: the
// choice memos (framework/choice_memo.h), their summaries and extra prices.
struct ChoiceState {
    bool confirmed = false;  // lRet: the size-and-option screen was confirmed
    QString sizeMemo;        // lcSmemo: the chosen size's key right-aligned in 10, or empty
    QString sizeName;        // lcSmemon
    double sizePrice = 0;    // lnSizeprice: the list price of the size chosen last
    QString optionMemo;      // lcOmemo
    QString optionSummary;   // lcOmemon
    double optionPrice = 0;  // lnOaddprice
    QString setMealMemo;     // lcPmemo
    QString setMealSummary;  // lcPmemon
    double setMealPrice = 0; // lnPaddprice
    double quantity = 0;     // lnTradeqty: the quantity screen's start and answer
};

// `vxbomadd1` (sizes and options) or `vxbomadd2` (set meal), `mvxbomadd1` / `mvxbomadd2` in mobile
// ordering: opened with (113, 447, or 0, 0 on the mobile screens), the kind key, item key, menu
// number, 1, and for sizes and options the option source.
struct ChoiceScreenRequest {
    bool setMeal = false;
    bool mobile = false;
    qint64 kindKey = 0;
    qint64 itemKey = 0;
    QString menuNumber;
    QString optionSource = u"0"_qs; // "0" the item's own option groups, "1" its kind's
};

// `tqtyadd` (113, 447, lnTradeqty), `mtqtyadd` (0, 0, lnTradeqty) in mobile ordering: starts from
// `start`; answers a whole number from 1 to 99999 (what a memo's five characters hold), or nothing
// when the guest cancelled.
struct QuantityRequest {
    bool mobile = false;
    double start = 0;
};

// The ordering screen of the first layout.
class RestaurantHost : public ButtonHost {
public:
    // The containers, buttons 1 to N with their pager `point1`.
    virtual ButtonPage<MenuButton>& menus() = 0;  // menuctn: mbtn, N pmtotbtn, P pvxmpage, C pvxmpagen
    virtual ButtonPage<KindButton>& kinds() = 0;  // kindctn: kbtn, N pktotbtn, P pvxkpage, C pvxkpagen
    virtual ButtonPage<GoodsButton>& goods() = 0; // goodctn: gbtn, N pgtotbtn, P pvxgpage, C pvxgpagen
    // menuctn, kindctn and goodctn refreshed as their buttons now stand.
    virtual void refreshContainers() = 0;

    virtual QString menuNumber() const = 0; // pvxmenuno
    virtual void setMenuNumber(const QString& menu) = 0;
    virtual qint64 kindKey() const = 0;     // pvxkno
    virtual void setKindKey(qint64 kind) = 0;
    virtual qint64 itemKey() const = 0;     // pvxgno: the first item of the kind's first page
    virtual void setItemKey(qint64 item) = 0;

    // The order (`outp_v`, one row) and its lines (`opitem_v`), as the host's session holds them.
    virtual db::RowSet& order() = 0;
    virtual db::RowSet& orderLines() = 0;
    virtual QString customerNumber() const = 0;         // fgetkey2.text1
    virtual QString invoiceKind() const = 0;            // getkey11.text1 ("三聯": the tax is computed)
    virtual double amount() const = 0;                  // getkey6.text1
    virtual void setAmount(double amount) = 0;
    virtual double tax() const = 0;                     // getkey7.text1
    virtual void setShownName(const QString& name) = 0; // stextbox1: the item just ordered
    virtual void setTotalWithTax(double total) = 0;     // stextbox3
    virtual void setDiscountTotal(double total) = 0;    // stextbox4
    virtual void setTotalQuantity(double quantity) = 0; // stextbox5
    virtual void setLineCount(int lines) = 0;           // stextbox8
    virtual void setShownQuantity(double quantity) = 0; // stextbox10
    virtual void openQuantityKeypad() = 0;              // shape7's click: the keypad on the current line

    // The customer display: the pole display's line (zvmscom), the digit display's (zvmscom2), the
    // pole display's port (pdispport), and the one folder of `scr2_data` and `scr2_datai`.
    virtual os::SerialLine& poleDisplay() = 0;
    virtual os::SerialLine& digitDisplay() = 0;
    virtual int displayPort() const = 0;
    virtual QString secondScreenFolder() const = 0;

    // xbrowse1, the line grid over `opitem_v`.
    virtual void refreshLines() = 0;                      // grid1's refresh
    virtual void focusLineColumn(int column) = 0;         // grid1.column<n>.text1 takes the focus
    virtual void activateCell(int row, int column) = 0;   // grid1.ActivateCell, within the visible rows
    virtual int activeRow() const = 0;                    // pActiverow
    virtual void setActiveRow(int row) = 0;
    virtual int activeColumn() const = 0;                 // pActivecol

    // The choice screen, modal; its buttons rewrite `state` and its confirm sets `confirmed`.
    virtual void openChoiceScreen(const ChoiceScreenRequest& request, ChoiceState& state) = 0;
    // `getitemg`, the quantity promotion's add-on picker, on the goods tile's request: `goodsName`
    // holds lcMgoodname2 and no cost is handed.
    virtual tiles::AddOnAnswer pickAddOn(const tiles::AddOnOffer& offer) = 0;
    // `getvxmenui2`, modal: the guest ticks rows and sets their quantities in `choice`.
    virtual void chooseCombination(CombinationChoice& choice) = 0;
};

// A choice screen: the size-and-option screen or the set-meal screen.
class ChoiceHost : public ButtonHost {
public:
    // The containers, buttons 1 to N with their pager `point1`.
    virtual ButtonPage<ChoiceButton>& sizes() = 0;        // menuctn: gbtns, N pmtotbtns (one page)
    virtual ButtonPage<GroupButton>& optionGroups() = 0;  // menuctno: gbtno, N pmtotbtno, P pvxmpageo, C pvxmpageon
    virtual ButtonPage<ChoiceButton>& optionItems() = 0;  // menuctnoi: gbtnoi, N pmtotbtnoi, P pvxmpageoi, C pvxmpageoin
    virtual ButtonPage<GroupButton>& setMealGroups() = 0; // menuctnp: gbtnp, N pmtotbtnp, P pvxmpagep, C pvxmpagepn
    virtual ButtonPage<ChoiceButton>& setMealItems() = 0; // menuctnpi: gbtnpi, N pmtotbtnpi, P pvxmpagepi, C pvxmpagepin
    // The choice buttons refreshed as they now stand.
    virtual void refreshButtons() = 0;

    virtual QString menuNumber() const = 0;     // pvxmenuno
    virtual qint64 kindKey() const = 0;         // pvxkno
    virtual qint64 itemKey() const = 0;         // pvxgno
    virtual QString optionSource() const = 0;   // podatatype: "0" the item's own groups, else its kind's
    virtual QString currentGroup() const = 0;   // pvxgsno, 20 characters
    virtual void setCurrentGroup(const QString& group) = 0;
    virtual void setFirstItemKey(qint64 key) = 0; // pvxgxno: the first item of the group touched last

    // The opener's working values.
    virtual ChoiceState& choices() = 0;
    virtual void showChoiceSummary(const QString& text) = 0; // stextbox1: the size, or the set meal's items
    virtual void showOptionSummary(const QString& text) = 0; // stextbox2
    virtual void showChoicePrice(double price) = 0;          // stextbox3: the size's price, or the set meal's
    virtual void showOptionPrice(double price) = 0;          // stextbox4
    virtual std::optional<int> askQuantity(const QuantityRequest& request) = 0; // tqtyadd / mtqtyadd

    // The option groups' names: `vxtst`, open on the host, and the road to `vx_vxtst` in server mode.
    virtual db::RowSet& optionGroupNames() = 0;
    virtual core::SqlPassThrough* passThrough() = 0;
};

} // namespace deruriro::touch::buttons
