// How every tick column of the program looks: the cell's own background and selection, and a check
// box in its middle instead of text.
#pragma once
#include <QStyleOptionViewItem>

class QPainter;

namespace deruriro::framework {

// `cell` is the cell's style option as its delegate prepared it (text and check indicator already
// taken out where the delegate wants them gone).
void paintCentredCheck(QPainter* painter, const QStyleOptionViewItem& cell, bool ticked, bool enabled);

} // namespace deruriro::framework
