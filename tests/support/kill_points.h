// Kill points at the C library's file changes, for kill tests of work done outside SQLite (folder
// copies, renames, removals): once installed, every write, truncate, sync, rename, removal, new
// folder and mode change of this process counts as one change of the crash layers
// (crash_vfs.h), so an armed process dies just before the n-th, as a power cut or a kill would
// stop it. SQLite's own file work goes through the same calls and counts too.
#pragma once

namespace deruriro::testing {

void installLibcKillPoints();

} // namespace deruriro::testing
