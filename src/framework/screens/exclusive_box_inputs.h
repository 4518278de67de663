// Wires a search dialog's boxes to the rule of framework/exclusive_boxes.h: every change of a box's
// text enables and disables the inputs that hold them.
#pragma once
#include <QLineEdit>

#include <vector>

namespace deruriro::framework {

struct ExclusiveBox {
    QLineEdit* text;
    QWidget* input; // what is enabled and disabled: the box or the labelled input around it
};

// The boxes follow each other for as long as `owner` lives.
void makeBoxesExclusive(QObject* owner, const std::vector<ExclusiveBox>& boxes);

} // namespace deruriro::framework
