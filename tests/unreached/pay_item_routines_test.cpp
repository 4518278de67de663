// The pay-item routines: the unit pay by salary type and coefficient, the amount by the first
// quantity mark, the absence marker, the tax and set-apart steps, and the two lookups.
#include "unreached/pay_item_routines.h"

#include "personnel/personnel_fixture.h"
#include "platform/db/data_session.h"

#include <gtest/gtest.h>

#include <functional>

namespace deruriro::unreached {
namespace {

using personnel::testing::C;
using personnel::testing::N;

// One row of the price table. `given` fills a fresh context and fresh settings, and the remaining
// columns are what the context must hold after a single call. The rows are initialised by
// position, so a field added or moved here shifts the meaning of each row.
struct PriceCase {
    const char* what;
    std::function<void(PayItemContext&, PayItemSettings&)> given;
    bool amountOnly; // getprice_1 instead of getprice
    double unitPay, amount, quantity;
    const char* unit;
};

TEST(PayItemRoutines, UnitPayAndAmount)
{
    // The figures come from the salary type first and the quantity mark second. With the day rate,
    // a monthly 30000 over 30 days gives 1000, times 2 + 1 worked days gives 3000; an hourly 200 x
    // 8 x 1.5 gives 2400. With the hour rate, a daily 1001 over 8 hours is 125.125, which the
    // default price decimals of "0" bring to 125. A zero divisor (nmd or ndh) gives a unit pay of
    // 0. With no mark set, getprice leaves a quantity of 1 and the unit 月.
    const PriceCase cases[] = {
        {"monthly, day rate, no days in the month",
         [](auto& c, auto& s) { c.nsalarytype = 1, c.nsalaryb = 30000, c.nmd = 0, s.daypay = 1.5, s.wkdmark = true, c.nawkday = 20; },
         false, 0, 0, 20, "日"},
        {"monthly, day rate, worked days summed",
         [](auto& c, auto& s) { c.nsalarytype = 1, c.nsalaryb = 30000, c.nmd = 30, s.daypay = 1, s.wkdmark = true, c.nawkday = 2, c.nfwkday = 1; },
         false, 1000, 3000, 3, "日"},
        {"hourly, day rate: hours per day times the coefficient",
         [](auto& c, auto& s) { c.nsalarytype = 3, c.nsalaryb = 200, c.ndh = 8, s.daypay = 1.5; },
         false, 2400, 2400, 1, "月"},
        {"piece pay, day rate: the run's unit pay stays, the fixed price is not tried",
         [](auto& c, auto& s) { c.nsalarytype = 4, c.nunitpay = 77, s.daypay = 1, s.salesprice = 5; },
         false, 77, 77, 1, "月"},
        {"monthly, base rate 1: the base pay to the price decimals",
         [](auto& c, auto& s) { c.nsalarytype = 1, c.nsalaryb = 1234.565, c.cpridec = u"2"_qs, s.basepay = 1; },
         false, 1234.57, 1234.57, 1, "月"},
        {"daily, hour rate to whole units",
         [](auto& c, auto& s) { c.nsalarytype = 2, c.nsalaryb = 1001, c.ndh = 8, s.hourpay = 1, s.ot1mark = true, c.not1h = 2; },
         false, 125, 250, 2, "時"},
        {"monthly, hour rate with no hours a day",
         [](auto& c, auto& s) { c.nsalarytype = 1, c.nsalaryb = 30000, c.nmd = 30, c.ndh = 0, s.hourpay = 1; },
         false, 0, 0, 1, "月"},
        {"fixed amount, no quantity mark: the run's amount stays",
         [](auto& c, auto& s) { c.nsalarytype = 1, c.lnprice = 500, s.fremark = true; },
         false, 500, 500, 1, "月"},
        {"fixed amount with a quantity mark is the unit pay of the quantity",
         [](auto& c, auto& s) { c.nsalarytype = 1, c.lnprice = 500, s.fremark = true, s.latmark = true, c.nlatert = 2; },
         false, 500, 1000, 2, "次"},
        {"pieces come before overtime",
         [](auto& c, auto& s) { c.nsalarytype = 2, s.salesprice = 3, s.prmark = true, s.tradeqty = 10, s.ot1mark = true, c.not1h = 4; },
         false, 3, 30, 10, "件"},
        {"worked hours: the six day counts times hours a day",
         [](auto& c, auto& s) { c.nsalarytype = 3, c.nsalaryb = 100, s.hourpay = 1, s.wkhmark = true, c.nawkday = 1, c.nbwkday = 1, c.ndh = 8; },
         false, 100, 1600, 16, "時"},
        {"the amount alone without a mark changes nothing",
         [](auto& c, auto&) { c.nunitpay = 9, c.lnprice = 40, c.ntotqty = 3, c.cunit = u"件"_qs; },
         true, 9, 40, 3, "件"},
        {"the amount alone with a leave mark",
         [](auto& c, auto& s) { c.nunitpay = 800, s.spmark = true, c.nspday = 1.5; },
         true, 800, 1200, 1.5, "日"},
    };
    // Context and settings are built anew for each row, so nothing a former row set, such as a
    // mark or a quantity, can decide the next one.
    for (const PriceCase& k : cases) {
        PayItemContext c;
        PayItemSettings s;
        k.given(c, s);
        // getprice_1 leaves the unit pay as it was handed, which is why the last two rows expect
        // the 9 and 800 they put in; the leave row then gets 800 x 1.5 = 1200.
        k.amountOnly ? getprice_1(c, s) : getprice(c, s);
        // The comparison allows for the last bits of a double, which a rounded value such as
        // 1234.57 needs. The row's text is printed on failure, since the line number is the same
        // for all rows.
        EXPECT_DOUBLE_EQ(c.nunitpay, k.unitPay) << k.what;
        EXPECT_DOUBLE_EQ(c.lnprice, k.amount) << k.what;
        EXPECT_DOUBLE_EQ(c.ntotqty, k.quantity) << k.what;
        EXPECT_EQ(c.cunit, QString::fromUtf8(k.unit)) << k.what;
    }
    // Worked hours leave a second result the table has no column for: 2 days x 8 hours must also
    // stand in lnwkh. No rate is set, so the hours do not depend on a price.
    PayItemContext hours;
    PayItemSettings byHours;
    hours.nsalarytype = 3, hours.ndh = 8, hours.nawkday = 2, byHours.wkhmark = true;
    getprice(hours, byHours);
    EXPECT_DOUBLE_EQ(hours.lnwkh, 16);
}

TEST(PayItemRoutines, AbsenceMarkerTaxAndSetApart)
{
    // One context serves both calls and nothing but the late count changes between them, so the
    // marker can come from that count alone. The item number L01X has to match the shorter code
    // L01.
    PayItemContext c;
    PayItemSettings s;
    s.awkmark = true;
    c.lcsitemno = u"L01X"_qs;
    c.clater = u"L01"_qs;
    c.csday = u"L01"_qs; // a second kind of the same code, without days
    getprice_1(c, s);
    EXPECT_EQ(c.lcwmark, QString()) << "late 0 times";
    c.nlatert = 2;
    // The marker must survive csday, which holds the same code with no days: a kind that counts
    // nothing may not clear what another kind has set.
    getprice_1(c, s);
    EXPECT_EQ(c.lcwmark, u"1"_qs);

    PayItemContext t;
    PayItemSettings taxed;
    // The running total starts at 7 rather than 0, so that adding to it can be told from
    // overwriting it.
    t.lnprice = 100, t.lntotax = 7, taxed.taxrate = 0.05;
    taxmark_a(t, taxed);
    EXPECT_DOUBLE_EQ(t.lntotax, 7) << "not taxed";
    taxed.taxmark = true;
    // 100 x 0.05 gives a tax of 5, and the total goes from 7 to 12. The first call, with taxmark
    // still false, had to leave the 7 alone.
    taxmark_a(t, taxed);
    EXPECT_DOUBLE_EQ(t.lntax, 5);
    EXPECT_DOUBLE_EQ(t.lntotax, 12);

    PayItemSettings apart;
    apart.tpaymark = true;
    // tpaymark_a moves the amount instead of copying it: 10 + 100 makes 110 in lntbpay, and
    // lnprice drops to 0.
    t.lntbpay = 10;
    tpaymark_a(t, apart);
    EXPECT_DOUBLE_EQ(t.lntbpay, 110);
    EXPECT_DOUBLE_EQ(t.lnprice, 0);
    // The amount has to be filled again, because the step before emptied it. tpaymark_b puts the
    // 30 into lnmbpay and must leave the 110 in lntbpay untouched.
    t.lnprice = 30;
    tpaymark_b(t, apart);
    EXPECT_DOUBLE_EQ(t.lnmbpay, 30);
    EXPECT_DOUBLE_EQ(t.lntbpay, 110);
}

TEST(PayItemRoutines, ContextCrossesAsAnObjectOfItsNames)
{
    QVariantMap given{{u"nsalarytype"_qs, 2}, {u"nsalaryb"_qs, 1000}, {u"lcsitemno"_qs, u"A01"_qs}};
    PayItemContext c = PayItemContext::fromMap(given);
    EXPECT_EQ(c.nsalarytype, 2);
    EXPECT_EQ(c.cpridec, u"0"_qs) << "a name not handed keeps its value";
    // The way back carries names that were never handed in, such as lcwmark, so a caller can read
    // results it did not prepare.
    const QVariantMap back = c.toMap();
    EXPECT_EQ(back.value(u"nsalaryb"_qs).toDouble(), 1000);
    EXPECT_EQ(back.value(u"lcsitemno"_qs).toString(), u"A01"_qs);
    EXPECT_TRUE(back.contains(u"lcwmark"_qs));
}

class PayItemLookups : public ::testing::Test, public personnel::testing::PersonnelFixture {};

TEST_F(PayItemLookups, BonusLineFieldAndItemName)
{
    put("SABWITEM", {{{u"tradeno"_qs, C(u"B001"_qs)}, {u"salesno"_qs, C(u"E001"_qs)}, {u"bitemno"_qs, C(u"X1"_qs)},
                      {u"bwprice"_qs, N(1500)}, {u"remark"_qs, C(u"year end"_qs)}}});
    put("SITEM", {{{u"sitemno"_qs, C(u"A01"_qs)}, {u"itemname"_qs, C(u"本薪"_qs)}}});
    // The row sets are plain pointers obtained from the session, so the session stays in scope for
    // as long as the lookups use them.
    db::DataSession session(*db);
    db::RowSet* lines = session.openTable(u"RZ"_qs, u"SABWITEM"_qs, db::Buffering::Row).value();
    db::RowSet* items = session.openTable(u"RZ"_qs, u"SITEM"_qs, db::Buffering::Row).value();
    // The key is the three numbers padded to their widths and joined, 10 + 10 + 4 characters. The
    // blanks count: B001 takes six of them and X1 two.
    const QString key = u"B001      E001      X1  "_qs;
    EXPECT_EQ(getbwno(key, *lines, u"bwprice"_qs).toDouble(), 1500);
    EXPECT_EQ(getbwno(key, *lines, u"remark"_qs).toString().trimmed(), u"year end"_qs);
    // A line that is not there answers a variant holding an empty string, even when the field
    // asked for is a number. It is not an invalid variant, and a caller must not expect 0.
    EXPECT_EQ(getbwno(u"B001      E002      X1  "_qs, *lines, u"bwprice"_qs), QVariant(QString()));
    EXPECT_EQ(getmat(u"A01"_qs, *items).trimmed(), u"本薪"_qs);
    EXPECT_EQ(getmat(u"Z99"_qs, *items), QString());
}

} // namespace
} // namespace deruriro::unreached
