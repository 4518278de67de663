// What the restaurant test hosts hand their buttons besides their screens: the point-of-sale
// program's own settings, its decimals and style variables, and the menu reads of its tables and of
// its server.
#pragma once
#include "support/recording_serial_line.h"
#include "touch/buttons/button_hosts.h"

#include <memory>

namespace deruriro::touch::testing {

struct ButtonKit {
    explicit ButtonKit(core::Settings& posSettings) : settings(posSettings) {}

    core::Settings& settings;
    tiles::SaleDecimals decimals{0, 0, 2, u"99999"_qs, u"99999"_qs, u"9999999999.99"_qs};
    buttons::ButtonStyles styles;
    bool mobile = false; // _xMobilemark
    bool serverMode = false; // psqlquery
    std::unique_ptr<buttons::MenuReads> localReads;
    std::unique_ptr<buttons::MenuReads> serverReads;
    core::SqlPassThrough* passThrough = nullptr;
    deruriro::testing::RecordingSerialLine poleDisplay;  // zvmscom
    deruriro::testing::RecordingSerialLine digitDisplay; // zvmscom2
    int displayPort = 1;                                 // pdispport
    QString secondScreenFolder;
};

} // namespace deruriro::touch::testing
