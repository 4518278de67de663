// What the punch record screen's windows share: the width of their numbers and the look of their
// OK and cancel pictures.
#pragma once
class QToolButton;

namespace deruriro::punches {

constexpr int kNumberWidth = 10; // brcno, salesno, incardno

// The OK picture takes the focus, so the input it leaves is checked first; the cancel takes none.
void setOkCancel(QToolButton* ok, QToolButton* cancel);

} // namespace deruriro::punches
