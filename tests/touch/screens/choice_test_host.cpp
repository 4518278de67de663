/*
 * Serves both choice screens from one form, with request.setMeal deciding which half is shown and
 * filled. Each of the five panels has a page of button states beside it. Touches and page turns
 * run the shared choice rules, which change those pages through the ChoiceHost interface, and
 * refreshButtons then copies the pages to the tiles. The panels are built first, because the pages
 * take their size from them and the wiring needs their tiles and pagers.
 */
#include "choice_test_host.h"

#include "core/messages.h"
#include "touch/buttons/choice_buttons.h"
#include "touch/posdata/pos_schema.h"
#include "touch/screens/button_tiles.h"
#include "touch/screens/button_views.h"

#include "ui_choice_host.h"

#include <QLineEdit>

#include <stdexcept>

namespace deruriro::touch::testing {
namespace {

// Gives the page one default button per tile of the panel, so that states and tiles agree in
// number.
template <class Button>
buttons::ButtonPage<Button> pageFor(const screens::ButtonPanel& panel)
{
    buttons::ButtonPage<Button> page;
    page.buttons.resize(size_t(panel.size()));
    return page;
}

} // namespace

// The request is copied, but kit and state are kept as references and must outlive the host. The
// choice made here ends up in the caller's own state.
ChoiceTestHost::ChoiceTestHost(framework::ScreenHost& host, ButtonKit& kit, const buttons::ChoiceScreenRequest& request,
                               buttons::ChoiceState& state)
    : StdScreen(host, request.setMeal ? u"vxbomadd2"_qs : u"vxbomadd1"_qs), podatatype(request.optionSource),
      pvxmenuno(request.menuNumber), kit_(kit), request_(request), state_(state),
      ui_(std::make_unique<Ui::ChoiceHost>()), optionTiles_(*this, framework::GroupKind::Flavours),
      setMealTiles_(*this, framework::GroupKind::SetMeals), session_(host.services.database)
{
    ui_->setupUi(form());
    using screens::PagerClass;
    // The pager class given to each panel is read back below to choose between the option and the
    // set-meal page turn.
    ui_->menuctn->build<screens::ChoiceButtonTile>(u"gbtns"_qs, PagerClass::Options);
    ui_->menuctno->build<framework::FlavourGroupTile>(u"gbtno"_qs, PagerClass::Options);
    ui_->menuctnoi->build<screens::ChoiceButtonTile>(u"gbtnoi"_qs, PagerClass::Options);
    ui_->menuctnp->build<framework::SetMealGroupTile>(u"gbtnp"_qs, PagerClass::SetMeals);
    ui_->menuctnpi->build<screens::ChoiceButtonTile>(u"gbtnpi"_qs, PagerClass::SetMeals);
    sizes_ = pageFor<buttons::ChoiceButton>(*ui_->menuctn);
    optionGroups_ = pageFor<buttons::GroupButton>(*ui_->menuctno);
    optionItems_ = pageFor<buttons::ChoiceButton>(*ui_->menuctnoi);
    setMealGroups_ = pageFor<buttons::GroupButton>(*ui_->menuctnp);
    setMealItems_ = pageFor<buttons::ChoiceButton>(*ui_->menuctnpi);
    // Group tiles get a host object to call instead of a touched connection, so the two group
    // panels are missing from the touch table below. Tiles are numbered from 1.
    for (int k = 1; k <= ui_->menuctno->size(); ++k)
        ui_->menuctno->tile<framework::GroupTile>(k)->setHost(&optionTiles_);
    for (int k = 1; k <= ui_->menuctnp->size(); ++k)
        ui_->menuctnp->tile<framework::GroupTile>(k)->setHost(&setMealTiles_);

    const std::pair<screens::ButtonPanel*, bool (*)(buttons::ChoiceHost&, int)> touches[] = {
        {ui_->menuctn, buttons::touchSize},
        {ui_->menuctnoi, buttons::touchOptionItem},
        {ui_->menuctnpi, buttons::touchSetMealItem}};
    // The rule's result is dropped and the buttons are redrawn either way, so a refused touch also
    // leaves the tiles showing the current pages.
    for (const auto& [panel, touch] : touches)
        connect(panel, &screens::ButtonPanel::touched, this, [this, touch](int k) {
            (void)touch(*this, k);
            refreshButtons();
        });
    for (screens::ButtonPanel* panel : {ui_->menuctn, ui_->menuctno, ui_->menuctnoi, ui_->menuctnp, ui_->menuctnpi}) {
        screens::ButtonPager* pager = panel->pager();
        const auto turn = pager->kind() == PagerClass::SetMeals ? buttons::turnSetMealPage : buttons::turnOptionPage;
        // The pager is captured rather than its ppmode, so the mode is read at the moment of the
        // press.
        connect(pager, &screens::ButtonPager::backPressed, this, [this, pager, turn] {
            (void)turn(*this, pager->ppmode, buttons::Turn::Back);
            refreshButtons();
        });
        connect(pager, &screens::ButtonPager::nextPressed, this, [this, pager, turn] {
            (void)turn(*this, pager->ppmode, buttons::Turn::Next);
            refreshButtons();
        });
    }
    // Confirming only sets the flag in the caller's state; the handler does not close the screen.
    connect(ui_->cmdok, &QPushButton::clicked, this, [this] { state_.confirmed = true; });

    // One form for both choice screens: each shows its own containers only.
    const auto showAll = [](std::initializer_list<QWidget*> widgets, bool shown) {
        for (QWidget* w : widgets)
            w->setVisible(shown);
    };
    showAll({ui_->label31, ui_->menuctn, ui_->label32, ui_->menuctno, ui_->label33, ui_->menuctnoi, ui_->label2,
             ui_->stextbox2, ui_->label4, ui_->stextbox4},
            !request.setMeal);
    showAll({ui_->label34, ui_->menuctnp, ui_->label35, ui_->menuctnpi}, request.setMeal);
    // Only the visible half is filled. The pages of the hidden half keep their default buttons,
    // though refreshButtons still passes them to their panels.
    if (!request.setMeal) {
        (void)buttons::showSizes(*this);
        (void)buttons::showOptionGroups(*this);
    } else {
        (void)buttons::showSetMealGroups(*this);
    }
    refreshButtons();
}

ChoiceTestHost::~ChoiceTestHost() = default;

screens::ButtonPanel* ChoiceTestHost::panel(const char* name) const
{
    // Gives null when the name belongs to no ButtonPanel on the form.
    return qobject_cast<screens::ButtonPanel*>(
        const_cast<ChoiceTestHost*>(this)->object(u"form1."_qs + QString::fromLatin1(name)));
}

void ChoiceTestHost::refreshButtons()
{
    screens::showPage(*ui_->menuctn, sizes_);
    screens::showPage(*ui_->menuctno, optionGroups_);
    screens::showPage(*ui_->menuctnoi, optionItems_);
    screens::showPage(*ui_->menuctnp, setMealGroups_);
    screens::showPage(*ui_->menuctnpi, setMealItems_);
}

void ChoiceTestHost::showChoiceSummary(const QString& text) { ui_->stextbox1->setText(text); }
void ChoiceTestHost::showOptionSummary(const QString& text) { ui_->stextbox2->setText(text); }
void ChoiceTestHost::showChoicePrice(double price)
{
    // Fixed notation keeps trailing zeros: with two price decimals, 12.5 shows as 12.50.
    ui_->stextbox3->setText(QString::number(price, 'f', kit_.decimals.price));
}
void ChoiceTestHost::showOptionPrice(double price)
{
    ui_->stextbox4->setText(QString::number(price, 'f', kit_.decimals.price));
}

std::optional<int> ChoiceTestHost::askQuantity(const buttons::QuantityRequest& request)
{
    // Recorded before the script is consulted, so a test also sees the requests that end in a
    // cancel. A scripted nullopt cancels one request and lets later answers follow: 3, nullopt, 2
    // gives 3, a cancel, then 2.
    quantityRequests.push_back(request);
    if (quantityAnswers.empty())
        return std::nullopt;
    const std::optional<int> answer = quantityAnswers.front();
    quantityAnswers.pop_front();
    return answer;
}

db::RowSet& ChoiceTestHost::optionGroupNames()
{
    // Opened on the first call and kept, so later calls return the same row set with its position
    // and buffered changes.
    if (!vxtst_) {
        db::Result<db::RowSet*> opened =
            session_.openTable(QString::fromLatin1(posdata::kPosContainer), u"vxtst"_qs, db::Buffering::Row);
        // The interface returns a reference and has no way to report a failed open, hence the
        // exception.
        if (!opened)
            throw std::logic_error("the host keeps vxtst open: " + opened.error().message.toStdString());
        vxtst_ = *opened;
    }
    return *vxtst_;
}

} // namespace deruriro::touch::testing
