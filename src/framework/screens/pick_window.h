// The base of every pick window (`seek` + name): a modal screen that lists its pick view
// (`<table>_SV`) from the value it was opened with and hands back the key chosen, or nothing.
//
// It works in a data session of its own: the value it keeps in `pKeyvalue` parameterises only its
// own view, so opening it never re-queries, moves or filters the views of the screen that opened
// it. A pick window screen places a `showgrid` on its form (or calls placeShowGrid), sets the
// grid's column sources and captions, and is opened through openPickWindow.
#pragma once
#include "framework/pick_list.h"
#include "framework/screens/show_grid.h"
#include "framework/screens/std_screen.h"
#include "platform/db/data_session.h"

#include <QPointF>

#include <functional>
#include <optional>

namespace deruriro::framework {

class PickWindow : public StdScreen {
    Q_OBJECT
public:
    // `view` is the pick view, opened with row buffering in the window's own session.
    PickWindow(ScreenHost& host, const QString& name, const QString& view, QWidget* parent = nullptr);
    ~PickWindow() override;

    db::DataSession& session() { return session_; }
    const QString& viewName() const { return view_; }
    // The pick view, once the window has opened.
    db::RowSet* list() const { return session_.find(view_); }
    // The showgrid of the form.
    ShowGrid* showGrid() const;

    // Where the window opens: rows from the top and columns from the left of the window it is
    // opened over, in character units.
    void setPlace(double top, double left) { place_ = QPointF(left, top); }
    // The answer once it is released: the key chosen, or nothing for a cancel.
    std::optional<QString> choice() const { return pickAnswer(pKeyvalue, pShowmark); }

protected:
    // Opens or re-queries the pick view from `pKeyvalue` and shows it in the showgrid.
    void load() override;
    // At the given top and left when one was given, else as the base places a screen.
    void place() override;
    // For a window without a form of its own: a showgrid filling the form.
    ShowGrid* placeShowGrid();

private:
    db::DataSession session_;
    QString view_;
    std::optional<QPointF> place_;
};

// Opens the window modally over `parent` with the typed value (kept as it is, blanks and all) and
// the position (top, left) in character units, and gives the key chosen, or nothing when it was
// cancelled. The window goes with its dialog.
std::optional<QString> openPickWindow(PickWindow* window, QWidget* parent, const QString& value, double top,
                                      double left);

// How a register of pick windows opens one by its name: a new window of that kind.
using PickWindowMaker = std::function<PickWindow*(ScreenHost& host)>;

// The call "open pick window with (value, top, left)" for a maker, ready to be registered.
std::function<std::optional<QString>(QWidget* parent, const QString& value, double top, double left)>
pickWindowOpener(ScreenHost& host, PickWindowMaker make);

} // namespace deruriro::framework
