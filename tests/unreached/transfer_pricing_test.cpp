// The price of a rebuilt pay item: each code's test over small grade, bracket and item tables, and
// the settings' item codes with the file's filler counting as blank.
#include "unreached/transfer_pricing.h"

#include "core/mark_catalogue.h"

#include <gtest/gtest.h>

namespace deruriro::unreached {
namespace {

// Each kind of item gets its own code, so a price in the table of cases can be traced to one test
// inside priceEntry.
TransferOptions codes()
{
    TransferOptions o;
    o.basePayCodes = {u"A01"_qs, u"A02"_qs, u"A03"_qs, u"A04"_qs};
    o.labourCode = u"L01"_qs;
    o.healthCode = u"H01"_qs;
    o.taxCode = u"T01"_qs;
    o.bonusCode = u"B01"_qs;
    return o;
}

PricingTables tables()
{
    PricingTables t;
    // The case at 24001 falls between these two grades and must price at 0; neither neighbour's
    // premium may be used.
    t.labour = {{24000, 480}, {25200, 504}};
    // The dependant count is the index: 0 gives 300 and 3 gives 1200, while 6 lies past the last
    // cost and gives 0.
    t.health = {{24000, {300, 600, 900, 1200, 1500, 1800}}};
    // The base salary of 28000 lies in both brackets, so a price of 9999 would show that the later
    // one was taken.
    PricingTables::Tax low{0, 30000, {}}, high{20000, 99999, {}}; // overlapping: the first in line order wins
    // Every cost tells its own index, so seven dependants must give 100 + 7 = 107.
    for (size_t i = 0; i < low.cost.size(); ++i)
        low.cost[i] = double(100 + i), high.cost[i] = 9999;
    t.tax = {low, high};
    // The tax table is used only when the item has an entry here and that entry is false; the
    // cases with true and with no entry both expect 0.
    t.ownFormula = {{u"T01"_qs, false}};
    // A01 and B01 carry defaults of 1 and 2, unlike the prices of their own tests, so a wrong fall
    // through to the default is visible.
    t.defaultPrice = {{u"X01"_qs, 250}, {u"A01"_qs, 1}, {u"B01"_qs, 2}};
    return t;
}

TEST(TransferPricing, EachCodeByItsTest)
{
    PricedEmployee base;
    base.salaryb = 28000, base.laboinsu = 24000, base.healinsu = 24000, base.allbon = 1000;
    const struct {
        const char* what;
        const char* item;
        std::function<void(PricedEmployee&, TransferOptions&, PricingTables&)> change;
        double price;
    } cases[] = {
        {"base pay of another salary type's code", "A03", {}, 28000},
        {"base pay by the first three characters", "A01X", {}, 28000},
        {"bonus earned", "B01", [](auto& e, auto&, auto&) { e.allpre = true; }, 1000},
        {"bonus not earned", "B01", {}, 0},
        {"labour premium of the exact grade", "L01", {}, 480},
        {"labour: no exact grade", "L01", [](auto& e, auto&, auto&) { e.laboinsu = 24001; }, 0},
        {"health with no dependants", "H01", {}, 300},
        {"health with three", "H01", [](auto& e, auto&, auto&) { e.people2 = 3; }, 1200},
        {"health with six", "H01", [](auto& e, auto&, auto&) { e.people2 = 6; }, 0},
        {"health: no exact grade", "H01", [](auto& e, auto&, auto&) { e.healinsu = 1; }, 0},
        {"tax with seven dependants", "T01", [](auto& e, auto&, auto&) { e.people1 = 7; }, 107},
        {"tax with twelve", "T01", [](auto& e, auto&, auto&) { e.people1 = 12; }, 0},
        {"tax: no bracket", "T01", [](auto& e, auto&, auto&) { e.salaryb = 100000; }, 0},
        {"tax item of its own formula", "T01", [](auto&, auto&, auto& t) { t.ownFormula[u"T01"_qs] = true; }, 0},
        {"tax item without settings", "T01", [](auto&, auto&, auto& t) { t.ownFormula.clear(); }, 0},
        {"any other item: its default", "X01", {}, 250},
        {"an item nobody describes", "Z99", {}, 0},
        {"no codes set: the default of a base-pay item", "A01",
         [](auto&, auto& o, auto&) { o = TransferOptions{}; }, 1},
        {"a bonus code counts as one of the codes", "B01", [](auto&, auto& o, auto&) { o.basePayCodes = {}; }, 0},
    };
    for (const auto& c : cases) {
        PricedEmployee e = base;
        TransferOptions o = codes();
        PricingTables t = tables();
        // Cases written with {} hold an empty std::function, and calling one throws.
        if (c.change)
            c.change(e, o, t);
        EXPECT_EQ(priceEntry(QString::fromLatin1(c.item), e, o, t), c.price) << c.what;
    }
}

TEST(TransferPricing, SettingsReadOnceWithTheFillerAsBlank)
{
    core::Settings settings;
    // The fill goes in first, so codes not set below read as zeros and must come back blank.
    settings.set(u"_xsysmark9"_qs, QString(400, u'0'));
    settings.setMark(core::Mark::TransferBasePayMonthly, u"A01");
    settings.setMark(core::Mark::TransferTaxItem, u"T01");
    settings.setMark(core::Mark::TransferRebuildItems, u"1");
    settings.setMark(core::Mark::TransferAmountsTaken, u"3");
    const TransferOptions o = TransferOptions::fromSettings(settings);
    EXPECT_EQ(o.basePayCodes[0], u"A01"_qs);
    EXPECT_EQ(o.basePayCodes[1], QString()) << "'000' is the filler";
    EXPECT_EQ(o.taxCode, u"T01"_qs);
    EXPECT_EQ(o.labourCode, QString());
    EXPECT_TRUE(o.rebuild);
    EXPECT_EQ(o.amounts, AmountsTaken::None);
    EXPECT_TRUE(o.toPrinter) << "'0' the printer";
}

} // namespace
} // namespace deruriro::unreached
