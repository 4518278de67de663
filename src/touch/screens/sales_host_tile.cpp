/*
 * Binds the given rule to the touch; without a host the last outcome stays as it was.
 */
#include "touch/screens/sales_host_tile.h"

namespace deruriro::touch::screens {

SalesHostTile::SalesHostTile(TouchRule rule, QWidget* parent) : SaleTile(parent)
{
    connect(this, &SaleTile::touched, this, [this, rule] {
        if (sales_)
            last_ = rule(*sales_, pgoodno);
    });
}

} // namespace deruriro::touch::screens
