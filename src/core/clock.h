// The one source of "today" and "now" for rules that need them, so a test can fix the moment. A
// clock never changes by itself except the system one; a FixedClock moves only when told.
#pragma once
#include <QDate>
#include <QDateTime>
#include <utility>

namespace deruriro::core {

class Clock {
public:
    virtual ~Clock() = default;
    virtual QDateTime now() const = 0;
    QDate today() const { return now().date(); }
};

// The workstation's local time.
class SystemClock final : public Clock {
public:
    QDateTime now() const override { return QDateTime::currentDateTime(); }
};

class FixedClock final : public Clock {
public:
    explicit FixedClock(QDateTime moment) : moment_(std::move(moment)) {}
    QDateTime now() const override { return moment_; }
    void set(QDateTime moment) { moment_ = std::move(moment); }
    void advanceSeconds(qint64 seconds) { moment_ = moment_.addSecs(seconds); }

private:
    QDateTime moment_;
};

} // namespace deruriro::core
