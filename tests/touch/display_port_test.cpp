// The customer display through the real serial line on a pseudo-terminal: the test holds the
// terminal's other end and reads what arrived once the update has returned.
#include "core/settings.h"
#include "platform/text/code_page.h"
#include "touch/tiles/customer_display.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pty.h>
#include <unistd.h>

namespace deruriro::touch::tiles {
namespace {

// A pseudo-terminal pair; the device a line opens is `device`, the test reads `master`. The test
// keeps its own end of the device open, so the terminal stays up when the line closes.
class Terminal {
public:
    Terminal()
    {
        char name[256] = {};
        if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
            return;
        device = QString::fromLocal8Bit(name);
        fcntl(master_, F_SETFL, fcntl(master_, F_GETFL) | O_NONBLOCK);
    }
    ~Terminal()
    {
        if (master_ >= 0)
            ::close(master_);
        if (slave_ >= 0)
            ::close(slave_);
    }
    // What has arrived so far, taken, in hexadecimal.
    std::string arrived()
    {
        QByteArray out;
        char buffer[512];
        for (ssize_t n; (n = ::read(master_, buffer, sizeof buffer)) > 0;)
            out.append(buffer, n);
        return out.toHex(' ').toStdString();
    }
    QString device;

private:
    int master_ = -1;
    int slave_ = -1;
};

TEST(DisplayPort, AnUpdateArrivesWholeThoughThePortClosesAtOnce)
{
    Terminal terminal;
    ASSERT_FALSE(terminal.device.isEmpty());
    os::QtSerialLine line({{4, terminal.device}});
    line.setFlowControl(os::FlowControl::Hardware);
    // Big5, carriage return, line feed and escape bytes, and a row long enough to fill a buffer.
    const QList<QByteArray> rows{text::encode(u"紅茶 Ｘ"_qs), QByteArray("\r\n\x1b" "s1"), QByteArray(4000, 'A')};
    ASSERT_TRUE(poleUpdate(line, 4, rows)) << line.errorText().toStdString();
    EXPECT_EQ(terminal.arrived(), (QByteArray("\x0c") + rows.join()).toHex(' ').toStdString());
    EXPECT_FALSE(line.isOpen());
    EXPECT_EQ(line.flowControl(), os::FlowControl::Hardware);
}

TEST(DisplayPort, AMissingDeviceIsPassedOver)
{
    os::QtSerialLine line({{4, u"/dev/no-such-pole-display"_qs}});
    line.setFlowControl(os::FlowControl::Software);
    EXPECT_FALSE(poleUpdate(line, 4, {QByteArray("PRICE:")}));
    EXPECT_FALSE(line.isOpen());
    EXPECT_EQ(line.flowControl(), os::FlowControl::Software);
    EXPECT_FALSE(line.errorText().isEmpty());
}

TEST(DisplayPort, AFailedPortTestSendsNothing)
{
    Terminal digitEnd;
    ASSERT_FALSE(digitEnd.device.isEmpty());
    os::QtSerialLine digit({{2, digitEnd.device}});
    digit.setPortNumber(2);
    ASSERT_TRUE(digit.open()) << digit.errorText().toStdString(); // the host keeps it open
    os::QtSerialLine pole({{4, u"/dev/no-such-pole-display"_qs}});
    const DisplayLine shown{u"紅茶"_qs, 1, 120, 120, 126, {}};
    core::Settings s;
    s.bringMarksToForm();
    ASSERT_EQ(s.setMark(u"3", 91, 1, u"1"), core::MarkWrite::Written);

    ASSERT_EQ(s.setMark(u"8", 396, 1, u"3"), core::MarkWrite::Written); // the digit display, after a test
    const DisplayResult failed =
        showCustomer(DisplaySite::Gmenubtn, displayChoice(DisplaySite::Gmenubtn, s), shown, {}, {pole, digit, 4}, {}, {});
    EXPECT_TRUE(failed.portTestFailed);
    EXPECT_EQ(digitEnd.arrived(), "");

    ASSERT_EQ(s.setMark(u"8", 396, 1, u"2"), core::MarkWrite::Written); // the digit display, no test
    showCustomer(DisplaySite::Gmenubtn, displayChoice(DisplaySite::Gmenubtn, s), shown, {}, {pole, digit, 4}, {}, {});
    digit.close();
    EXPECT_EQ(digitEnd.arrived(), "1b 51 41 31 32 30 0d 1b 73 31");
}

} // namespace
} // namespace deruriro::touch::tiles
