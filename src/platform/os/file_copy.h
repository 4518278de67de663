// Copies of files that keep who may read them: a copy takes the permission bits of the file it
// copies, so owner-only data stay owner-only wherever the program copies them. A copy is written
// under the target's name only when whole.
#pragma once
#include <QString>

namespace deruriro::os {

// `from` copied to `to` (replacing it), with the mode of `from`; written to `to` + ".part" first
// and renamed into place. False, with nothing left at `to` + ".part", when a step fails.
bool copyFileKeepingMode(const QString& from, const QString& to);

// `to` given the permission bits of `from`; true when `from` does not exist (nothing to take).
bool takeMode(const QString& from, const QString& to);

// `from` renamed to `to`, replacing a file there.
bool renameReplacing(const QString& from, const QString& to);

} // namespace deruriro::os
