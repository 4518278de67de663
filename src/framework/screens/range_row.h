// The row both range controls are made of: the "from" caption, the start, the "to" caption and the
// end, side by side; a right click on either caption or on the end makes the range one key, the
// end taking the start's text. On a screen the input gate sees the end's right click first, and
// lets it copy only while the end may be entered.
#pragma once
#include "framework/screens/input_gate.h"

#include <QLineEdit>
#include <QObject>

namespace deruriro::framework {

class SLabel;

class RangeRow : public QObject {
public:
    // Lays the four out in `container`, which owns the row. `End` is a line edit with the gate's hooks.
    template <class End>
    RangeRow(QWidget* container, SLabel* fromLabel, QLineEdit* begin, SLabel* toLabel, End* end)
        : RangeRow(container, fromLabel, begin, toLabel, static_cast<QLineEdit*>(end), static_cast<FrameworkInput*>(end))
    {
    }

    void copyBeginToEnd() { end_->setText(begin_->text()); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    RangeRow(QWidget* container, SLabel* fromLabel, QLineEdit* begin, SLabel* toLabel, QLineEdit* end,
             FrameworkInput* endInput);

    QLineEdit* begin_;
    QLineEdit* end_;
};

} // namespace deruriro::framework
