// The one door through which the system talks to the person: modal boxes and status windows. Rules
// call `msgbox` with a kind letter in front of the text; screens install a Qt implementation and
// tests a scripted one, so every rule can be exercised headless.
#pragma once
#include <QString>

namespace deruriro::core {

// The box a text asks for by its first letter (upper or lower case alike).
enum class MessageKind {
    Information,      // S: OK
    Stop,             // W: OK
    OkCancel,         // X
    YesNo,            // Y
    YesNoCancel,      // Z
    RetryCancel,      // R
    AbortRetryIgnore, // I
    StatusWait,       // D: status window that waits for a key or click, then stays
    Status,           // C: status window that returns at once
    None,             // any other first character: nothing is shown
};

// The standard button codes a box answers with.
enum ButtonCode : int { kNoAnswer = 0, kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7 };

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows a modal box of one of the kinds S to I and returns the code of the button pressed.
    virtual int ask(MessageKind kind, const QString& title, const QString& text) = 0;
    // Shows the status window (replacing any shown), waiting for a key or click when `wait`.
    virtual void showStatus(const QString& text, bool wait) = 0;
    // Removes the status window when one is shown.
    virtual void clearStatus() = 0;
};

} // namespace deruriro::core
