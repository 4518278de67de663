/*
 * Builds the small tool widgets and wires their signals. None of them stores its screen: each
 * handler that needs it calls `screenHolding` when the event happens, and without a screen it does
 * nothing or takes a default. Whether input is allowed is likewise read from the screen's state at
 * that moment. The photo panel has the longest path: a chosen file is stored through the session
 * and read back from it into the picture control, while opening a picture goes from the control's
 * bytes to a temporary file and on to the desktop's launcher.
 */
#include "framework/screens/unused_tools.h"

#include "core/messages.h"
#include "core/screens/edit_menu.h"
#include "framework/form_menu.h"
#include "framework/object_path.h"
#include "framework/record_states.h"
#include "framework/screens/get_key.h"
#include "framework/screens/help_bar.h"
#include "framework/screens/record_screen.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QVBoxLayout>

#include <memory>

namespace deruriro::framework {
namespace {

// A control that stands on no screen counts as not editing.
bool screenEditing(const QObject* control)
{
    StdScreen* screen = screenHolding(control);
    return screen && inputsEditable(screen->machine().state());
}

QPushButton* commandButton(const QString& name, const QString& caption, QWidget* parent)
{
    auto* b = new QPushButton(caption, parent);
    // The object name is functional: `PChoicePanel::button` finds its buttons by it.
    b->setObjectName(name);
    return b;
}

} // namespace

GetSlider::GetSlider(QWidget* parent) : QFrame(parent), slider_(new QSlider(Qt::Horizontal, this)), getKey_(new GetKey(this))
{
    setFrameShape(QFrame::Box);
    slider_->setObjectName(u"Slider1"_qs);
    slider_->setRange(0, 100);
    // Page Up takes the slider from 35 to 45.
    slider_->setPageStep(10);
    getKey_->setObjectName(u"Getkey1"_qs);
    getKey_->setCaption(tr("目前刻度"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(slider_);
    layout->addWidget(getKey_);
    layout->addStretch(1);
    // Dragging, a click on the groove and the keys all change the value.
    connect(slider_, &QSlider::valueChanged, this, [this](int value) {
        // The state is tested at every change, so outside adding and editing the slider still
        // moves but the text stays. Nothing here carries typed text back to the slider.
        if (screenEditing(this))
            getKey_->textBox()->setText(QString::number(value));
    });
}

OptionGroup::OptionGroup(const QStringList& captions, QWidget* parent) : QWidget(parent), group_(new QButtonGroup(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    for (int i = 0; i < captions.size(); ++i) {
        auto* option = new QRadioButton(captions[i], this);
        option->setObjectName(u"Option%1"_qs.arg(i + 1));
        // The ids are given explicitly and count from 1, in step with the object names. Three
        // captions give `Option1` to `Option3` with ids 1 to 3, and `value()` is -1 while none is
        // chosen.
        group_->addButton(option, i + 1);
        layout->addWidget(option);
    }
}

void OptionGroup::setValue(int number)
{
    // A number without an option leaves the present choice standing. The group is exclusive, so
    // checking one option clears the other.
    if (QAbstractButton* option = group_->button(number))
        option->setChecked(true);
}

PChoicePanel::PChoicePanel(QWidget* parent) : QFrame(parent)
{
    setFrameShape(QFrame::NoFrame);
    QStringList captions;
    for (const OutputChoice& c : outputChoices())
        captions << c.shownCaption();
    devset_ = new OptionGroup(captions, this);
    devset_->setObjectName(u"devset"_qs);
    // The device constant serves as an option number, which counts from 1 in the order of
    // `outputChoices()`. Reordering that list changes which device is chosen at first.
    devset_->setValue(int(kFirstOutputDevice));
    auto* title = new QLabel(tr("輸出方式"), this);
    title->setObjectName(u"Label1"_qs);
    QPushButton* go = commandButton(u"goprnbtn"_qs, tr("確 定"), this);
    QPushButton* setup = commandButton(u"prnsetbtn"_qs, tr("設 定"), this);
    QPushButton* exit = commandButton(u"exitbtn"_qs, tr("結 束"), this);

    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(title, 0, 0);
    layout->addWidget(devset_, 1, 0, 3, 1, Qt::AlignTop);
    layout->addWidget(go, 1, 1);
    layout->addWidget(setup, 2, 1);
    layout->addWidget(exit, 3, 1);
    layout->setRowStretch(4, 1);

    connect(setup, &QPushButton::clicked, this, [this] {
        const StdScreen* screen = screenHolding(this);
        // Without a screen there are no settings to ask, so the platform's page setup is
        // requested.
        emit pageSetupRequested(screen ? pageSetupFor(screen->services().settings) : PageSetup::Platform);
    });
    connect(exit, &QPushButton::clicked, this, [this] {
        if (StdScreen* screen = screenHolding(this))
            screen->release();
    });
}

QPushButton* PChoicePanel::button(const char* name) const
{
    // Null when no direct child button has this name; the options lie a level deeper, inside
    // `devset_`.
    return findChild<QPushButton*>(QString::fromLatin1(name), Qt::FindDirectChildrenOnly);
}

PictureBox::PictureBox(QWidget* parent) : QLabel(parent)
{
    setScaledContents(true);
    setFrameShape(QFrame::StyledPanel);
    // The way into the panel while its buttons are disabled.
    setFocusPolicy(Qt::StrongFocus);
    // A label without a picture has next to no size of its own, so this keeps an empty box visible
    // and clickable.
    setMinimumSize(96, 96);
}

void PictureBox::setPicture(const QByteArray& bytes)
{
    // The bytes are kept beside the decoded pixmap, so `openPicture` can write out exactly what
    // was stored. Bytes that Qt cannot decode show an empty box but are still returned by
    // `picture()`.
    picture_ = bytes;
    QPixmap pixmap;
    pixmap.loadFromData(bytes);
    setPixmap(pixmap);
}

GetPhoto::GetPhoto(QWidget* parent) : QFrame(parent), photokey_(new PictureBox(this))
{
    setFrameShape(QFrame::Box);
    photokey_->setObjectName(u"photokey"_qs);
    auto* title = new QLabel(tr("照片處理"), this);
    title->setObjectName(u"Label1"_qs);
    const QString captions[] = {tr("新增"), tr("修改"), tr("放大")};
    auto* row = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
        buttons_[i] = commandButton(u"Scmdbtn%1"_qs.arg(i + 1), captions[i], this);
        row->addWidget(buttons_[i]);
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(3, 3, 3, 3);
    layout->addWidget(title);
    layout->addWidget(photokey_, 1);
    layout->addLayout(row);

    connect(buttons_[0], &QPushButton::clicked, this, &GetPhoto::addPicture);
    connect(buttons_[1], &QPushButton::clicked, this, &GetPhoto::openPicture);
    // The signal reports every focus change in the application. Only a move from outside the panel
    // to one of its children counts, so going from button to button does not read the state again.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const bool inside = now && isAncestorOf(now);
        const bool wasInside = old && isAncestorOf(old);
        if (inside && !wasInside)
            enableForState();
    });

    // A default that a caller may replace. Cancelling gives an empty string, which `addPicture`
    // takes as no choice.
    chooseFile = [this](const QString& prompt, const QString& accept) {
        QFileDialog dialog(window(), prompt);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilter(u"BMP (*.bmp *.BMP)"_qs);
        dialog.setLabelText(QFileDialog::Accept, accept);
        return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
    };
}

void GetPhoto::enableForState()
{
    const bool editing = screenEditing(this);
    for (QPushButton* b : buttons_)
        b->setEnabled(editing);
}

void GetPhoto::addPicture()
{
    // Storing needs the session and binder of a record screen; on another kind of screen the
    // button does nothing.
    auto* screen = qobject_cast<RecordScreen*>(screenHolding(this));
    if (!screen)
        return;
    const QString file = chooseFile ? chooseFile(tr("請選一張圖形檔:"), tr("選擇")) : QString();
    if (file.isEmpty())
        return;
    const QString recordView = screen->toolbar() ? screen->toolbar()->ptablename : QString();
    const PictureField target = pictureField(pphofield, recordView);
    // A failed store returns before the control is touched, so the picture shown stays as it was.
    if (const db::Status stored = storePicture(screen->session(), target, file); !stored) {
        core::msgbox(screen->services().messages, core::MessageKind::Stop, stored.error().message);
        return;
    }
    // Shows the field as the session now holds it instead of reading the file a second time.
    if (auto* box = qobject_cast<PictureBox*>(screen->object(pphobjname)))
        box->setPicture(screen->session().find(target.view)->value(target.field).toBytes());
    screen->binder().refresh();
}

void GetPhoto::openPicture()
{
    StdScreen* screen = screenHolding(this);
    auto* box = screen ? qobject_cast<PictureBox*>(screen->object(pphobjname)) : nullptr;
    if (!box || box->picture().isEmpty())
        return;
    // The desktop's program for pictures works on a copy in the temporary folder.
    core::Services& services = screen->services();
    const QString copy = services.tempNames.tempfile(u'F') + u".bmp"_qs;
    QFile file(copy);
    // A short write counts as a failure too. The file is closed before the launch, so the other
    // program finds the whole picture on disk.
    const bool written = file.open(QIODevice::WriteOnly) && file.write(box->picture()) == box->picture().size();
    file.close();
    // A failed write takes the form of a failed launch, so one message below serves both.
    const os::LaunchResult opened =
        written ? services.launcher.start({u"xdg-open"_qs, {copy}, {}}) : os::LaunchResult{os::LaunchStatus::NotStarted, -1, file.errorString()};
    if (opened.status != os::LaunchStatus::Started) {
        core::msgbox(services.messages, core::MessageKind::Stop,
                     tr("照片無法開啟:%1").arg(opened.detail));
    }
}

void LBox::contextMenuEvent(QContextMenuEvent* event)
{
    // `exec` blocks until the menu closes; the pointer then deletes it, so repeated right-clicks
    // do not pile up menus under the list.
    const std::unique_ptr<QMenu> menu(core::makeEditMenu(this, formMenuCaptions(), this));
    menu->exec(event->globalPos());
}

UdfButton::UdfButton(QWidget* parent) : QPushButton(u"Command1"_qs, parent)
{
    connect(this, &QPushButton::clicked, this, [this] {
        StdScreen* screen = screenHolding(this);
        if (!screen)
            return;
        // The object name is read at the click, so a name given after construction counts.
        const core::Environment& environment = screen->services().environment;
        (void)runUdfProgram(screen->services().launcher, screen->services().messages,
                            environment.folders().prg, environment.programFolder(), objectName());
    });
}

} // namespace deruriro::framework
