/*
 * Gives a dialog's OK and cancel buttons their pictures, a common icon size and opposite focus
 * policies, so that only OK takes the focus.
 */
#include "framework/screens/ok_cancel_buttons.h"

#include "framework/screens/icons.h"

#include <QToolButton>

namespace deruriro::framework {

void setOkCancel(QToolButton* ok, QToolButton* cancel)
{
    ok->setIcon(buttonIcon("dialog-ok", "zvsure.bmp"));
    cancel->setIcon(buttonIcon("dialog-cancel", "zvquit.bmp"));
    ok->setIconSize(QSize(32, 32));
    cancel->setIconSize(QSize(32, 32));
    ok->setFocusPolicy(Qt::StrongFocus);
    cancel->setFocusPolicy(Qt::NoFocus);
}

} // namespace deruriro::framework
