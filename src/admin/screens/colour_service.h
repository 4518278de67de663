// The platform's colour dialog behind a small interface, so screens are tested with scripted
// choices. Colours are numbers (framework/screens/colour_number.h).
#pragma once
#include <QColor>

class QWidget;

namespace deruriro::admin {

class ColourService {
public:
    virtual ~ColourService() = default;
    // Opens the dialog on `current`; the colour chosen, or -1 when it was cancelled.
    virtual int choose(int current, QWidget* parent) = 0;
};

// Qt's colour dialog.
class DialogColourService : public ColourService {
public:
    int choose(int current, QWidget* parent) override;
};

} // namespace deruriro::admin
