// The pause of the download wait: one second of the status window that a key press ends early.
#pragma once
#include <chrono>

namespace deruriro::punches {

// Waits `time` with the events running; a key pressed meanwhile ends the wait and is taken by it,
// so it types nothing into the screen. Clicks meanwhile reach nothing. True when a key ended it.
bool pauseUnlessKey(std::chrono::milliseconds time);

} // namespace deruriro::punches
