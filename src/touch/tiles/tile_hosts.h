// What the touch-screen tiles meet of the screen that holds them: one interface per kind of host
// (sales, rental, weighing entry), with typed reads and writes of exactly the members the tiles use,
// each named by the member it stands for, the host's open order views, and each host dialog as one
// request and answer. The host saves the order (its toolbar's save); a tile never does.
#pragma once
#include "core/clock.h"
#include "core/message_service.h"
#include "core/settings.h"
#include "core/sql_passthrough.h"
#include "core/temp_names.h"
#include "platform/db/row_set.h"
#include "platform/os/serial_line.h"
#include "platform/os/weighing_scale.h"
#include "touch/posdata/pos_reads.h"

#include <QDate>
#include <QString>

namespace deruriro::touch::tiles {

// The host's decimals (`cQtydec`, `cPridec`, `cAmodec`) and input masks (`cQtypic`, `cPripic`,
// `cAmopic`).
struct SaleDecimals {
    int quantity = 0;
    int price = 0;
    int amount = 0;
    QString quantityMask, priceMask, amountMask;
};

// What every host hands its tiles.
class TileHost {
public:
    virtual ~TileHost() = default;
    // The host program's own settings, never the attendance program's.
    virtual const core::Settings& settings() const = 0;
    virtual const SaleDecimals& decimals() const = 0;
    virtual QDate today() const = 0; // `_xtoday`
    virtual const core::Clock& clock() const = 0;
    virtual core::MessageService& messages() = 0;
    // The reads of the host's own tables, and of its database server (null without one).
    virtual posdata::PosReads& localReads() = 0;
    virtual posdata::PosReads* serverReads() = 0;
    // Where a touch makes its work tables (named by tempNames()), and the road to the server for
    // the lookups and statements of its own (null without one).
    virtual db::Database& database() = 0;
    virtual core::TempNames& tempNames() = 0;
    virtual core::SqlPassThrough* passThrough() = 0;
    virtual bool showPictures() const = 0; // host property `pshowpic`
    virtual bool showPrices() const = 0;   // host property `pshowpri`
};

// The members of a host that edits an order with lines: a sale (`outp_v`, `opitem_v`) or a rental
// (`rent_v`, `rentitem_v`).
class OrderHost : public TileHost {
public:
    // The order's header (one row) and its lines, as the host's session holds them.
    virtual db::RowSet& order() = 0;
    virtual db::RowSet& orderLines() = 0;

    virtual QString customerNumber() const = 0; // fgetkey2.text1
    virtual QString invoiceKind() const = 0;    // getkey11.text1 ("三聯": the tile adds the tax)
    virtual double amount() const = 0;          // getkey6.text1
    virtual void setAmount(double amount) = 0;
    virtual double tax() const = 0;             // getkey7.text1
    virtual void setTax(double tax) = 0;
    virtual void setTotalWithTax(double total) = 0;      // stextbox3
    virtual void setLineCount(int lines) = 0;            // stextbox8
    virtual void setTotalQuantity(double quantity) = 0;  // stextbox9
    virtual void setShownName(const QString& name) = 0;  // stextbox1: the line shown, its first 12 bytes
    virtual void setShownLineNumber(double lineNo) = 0;  // stextbox2
    virtual void setShownQuantity(double quantity) = 0;  // stextbox10
    virtual void refreshLines() = 0;                     // xbrowse1.grid1's refresh
    virtual void runLineEdit() = 0;                      // shape9's click: the host's action after a touch

