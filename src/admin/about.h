// What the about screen `versview` shows: the brand word is left out where the program folder holds
// the marker `ODM.INI` (a partner sells the program under its own name), and the adjust button is
// there only where it holds `sysinit.set`, as on the start form.
#pragma once
#include "core/settings.h"

#include <QString>

namespace deruriro::admin {

struct AboutTexts {
    QString caption;
    QString picture;      // under the tools folder: "jpg/setup01.bmp"
    QString softwareName;
    QString version;      // `_xverno` + "_" + `_xversion`
    bool adjustShown = false;
};

AboutTexts aboutTexts(const QString& programFolder, const core::Settings& settings);

} // namespace deruriro::admin
