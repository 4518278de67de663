// The look every OK/cancel pair of a dialog shares.
#pragma once
class QToolButton;

namespace deruriro::framework {

// The OK and cancel pictures at 32 × 32. OK takes the focus, so the input it leaves is checked
// before OK runs; cancel takes none, so it leaves whatever an input holds unchecked.
void setOkCancel(QToolButton* ok, QToolButton* cancel);

} // namespace deruriro::framework
