// A serial line as the point-of-sale devices use one: a port number the line's device is found by,
// handshaking that can be read and set, open, write, close and the last error. Settings made while
// the line is closed hold from its next open; the real line waits, bounded, until what was written
// has left before it closes, so an update that closes at once loses nothing.
#pragma once
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <chrono>
#include <memory>

class QSerialPort;

namespace deruriro::os {

enum class FlowControl { None, Hardware, Software };
enum class Parity { None, Even, Odd, Mark, Space };
enum class StopBits { One, OneAndHalf, Two };

// What the line sends at: 9600 baud, 8 data bits, no parity, one stop bit unless a host says other.
struct LineSettings {
    int baudRate = 9600;
    int dataBits = 8;
    Parity parity = Parity::None;
    StopBits stopBits = StopBits::One;
};

class SerialLine {
public:
    virtual ~SerialLine() = default;
    virtual int portNumber() const = 0;
    virtual void setPortNumber(int port) = 0;
    virtual FlowControl flowControl() const = 0;
    // On an open line at once, else from its next open.
    virtual void setFlowControl(FlowControl flow) = 0;
    // False, with errorText() saying why, when the port's device is missing or refuses.
    virtual bool open() = 0;
    virtual bool isOpen() const = 0;
    // False when the line is closed or the device refuses the bytes.
    virtual bool write(const QByteArray& bytes) = 0;
    virtual void close() = 0;
    virtual QString errorText() const = 0;
};

// A port number's device as the host configures it (a name such as "ttyUSB0" or a path).
using SerialDevices = QMap<int, QString>;

// The device of a port: the host's entry for it, else the port-th of the listed devices (from 1) in
// the order of their system locations ("ttyS2" before "ttyS10"); empty when there is none.
QString serialDevice(int port, const SerialDevices& configured, QStringList listed);
// The system locations of the serial devices the system lists now.
QStringList listedSerialDevices();

class QtSerialLine final : public SerialLine {
public:
    explicit QtSerialLine(SerialDevices devices = {}, LineSettings settings = {},
                          std::chrono::milliseconds drainLimit = std::chrono::seconds(2));
    ~QtSerialLine() override;

    int portNumber() const override { return port_; }
    void setPortNumber(int port) override { port_ = port; }
    FlowControl flowControl() const override;
    void setFlowControl(FlowControl flow) override;
    bool open() override;
    bool isOpen() const override;
    bool write(const QByteArray& bytes) override;
    void close() override;
    QString errorText() const override { return error_; }

private:
    SerialDevices devices_;
    LineSettings settings_;
    std::chrono::milliseconds drainLimit_;
    std::unique_ptr<QSerialPort> serial_;
    int port_ = 1;
    QString error_;
};

} // namespace deruriro::os
