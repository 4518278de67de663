// The time limit of a run. The engine runs on the caller's (the GUI) thread, where no timer can fire
// while a program loops, so a thread of its own waits for the deadline and interrupts the engine.
// Internal to the script host.
#pragma once
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

class QJSEngine;

namespace deruriro::script {

class Watchdog {
public:
    // Starts counting at once.
    Watchdog(QJSEngine& engine, std::chrono::milliseconds limit);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // While held, the time does not count (a message box waits for the person); holds nest.
    void hold();
    void release();
    // Ends the watch; true when the engine was interrupted.
    bool stop();

private:
    using Clock = std::chrono::steady_clock;
    void watch();

    QJSEngine& engine_;
    std::mutex mutex_;
    std::condition_variable wake_;
    Clock::time_point deadline_;
    Clock::time_point heldSince_;
    int holds_ = 0;
    bool done_ = false;
    bool fired_ = false;
    std::thread thread_;
};

} // namespace deruriro::script