    // The customer display: the pole display's line, which each update opens and closes; the digit
    // display's, which the host opens and keeps open; and the pole display's port number.
    virtual os::SerialLine& poleDisplay() = 0;  // zvmscom
    virtual os::SerialLine& digitDisplay() = 0; // zvmscom2
    virtual int displayPort() const = 0;        // pdispport
};

// `getitemg`, the add-on picker of a quantity promotion: what it is given.
struct AddOnOffer {
    QString goodsName;      // lcMgoodname
    QString addOnNumber;    // lcRet_goodno
    QString addOnName;      // lcRet_goodname
    double addOnListPrice = 0; // lnRet_listprice
    double addOnCost = 0;   // lnRet_gcost
    double maximum = 0;     // lnMaxqty
    double promotionPrice = 0;   // lnPromprice
    double promotionPercent = 0; // lnPromdis
    double earningQuantity = 0;  // lnSelqty
    double addOnPerEarning = 0;  // lnSelqty2
    double quantity = 1;    // lnRet_gqty, as the picker starts
};
// ... and what it answers.
struct AddOnAnswer {
    int ok = 0;          // lnRet_ok: 1 confirmed
    double quantity = 1; // lnRet_gqty
};

// `prbom1` / `prbom1k`, the process choice screen over the choice work table.
struct ProcessChoiceRequest {
    bool keypad = false;  // prbom1k, else prbom1 (setting 7:26)
    QString table;        // cTaliasprbitem: the work table's alias, selected as the screen opens
    double quantity = 1;  // lnTradeqty
    double price = 0;     // lnSaleprice
};
// ... and what it leaves; the chosen rows carry `chomk` 1 in the work table.
struct ProcessChoiceAnswer {
    double confirmed = 0; // lnCancelmk: not 0 confirmed
    double quantity = 0;  // lnPrtradeqty
    double price = 0;     // lnPramount
    QString secondLevel;  // lcPklist2
    QString thirdLevel;   // lcPklist3
};

// The sales host of `thobj`, `thobjs`, `thobjmt`, `thobjmp`, `thobjp` and `thobjpr`.
class SalesHost : public OrderHost {
public:
    virtual bool serverMode() const = 0;                    // host property `psqlquery`
    virtual void setTotalTime(const QString& text) = 0;     // stextbox11
    virtual void runGoodsFollowUp() = 0;                    // shape48's click
    // gphoto.image3: shown only where `nPshowipicx` exists, is a number and is 1.
    virtual bool photoShown() const = 0;
    virtual void showPhoto(const QString& path) = 0;
    virtual void setHolderLabelFontSize(int size) = 0;      // slabel1 of the container holding the tiles
    virtual AddOnAnswer pickAddOn(const AddOnOffer& offer) = 0; // getitemg
    // peopleadd, opened with 0, 0, 0: `lnPeopkeqty`, set to 0 before it opens.
    virtual double askPeople() = 0;
    virtual ProcessChoiceAnswer chooseProcess(const ProcessChoiceRequest& request) = 0;
    virtual os::WeighingScale& scale() = 0; // `readweight` over zvmscomqty
    // The one folder where `scr2_data` and `scr2_datai` lie for the customer-screen program.
    virtual QString secondScreenFolder() const = 0;
};

// The rental host of `thobjr`: its order is `rent_v`, its lines `rentitem_v`; stextbox9 and
// stextbox10 show rented quantities.
class RentalHost : public OrderHost {};

// The weighing-entry host of `thobje`: a touch fills its entry fields.
class WeighingHost : public TileHost {
public:
    virtual void setGoodsNumber(const QString& goodno) = 0;   // fgetkey2.text1
    virtual void setGoodsName(const QString& name) = 0;       // getkey4.text1
    virtual void setSpecification(const QString& spec) = 0;  // getkey1.text1
    virtual void setUnit(const QString& unit) = 0;            // getkey3.text1
    virtual void setWeightUnit(const QString& unit) = 0;      // getkey5.text1
    virtual void setWeightPrice(double price) = 0;            // getkey8.text1
    virtual void setQuantity(double quantity) = 0;            // getkey7.text1
    virtual void setWeight(double weight) = 0;                // getkey6.text1
    virtual void focusEntryBox() = 0;                         // stextbox4 takes the focus, then is cleared
    virtual void setEntryMode(const QString& mode) = 0;       // stextbox5
    virtual os::WeighingScale& scale() = 0;                    // `readweight` over zvmscomqty
};

} // namespace deruriro::touch::tiles
