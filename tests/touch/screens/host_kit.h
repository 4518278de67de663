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

// The header's key, customer and date, where both views have them, go to every line that does not
// hold them yet, as an order host does before its save.
inline void carryHeaderToLines(db::RowSet& header, db::RowSet& lines)
{
    for (const char* field : {"tradeno", "ctmno", "tradedate"}) {
        if (header.fieldIndex(field) < 0 || lines.fieldIndex(field) < 0)
            continue;
        const db::Value value = header.value(field);
        for (int i = 0; i < lines.rowCount(); ++i) {
            if (lines.valueAt(i, lines.fieldIndex(field)) == value)
                continue;
            (void)lines.goTo(i);
            (void)lines.setValue(field, value);
        }
    }
}

} // namespace deruriro::touch::testing
