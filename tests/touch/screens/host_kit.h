// What a test host hands its tiles besides its screen: the point-of-sale program's own settings
// (apart from the attendance program's the framework reads), its decimals and working date, the
// reads of its tables, and its customer display and scale.
#pragma once
#include "support/recording_serial_line.h"
#include "support/scripted_scale.h"
#include "touch/posdata/pos_reads.h"
#include "touch/tiles/tile_hosts.h"

#include <memory>

namespace deruriro::touch::testing {

struct HostKit {
    core::Settings settings;
    tiles::SaleDecimals decimals{2, 2, 2, u"9999999999.99"_qs, u"9999999999.99"_qs, u"9999999999.99"_qs};
    QDate today;
    std::unique_ptr<posdata::PosReads> localReads;
    posdata::PosReads* serverReads = nullptr;
    core::SqlPassThrough* passThrough = nullptr;
    bool showPictures = false; // pshowpic
    bool showPrices = true;    // pshowpri
    deruriro::testing::RecordingSerialLine poleDisplay;  // zvmscom
    deruriro::testing::RecordingSerialLine digitDisplay; // zvmscom2
    int displayPort = 1;                                 // pdispport
    deruriro::testing::ScriptedScale scale;
    QString secondScreenFolder;
};

} // namespace deruriro::touch::testing
