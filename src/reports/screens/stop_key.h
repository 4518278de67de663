// The stop key of a long print: between two outputs the keys pressed meanwhile are taken from the
// event queue (so none types into the screen) and an F4 among them asks the run to stop.
#pragma once

namespace deruriro::reports {

// True when F4 was pressed since the last call; every key waiting is taken.
bool takeStopKey();

} // namespace deruriro::reports
