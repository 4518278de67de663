// Crash layers for crash tests: a SQLite file layer that passes everything to the system's own,
// and an engine layer over a server connection that passes everything to the engine; once armed,
// either kills the process, as a power cut would, at the n-th change: a write, sync, truncate or
// delete of a file, or a statement, a begin or a commit (just before it, or just after its answer).
#pragma once
#include "platform/db/engine.h"

#include <memory>

namespace deruriro::db::testing {

// Makes the crash layer SQLite's default for connections opened from now on.
void installCrashVfs();
// The engine with the crash layer over it.
std::unique_ptr<Engine> crashingEngine(std::unique_ptr<Engine> inner);
// The process dies at the `n`-th change from now on (n > 0; 0 only counts them).
void armCrashAt(long n);
// The changes seen since it was armed.
long changesCounted();
// One change, for other crash layers (kill_points.h).
void countChange();

} // namespace deruriro::db::testing
