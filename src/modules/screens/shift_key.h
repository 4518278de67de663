// The shift input of the roster's cell window: a lookup input on WITEM that says when the person has
// left it, or chosen in its pick window, so the window can put the shift's times in.
#pragma once
#include "framework/screens/lookup_inputs.h"

#include <functional>

namespace deruriro::modules {

class ShiftKey : public framework::FGetKey {
    Q_OBJECT
public:
    explicit ShiftKey(QWidget* parent = nullptr) : FGetKey(parent) {}

    std::function<void()> onLeft;

    void left() override
    {
        FGetKey::left();
        if (onLeft)
            onLeft();
    }
    void pick() override
    {
        FGetKey::pick();
        if (onLeft)
            onLeft();
    }
};

} // namespace deruriro::modules
