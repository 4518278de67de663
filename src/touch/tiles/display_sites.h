// The nine places that show a touch's line to the customer, as one table of data: what switches
// the display on, where its width comes from, how its layout setting chooses, where the shown name
// comes from and when the second screen is written. What a site's settings choose is a
// `DisplayChoice`; the plan is what that choice sends.
#pragma once
#include "core/settings.h"

#include <QChar>

#include <array>
#include <optional>

namespace deruriro::touch::tiles {

enum class DisplaySite { Thobjmp, Thobjpr, Thobjr, Thobjp, Thobjs, Thobj, Thobjmt, Gmenubtn, Tgmenubtn };

// One test of a setting's character.
struct MarkTest {
    enum class Is { Equal, NotEqual, AtLeast };
    core::Mark mark;
    Is is = Is::Equal;
    char16_t value = u'1';
};

// How the site's layout setting (and its name-row setting) chooses.
enum class LayoutChooser {
    TwoLayouts,      // '0' full-width joined, any other price and total
    ThreeLayouts,    // '0' full-width joined, '1' price and total, '2' the digit display, other nothing
    ByNameRow,       // '0' by the name row (half-width name, joined, joined two-row name), '2' the digit
                     // display, other price and total in the name row's variants
    MenuButton,      // '0' by the name row (half-width name, name row, two-row name row), '1' price and
                     // total as built in the name row's variants, other the digit display
    TouchMenuButton, // '0' full-width with a name row, '1' price and total as built, '2' the digit
                     // display, other nothing
};

enum class ShownName {
    Goods,       // `goodname` of the line's goods in the host's `goods`
    GoodsByMode, // the same in `goods`, or in the server's `zq_goods` in server mode
    ServerGoods, // in `zq_goods`
    LineName,    // the order line's own `goodname2`
};

// Which of the host's boxes the second screen's `itemcount` shows.
enum class CountBox {
    None,
    LineCount,     // stextbox8, the order's lines
    TotalQuantity, // stextbox9 (the restaurant screen's stextbox5), the order's quantity
};

struct DisplaySiteRow {
    DisplaySite site;
    const char* name;
    std::array<std::optional<MarkTest>, 2> on; // every test given must hold
    std::optional<core::Mark> width;           // none: 30, or 20 for price and total
    core::Mark layout;
    std::optional<core::Mark> nameRow;
    LayoutChooser chooser;
    ShownName shownName;
    // None given: never. Where the on-switch excludes it, it replaces the pole display; at
    // `tgmenubtn` it comes beside it.
    std::array<std::optional<MarkTest>, 2> secondScreen;
    CountBox count;
    bool flavourShown;         // the second screen's first line adds the line's flavour text
    bool portTest;             // the pole display's port is tried first, unless the digit display
                               // is chosen by its layout character '2'
};

const DisplaySiteRow& displaySite(DisplaySite site);

// What a site's settings choose.
struct DisplayChoice {
    bool on = false;          // the pole or digit display
    QChar layout = u' ';      // the site's layout setting
    QChar nameLayout = u' ';  // the name-row setting where the site has one
    int width = 30;           // the site's width setting where it has one, 30 when it is 0
    bool digitShowsPrice = false; // 0:171 '0': the digit display shows the unit price, else the total
    bool secondScreen = false;
};

DisplayChoice displayChoice(DisplaySite site, const core::Settings& settings);

// The pole display's text layouts, the price-and-total one in each of its forms.
enum class PoleLayout {
    PriceAndTotal,                // both rows fitted to n
    PriceAndTotalHalfTotal,       // the total row built and fitted to n/2
    PriceAndTotalWideFirstRow,    // the first row fitted to 2n, n blanks, the total row
    PriceAndTotalAsBuilt,         // both rows as built, neither trimmed nor cut
    PriceAndTotalAsBuiltHalfTotal,
    PriceAndTotalAsBuiltTrailingBlanks, // the total row followed by 2n blanks
    FullWidthJoined,
    FullWidthJoinedTwoRowName,
    FullWidthNameRow,
    FullWidthTwoRowNameRow,
    HalfWidthName,
};

enum class DisplayOutput { Nothing, PoleDisplay, DigitDisplay };

struct DisplayPlan {
    DisplayOutput output = DisplayOutput::Nothing;
    PoleLayout layout = PoleLayout::PriceAndTotal;
    int width = 30;
    bool portTest = false;    // the pole display's port must open first, else nothing is sent
    bool secondScreen = false;
};

DisplayPlan displayPlan(DisplaySite site, const DisplayChoice& choice);

} // namespace deruriro::touch::tiles
