// The backup screen `pbackup` and the restore screen `preduce`: two folder boxes, each with a
// folder picker, the notes, a confirm and a close button. The confirm button runs the copy of
// folder_backup.h; the screen stays open after it.
#pragma once
#include "admin/folder_backup.h"
#include "framework/screens/std_screen.h"

#include <functional>
#include <memory>

namespace Ui {
class FolderCopyScreen;
}

namespace deruriro::framework {
class GetKey;
class ScreenCatalogue;
}

namespace deruriro::admin {

// The operating system's folder picker: (parent, prompt, start folder) → the chosen folder, empty
// when cancelled.
using FolderPicker = std::function<QString(QWidget*, const QString&, const QString&)>;
FolderPicker dialogFolderPicker();

class FolderCopyScreen : public framework::StdScreen {
    Q_OBJECT
public:
    FolderCopyScreen(framework::ScreenHost& host, FolderCopyKind kind, FolderPicker picker = dialogFolderPicker());
    ~FolderCopyScreen() override;

    framework::GetKey* firstBox() const;
    framework::GetKey* secondBox() const;
    void browse(int box);
    bool confirm();

private:
    FolderCopyKind kind_;
    FolderPicker picker_;
    std::unique_ptr<Ui::FolderCopyScreen> ui_;
};

// `pbackup` and `preduce`, both modal.
void registerFolderCopyScreens(framework::ScreenCatalogue& catalogue);

} // namespace deruriro::admin
