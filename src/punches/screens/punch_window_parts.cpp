/*
 * Gives a pair of confirm and cancel buttons their common icons, size and focus behaviour.
 */
#include "punches/screens/punch_window_parts.h"

#include "framework/screens/icons.h"

#include <QToolButton>

namespace deruriro::punches {

void setOkCancel(QToolButton* ok, QToolButton* cancel)
{
    ok->setIcon(framework::buttonIcon("dialog-ok", "zvsure.bmp"));
    cancel->setIcon(framework::buttonIcon("dialog-cancel", "zvquit.bmp"));
    ok->setIconSize(QSize(32, 32));
    cancel->setIconSize(QSize(32, 32));
    ok->setFocusPolicy(Qt::StrongFocus);
    // Cancelling leaves the focus where it is, so no input is left by the click.
    cancel->setFocusPolicy(Qt::NoFocus);
}

} // namespace deruriro::punches
