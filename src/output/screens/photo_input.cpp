#include "output/screens/photo_input.h"

#include "core/field_text.h"
#include "core/messages.h"
#include "framework/record_states.h"
#include "framework/screens/icons.h"
#include "framework/screens/plain_controls.h"
#include "framework/screens/record_screen.h"
#include "platform/text/big5_width.h"

#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QImageReader>
#include <QPainter>

namespace deruriro::output {

PhotoPicture::PhotoPicture(QWidget* parent) : QWidget(parent)
{
    setEnabled(false);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void PhotoPicture::showFile(const QString& path)
{
    const QString file = text::trimBlanks(path);
    image_ = file.isEmpty() ? QImage() : QImageReader(file).read();
    update();
}

void PhotoPicture::paintEvent(QPaintEvent*)
{
    if (image_.isNull())
        return;
    // Drawn as it is, not greyed as a disabled control's picture would be.
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(rect(), image_);
}

PhotoBrowseButton::PhotoBrowseButton(QWidget* parent) : SCmdBtn(parent)
{
    setText(QString());
    setIcon(framework::buttonIcon("document-open", "zvseek.bmp"));
}

bool PhotoBrowseButton::event(QEvent* event)
{
    if (event->type() == QEvent::Polish)
        framework::InputGate::attachInput(this);
    return SCmdBtn::event(event);
}

PhotoPathKey::PhotoPathKey(PhotoInput* photo) : GetKey(photo), photo_(photo) {}

void PhotoPathKey::attached(framework::StdScreen& screen)
{
    GetKey::attached(screen);
    setCaption(tr("照片檔名"));
    photo_->refresh();
}

PhotoInput::PhotoInput(QWidget* parent)
    : QFrame(parent), picture_(new PhotoPicture(this)), button_(new PhotoBrowseButton(this)),
      getKey_(new PhotoPathKey(this))
{
    setFrameShape(QFrame::Box);
    picture_->setObjectName(u"Image1"_qs);
    button_->setObjectName(u"Scmdbtn1"_qs);
    getKey_->setObjectName(u"Getkey1"_qs);
    getKey_->setCaption(tr("照片檔名"));
    getKey_->textBox()->setText(QString(40, u' '));
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(picture_, 0, 0, 1, 2);
    layout->addWidget(getKey_, 1, 0);
    layout->addWidget(button_, 1, 1);
    layout->setRowStretch(0, 1);
    layout->setColumnStretch(0, 1);

    connect(button_, &QPushButton::clicked, this, &PhotoInput::browse);
    QLineEdit* box = getKey_->textBox();
    // A path the input is given shows at once, a typed one once it is typed (the input left).
    connect(box, &QLineEdit::textChanged, this, [this, box] {
        if (!box->isModified())
            refresh();
    });
    connect(box, &QLineEdit::editingFinished, this, &PhotoInput::refresh);
    // A change of the screen's state turns its text boxes read-only or writable.
    box->installEventFilter(this);

    chooseFile = [this](const QString& prompt, const QString& accept) {
        QFileDialog dialog(window(), prompt);
        // Qt's own dialog: a desktop's native one would drop the prompt beside the file name and
        // the open button's caption.
        dialog.setOption(QFileDialog::DontUseNativeDialog);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(u"JPG (*.jpg *.JPG)"_qs);
        dialog.setLabelText(QFileDialog::FileName, prompt);
        dialog.setLabelText(QFileDialog::Accept, accept);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
}

void PhotoInput::refresh() { picture_->showFile(getKey_->textBox()->text()); }

bool PhotoInput::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == getKey_->textBox() && event->type() == QEvent::ReadOnlyChange)
        refresh();
    return QFrame::eventFilter(watched, event);
}

void PhotoInput::browse()
{
    framework::StdScreen* screen = framework::owningScreen(this);
    if (!screen || !framework::inputsEditable(screen->machine().state()))
        return;
    const QString file = chooseFile ? chooseFile(tr("請選一張圖形檔:"), tr("選擇")) : QString();
    auto* record = qobject_cast<framework::RecordScreen*>(screen);
    if (!file.isEmpty()) {
        getKey_->textBox()->setText(QFileInfo(file).absoluteFilePath());
        // Into its field first, so the refresh shows it rather than the stored path.
        if (record && !storePath(*record))
            return;
    }
    if (record)
        record->binder().refresh();
    refresh();
}

bool PhotoInput::storePath(framework::RecordScreen& screen)
{
    const QString source = controlSource().trimmed();
    const qsizetype dot = source.indexOf(u'.');
    db::RowSet* view = dot > 0 ? screen.session().find(source.left(dot)) : nullptr;
    const int field = view ? view->fieldIndex(source.mid(dot + 1)) : -1;
    if (field < 0 || !view->hasCurrentRow())
        return true; // bound to nothing: the input alone holds the path
    const db::FieldDef& def = view->fields()[size_t(field)].field;
    core::Services& services = screen.services();
    // A path wider than the field is refused, never cut into one that names another file; it stays
    // in the input to be put right, as a typed one would.
    db::Result<db::Value> value = core::typedValue(def, getKey_->textBox()->text(), services.environment.dateFormat());
    db::Status written = value ? view->setValue(field, *value) : db::Status(value.error());
    if (written)
        return true;
    core::msgbox(services.messages, core::MessageKind::Stop, written.error().message);
    getKey_->textBox()->setFocus();
    return false;
}

} // namespace deruriro::output
