/*
 * Sends bytes to a serial device through QSerialPort, which holds the open state and the flow
 * control, while the port number and the last error are kept beside it. open turns the port number
 * into a device name, from the configured map or from the sorted system list, and applies the line
 * settings before opening. write hands bytes to Qt's buffer, and close waits for that buffer to
 * empty, so the two belong together.
 */
#include "platform/os/serial_line.h"

#include <QDeadlineTimer>
#include <QSerialPort>
#include <QSerialPortInfo>

#include <algorithm>
#include <utility>

namespace deruriro::os {
namespace {

QSerialPort::FlowControl toQt(FlowControl f)
{
    // None leaves the switch for the last return, as in the two conversions below.
    switch (f) {
    case FlowControl::Hardware: return QSerialPort::HardwareControl;
    case FlowControl::Software: return QSerialPort::SoftwareControl;
    case FlowControl::None: break;
    }
    return QSerialPort::NoFlowControl;
}

QSerialPort::Parity toQt(Parity p)
{
    switch (p) {
    case Parity::Even: return QSerialPort::EvenParity;
    case Parity::Odd: return QSerialPort::OddParity;
    case Parity::Mark: return QSerialPort::MarkParity;
    case Parity::Space: return QSerialPort::SpaceParity;
    case Parity::None: break;
    }
    return QSerialPort::NoParity;
}

QSerialPort::StopBits toQt(StopBits s)
{
    switch (s) {
    case StopBits::OneAndHalf: return QSerialPort::OneAndHalfStop;
    case StopBits::Two: return QSerialPort::TwoStop;
    case StopBits::One: break;
    }
    return QSerialPort::OneStop;
}

// "/dev/ttyS2" before "/dev/ttyS10": the name without its closing number, then the number.
bool locationBefore(const QString& a, const QString& b)
{
    auto split = [](const QString& s) {
        // Walks back over the closing digits: "/dev/ttyS10" gives ("/dev/ttyS", 10). A name
        // without digits gives the number 0 and so comes before its numbered fellows.
        qsizetype i = s.size();
        while (i > 0 && s[i - 1].isDigit())
            --i;
        return std::pair{s.left(i), s.mid(i).toLongLong()};
    };
    return split(a) < split(b);
}

} // namespace

QString serialDevice(int port, const SerialDevices& configured, QStringList listed)
{
    // An entry wins even when its text is empty; open then reports that the port has no device.
    if (const auto it = configured.find(port); it != configured.end())
        return *it;
    std::sort(listed.begin(), listed.end(), locationBefore);
    // Ports count from 1 and the list from 0: port 2 is listed[1], and port 0 or one past the end
    // gives an empty name.
    return port >= 1 && port <= listed.size() ? listed.at(port - 1) : QString();
}

QStringList listedSerialDevices()
{
    QStringList out;
    for (const QSerialPortInfo& info : QSerialPortInfo::availablePorts())
        out << info.systemLocation();
    return out;
}

QtSerialLine::QtSerialLine(SerialDevices devices, LineSettings settings, std::chrono::milliseconds drainLimit)
    : devices_(std::move(devices)), settings_(settings), drainLimit_(drainLimit),
      serial_(std::make_unique<QSerialPort>())
{
}

QtSerialLine::~QtSerialLine() { close(); }

FlowControl QtSerialLine::flowControl() const
{
    switch (serial_->flowControl()) {
    case QSerialPort::HardwareControl: return FlowControl::Hardware;
    case QSerialPort::SoftwareControl: return FlowControl::Software;
    default: return FlowControl::None;
    }
}

void QtSerialLine::setFlowControl(FlowControl flow) { serial_->setFlowControl(toQt(flow)); }

bool QtSerialLine::open()
{
    // A port number set while the line is open takes effect only after a close, because this
    // returns first.
    if (serial_->isOpen())
        return true;
    // Only a port without an entry of its own asks the system for its list.
    const QString device = devices_.contains(port_) ? devices_.value(port_)
                                                    : serialDevice(port_, devices_, listedSerialDevices());
    if (device.isEmpty()) {
        error_ = u"no serial device for port %1"_qs.arg(port_);
        return false;
    }
    serial_->setPortName(device);
    serial_->setBaudRate(settings_.baudRate);
    serial_->setDataBits(QSerialPort::DataBits(settings_.dataBits));
    serial_->setParity(toQt(settings_.parity));
    serial_->setStopBits(toQt(settings_.stopBits));
    if (!serial_->open(QIODevice::WriteOnly)) {
        error_ = u"%1: %2"_qs.arg(device, serial_->errorString());
        return false;
    }
    error_.clear();
    return true;
}

bool QtSerialLine::isOpen() const { return serial_->isOpen(); }

bool QtSerialLine::write(const QByteArray& bytes)
{
    if (!serial_->isOpen()) {
        error_ = u"port %1 is not open"_qs.arg(port_);
        return false;
    }
    // True means that Qt accepted the bytes, not that they have left; the sending is waited for in
    // close.
    if (serial_->write(bytes) != bytes.size()) {
        error_ = serial_->errorString();
        return false;
    }
    return true;
}

void QtSerialLine::close()
{
    if (!serial_->isOpen())
        return;
    // Bytes still in the port's buffer when it closes never reach the device.
    const QDeadlineTimer deadline(drainLimit_);
    // One deadline covers all the waits together. The wait is kept at 1 ms or more, since the time
    // left can reach 0 between the check and the call.
    while (serial_->bytesToWrite() > 0 && !deadline.hasExpired())
        if (!serial_->waitForBytesWritten(int(std::max<qint64>(deadline.remainingTime(), 1))))
            break;
    // Read before the port closes, while the count of unsent bytes still stands.
    if (serial_->bytesToWrite() > 0)
        error_ = u"port %1 closed with %2 bytes unsent"_qs.arg(port_).arg(serial_->bytesToWrite());
    serial_->close();
}

} // namespace deruriro::os
