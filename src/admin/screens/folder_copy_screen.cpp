/*
 * Builds one dialog for two jobs: the kind given at construction decides the title, the captions
 * and which default folder goes into which box. The buttons fill the boxes through the injected
 * picker, hand the box texts to runFolderCopy or release the screen. The folders are read from the
 * boxes at each confirm, so the boxes are the only place a choice is kept. Registration puts both
 * kinds in the catalogue, and each opening makes a new screen.
 */
#include "admin/screens/folder_copy_screen.h"

#include "framework/screens/get_key.h"
#include "framework/screens/icons.h"
#include "framework/screens/screen_catalogue.h"

#include "ui_folder_copy_screen.h"

#include <QDir>
#include <QFileDialog>
#include <QLineEdit>

namespace deruriro::admin {

FolderPicker dialogFolderPicker()
{
    return [](QWidget* parent, const QString& prompt, const QString& start) {
        return QFileDialog::getExistingDirectory(parent, prompt, start);
    };
}

FolderCopyScreen::FolderCopyScreen(framework::ScreenHost& host, FolderCopyKind kind, FolderPicker picker)
    : StdScreen(host, kind == FolderCopyKind::Backup ? u"pbackup"_qs : u"preduce"_qs), kind_(kind),
      picker_(std::move(picker)), ui_(std::make_unique<Ui::FolderCopyScreen>())
{
    ui_->setupUi(form());
    setCondflag(int(framework::ScreenState::Editing));
    const QString program = services().environment.programFolder();
    const bool backup = kind == FolderCopyKind::Backup;
    form()->setWindowTitle(backup ? tr("資料庫備份") : tr("資料庫還原"));
    ui_->getkey1->setCaption(backup ? tr("資料庫來源") : tr("資料存放目錄"));
    ui_->getkey2->setCaption(backup ? tr("資料存放目錄") : tr("資料還原目錄"));
    const QString data = QDir::toNativeSeparators(defaultDataFolder(program));
    const QString bak = QDir::toNativeSeparators(defaultBackupFolder(program));
    // A backup starts with data folder then backup folder, a restore with the same two swapped, so
    // the first box is the source either way.
    ui_->getkey1->textBox()->setText(backup ? data : bak);
    ui_->getkey2->textBox()->setText(backup ? bak : data);
    // Both labels take the wider of the two size hints, so the text boxes line up. The captions
    // must be set before this, as the hints come from them.
    const int labelWidth = std::max(ui_->getkey1->label()->sizeHint().width(), ui_->getkey2->label()->sizeHint().width());
    for (framework::GetKey* box : {ui_->getkey1, ui_->getkey2}) {
        box->label()->setMinimumWidth(labelWidth);
        box->textBox()->setMinimumWidth(units().columnsToPixels(50));
    }
    ui_->cmdok->setIcon(framework::buttonIcon("dialog-ok", "zvsure.bmp"));
    ui_->cmdclose->setIcon(framework::buttonIcon("application-exit", "zvquit.bmp"));
    for (QPushButton* b : {ui_->cmdok, ui_->cmdclose})
        b->setIconSize(QSize(32, 32));
    connect(ui_->cmdbrowse1, &QPushButton::clicked, this, [this] { browse(1); });
    connect(ui_->cmdbrowse2, &QPushButton::clicked, this, [this] { browse(2); });
    connect(ui_->cmdok, &QPushButton::clicked, this, [this] { confirm(); });
    connect(ui_->cmdclose, &QPushButton::clicked, this, [this] { release(); });
}

FolderCopyScreen::~FolderCopyScreen() = default;

framework::GetKey* FolderCopyScreen::firstBox() const { return ui_->getkey1; }
framework::GetKey* FolderCopyScreen::secondBox() const { return ui_->getkey2; }

// A cancelled picker leaves the box empty, as the confirm button then says.
void FolderCopyScreen::browse(int box)
{
    // The picker opens at the program folder each time, not at what the box holds.
    const QString chosen = picker_(this, tr("請選擇一磁碟目錄"), services().environment.programFolder());
    (box == 1 ? ui_->getkey1 : ui_->getkey2)->textBox()->setText(QDir::toNativeSeparators(chosen));
}

bool FolderCopyScreen::confirm()
{
    // The registry lives on this stack frame and the parts below refer to it, so they are good
    // only until the copy returns.
    core::WorkstationRegistry registry(services().environment.programFolder() + u"/data"_qs, services().clock);
    FolderCopyParts parts{services().messages, services().database, services().environment.programFolder(),
                          [&registry] { return registry.others(); }, {}, services().environment.dateFormat()};
    return runFolderCopy(kind_, parts, ui_->getkey1->textBox()->text(), ui_->getkey2->textBox()->text());
}

void registerFolderCopyScreens(framework::ScreenCatalogue& catalogue)
{
    // The kind is captured by value because the catalogue calls the function long after this loop
    // and its list are gone.
    for (const auto& [name, kind] : {std::pair{u"pbackup"_qs, FolderCopyKind::Backup}, {u"preduce"_qs, FolderCopyKind::Restore}})
        catalogue.addModal(name, [kind](framework::ScreenHost& host, const std::vector<int>&) -> framework::StdScreen* {
            return new FolderCopyScreen(host, kind);
        });
}

} // namespace deruriro::admin
