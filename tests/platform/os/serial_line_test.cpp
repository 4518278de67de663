// Which device a port number opens: the host's entry for it, else the system's n-th serial device in
// the order of their locations.
#include "platform/os/serial_line.h"

#include <gtest/gtest.h>

namespace deruriro::os {
namespace {

TEST(SerialLine, APortNumberFindsItsDevice)
{
    const QStringList listed{u"/dev/ttyUSB0"_qs, u"/dev/ttyS10"_qs, u"/dev/ttyS2"_qs, u"/dev/ttyS1"_qs};
    const SerialDevices configured{{2, u"/dev/ttyACM0"_qs}};
    struct Case {
        int port;
        QString device;
    };
    const Case cases[] = {
        {1, u"/dev/ttyS1"_qs}, {2, u"/dev/ttyACM0"_qs}, // the host's entry before the list
        {3, u"/dev/ttyS10"_qs},                         // ttyS2 before ttyS10
        {4, u"/dev/ttyUSB0"_qs}, {5, QString()}, {0, QString()}, {-1, QString()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(serialDevice(c.port, configured, listed), c.device) << c.port;
}

} // namespace
} // namespace deruriro::os
