/*
 * Keeps the bulletin messages in a grid and opens a detail window on a chosen row. Both saving and
 * opening the detail first commit the open cell, so the row set holds the latest typing. Numbers
 * are given to messages before the save and looked at again inside its write transaction through a
 * hook set in the constructor.
 */
#include "admin/screens/pubmsg_screen.h"

#include "admin/bulletin_numbers.h"
#include "admin/screens/pubmsg_detail_screen.h"
#include "core/messages.h"
#include "framework/screens/button_cell_delegate.h"
#include "framework/screens/show_grid.h"
#include "framework/screens/record_toolbar.h"
#include "framework/screens/screen_windows.h"
#include "personnel/screens/reference_grids.h"

#include "ui_pubmsg_screen.h"

#include <QTimer>

namespace deruriro::admin {
namespace {

// Counted from 0, as in the grid's model indexes, so this is the third column.
constexpr int kDetailColumn = 2;

} // namespace

PubmsgScreen::PubmsgScreen(framework::ScreenHost& host, QWidget* parent)
    : GridTableScreen(host, u"pubmsg"_qs, parent), ui_(std::make_unique<Ui::PubmsgScreen>())
{
    ui_->setupUi(form());
    // Without the view there are no rows to work on, so the grid, its delegate and the write hook
    // stay unset.
    if (!personnel::openReferenceView(*this, u"PUBMSG_V"_qs))
        return;
    attachGridControls();
    personnel::hideQueryAndPrint(toolbar());
    framework::hideForGood(toolbar()->button(framework::GridButton::Adjust));
    framework::LineGrid* grid = ui_->xbrowse1;
    grid->gridModel()->setTickFields({u"pubmark"_qs, u"runmark"_qs});
    framework::RowSetGrid* cells = grid->grid();
    cells->setItemDelegateForColumn(kDetailColumn, new framework::ButtonCellDelegate(tr("詳細"), grid));
    connect(cells, &QAbstractItemView::clicked, this, [this](const QModelIndex& at) {
        // Opening waits for the event loop, so the modal window does not run inside the grid's own
        // click handling. The row number is copied because a model index should not be kept until
        // then.
        if (at.isValid() && at.column() == kDetailColumn)
            QTimer::singleShot(0, this, [this, row = at.row()] { openDetail(row); });
    });
    actions().setBeforeWrites(
        [this](db::Transaction&) { return liftNewNumbers(services().database, actions().rows()); });
}

PubmsgScreen::~PubmsgScreen() = default;

framework::LineGrid* PubmsgScreen::lineGrid() const { return ui_->xbrowse1; }

void PubmsgScreen::saveAction()
{
    if (!ui_->xbrowse1->commitEdit())
        return;
    // Numbering applies to the editing state alone; in other states the call goes straight to the
    // toolbar's save. A numbering error stops the save before anything is written.
    if (framework::ScreenState(condflag()) == framework::ScreenState::Editing) {
        if (const db::Status s = numberMessages(actions().rows()); !s) {
            core::msgbox(services().messages, core::MessageKind::Stop, s.error().message);
            return;
        }
    }
    GridTableScreen::saveAction();
}

void PubmsgScreen::openDetail(int row)
{
    db::RowSet& rows = actions().rows();
    // The row is checked here because the call comes later than the click, when the list may have
    // become shorter.
    if (row < 0 || row >= rows.rowCount() || !ui_->xbrowse1->commitEdit())
        return;
    // The detail window binds to the session's current row, so the move must come before the
    // window is made.
    rows.goTo(row);
    (void)framework::execModalScreen(new PubmsgDetailScreen(host(), session(), framework::ScreenState(condflag())), this);
    ui_->xbrowse1->refresh();
}

} // namespace deruriro::admin
