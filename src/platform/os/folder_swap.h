// A folder whose files are replaced whole: the new content is filled in a folder beside it,
// marked complete by a rename, and takes the folder's place by renames; the old folder's
// subfolders are carried over into the new one, which takes the old one's mode. A run killed at
// any point leaves the old content or a complete new one, and finishFolderSwap (at the next swap
// of that folder, or at the start) puts a complete new one in place and removes an unfinished one.
// Beside folder F lie `.F.staging` (being filled), `.F.new` (complete) and `.F.old` (stepped aside).
#pragma once
#include <QString>

namespace deruriro::os {

// What an earlier swap of `folder` left: a complete new content put in place (the old subfolders
// carried over), an unfinished one removed. False when a rename fails.
bool finishFolderSwap(const QString& folder);

class FolderSwap {
public:
    // Finishes what an earlier swap left, then makes the empty staging folder with the mode of
    // `folder`.
    explicit FolderSwap(QString folder);
    ~FolderSwap(); // uncommitted: the staging folder is removed
    FolderSwap(const FolderSwap&) = delete;
    FolderSwap& operator=(const FolderSwap&) = delete;

    bool ready() const { return ready_; }
    const QString& staging() const { return staging_; }
    QString file(const QString& name) const;

    // The staged content takes the folder's place; false when a rename fails (what is left is
    // finished by finishFolderSwap).
    bool commit();

private:
    QString folder_;
    QString staging_;
    bool ready_ = false;
    bool committed_ = false;
};

} // namespace deruriro::os
