/*
 * Sets the container's frame; its tiles and pager come from build().
 */
#include "touch/screens/button_panel.h"

namespace deruriro::touch::screens {

ButtonPanel::ButtonPanel(QWidget* parent) : QFrame(parent) { setFrameShape(QFrame::StyledPanel); }

} // namespace deruriro::touch::screens
