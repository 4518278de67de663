/*
 * Shows the photo named by the employee row and lets the user put another in its place. The
 * constructor reads the row's photopath into the box and the picture; choose() asks for a file,
 * turns it into the path to store, writes that into the row and only then refreshes both. The row
 * set is shared with the caller, who sees the new path there.
 */
#include "personnel/screens/photo_window.h"

#include "core/messages.h"
#include "framework/record_states.h"
#include "personnel/employee_windows.h"
#include "platform/db/row_set.h"
#include "platform/text/big5_width.h"

#include "ui_photo_window.h"

namespace deruriro::personnel {
namespace {
constexpr int kCentred = 5;
constexpr int kPhotoPathWidth = 30; // SALES.photopath
}

// The row set is held by reference and must outlive the window.
PhotoWindow::PhotoWindow(framework::ScreenHost& host, db::RowSet& employee, const QString& programFolder,
                         std::function<QString(const QString&, const QString&)> chooseFile)
    : StdScreen(host, u"getphoto"_qs), ui_(std::make_unique<Ui::PhotoWindow>()), employee_(employee),
      programFolder_(programFolder), chooseFile_(std::move(chooseFile))
{
    ui_->setupUi(form());
    form()->setWindowTitle(photoWindowCaption());
    pxytype = kCentred;
    setCondflag(int(framework::ScreenState::Editing));
    // Without a current row the path is empty, and choose() does nothing.
    const QString stored = employee_.hasCurrentRow() ? text::trimRight(employee_.value("photopath").toText()) : QString();
    ui_->Text1->setText(stored);
    ui_->Image1->showFile(storedPathFile(stored, programFolder_));
    connect(ui_->Scmdbtn1, &QPushButton::clicked, this, &PhotoWindow::choose);
    connect(ui_->Command1, &QPushButton::clicked, this, [this] { release(); });
}

PhotoWindow::~PhotoWindow() = default;

QLineEdit* PhotoWindow::pathBox() const { return ui_->Text1; }
QPushButton* PhotoWindow::chooseButton() const { return ui_->Scmdbtn1; }
ProportionalPicture* PhotoWindow::picture() const { return ui_->Image1; }

void PhotoWindow::choose()
{
    if (!employee_.hasCurrentRow() || !chooseFile_)
        return;
    const QString chosen = chooseFile_(tr("請選一張圖形檔:"), tr("選擇"));
    if (chosen.isEmpty())
        return;
    // Each failure from here on is told and ends the method before the box and the picture are
    // touched, so they go on showing the earlier path.
    const db::Result<QString> kept = pathToStore(chosen, programFolder_, kPhotoPathWidth);
    if (!kept) {
        core::msgbox(services().messages, core::MessageKind::Information, kept.error().message);
        return;
    }
    if (db::Status s = employee_.setValue("photopath", db::Value::character(*kept)); !s) {
        core::msgbox(services().messages, core::MessageKind::Information, s.error().message);
        return;
    }
    ui_->Text1->setText(*kept);
    ui_->Image1->showFile(storedPathFile(*kept, programFolder_));
}

} // namespace deruriro::personnel
