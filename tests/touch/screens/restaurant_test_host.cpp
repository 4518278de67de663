/*
 * Drives an ordering form as a record screen for tests, with one of two button layouts picked when
 * it is made. Tile and pager signals go to the free functions in `buttons`, which get this host as
 * their argument and read or change the order, the button pages and the boxes through its
 * overrides. The button pages are the state between those functions and the widgets: a drawing
 * step copies them to the panels. Construction sets up the form first, then the tiles and pages,
 * then the views, and fills the menus last.
 */
#include "restaurant_test_host.h"

#include "framework/screens/show_grid.h"
#include "touch/buttons/menu_navigation.h"
#include "touch/buttons/menu_order.h"
#include "touch/buttons/second_layout_navigation.h"
#include "touch/screens/button_tiles.h"
#include "touch/screens/button_views.h"

#include "ui_restaurant_host.h"

#include <QCoreApplication>
#include <QLineEdit>

namespace deruriro::touch::testing {
namespace {

// Gives a page with one default button for each place on the panel, so button k-1 of the page
// belongs to tile k.
template <class Button>
buttons::ButtonPage<Button> pageFor(const screens::ButtonPanel& panel)
{
    buttons::ButtonPage<Button> page;
    page.buttons.resize(size_t(panel.size()));
    return page;
}

} // namespace

RestaurantTestHost::RestaurantTestHost(framework::ScreenHost& host, ButtonKit& kit, Layout layout)
    : RecordScreen(host, u"vxorder"_qs), kit_(kit), layout_(layout), ui_(std::make_unique<Ui::RestaurantHost>())
{
    // The layout builders reach the containers through `ui_`, so the form has to be set up before
    // either of them runs.
    ui_->setupUi(form());
    if (layout_ == Layout::First)
        buildFirstLayout();
    else
        buildSecondLayout();

    header_ = openView(u"outp_v"_qs, db::Buffering::Row);
    // The line view is opened only after the header view, so a non-null `lines_` implies a
    // non-null `header_`. `order()` and `orderLines()` dereference these pointers, so their
    // callers need both views open.
    lines_ = header_ ? openView(u"opitem_v"_qs, db::Buffering::Table) : nullptr;
    if (header_ && lines_) {
        framework::LineGrid* grid = lineGrid();
        grid->setColumnSources({u"line_no"_qs, u"goodname2"_qs, u"tradeqty"_qs, u"saleprice"_qs});
        grid->setCaptions({QCoreApplication::translate("RestaurantTestHost", "項次"),
                           QCoreApplication::translate("RestaurantTestHost", "品名"),
                           QCoreApplication::translate("RestaurantTestHost", "數量"),
                           QCoreApplication::translate("RestaurantTestHost", "單價")});
        grid->attach(session(), services());
        attachRecordControls();
    }
    // The menus are filled whether or not the views opened. This has to follow the layout builder,
    // which sizes the pages and connects the tiles.
    if (layout_ == Layout::First)
        (void)buttons::showMenus(*this);
    else
        (void)buttons::showSecondLayoutMenus(*this);
    refreshContainers();
}

RestaurantTestHost::~RestaurantTestHost() = default;

void RestaurantTestHost::buildFirstLayout()
{
    using screens::PagerClass;
    ui_->menuctn->build<screens::MenuButtonTile>(u"mbtn"_qs, PagerClass::Menus);
    ui_->kindctn->build<screens::KindButtonTile>(u"kbtn"_qs, PagerClass::Menus);
    ui_->goodctn->build<screens::GoodsButtonTile>(u"gbtn"_qs, PagerClass::Menus);
    menus_ = pageFor<buttons::MenuButton>(*ui_->menuctn);
    kinds_ = pageFor<buttons::KindButton>(*ui_->kindctn);
    goods_ = pageFor<buttons::GoodsButton>(*ui_->goodctn);

    connect(ui_->menuctn, &screens::ButtonPanel::touched, this, [this](int k) {
        (void)buttons::touchMenu(*this, k);
        refreshContainers();
    });
    connect(ui_->kindctn, &screens::ButtonPanel::touched, this, [this](int k) {
        (void)buttons::touchKind(*this, k);
        refreshContainers();
    });
    // Tiles count from 1 and the page from 0, so a touch on tile 1 takes `buttons[0]`; `at` throws
    // if the page has no such button. `clock` and `holidays` are read at the touch, so a test may
    // change them after the host is made. Unlike a menu or kind touch, this one does not redraw
    // the containers.
    connect(ui_->goodctn, &screens::ButtonPanel::touched, this, [this](int k) {
        (void)buttons::touchMenuItem(*this, goods_.buttons.at(size_t(k - 1)), {clock, holidays});
    });
    // One pair of handlers serves all three containers. The pager's `ppmode`, read when the button
    // is pressed, tells `turnMenuPage` which pager the press came from.
    for (screens::ButtonPanel* panel : {ui_->menuctn, ui_->kindctn, ui_->goodctn}) {
        screens::ButtonPager* pager = panel->pager();
        connect(pager, &screens::ButtonPager::backPressed, this, [this, pager] {
            (void)buttons::turnMenuPage(*this, pager->ppmode, buttons::Turn::Back);
            refreshContainers();
        });
        connect(pager, &screens::ButtonPager::nextPressed, this, [this, pager] {
            (void)buttons::turnMenuPage(*this, pager->ppmode, buttons::Turn::Next);
            refreshContainers();
        });
    }
}

screens::ButtonPanel* RestaurantTestHost::panel(const char* name) const
{
    // `object` is not callable on a const host, hence the cast. The name is looked up under the
    // form, so "goodctn" becomes "form1.goodctn"; the result is null when that object is not a
    // button panel.
    return qobject_cast<screens::ButtonPanel*>(const_cast<RestaurantTestHost*>(this)->object(
        u"form1."_qs + QString::fromLatin1(name)));
}

framework::LineGrid* RestaurantTestHost::lineGrid() const { return ui_->xbrowse1; }

void RestaurantTestHost::refreshContainers()
{
    // The second layout puts other tile types in `kindctn` and `goodctn` and keeps their data in
    // other pages, so the drawing below must not run for it.
    if (layout_ == Layout::Second) {
        refreshMenuButtons();
        refreshItemButtons();
        return;
    }
    screens::showPage(*ui_->menuctn, menus_);
    screens::showPage(*ui_->kindctn, kinds_);
    screens::showPage(*ui_->goodctn, goods_);
    // Prices are written once the page is shown. The inner test keeps the index in range if the
    // page holds fewer buttons than the panel has tiles.
    for (int k = 1; k <= ui_->goodctn->size(); ++k)
        if (k <= int(goods_.buttons.size()))
            ui_->goodctn->tile<screens::GoodsButtonTile>(k)->gprice()->setText(
                buttons::menuButtonPriceText(goods_.buttons[size_t(k - 1)], settings(), decimals().price));
}

void RestaurantTestHost::refreshScreen() { refresh(); }

bool RestaurantTestHost::prepareSave()
{
    if (!header_ || !lines_)
        return false;
    // The key has to reach the lines before the base class prepares the save. With either view not
    // open, the save is refused before the base class is asked.
    carryHeaderToLines(*header_, *lines_);
    return RecordScreen::prepareSave();
}

void RestaurantTestHost::refresh()
{
    RecordScreen::refresh();
    refreshContainers();
    // The grid was attached only when both views opened, and `lines_` alone is enough to tell
    // that.
    if (lines_)
        lineGrid()->refresh();
}

QLineEdit* RestaurantTestHost::box(QStringView path) const
{
    // Null when the path does not lead to a line edit. The getters and `show` use the result
    // directly, so their paths must exist on the form.
    return qobject_cast<QLineEdit*>(const_cast<RestaurantTestHost*>(this)->object(path));
}

void RestaurantTestHost::show(QStringView path, double value, int decimals)
{
    // Fixed notation with the given decimals, so 95 with 2 decimals is shown as "95.00".
    box(path)->setText(QString::number(value, 'f', decimals));
}

QString RestaurantTestHost::customerNumber() const { return box(u"form1.fgetkey2.text1")->text(); }
QString RestaurantTestHost::invoiceKind() const { return box(u"form1.getkey11.text1")->text(); }
double RestaurantTestHost::amount() const { return box(u"form1.getkey6.text1")->text().toDouble(); }
void RestaurantTestHost::setAmount(double amount) { show(u"form1.getkey6.text1", amount, kit_.decimals.amount); }
double RestaurantTestHost::tax() const { return box(u"form1.getkey7.text1")->text().toDouble(); }
void RestaurantTestHost::setShownName(const QString& name) { ui_->stextbox1->setText(name); }
void RestaurantTestHost::setTotalWithTax(double total) { show(u"form1.stextbox3", total, kit_.decimals.amount); }
void RestaurantTestHost::setDiscountTotal(double total) { show(u"form1.stextbox4", total, kit_.decimals.amount); }
void RestaurantTestHost::setTotalQuantity(double quantity) { show(u"form1.stextbox5", quantity, 0); }
void RestaurantTestHost::setLineCount(int lines) { show(u"form1.stextbox8", lines, 0); }
void RestaurantTestHost::setShownQuantity(double quantity)
{
    show(u"form1.stextbox10", quantity, kit_.decimals.quantity);
}
void RestaurantTestHost::openQuantityKeypad() { ui_->shape7->click(); }

void RestaurantTestHost::refreshLines() { lineGrid()->refresh(); }

void RestaurantTestHost::focusLineColumn(int column)
{
    framework::RowSetGrid* grid = lineGrid()->grid();
    // With no current cell the row is -1, and `max` turns that into the first row. The column
    // comes in counted from 1, so column 3, `tradeqty`, is passed as 2.
    grid->activateCell(std::max(grid->currentIndex().row(), 0), column - 1);
    grid->setFocus();
}

// Row and column both count from 1 here and from 0 in the grid. The active row and column below
// pass through without a shift.
void RestaurantTestHost::activateCell(int row, int column) { lineGrid()->grid()->activateCell(row - 1, column - 1); }
int RestaurantTestHost::activeRow() const { return lineGrid()->pactiverow; }
void RestaurantTestHost::setActiveRow(int row) { lineGrid()->pactiverow = row; }
int RestaurantTestHost::activeColumn() const { return lineGrid()->pactivecol; }

void RestaurantTestHost::openChoiceScreen(const buttons::ChoiceScreenRequest& request, buttons::ChoiceState& state)
{
    // Recorded before the script runs, so a test can check the request even with no script set; in
    // that case `state` stays as the caller gave it.
    choiceRequests.push_back(request);
    if (choiceScreen)
        choiceScreen(request, state);
}

tiles::AddOnAnswer RestaurantTestHost::pickAddOn(const tiles::AddOnOffer& offer)
{
    return addOnPicker ? addOnPicker(offer) : tiles::AddOnAnswer{};
}

void RestaurantTestHost::chooseCombination(buttons::CombinationChoice& choice)
{
    if (combinationChooser)
        combinationChooser(choice);
}

} // namespace deruriro::touch::testing
