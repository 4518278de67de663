/*
 * Asks for the clock file and answers its path only if it names an existing file when OK is
 * pressed. The path is typed or comes from browse(), which puts the result of chooseFile into the
 * box; ok() then checks the box, and a failed check shows a message and leaves the dialog open.
 * The answer starts as NOSHOW, so a dialog that ends without a valid OK reads as a cancel.
 */
#include "punches/screens/brcard_file.h"

#include "core/messages.h"
#include "punches/clock_text.h"
#include "framework/screens/ok_cancel_buttons.h"
#include "punches/screens/punch_window_parts.h"

#include "ui_brcard_file.h"

#include <QFileDialog>
#include <QFileInfo>

namespace deruriro::punches {

BrcardFile::BrcardFile(framework::ScreenHost& host)
    : StdScreen(host, u"brcardfl"_qs), ui_(std::make_unique<Ui::BrcardFile>())
{
    ui_->setupUi(form());
    setCondflag(int(framework::ScreenState::Editing));
    // Held as a replaceable function: browse() calls whatever is set at the time of the click.
    chooseFile = [this] {
        QFileDialog dialog(this, tr("請選擇欲匯入之資料檔"), QString(), u"TXT (*.txt)"_qs);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setLabelText(QFileDialog::Accept, tr("開啟"));
        return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                       : QString();
    };
    framework::setOkCancel(ui_->cmdok, ui_->cmdcancel);
    connect(ui_->cmdok, &QToolButton::clicked, this, &BrcardFile::ok);
    connect(ui_->cmdcancel, &QToolButton::clicked, this, &BrcardFile::cancel);
    connect(ui_->cmdbrowse, &QPushButton::clicked, this, &BrcardFile::browse);
}

BrcardFile::~BrcardFile() = default;

QLineEdit* BrcardFile::pathBox() const { return ui_->getkey1->textBox(); }

void BrcardFile::browse() { pathBox()->setText(chooseFile()); }

void BrcardFile::ok()
{
    const QString path = pathBox()->text().trimmed();
    if (path.isEmpty()) {
        core::msgbox(services().messages, core::MessageKind::Information, tr("請輸入匯入路徑!!"));
        return;
    }
    // isFile() is false for a folder as well as for a path that does not exist.
    if (!QFileInfo(path).isFile()) {
        core::msgbox(services().messages, pathMissingMessage());
        return;
    }
    answer_ = path;
    release();
}

void BrcardFile::cancel()
{
    answer_ = u"NOSHOW"_qs;
    release();
}

} // namespace deruriro::punches
