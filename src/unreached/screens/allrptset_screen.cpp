/*
 * Puts a confirm and a close button in front of the reset of the report layouts. Confirming runs
 * resetLayouts over the rpt folder below the program folder; closing releases the screen.
 */
#include "unreached/screens/allrptset_screen.h"

#include "framework/screens/ok_cancel_buttons.h"
#include "framework/screens/screen_windows.h"
#include "unreached/layout_reset.h"

#include "ui_allrptset_screen.h"

#include <QApplication>
#include <QDir>
#include <QToolButton>

namespace deruriro::unreached {

AllrptsetScreen::AllrptsetScreen(framework::ScreenHost& host)
    : StdScreen(host, u"allrptset"_qs), ui_(std::make_unique<Ui::AllrptsetScreen>())
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    framework::setOkCancel(ui_->cmdok, ui_->cmdcancel);
    connect(ui_->cmdok, &QToolButton::clicked, this, &AllrptsetScreen::confirm);
    connect(ui_->cmdcancel, &QToolButton::clicked, this, [this] { release(); });
}

AllrptsetScreen::~AllrptsetScreen() = default;

// The result is dropped and the screen is not released, so the window stays open after a run until
// it is closed.
void AllrptsetScreen::confirm()
{
    (void)resetLayouts(services().messages, QDir(services().environment.programFolder()).filePath(u"rpt"_qs));
}

void registerLayoutReset(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    // The name is registered twice: as a modal screen of the catalogue and as a console function
    // that opens a new screen itself.
    catalogue.addModal(u"allrptset"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new AllrptsetScreen(h); });
    catalogue.consoleFunctions().add(u"allrptset"_qs, [&host](script::DataWorkspace&, const QVariantList&) -> QVariant {
        (void)framework::execModalScreen(new AllrptsetScreen(host), QApplication::activeWindow());
        return {};
    });
}

} // namespace deruriro::unreached
