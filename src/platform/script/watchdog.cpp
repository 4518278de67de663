/*
 * Interrupts an engine whose program outlasts its limit: one thread sleeps until the deadline or a
 * wake-up, then looks at the shared state again under the mutex.
 */
#include "platform/script/watchdog.h"

#include <QJSEngine>

namespace deruriro::script {

Watchdog::Watchdog(QJSEngine& engine, std::chrono::milliseconds limit)
    : engine_(engine), deadline_(Clock::now() + limit), thread_([this] { watch(); })
{
}

Watchdog::~Watchdog()
{
    stop();
}

void Watchdog::hold()
{
    std::lock_guard lock(mutex_);
    if (holds_++ == 0)
        heldSince_ = Clock::now();
    wake_.notify_all();
}

void Watchdog::release()
{
    std::lock_guard lock(mutex_);
    // A 5000 ms deadline held from 2000 to 9000 ms moves to 12000.
    if (holds_ > 0 && --holds_ == 0)
        deadline_ += Clock::now() - heldSince_;
    wake_.notify_all();
}

bool Watchdog::stop()
{
    {
        std::lock_guard lock(mutex_);
        done_ = true;
        wake_.notify_all();
    }
    // The lock must be released before the join, or watch could not wake to see done_.
    if (thread_.joinable())
        thread_.join();
    return fired_;
}

void Watchdog::watch()
{
    std::unique_lock lock(mutex_);
    while (!done_) {
        if (holds_ > 0) {
            wake_.wait(lock);
        } else if (Clock::now() >= deadline_) {
            // Thread-safe by the engine's contract; the flag stays set until the host clears it.
            engine_.setInterrupted(true);
            fired_ = true;
            return;
        } else {
            wake_.wait_until(lock, deadline_);
        }
    }
}

} // namespace deruriro::script
