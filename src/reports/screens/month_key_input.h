// The month key box of a report window: a key input that tells its window when it is entered and
// when it is left, so the window refills an empty key and shows the key's period again.
#pragma once
#include "framework/screens/get_key.h"

#include <functional>

namespace deruriro::reports {

class MonthKeyInput : public framework::GetKey {
    Q_OBJECT
public:
    explicit MonthKeyInput(QWidget* parent = nullptr) : GetKey(parent) {}
    std::function<void()> whenEntered, whenLeft;
    void entered() override
    {
        if (whenEntered)
            whenEntered();
        GetKey::entered();
    }
    void left() override
    {
        GetKey::left();
        if (whenLeft)
            whenLeft();
    }
};

} // namespace deruriro::reports
