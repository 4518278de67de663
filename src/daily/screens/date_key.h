// A labelled date input (`getkey`) that takes the working date when it is entered while empty, as
// the date inputs of the attendance and leave screens do.
#pragma once
#include "framework/screens/get_key.h"

namespace deruriro::daily {

class DateKey : public framework::GetKey {
    Q_OBJECT
public:
    explicit DateKey(QWidget* parent = nullptr) : GetKey(parent) {}
    void entered() override;
};

// Whether a date input's text stands for no date (blank, or the bare picture of the date format).
bool isBlankDateText(const QString& text);

} // namespace deruriro::daily
