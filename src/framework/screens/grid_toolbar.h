// `cmdmenu2`, the toolbar of the one-view grid screens, as a widget: seven picture buttons that paint
// what GridToolbarMachine says and report which was pressed. Its buttons carry the names and rights
// positions of the record toolbar's, so the screen base's rights pass finds them when the form
// places the toolbar as `cmdmenu1`, as the grid screens do.
#pragma once
#include "framework/grid_toolbar_actions.h"
#include "framework/screens/record_toolbar.h"

namespace deruriro::framework {

class GridToolbar : public ButtonRow {
    Q_OBJECT
    Q_PROPERTY(QString ptablename MEMBER ptablename)
    Q_PROPERTY(QString pdelkey MEMBER pdelkey)
public:
    explicit GridToolbar(QWidget* parent = nullptr);

    // Captions of the language; the adjust button hidden for good when `adjustHidden` (1:111 '1').
    void setUp(bool adjustHidden);
    void paint(const GridButtons& buttons) { paintEnabled(buttons.enabled); }
    QToolButton* button(GridButton b) const { return at(int(b)); }
    GridToolbarConfig config() const;

signals:
    void pressed(deruriro::framework::GridButton button);

private:
    GridToolbarConfig defaults_;

public:
    QString ptablename = defaults_.ptablename;
    QString pdelkey = defaults_.pdelkey;
};

} // namespace deruriro::framework
