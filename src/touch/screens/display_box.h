// A box that shows a button's figure (its note, its price): it never takes the focus or a touch,
// and is drawn on the button's own colour, its text black until a fill colours it.
#pragma once
#include "framework/screens/text_inputs.h"

#include <QString>

namespace deruriro::touch::screens {

framework::STextBox* displayBox(QWidget* parent, const QString& name, const QString& text = {});

} // namespace deruriro::touch::screens
