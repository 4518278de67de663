// The order lines a menu item touch keeps in step on the second screen (`scr2_datai`, line detail:
// 3:91 "2" with 8:390 "1"): each write opens the tables in the host's folder and lets them go, so
// the customer-screen program reads them between touches. A write that fails is passed over, as
// the customer display is: the order line stays as written and the touch goes on.
#pragma once
#include "core/settings.h"
#include "platform/db/row_set.h"

#include <QString>

namespace deruriro::touch::buttons {

class MenuSecondScreen {
public:
    MenuSecondScreen(const core::Settings& settings, QString folder);

    bool on() const { return on_; }
    // The line at `row` appended, its name given where it is not the line's own.
    void append(const db::RowSet& lines, int row, const QString& name = {});
    // An add-on line: its own name, with no kind and no note.
    void appendAddOn(const db::RowSet& lines, int row);
    // The row of the line at `row` shows its name, kind, quantity and price again.
    void refresh(const db::RowSet& lines, int row);
    // A refused line's row goes, so the customer never sees a line the order no longer holds.
    void remove(double pkno);

private:
    bool on_ = false;
    QString folder_;
};

} // namespace deruriro::touch::buttons
