/*
 * Joins a form's grid toolbar and line grids to one data session. attachGridControls() must run
 * before any button action or repaint, because it sets toolbar_ and actions_. From then on a press
 * goes to a virtual action, which mostly passes it to GridToolbarActions, and that object has this
 * screen as its view for painting buttons and refreshing grids.
 */
#include "framework/screens/grid_toolbar_screen.h"

#include "core/mark_catalogue.h"
#include "framework/screens/adjust_window.h"
#include "framework/screens/line_grid.h"

namespace deruriro::framework {

GridTableScreen::GridTableScreen(ScreenHost& host, const QString& name, QWidget* parent)
    : StdScreen(host, name, parent), session_(host.services.database)
{
}

// Members are destroyed before the base class, so grids left to the base destructor would outlive
// session_.
GridTableScreen::~GridTableScreen()
{
    // The grids read the session's views; they go first.
    qDeleteAll(form()->findChildren<LineGrid*>());
}

void GridTableScreen::load() { (void)services().environment.init(2, services().settings); }

void GridTableScreen::attachGridControls()
{
    // The cast gives null both for a missing object and for one of another type; either stops the
    // set-up here.
    toolbar_ = qobject_cast<GridToolbar*>(object(pcmdmenu));
    if (!toolbar_)
        throw std::logic_error("GridTableScreen: the form has no grid toolbar at " + pcmdmenu.toStdString());
    toolbar_->setUp(services().settings.isOn(core::Mark::NoAdjustButtons));
    actions_ = std::make_unique<GridToolbarActions>(services(), session_, toolbar_->config(),
                                                    static_cast<GridScreenView&>(*this), machine());
    connect(toolbar_, &GridToolbar::pressed, this, [this](GridButton b) {
        switch (b) {
        case GridButton::Save: saveAction(); break;
        case GridButton::Undo: undoAction(); break;
        case GridButton::Print: printAction(); break;
        case GridButton::Close: closeAction(); break;
        case GridButton::Edit: editAction(); break;
        case GridButton::Query: queryAction(); break;
        case GridButton::Adjust: adjustAction(); break;
        }
    });
    for (LineGrid* grid : form()->findChildren<LineGrid*>())
        grid->attach(session_, services());
    // Started last, so the toolbar and the attached grids are in place for whatever it asks of the
    // screen.
    actions_->start();
}

void GridTableScreen::saveAction()
{
    // A toolbar button takes no focus, so the cell being typed in has not been left yet.
    for (LineGrid* grid : form()->findChildren<LineGrid*>())
        if (!grid->commitEdit())
            return;
    // Reached only when every grid has taken its open cell. After a refusal lastWord_ keeps its
    // earlier value, which is Abort if nothing was saved yet.
    lastWord_ = actions_->save();
}

// What is being typed in a cell goes with the rest: the re-query closes its editor unwritten.
void GridTableScreen::undoAction() { actions_->undo(); }

void GridTableScreen::printAction() { actions_->print(); }
void GridTableScreen::closeAction() { actions_->close(); }
void GridTableScreen::editAction() { actions_->edit(); }
void GridTableScreen::queryAction() { actions_->query(); }

void GridTableScreen::adjustAction() { openAdjustWindow(*this); }

void GridTableScreen::showButtons(const GridButtons& buttons) { toolbar_->paint(buttons); }

void GridTableScreen::refresh()
{
    for (LineGrid* grid : form()->findChildren<LineGrid*>())
        grid->refresh();
}

} // namespace deruriro::framework
