/*
 * Builds the row of grid buttons, painted in the browse set at first, and reports each click as
 * pressed() with the button's index turned into its GridButton value.
 */
#include "framework/screens/grid_toolbar.h"

namespace deruriro::framework {

GridToolbar::GridToolbar(QWidget* parent)
    : ButtonRow(parent, kGridButtons, [](int i) -> const ButtonCaption& { return gridButtonCaption(GridButton(i)); })
{
    for (int i = 0; i < kGridButtons; ++i)
        connect(at(i), &QToolButton::clicked, this, [this, i] { emit pressed(GridButton(i)); });
    paint(GridButtons::browseSet());
}

void GridToolbar::setUp(bool adjustHidden)
{
    setCaptions();
    if (adjustHidden)
        hideForGood(button(GridButton::Adjust));
}

GridToolbarConfig GridToolbar::config() const
{
    // Copies the properties as they stand now; later changes do not reach a configuration already
    // taken.
    GridToolbarConfig c;
    c.ptablename = ptablename;
    c.pdelkey = pdelkey;
    return c;
}

} // namespace deruriro::framework
