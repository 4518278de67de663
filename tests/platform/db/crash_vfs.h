// A SQLite file layer for crash tests: it passes everything to the system's own and kills the
// process, as a power cut would, at the n-th write, sync, truncate or delete once armed.
#pragma once

namespace deruriro::db::testing {

// Makes the crash layer SQLite's default for connections opened from now on.
void installCrashVfs();
// The process dies at the `n`-th file change from now on (n > 0).
void armCrashAt(long n);

} // namespace deruriro::db::testing
