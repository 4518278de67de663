// The MessageService of the running program: modal QMessageBoxes with the kind's buttons, icon and
// title, and one status window without buttons that a newer status text replaces. At most one
// status window exists at a time.
#pragma once
#include "core/message_service.h"

#include <QFrame>
#include <QObject>
#include <QPointer>

class QLabel;
class QMessageBox;

namespace deruriro::core {

class StatusWindow;

class QtMessageService : public QObject, public MessageService {
    Q_OBJECT
public:
    // `owner` is the main window: boxes are centred on it and the status window sits at its text
    // row 12, column 30. `english` (setting 0:97 is '!') chooses the button captions.
    explicit QtMessageService(QWidget* owner = nullptr, bool english = false);
    ~QtMessageService() override;

    int ask(MessageKind kind, const QString& title, const QString& text) override;
    void showStatus(const QString& text, bool wait) override;
    void clearStatus() override;

    // The status window while one is shown, for tests and for the owner's layout.
    QWidget* statusWindow() const;

    // The box of a kind as ask() would show it, not yet run; exec() gives a ButtonCode through
    // buttonCode(). Kept apart so that the box's look can be checked without a person.
    static QMessageBox* makeBox(MessageKind kind, const QString& title, const QString& text,
                                bool english, QWidget* parent);
    static int buttonCode(const QMessageBox& box);

private:
    QPointer<QWidget> owner_;
    bool english_;
    QPointer<StatusWindow> status_;
};

} // namespace deruriro::core
