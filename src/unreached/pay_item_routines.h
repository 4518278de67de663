// The pay-item routines a site's payroll run may call on one pay item of one employee: the unit pay
// and the amount (`getprice`), the amount alone (`getprice_1`), the item's tax into the running total
// (`taxmark_a`) and its amount set apart (`tpaymark_a`, `tpaymark_b`); and two lookups, a field of a
// bonus line (`getbwno`) and an item's name (`getmat`). A routine changes only the values it sets;
// every rounding takes halves away from zero.
#pragma once
#include "platform/db/row_set.h"

#include <QString>
#include <QVariant>

namespace deruriro::unreached {

// The item's settings, its row of the pay-item settings table.
struct PayItemSettings {
    double daypay = 0, hourpay = 0, basepay = 0; // rate coefficients of a day's, an hour's, a month's pay
    bool fremark = false;                        // the amount the run holds is the unit pay
    double salesprice = 0;                       // fixed unit price
    bool prmark = false;
    double tradeqty = 0;                         // pieces of a piece-paid item
    bool wkhmark = false, wkdmark = false, dfdmark = false, ot1mark = false, ot2mark = false, ot3mark = false,
         othmark = false, latmark = false, earmark = false, smark = false, emark = false, dmark = false,
         hmark = false, fmark = false, spmark = false, mamark = false, pmark = false, do1mark = false,
         do2mark = false;
    bool awkmark = false; // the absence marker applies
    bool taxmark = false;
    double taxrate = 0;
    bool tpaymark = false;

    // The current row of an open settings table (absent fields stay at their defaults).
    static PayItemSettings fromRow(const db::RowSet& rows);
};

// The pay run's values the routines read and set, under the run's own names.
struct PayItemContext {
    int nsalarytype = 0; // 1 monthly, 2 daily, 3 hourly; others have no rate-based unit pay
    double nsalaryb = 0, nmd = 0, ndh = 0;
    QString cpridec = u"0"_qs; // decimals of unit prices, one digit
    double nawkday = 0, nbwkday = 0, ncwkday = 0, ndwkday = 0, newkday = 0, nfwkday = 0;
    double ndayoff = 0, not1h = 0, not2h = 0, not3h = 0, not4h = 0, nlatert = 0, nearlyt = 0;
    double nsday = 0, neday = 0, ndday = 0, nhday = 0, nfday = 0, nspday = 0, nmaday = 0, npday = 0,
           ndother1 = 0, ndother2 = 0;
    QString lcsitemno;
    QString clater, cearly, csday, ceday, cdday, chday, cfday, cspday, cmaday, cpday, cdother1, cdother2;
    double lnprice = 0, lntotax = 0, lntbpay = 0, lnmbpay = 0;
    // set by the routines
    double nunitpay = 0, ntotqty = 0, lnwkh = 0, lntax = 0;
    QString cunit, lcwmark;

    // As an object of these names, for a console program; a name the map lacks keeps its value.
    QVariantMap toMap() const;
    static PayItemContext fromMap(const QVariantMap& map);
};

void getprice(PayItemContext& c, const PayItemSettings& item);
void getprice_1(PayItemContext& c, const PayItemSettings& item);
void taxmark_a(PayItemContext& c, const PayItemSettings& item);
void tpaymark_a(PayItemContext& c, const PayItemSettings& item);
void tpaymark_b(PayItemContext& c, const PayItemSettings& item);

// The bonus line whose document number (10), employee (10) and item code (4), run together, equal
// `key`: its field `field`, or '' when no line has the key or the field is unknown.
QVariant getbwno(const QString& key, db::RowSet& bonusLines, const QString& field);
// The name of the first pay item of that number, or ''.
QString getmat(const QString& itemNo, db::RowSet& payItems);

} // namespace deruriro::unreached
