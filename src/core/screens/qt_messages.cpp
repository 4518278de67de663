#include "core/screens/qt_messages.h"

#include "core/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QFontMetrics>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>
#include <memory>
#include <utility>

namespace deruriro::core {

// The small text window of the status kinds. It watches the whole application's input: a waiting
// window ends its wait on the first key or click (and swallows it, so the key does not also land
// in an input); a window that does not wait goes away on the next one.
class StatusWindow : public QFrame {
public:
    explicit StatusWindow(QWidget* owner)
        : QFrame(owner, Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
    {
        setObjectName(u"statusWindow"_qs);
        setAttribute(Qt::WA_ShowWithoutActivating);
        setFrameShape(QFrame::Box);
        label_ = new QLabel(this);
        label_->setObjectName(u"statusText"_qs);
        label_->setTextFormat(Qt::PlainText);
        auto* layout = new QVBoxLayout(this);
        layout->setContentsMargins(8, 4, 8, 4);
        layout->addWidget(label_);
        qApp->installEventFilter(this);
    }
    ~StatusWindow() override { qApp->removeEventFilter(this); }

    void present(const QString& text, bool hideOnInput)
    {
        label_->setText(text);
        hideOnInput_ = hideOnInput;
        adjustSize();
        place();
        show();
        raise();
    }

    void waitForInput()
    {
        // A timer may put up another waiting window meanwhile; each wait ends on its own key.
        QEventLoop loop;
        QEventLoop* outer = std::exchange(wait_, &loop);
        loop.exec();
        wait_ = outer;
    }

    QString text() const { return label_->text(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QEvent::Type t = event->type();
        if (t != QEvent::KeyPress && t != QEvent::MouseButtonPress)
            return QFrame::eventFilter(watched, event);
        if (wait_) {
            wait_->quit();
            return true;
        }
        if (hideOnInput_ && isVisible())
            hide();
        return false;
    }

private:
    // Text row 12, column 30 of the owner, in the owner's font.
    void place()
    {
        QWidget* owner = parentWidget();
        const QFontMetrics fm(owner ? owner->font() : font());
        const QPoint offset(30 * fm.averageCharWidth(), 12 * fm.height());
        move(owner ? owner->mapToGlobal(offset) : offset);
    }

    QLabel* label_ = nullptr;
    QEventLoop* wait_ = nullptr;
    bool hideOnInput_ = false;
};

namespace {

// The button's code rides on the button itself, so that the box can use plain buttons.
constexpr char kCodeProperty[] = "buttonCode";

QString caption(ButtonCode code)
{
    switch (code) {
    case kOk: return QCoreApplication::translate("core::qt_messages", "確定");
    case kCancel: return QCoreApplication::translate("core::qt_messages", "取消");
    case kAbort: return QCoreApplication::translate("core::qt_messages", "中止(&A)");
    case kRetry: return QCoreApplication::translate("core::qt_messages", "重試(&R)");
    case kIgnore: return QCoreApplication::translate("core::qt_messages", "略過(&I)");
    case kYes: return QCoreApplication::translate("core::qt_messages", "是(&Y)");
    case kNo: return QCoreApplication::translate("core::qt_messages", "否(&N)");
    case kNoAnswer: break;
    }
    return {};
}

QMessageBox::Icon boxIcon(MessageIcon icon)
{
    switch (icon) {
    case MessageIcon::Information: return QMessageBox::Information;
    case MessageIcon::Stop: return QMessageBox::Critical;
    case MessageIcon::Question: return QMessageBox::Question;
    case MessageIcon::Exclamation: return QMessageBox::Warning;
    case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

// Closing the box without a button answers like this one: Cancel where the box has it, OK for a
// box of one button, else the answer that does nothing (No, Abort).
ButtonCode escapeAnswer(const QList<ButtonCode>& buttons)
{
    if (buttons.contains(kCancel))
        return kCancel;
    if (buttons.contains(kNo))
        return kNo;
    if (buttons.contains(kAbort))
        return kAbort;
    return buttons.isEmpty() ? kNoAnswer : buttons.front();
}

} // namespace

QtMessageService::QtMessageService(QWidget* owner) : owner_(owner), bell_([] { QApplication::beep(); }) {}

QtMessageService::~QtMessageService()
{
    delete status_.data();
}

QMessageBox* QtMessageService::makeBox(const BoxRequest& request, QWidget* parent)
{
    const QList<ButtonCode> buttons = messageButtons(request.kind);
    auto* box = new QMessageBox(parent);
    box->setObjectName(u"messageBox"_qs);
    box->setWindowTitle(request.title);
    box->setText(request.text);
    box->setTextFormat(Qt::PlainText);
    box->setIcon(boxIcon(request.icon));
    const ButtonCode start = buttons.contains(request.defaultButton) ? request.defaultButton
                             : buttons.isEmpty()                     ? kNoAnswer
                                                                     : buttons.front();
    // One role for every button: the style then lays them out in the order they were added, as
    // the kind lists them, instead of regrouping them by accept and reject (Abort last, Cancel
    // first on some desktops).
    QPushButton* defaultButton = nullptr;
    QPushButton* escapeButton = nullptr;
    const ButtonCode escape = escapeAnswer(buttons);
    for (const ButtonCode code : buttons) {
        QPushButton* button = box->addButton(caption(code), QMessageBox::ActionRole);
        button->setProperty(kCodeProperty, int(code));
        if (code == start)
            defaultButton = button;
        if (code == escape)
            escapeButton = button;
    }
    if (defaultButton) {
        box->setDefaultButton(defaultButton);
        box->setEscapeButton(escapeButton);
    }
    // The box sizes itself by its layout's minimum, so an empty row as wide as the title widens it.
    if (auto* grid = qobject_cast<QGridLayout*>(box->layout()))
        grid->addItem(new QSpacerItem(titleRoom(box->fontMetrics(), request.title), 0, QSizePolicy::Minimum,
                                      QSizePolicy::Minimum),
                      grid->rowCount(), 0, 1, grid->columnCount());
    return box;
}

int QtMessageService::titleRoom(const QFontMetrics& metrics, const QString& title)
{
    // The title bar's font is the window manager's, often bold and a little larger: a fifth more
    // than the text, then room for the window's picture and three buttons.
    constexpr int kPictureAndButtons = 140;
    return metrics.horizontalAdvance(title) * 6 / 5 + kPictureAndButtons;
}

int QtMessageService::buttonCode(const QMessageBox& box)
{
    const QAbstractButton* clicked = box.clickedButton();
    return clicked ? clicked->property(kCodeProperty).toInt() : kNoAnswer;
}

int QtMessageService::ask(const BoxRequest& request)
{
    const QList<ButtonCode> buttons = messageButtons(request.kind);
    if (buttons.isEmpty())
        return kNoAnswer;
    std::unique_ptr<QMessageBox> box(makeBox(request, owner_));
    if (request.bell && bell_)
        bell_();
    box->exec();
    const int code = buttonCode(*box);
    return code != kNoAnswer ? code : escapeAnswer(buttons);
}

void QtMessageService::showStatus(const QString& text, bool wait)
{
    if (!status_)
        status_ = new StatusWindow(owner_);
    status_->present(text, !wait);
    if (wait)
        status_->waitForInput();
}

void QtMessageService::clearStatus()
{
    if (status_)
        status_->hide();
}

QWidget* QtMessageService::statusWindow() const
{
    return status_ && status_->isVisible() ? status_.data() : nullptr;
}

} // namespace deruriro::core
