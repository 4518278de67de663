/*
 * Builds the employee screen's small centred windows and the file dialog and picture widget they
 * work with. The help window just shows its lines, the attachment window keeps an edited kind and
 * summary as its answer, and the photo window writes a chosen path straight into the caller's
 * employee row. Both picture windows draw through ProportionalPicture, which loads a file once and
 * scales it at each paint. The windows end through release(), called from their buttons.
 */
#include "personnel/screens/employee_help_windows.h"

#include "core/messages.h"
#include "framework/record_states.h"
#include "personnel/employee_windows.h"
#include "platform/db/row_set.h"
#include "platform/text/big5_width.h"

#include <QFileDialog>
#include <QGridLayout>
#include <QImageReader>
#include <QPainter>
#include <QVBoxLayout>

namespace deruriro::personnel {
namespace {

constexpr int kCentred = 5;

void centredWithoutCloseBox(framework::StdScreen& screen, const QString& caption)
{
    screen.form()->setWindowTitle(caption);
    screen.pxytype = kCentred;
}

} // namespace

// Runs the dialog modally and returns the file chosen. A cancelled dialog gives an empty string,
// which PhotoWindow::choose() takes as no choice.
QString chooseJpgFile(QWidget* parent, const QString& prompt, const QString& accept)
{
    QFileDialog dialog(parent, prompt);
    // Qt's own dialog: a native one would drop the prompt and the button's caption.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Both spellings of the extension are listed because name matching can be case-sensitive on
    // some file systems.
    dialog.setNameFilter(u"JPG (*.jpg *.JPG)"_qs);
    dialog.setLabelText(QFileDialog::FileName, prompt);
    dialog.setLabelText(QFileDialog::Accept, accept);
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

ProportionalPicture::ProportionalPicture(QWidget* parent) : QWidget(parent)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Replaces the picture shown. A blank path and a file that cannot be read both leave a null image,
// so the old picture disappears instead of staying beside a path it does not belong to.
void ProportionalPicture::showFile(const QString& path)
{
    const QString file = text::trimBlanks(path);
    image_ = file.isEmpty() ? QImage() : QImageReader(file).read();
    update();
}

void ProportionalPicture::paintEvent(QPaintEvent*)
{
    if (image_.isNull())
        return;
    QPainter painter(this);
    // The largest size that keeps the proportions is centred in the widget. A 400 x 200 image in a
    // 300 x 300 widget becomes 300 x 150 and is drawn at (0, 75). The stored image keeps its full
    // size, so repeated resizing does not degrade it.
    const QSize size = image_.size().scaled(this->size(), Qt::KeepAspectRatio);
    const QRect target(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, image_);
}

// -- the two help texts

EmployeeHelpWindow::EmployeeHelpWindow(framework::ScreenHost& host, const QString& name, const QString& caption,
                                       const QStringList& lines)
    : StdScreen(host, name)
{
    centredWithoutCloseBox(*this, caption);
    auto* layout = new QVBoxLayout(form());
    for (const QString& line : lines) {
        auto* label = new QLabel(line, form());
        // Plain text keeps Qt from detecting markup in a line, so characters such as "<" appear as
        // written.
        label->setTextFormat(Qt::PlainText);
        layout->addWidget(label);
        lines_ << label;
    }
    ok_ = new QPushButton(u"確定"_qs, form());
    ok_->setObjectName(u"Command1"_qs);
    layout->addWidget(ok_, 0, Qt::AlignHCenter);
    connect(ok_, &QPushButton::clicked, this, [this] { release(); });
}

QStringList EmployeeHelpWindow::shownLines() const
{
    QStringList out;
    for (const QLabel* l : lines_)
        out << l->text();
    return out;
}

// -- the attachment

AttachmentWindow::AttachmentWindow(framework::ScreenHost& host, int state, const QString& kind,
                                   const QString& summary, const QString& pictureFile)
    : StdScreen(host, u"intdocft"_qs)
{
    centredWithoutCloseBox(*this, attachmentWindowCaption());
    auto* layout = new QGridLayout(form());
    kind_ = new QLineEdit(text::trimRight(kind), form());
    summary_ = new QLineEdit(text::trimRight(summary), form());
    kind_->setObjectName(u"Text1"_qs);
    summary_->setObjectName(u"Text2"_qs);
    // Typing is allowed only while the record is being added or edited; in another state the boxes
    // are read-only but their text can still be selected and copied.
    const bool typing = state == int(framework::ScreenState::Adding) || state == int(framework::ScreenState::Editing);
    for (QLineEdit* box : {kind_, summary_})
        box->setReadOnly(!typing);
    // The limit is set after the text, and QLineEdit cuts a text that is already longer, so an
    // overlong stored value is shown shortened.
    kind_->setMaxLength(kAttachmentKindWidth);
    summary_->setMaxLength(kAttachmentSummaryWidth);
    layout->addWidget(new QLabel(u"資料類別"_qs, form()), 0, 0);
    layout->addWidget(kind_, 0, 1);
    layout->addWidget(new QLabel(u"附件摘要"_qs, form()), 1, 0);
    layout->addWidget(summary_, 1, 1);
    picture_ = new ProportionalPicture(form());
    picture_->showFile(pictureFile);
    layout->addWidget(picture_, 2, 0, 1, 2);
    close_ = new QPushButton(u"關閉"_qs, form());
    close_->setObjectName(u"Command1"_qs);
    layout->addWidget(close_, 3, 0, 1, 2, Qt::AlignHCenter);
    // The answer starts as the values passed in, so a window that ends without its button still
    // has one. The button replaces it with what the boxes hold, and does so before release() so
    // that it is ready when the window is released.
    answer_ = attachmentAnswer(kind, summary);
    connect(close_, &QPushButton::clicked, this, [this] {
        answer_ = attachmentAnswer(kind_->text(), summary_->text());
        release();
    });
}

// -- the enlarged photo

PhotoWindow::PhotoWindow(framework::ScreenHost& host, db::RowSet& employee, const QString& programFolder,
                         std::function<QString(const QString&, const QString&)> chooseFile)
    : StdScreen(host, u"getphoto"_qs), employee_(employee), programFolder_(programFolder),
      chooseFile_(std::move(chooseFile))
{
    centredWithoutCloseBox(*this, photoWindowCaption());
    setCondflag(int(framework::ScreenState::Editing));
    auto* layout = new QGridLayout(form());
    picture_ = new ProportionalPicture(form());
    picture_->setObjectName(u"Image1"_qs);
    layout->addWidget(picture_, 0, 0, 1, 3);
    layout->addWidget(new QLabel(english() ? u"ImagePath"_qs : u"照片檔名"_qs, form()), 1, 0);
    path_ = new QLineEdit(form());
    path_->setObjectName(u"Text1"_qs);
    path_->setReadOnly(true);
    layout->addWidget(path_, 1, 1);
    choose_ = new QPushButton(u"..."_qs, form());
    choose_->setObjectName(u"Scmdbtn1"_qs);
    layout->addWidget(choose_, 1, 2);
    auto* ok = new QPushButton(u"確定"_qs, form());
    ok->setObjectName(u"Command1"_qs);
    layout->addWidget(ok, 2, 0, 1, 3, Qt::AlignHCenter);
    // Without a current row there is no field to read, so the path box starts empty. Trailing
    // blanks are cut before the path is shown or resolved.
    const QString stored = employee_.hasCurrentRow() ? text::trimRight(employee_.value("photopath").toText()) : QString();
    path_->setText(stored);
    // The stored path is resolved against the program folder for loading, while the path box shows
    // it as stored.
    picture_->showFile(storedPathFile(stored, programFolder_));
    connect(choose_, &QPushButton::clicked, this, &PhotoWindow::choose);
    connect(ok, &QPushButton::clicked, this, [this] { release(); });
}

// Lets the user pick another photo and stores its path in the employee row. The path is first
// converted by pathToStore, then written, and only after both succeed do the box and the picture
// change; a failure at either step shows a message and leaves the window on the previous photo.
void PhotoWindow::choose()
{
    // With no current row there is nowhere to store a path, and calling an empty std::function
    // would throw, so both cases end before the dialog opens.
    if (!employee_.hasCurrentRow() || !chooseFile_)
        return;
    const QString chosen = chooseFile_(u"請選一張圖形檔:"_qs, u"選擇"_qs);
    if (chosen.isEmpty())
        return;
    const db::Result<QString> kept = pathToStore(chosen, programFolder_, 30);
    if (!kept) {
        core::msgbox(services().messages, english(), u"S"_qs + kept.error().text(english()));
        return;
    }
    // This changes the caller's row set at once, so the OK button has nothing left to pass on and
    // merely closes the window.
    if (db::Status s = employee_.setValue("photopath", db::Value::character(*kept)); !s) {
        core::msgbox(services().messages, english(), u"S"_qs + s.error().text(english()));
        return;
    }
    path_->setText(*kept);
    picture_->showFile(storedPathFile(*kept, programFolder_));
}

} // namespace deruriro::personnel
