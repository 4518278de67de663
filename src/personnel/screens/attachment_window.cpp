/*
 * Fills the boxes and the picture from the constructor's arguments and keeps the answer ready from
 * the start. The close button replaces that answer with what the boxes hold at the click, then
 * releases the window.
 */
#include "personnel/screens/attachment_window.h"

#include "framework/record_states.h"
#include "personnel/employee_windows.h"
#include "platform/text/big5_width.h"

#include "ui_attachment_window.h"

namespace deruriro::personnel {
namespace {
constexpr int kCentred = 5;
}

AttachmentWindow::AttachmentWindow(framework::ScreenHost& host, int state, const QString& kind,
                                   const QString& summary, const QString& pictureFile)
    : StdScreen(host, u"intdocft"_qs), ui_(std::make_unique<Ui::AttachmentWindow>())
{
    ui_->setupUi(form());
    form()->setWindowTitle(attachmentWindowCaption());
    pxytype = kCentred;
    ui_->Text1->setText(text::trimRight(kind));
    ui_->Text2->setText(text::trimRight(summary));
    // In other states the boxes are read-only rather than disabled, so their text can still be
    // selected and copied.
    const bool typing = state == int(framework::ScreenState::Adding) || state == int(framework::ScreenState::Editing);
    for (QLineEdit* box : {ui_->Text1, ui_->Text2})
        box->setReadOnly(!typing);
    // The limit comes after the text is set, and QLineEdit cuts text that is already too long for
    // it.
    ui_->Text1->setMaxLength(kAttachmentKindWidth);
    ui_->Text2->setMaxLength(kAttachmentSummaryWidth);
    ui_->Image1->showFile(pictureFile);
    // Preset from the arguments, so a window that ends without its button answers what it was
    // given.
    answer_ = attachmentAnswer(kind, summary);
    connect(ui_->Command1, &QPushButton::clicked, this, [this] {
        answer_ = attachmentAnswer(ui_->Text1->text(), ui_->Text2->text());
        release();
    });
}

// Defaulted where the Ui class is complete, as the `unique_ptr` needs it for deletion.
AttachmentWindow::~AttachmentWindow() = default;

QLineEdit* AttachmentWindow::kindBox() const { return ui_->Text1; }
QLineEdit* AttachmentWindow::summaryBox() const { return ui_->Text2; }
ProportionalPicture* AttachmentWindow::picture() const { return ui_->Image1; }
QPushButton* AttachmentWindow::closeButton() const { return ui_->Command1; }

} // namespace deruriro::personnel
