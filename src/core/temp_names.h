// Temporary names for short-lived tables and cursors, their removal, and two tiny helpers of the
// same family. A name is '_' and nine upper-case letters or digits; no two names drawn in one run
// are equal, and a random start per process keeps runs on other workstations apart in practice.
#pragma once
#include <QString>
#include <QStringList>

namespace deruriro::core {

class TempNames {
public:
    // `tempFolder` is the setting `_xtemppath`; blank means the program's current folder.
    explicit TempNames(QString tempFolder = {});

    // Kind 'F': a table path without extension in the temporary folder; any other kind: the bare
    // name (a cursor alias). Either way the bare name is left in lastAlias().
    QString tempfile(QChar kind);
    // `_xalias`: the bare name of the latest tempfile() call (empty before the first).
    const QString& lastAlias() const { return lastAlias_; }
    const QString& tempFolder() const { return folder_; }

private:
    QString folder_;
    QString lastAlias_;
};

// A fresh temporary name on its own, for a run id or an alias nobody needs to look up again.
QString newTempName();
// Whether a bare name has the form newTempName() gives (case ignored).
bool isTempName(const QString& name);

struct EraseResult {
    QStringList erased;
    QStringList failed;   // files that matched but could not be removed
    bool refused = false; // the path is not a temporary table's: nothing was touched
    bool ok() const { return failed.isEmpty() && !refused; }
};

// Removes the files of a temporary table: every file named the path, a dot and any extension
// (table, memo and index files), and nothing else. Only a temporary name is accepted, so a stray
// path from elsewhere can never widen into a deletion of other files.
EraseResult erasetemp(const QString& path);

// In the adding (1) and editing (3) states Enter moves on to the next field like the Down arrow;
// other keys and states pass unchanged. Keys are Qt::Key values.
int appendkey(int key, int condflag);

// The whole body of the load hook of pick windows, browse lists and search forms.
inline void nothing() {}

} // namespace deruriro::core
