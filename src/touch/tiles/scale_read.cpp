/*
 * Picks the tare that belongs to a weighing site and polls the scale until it reports something
 * other than 0.
 */
#include "touch/tiles/scale_read.h"

#include <QCoreApplication>

#include <algorithm>

namespace deruriro::touch::tiles {

double scaleTare(ScaleSite site, const posdata::GoodsRow& goods)
{
    switch (site) {
    case ScaleSite::Thobjp: return goods.gw;
    case ScaleSite::Thobj: return goods.wgw;
    case ScaleSite::Thobje:
    case ScaleSite::Tgmenubtn: break;
    }
    return 0;
}

double readScale(os::WeighingScale& scale, const ScaleChoice& choice, double tare)
{
    const int tries = std::max(choice.tries, 1);
    // The raw reading ends the loop, so 0.3 on a tare of 0.3 returns 0 at once, without another
    // try.
    for (int i = 0; i < tries; ++i)
        if (const double reading = scale.readWeight(choice.kind); reading != 0)
            return reading - tare;
    return 0;
}

QString zeroWeightText() { return QCoreApplication::translate("tiles", "S 讀取重量為0,請重試!"); }

} // namespace deruriro::touch::tiles
