/*
 * Fills a fixed set of flavour buttons once, when the screen is made, and afterwards only changes
 * which are chosen. A touch runs the shared flavour rule, which reads and writes the choice
 * through this host's properties, and refreshFlavourButtons then copies the button states to the
 * tiles.
 */
#include "flavour_choice_test_host.h"

#include "touch/buttons/flavour_touch.h"
#include "touch/screens/flavour_tiles.h"

#include "ui_flavour_choice_test_host.h"

namespace deruriro::touch::testing {

FlavourChoiceTestHost::FlavourChoiceTestHost(framework::ScreenHost& host, ButtonKit& kit, const QString& memo)
    : StdScreen(host, u"flavorform"_qs), pmemo(memo), kit_(kit), ui_(std::make_unique<Ui::FlavourChoiceTestHost>())
{
    ui_->setupUi(form());
    buttons_.buttons.resize(size_t(buttons::kFlavourChoiceButtons));
    // Tiles and button(k) count from 1, while the vector filled below counts from 0.
    for (int k = 1; k <= buttons::kFlavourChoiceButtons; ++k) {
        auto* tile = qobject_cast<screens::FlavourChoiceTile*>(object(u"form1.gflavbtn"_qs + QString::number(k)));
        connect(tile, &framework::CaptionTile::touched, this, [this, k] {
            (void)buttons::touchFlavourChoice(*this, k);
            refreshFlavourButtons();
        });
    }
    const buttons::PageFill<buttons::FlavourButton, buttons::FlavourRow> fill =
        buttons::flavourPageFill(*this, pmemo, buttons::Turn::Next);
    // All buttons are cleared first, because the rows may be fewer: with seven flavours, buttons 8
    // to 35 stay cleared.
    for (buttons::FlavourButton& b : buttons_.buttons)
        fill.clear(b);
    const db::Result<std::vector<buttons::FlavourRow>> rows =
        buttons::flavourRows(localReads().road()).first(buttons::kFlavourChoiceButtons);
    // A failed read skips the loop and leaves every button cleared.
    for (size_t i = 0; rows && i < rows->size(); ++i)
        (void)fill.fill(buttons_.buttons[i], (*rows)[i]);
    refreshFlavourButtons();
}

FlavourChoiceTestHost::~FlavourChoiceTestHost() = default;

void FlavourChoiceTestHost::refreshFlavourButtons()
{
    for (int k = 1; k <= buttons::kFlavourChoiceButtons; ++k)
        if (auto* tile = qobject_cast<screens::FlavourChoiceTile*>(object(u"form1.gflavbtn"_qs + QString::number(k))))
            tile->showButton(buttons_.button(k), decimals().price);
}

void FlavourChoiceTestHost::showFlavourText(const QString& text) { ui_->stextbox2->setText(text); }

} // namespace deruriro::touch::testing
