/*
 * Edits the phrase list in a grid and supplies the window that picks a phrase. The constructor
 * opens the view before it wires the grid, and entering a cell then runs the phrase rule on that
 * row. The pick window is separate: it is registered by name and built afresh from its
 * configuration at each request.
 */
#include "admin/screens/phrase_screen.h"

#include "admin/phrases.h"
#include "core/messages.h"
#include "framework/screens/grid_cell_follower.h"
#include "personnel/screens/reference_grids.h"

#include "ui_phrase_screen.h"

#include <QCoreApplication>

namespace deruriro::admin {

PhraseScreen::PhraseScreen(framework::ScreenHost& host, QWidget* parent)
    : GridTableScreen(host, u"phrase"_qs, parent), ui_(std::make_unique<Ui::PhraseScreen>())
{
    ui_->setupUi(form());
    if (!personnel::openReferenceView(*this, u"PHRASE_V"_qs))
        return;
    attachGridControls();
    personnel::hideQueryAndPrint(toolbar());
    // Following ends once the screen is releasing, so no cell rule runs while it closes. The
    // column is passed on less one: grid column 1 arrives in enterCell as 0.
    new framework::GridCellFollower(
        ui_->xbrowse1->grid(), [this] { return !releasing(); }, [](const framework::GridCell&) {},
        [this](const framework::GridCell& c) { enterCell(c.row, c.column - 1); });
}

PhraseScreen::~PhraseScreen() = default;

framework::LineGrid* PhraseScreen::lineGrid() const { return ui_->xbrowse1; }

void PhraseScreen::enterCell(int row, int column)
{
    if (const db::Status s = enterPhraseCell(actions().rows(), row, column, framework::ScreenState(condflag())); !s)
        core::msgbox(services().messages, core::MessageKind::Stop, s.error().message);
    ui_->xbrowse1->refresh();
}

personnel::SeekWindowConfig seekphraConfig()
{
    return {u"seekphra"_qs,
            QCoreApplication::translate("admin::phrase_screen", "片語選擇視窗"),
            u"PHRASE_SV"_qs,
            {{u"phrasename"_qs, QCoreApplication::translate("admin::phrase_screen", "片  語  內  容")},
             {u"phraseno"_qs, QCoreApplication::translate("admin::phrase_screen", "代號")}},
            false,
            -1};
}

void registerPhraseWindow(framework::ScreenHost& host, framework::PickWindows& windows)
{
    // The function keeps `host` by reference, so the host must outlive the registration. A caller
    // that is not a widget is passed on as null.
    windows.add(u"seekphra"_qs, [&host](const framework::PickRequest& request) {
        return framework::openPickWindow(new personnel::SeekWindow(host, seekphraConfig()),
                                         qobject_cast<QWidget*>(request.caller), request.value, request.row,
                                         request.column);
    });
}

} // namespace deruriro::admin
