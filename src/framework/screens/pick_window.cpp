/*
 * Runs a modal window that lists a view for a given value and returns the choice made in it. The
 * opener stores the value and position before the window runs, loading fills the grid from the
 * window's own session, and the answer is read when the window is released. The grid must already
 * stand on the form when loading starts.
 */
#include "framework/screens/pick_window.h"

#include "core/messages.h"
#include "framework/screens/screen_windows.h"

#include <QVBoxLayout>

#include <stdexcept>

namespace deruriro::framework {

PickWindow::PickWindow(ScreenHost& host, const QString& name, const QString& view, QWidget* parent)
    : StdScreen(host, name, parent), session_(host.services.database), view_(view)
{
}

PickWindow::~PickWindow()
{
    // The grid's models read the view; they go before the session that holds it.
    if (ShowGrid* grid = showGrid())
        delete grid;
}

ShowGrid* PickWindow::showGrid() const { return form()->findChild<ShowGrid*>(); }

ShowGrid* PickWindow::placeShowGrid()
{
    auto* grid = new ShowGrid(form());
    grid->setObjectName(u"showgrid1"_qs);
    auto* layout = new QVBoxLayout(form());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(grid);
    return grid;
}

void PickWindow::load()
{
    // A data session of its own, as every screen with one renews the environment for it.
    (void)services().environment.init(2, services().settings);
    ShowGrid* grid = showGrid();
    if (!grid)
        throw std::logic_error("PickWindow: the form of " + screenName().toStdString() + " has no showgrid");
    // The session needs the value before the view is opened or queried again, as the rows depend
    // on it.
    session_.pKeyvalue = pKeyvalue;
    db::RowSet* rows = list();
    if (rows) {
        // A failed requery is reported and the grid still gets the row set; a failed open leaves
        // nothing to show, so loading ends there.
        if (const db::Status s = rows->requery(); !s)
            core::msgbox(services().messages, core::MessageKind::Stop, s.error().message);
    } else if (const db::Result<db::RowSet*> opened = session_.open(view_, db::Buffering::Row); opened) {
        rows = *opened;
    } else {
        core::msgbox(services().messages, core::MessageKind::Stop, opened.error().message);
        return;
    }
    grid->setRowSet(*rows, services().environment.dateFormat(), sortedColumn(*rows, services().database.view(view_)));
    grid->grid()->setFocus();
}

void PickWindow::place()
{
    if (!place_) {
        StdScreen::place();
        return;
    }
    QWidget* frame = this->frame();
    const QWidget* over = frame->parentWidget() ? frame->parentWidget()->window() : nullptr;
    const QPoint origin = over ? over->mapToGlobal(QPoint(0, 0)) : QPoint();
    // The point holds left as x and top as y, so top 5 and left 20 are stored as (20, 5) and
    // passed on here as 5, 20. With no parent window the origin is the screen's (0, 0).
    frame->move(origin + units().topLeftToPixels(place_->y(), place_->x()));
}

std::optional<QString> openPickWindow(PickWindow* window, QWidget* parent, const QString& value, double top,
                                      double left)
{
    window->pKeyvalue = value;
    window->setPlace(top, left);
    // The answer is taken as the window is released: the window goes with its dialog.
    std::optional<QString> answer = value;
    // The slot writes to a local variable by reference, which holds only because the modal call
    // below blocks until the window is done. Afterwards the window may no longer exist, so its
    // choice cannot be read there.
    QObject::connect(window, &StdScreen::released, window, [window, &answer] { answer = window->choice(); });
    execModalScreen(window, parent);
    return answer;
}

std::function<std::optional<QString>(QWidget* parent, const QString& value, double top, double left)>
pickWindowOpener(ScreenHost& host, PickWindowMaker make)
{
    // The host is captured by reference and must outlive the opener; each call makes a new window.
    return [&host, make = std::move(make)](QWidget* parent, const QString& value, double top, double left) {
        return openPickWindow(make(host), parent, value, top, left);
    };
}

} // namespace deruriro::framework
