// A serial line with no device behind it: it keeps every step it was asked for, in order, and the
// bytes of each write, and opens or refuses as told.
#pragma once
#include "platform/os/serial_line.h"

#include <QStringList>

namespace deruriro::testing {

class RecordingSerialLine : public os::SerialLine {
public:
    int portNumber() const override { return port_; }
    void setPortNumber(int port) override
    {
        port_ = port;
        steps << u"port %1"_qs.arg(port);
    }
    os::FlowControl flowControl() const override { return flow_; }
    void setFlowControl(os::FlowControl flow) override
    {
        flow_ = flow;
        steps << (flow == os::FlowControl::None       ? u"flow none"_qs
                  : flow == os::FlowControl::Hardware ? u"flow hardware"_qs
                                                      : u"flow software"_qs);
    }
    bool open() override
    {
        if (!opens) {
            steps << u"open refused"_qs;
            return false;
        }
        open_ = true;
        steps << u"open"_qs;
        return true;
    }
    bool isOpen() const override { return open_; }
    bool write(const QByteArray& bytes) override
    {
        if (!open_ || writes.size() == refuseWrite) {
            steps << u"write refused"_qs;
            return false;
        }
        writes << bytes;
        steps << u"write "_qs + QString::fromLatin1(bytes.toHex(' '));
        return true;
    }
    void close() override
    {
        if (open_)
            steps << u"close"_qs;
        open_ = false;
    }
    QString errorText() const override { return {}; }

    // Every byte written, in order.
    QByteArray bytes() const { return writes.join(); }

    bool opens = true;
    int refuseWrite = -1; // the write with this index (from 0) is refused
    QStringList steps;
    QList<QByteArray> writes;

private:
    int port_ = 1;
    os::FlowControl flow_ = os::FlowControl::None;
    bool open_ = false;
};

} // namespace deruriro::testing
