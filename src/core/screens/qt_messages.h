// The MessageService of the running program: modal QMessageBoxes with the request's buttons,
// default button, icon and title, the bell sounded first where asked, and one status window
// without buttons that a newer status text replaces. At most one status window exists at a time.
#pragma once
#include "core/message_service.h"

#include <QFrame>
#include <QObject>
#include <QPointer>

#include <functional>

class QFontMetrics;
class QLabel;
class QMessageBox;

namespace deruriro::core {

class StatusWindow;

class QtMessageService : public QObject, public MessageService {
    Q_OBJECT
public:
    // `owner` is the main window: boxes are centred on it and the status window sits at its text
    // row 12, column 30. The button captions are in the language installed when a box is shown.
    explicit QtMessageService(QWidget* owner = nullptr);
    ~QtMessageService() override;

    int ask(const BoxRequest& box) override;
    void showStatus(const QString& text, bool wait) override;
    void clearStatus() override;

    // The status window while one is shown, for tests and for the owner's layout.
    QWidget* statusWindow() const;

    // The box as ask() would show it, not yet run; exec() gives a ButtonCode through buttonCode().
    // Kept apart so that the box's look can be checked without a person. A default button the kind
    // does not have falls back to the kind's first (the scripted service refuses it in tests).
    // The box is at least as wide as titleRoom(), so a short text does not cut its title.
    static QMessageBox* makeBox(const BoxRequest& box, QWidget* parent);
    // The width a window needs to show `title` whole in its title bar beside the window manager's
    // picture and buttons, in the font `metrics` measures.
    static int titleRoom(const QFontMetrics& metrics, const QString& title);
    static int buttonCode(const QMessageBox& box);

    // What sounds the bell: QApplication::beep unless replaced (a test counts the rings).
    void setBell(std::function<void()> bell) { bell_ = std::move(bell); }

private:
    QPointer<QWidget> owner_;
    QPointer<StatusWindow> status_;
    std::function<void()> bell_;
};

} // namespace deruriro::core
