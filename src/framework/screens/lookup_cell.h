// The cells of a line grid that edit through a lookup text box, and a one-digit flag column shown
// as a check box. A grid closes its cell editor on Tab, Enter and the arrows before the input gate
// sees the focus go, and writes the editor's text into the row on every way out; a cell editor
// therefore runs its own leave check on those keys (a refused value keeps the editor open) and
// stays open while a message box or pick window has the focus.
#pragma once
#include "framework/screens/input_gate.h"
#include "framework/screens/lookup_inputs.h"


namespace deruriro::framework {

// Runs the cell editor's own leave check on the keys that leave a cell, before the grid acts on them.
void guardCellEditor(QWidget* editor, FrameworkInput* input);

// A lookup text box in a grid cell: the framework's `bgetkey` with the cell's key guard.
class LookupCellBox : public BGetKey {
    Q_OBJECT
public:
    LookupCellBox(QWidget* parent, const QString& pickWindow, const QString& table, const QString& key);

protected:
    bool event(QEvent* event) override;
};

} // namespace deruriro::framework
