/*
 * Makes a centred, frameless text box, disabled so that it only displays, and gives it its object
 * name and text.
 */
#include "touch/screens/display_box.h"

#include <QPalette>

namespace deruriro::touch::screens {

framework::STextBox* displayBox(QWidget* parent, const QString& name, const QString& text)
{
    auto* box = new framework::STextBox(parent);
    box->setObjectName(name);
    box->setEnabled(false);
    box->setAlignment(Qt::AlignCenter);
    box->setFrame(false);
    box->setText(text);
    QPalette palette = box->palette();
    // A disabled widget is painted from the Disabled group, so both colours go there.
    palette.setColor(QPalette::Disabled, QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Disabled, QPalette::Text, Qt::black);
    box->setPalette(palette);
    return box;
}

} // namespace deruriro::touch::screens
