/*
 * Serves two dialogs with one form, the kind given at construction choosing the titles, the preset
 * path and the work done. The path box is the only link between choosing and running: `browse`
 * writes it and `run` reads it, so a typed path works as well as a chosen one. A successful run
 * closes the screen, and any other outcome leaves it open with the path still in place for another
 * try.
 */
#include "admin/screens/address_file_screen.h"

#include "framework/screens/icons.h"
#include "framework/screens/text_inputs.h"

#include "ui_address_file_screen.h"

#include <QDir>
#include <QFileDialog>

namespace deruriro::admin {

AddressFileScreen::AddressFileScreen(framework::ScreenHost& host, Kind kind)
    : StdScreen(host, kind == Kind::Conversion ? u"addrtran2"_qs : u"addrtran"_qs),
      ui_(std::make_unique<Ui::AddressFileScreen>()), kind_(kind)
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing));
    const bool conversion = kind == Kind::Conversion;
    form()->setWindowTitle(conversion ? tr("全省地址轉檔處理") : tr("全省地址匯入系統"));
    ui_->cmdrun->setText(conversion ? tr("地址轉檔") : tr("匯入資料"));
    if (conversion)
        ui_->label2->setText(tr("*此處理可產生全省地址匯入所需的檔案"));
    else
        ui_->label2->hide();
    // The import is preset to `oaddr.dbf`, the same file the conversion writes, so a finished
    // conversion can be imported without browsing.
    ui_->text1->setText(QDir::toNativeSeparators(presetAddressFile(
        services().environment.programFolder(), conversion ? u"rall1.dbf"_qs : u"oaddr.dbf"_qs)));
    ui_->cmdexit->setIcon(framework::buttonIcon("application-exit", "zvquit.bmp"));
    ui_->cmdexit->setIconSize(QSize(32, 32));
    // The default chooser is an ordinary function value set before any click can arrive. It
    // captures `this` for the parent window, so it must not be called after the screen is gone.
    chooseFile = [this](const QString& prompt, const QString& accept) {
        QFileDialog dialog(window(), prompt);
        // Qt's own dialog: a desktop's native one would drop the prompt and the open button's caption.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(u"DBF (*.dbf *.DBF)"_qs);
        dialog.setLabelText(QFileDialog::FileName, prompt);
        dialog.setLabelText(QFileDialog::Accept, accept);
        // `value(0)` yields an empty string for an empty list, where indexing would be out of
        // range.
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
    connect(ui_->cmdbrowse, &QPushButton::clicked, this, &AddressFileScreen::browse);
    connect(ui_->cmdrun, &QPushButton::clicked, this, &AddressFileScreen::run);
    connect(ui_->cmdexit, &QToolButton::clicked, this, &AddressFileScreen::release);
}

// Defined where `Ui::AddressFileScreen` is complete, as `unique_ptr` requires for deleting it.
AddressFileScreen::~AddressFileScreen() = default;

framework::STextBox* AddressFileScreen::fileBox() const { return ui_->text1; }
QPushButton* AddressFileScreen::browseButton() const { return ui_->cmdbrowse; }
QPushButton* AddressFileScreen::runButton() const { return ui_->cmdrun; }
QToolButton* AddressFileScreen::closeButton() const { return ui_->cmdexit; }

// An unset `chooseFile` is treated like a cancelled one, since calling it would throw.
void AddressFileScreen::browse()
{
    // A cancelled chooser empties the box.
    ui_->text1->setText(chooseFile ? chooseFile(tr("請選擇欲匯入之資料檔"), tr("開啟")) : QString());
}

void AddressFileScreen::run()
{
    // Turns the displayed separators back into Qt's '/' form after dropping blanks around the
    // entry.
    const QString path = QDir::fromNativeSeparators(ui_->text1->text().trimmed());
    if (kind_ == Kind::Conversion) {
        // The target stays in the program folder wherever the source file was chosen from.
        const QString target = presetAddressFile(services().environment.programFolder(), u"oaddr.dbf"_qs);
        if (convertPostalFile(services().messages, path, target) == ConversionOutcome::Written)
            release();
        return;
    }
    if (importAddressFile(services().database, services().messages, path) == ImportOutcome::Replaced) {
        // Set before the release, so `replacedTree()` already answers true while the screen
        // closes.
        replaced_ = true;
        release();
    }
}

} // namespace deruriro::admin
