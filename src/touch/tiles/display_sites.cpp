/*
 * Turns a site's settings into a plan of what to send, in two steps. displayChoice reads the
 * settings named by the site's table row, and displayPlan works from that choice and the row
 * alone, without touching the settings again. The pole or digit display and the second screen are
 * switched independently, so a plan can hold either, both or neither. The constant table carries
 * the differences between sites, while `chosen` has one branch for each way of reading the layout
 * characters.
 */
#include "touch/tiles/display_sites.h"

#include "core/mark_catalogue.h"

#include <array>
#include <cassert>

namespace deruriro::touch::tiles {
namespace {

using core::Mark;
using Is = MarkTest::Is;
using enum DisplaySite;

// Fills an unused test slot in the table; allHold skips it.
constexpr std::optional<MarkTest> none = std::nullopt;

// In the order of DisplaySite.
const std::array<DisplaySiteRow, 9> kSites{{
    {Thobjmp, "thobjmp", {MarkTest{Mark::TouchPoleDisplayMenu}, none}, std::nullopt, Mark::TouchPoleLayoutMenu,
     std::nullopt, LayoutChooser::TwoLayouts, ShownName::Goods, {none, none}, CountBox::None, false, false},
    {Thobjpr, "thobjpr", {MarkTest{Mark::TouchPoleDisplayProcess}, none}, std::nullopt, Mark::TouchPoleLayoutProcess,
     std::nullopt, LayoutChooser::TwoLayouts, ShownName::GoodsByMode, {none, none}, CountBox::None, false, false},
    {Thobjr, "thobjr", {MarkTest{Mark::TouchPoleDisplayRental}, none}, std::nullopt, Mark::TouchPoleLayoutRental,
     std::nullopt, LayoutChooser::ThreeLayouts, ShownName::Goods, {none, none}, CountBox::None, false, false},
    {Thobjp, "thobjp", {MarkTest{Mark::CustomClockLayout}, none}, std::nullopt, Mark::TouchDisplayLayout,
     std::nullopt, LayoutChooser::ThreeLayouts, ShownName::GoodsByMode, {none, none}, CountBox::None, false, false},
    {Thobjs, "thobjs", {MarkTest{Mark::TouchPoleDisplayServer}, none}, Mark::TouchPoleWidthServer,
     Mark::TouchPoleLayoutServer, Mark::TouchPoleNameServer, LayoutChooser::ByNameRow, ShownName::ServerGoods,
     {none, none}, CountBox::None, false, false},
    {Thobj, "thobj",
     {MarkTest{Mark::TouchSecondScreenInUse, Is::Equal, u'0'}, MarkTest{Mark::TouchPoleDisplay, Is::AtLeast, u'1'}},
     Mark::TouchPoleWidth, Mark::TouchPoleLayout, Mark::TouchPoleName, LayoutChooser::ByNameRow, ShownName::Goods,
     {MarkTest{Mark::TouchSecondScreenInUse, Is::NotEqual, u'0'}, none}, CountBox::TotalQuantity, false, false},
    {Thobjmt, "thobjmt", {MarkTest{Mark::TouchPoleDisplayMenu}, none}, std::nullopt, Mark::TouchPoleLayoutMenu,
     std::nullopt, LayoutChooser::TwoLayouts, ShownName::GoodsByMode, {none, none}, CountBox::None, false, false},
    {Gmenubtn, "gmenubtn", {MarkTest{Mark::TouchPoleDisplay}, none}, Mark::TouchPoleWidthMenuButton,
     Mark::TouchPoleLayoutMenuButton, Mark::TouchPoleNameMenu, LayoutChooser::MenuButton, ShownName::LineName,
     {MarkTest{Mark::TouchPoleDisplay, Is::Equal, u'2'}, none}, CountBox::LineCount, true, true},
    {Tgmenubtn, "tgmenubtn", {MarkTest{Mark::CustomClockLayout}, none}, std::nullopt, Mark::TouchDisplayLayout,
     std::nullopt, LayoutChooser::TouchMenuButton, ShownName::LineName,
     {MarkTest{Mark::TouchSecondScreen}, MarkTest{Mark::TouchSecondScreenOff, Is::Equal, u'0'}},
     CountBox::TotalQuantity, true, true},
}};

// Compares by character code, so AtLeast '1' accepts '1' to '9' and letters as well, but not '0'
// or a blank.
bool holds(const core::Settings& s, const MarkTest& t)
{
    const QChar c = s.character(t.mark);
    switch (t.is) {
    case Is::Equal: return c == QChar(t.value);
    case Is::NotEqual: return c != QChar(t.value);
    case Is::AtLeast: return c >= QChar(t.value);
    }
    return false;
}

// Every test given holds; none given never holds.
bool allHold(const core::Settings& s, const std::array<std::optional<MarkTest>, 2>& tests)
{
    // Keeps a row with two empty slots from counting as passed: thobjmp has no second-screen test,
    // so its second screen is never written. At thobj the two switches exclude each other, one
    // needing the same mark to equal '0' and the other needing it to differ.
    bool any = false;
    for (const auto& t : tests) {
        if (!t)
            continue;
        any = true;
        if (!holds(s, *t))
            return false;
    }
    return any;
}

// The two flags stay false here because displayPlan sets them afterwards.
DisplayPlan pole(PoleLayout layout, int width)
{
    return {DisplayOutput::PoleDisplay, layout, width, false, false};
}

// The layout and width only fill the struct: digit writes are built without either.
DisplayPlan digit() { return {DisplayOutput::DigitDisplay, PoleLayout::PriceAndTotal, 30, false, false}; }

// An empty plan, returned for characters a chooser does not know, has output Nothing, so neither
// the pole nor the digit display is written.
DisplayPlan chosen(const DisplaySiteRow& row, const DisplayChoice& c)
{
    // A site without a width setting shows price and total in 20, its other layouts in 30.
    const int n = row.width ? c.width : 30;
    // With no width setting, thobjmp sends 30-byte rows for layout '0' and 20-byte rows for price
    // and total. With one, as at thobj, both kinds use the same width.
    const int priceWidth = row.width ? c.width : 20;
    const char16_t layout = c.layout.unicode();
    const char16_t name = c.nameLayout.unicode();
    switch (row.chooser) {
    case LayoutChooser::TwoLayouts:
        // There is no empty plan here: a blank or unknown layout also shows price and total.
        return layout == u'0' ? pole(PoleLayout::FullWidthJoined, n) : pole(PoleLayout::PriceAndTotal, priceWidth);
    case LayoutChooser::ThreeLayouts:
        switch (layout) {
        case u'0': return pole(PoleLayout::FullWidthJoined, n);
        case u'1': return pole(PoleLayout::PriceAndTotal, priceWidth);
        case u'2': return digit();
        default: return {};
        }
    case LayoutChooser::ByNameRow:
        if (layout == u'0') {
            switch (name) {
            case u'0': return pole(PoleLayout::HalfWidthName, n);
            case u'1': return pole(PoleLayout::FullWidthJoined, n);
            case u'2': return pole(PoleLayout::FullWidthJoinedTwoRowName, n);
            default: return {};
            }
        }
        // Tested before the name switch below, so the digit display is chosen whatever the name
        // setting holds.
        if (layout == u'2')
            return digit();
        switch (name) {
        case u'0': return pole(PoleLayout::PriceAndTotal, priceWidth);
        case u'1': return pole(PoleLayout::PriceAndTotalHalfTotal, priceWidth);
        // At width 20 this layout sends a 40-byte first row, 20 blanks and a 20-byte total row.
        case u'2': return pole(PoleLayout::PriceAndTotalWideFirstRow, priceWidth);
        default: return {};
        }
    case LayoutChooser::MenuButton:
        if (layout == u'0') {
            switch (name) {
            case u'0': return pole(PoleLayout::HalfWidthName, n);
            case u'1': return pole(PoleLayout::FullWidthNameRow, n);
            case u'2': return pole(PoleLayout::FullWidthTwoRowNameRow, n);
            default: return {};
            }
        }
        if (layout == u'1') {
            switch (name) {
            case u'1': return pole(PoleLayout::PriceAndTotalAsBuiltHalfTotal, priceWidth);
            case u'2': return pole(PoleLayout::PriceAndTotalAsBuiltTrailingBlanks, priceWidth);
            // Unlike ByNameRow, an unknown name character still shows both rows here.
            default: return pole(PoleLayout::PriceAndTotalAsBuilt, priceWidth);
            }
        }
        // Reached by every layout other than '0' and '1', a blank included.
        return digit();
    case LayoutChooser::TouchMenuButton:
        switch (layout) {
        case u'0': return pole(PoleLayout::FullWidthNameRow, n);
        case u'1': return pole(PoleLayout::PriceAndTotalAsBuilt, priceWidth);
        case u'2': return digit();
        default: return {};
        }
    }
    return {};
}

} // namespace

const DisplaySiteRow& displaySite(DisplaySite site)
{
    // The enum value is the index, so a new site needs its row at the same position in kSites. The
    // assert catches a misplaced row only in builds that keep asserts; elsewhere the wrong row
    // would be used silently.
    const DisplaySiteRow& row = kSites[std::size_t(site)];
    assert(row.site == site);
    return row;
}

DisplayChoice displayChoice(DisplaySite site, const core::Settings& s)
{
    const DisplaySiteRow& row = displaySite(site);
    DisplayChoice c;
    c.on = allHold(s, row.on);
    c.layout = s.character(row.layout);
    // A site without this setting keeps the blank, which is harmless because the choosers of those
    // rows do not read the name character.
    if (row.nameRow)
        c.nameLayout = s.character(*row.nameRow);
    if (row.width)
        c.width = s.countOrFallback(*row.width);
    c.digitShowsPrice = s.character(Mark::TouchDigitDisplayPrice) == u'0';
    c.secondScreen = allHold(s, row.secondScreen);
    return c;
}

DisplayPlan displayPlan(DisplaySite site, const DisplayChoice& choice)
{
    const DisplaySiteRow& row = displaySite(site);
    DisplayPlan plan;
    if (choice.on) {
        // `chosen` replaces the whole plan, so both flags must be set after it.
        plan = chosen(row, choice);
        // Depends on the layout character, not on the output. At gmenubtn a layout of '3' also
        // selects the digit display but keeps the test, and so does layout '0' with an unknown
        // name character, where nothing is sent.
        plan.portTest = row.portTest && choice.layout != u'2';
    }
    // Copied even when the pole or digit display is off, since the second screen has its own
    // switch.
    plan.secondScreen = choice.secondScreen;
    return plan;
}

} // namespace deruriro::touch::tiles
