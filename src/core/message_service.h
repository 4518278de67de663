// The one door through which the system talks to the person: modal boxes and status windows. Rules
// call `msgbox` with the kind beside the text, or hand a whole BoxRequest where a box needs more
// than its kind gives (another default button, the exclamation icon, the bell); screens
// install a Qt implementation and tests a scripted one, so every rule can be exercised headless.
#pragma once
#include <QString>

namespace deruriro::core {

// The box a message is shown in, named by the letters the sites' programs write before a text.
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
    None,             // nothing is shown (any other letter)
};

// The standard button codes a box answers with.
enum ButtonCode : int { kNoAnswer = 0, kOk = 1, kCancel = 2, kAbort = 3, kRetry = 4, kIgnore = 5, kYes = 6, kNo = 7 };

enum class MessageIcon { None, Information, Stop, Question, Exclamation };

// One modal box. The kind gives the buttons (S to I; the status kinds and None have no box);
// `defaultButton` must be one of them, kNoAnswer standing for the first. `bell` sounds before the
// box shows. `kindBox` in messages.h fills in what a kind implies.
struct BoxRequest {
    MessageKind kind = MessageKind::Information;
    QString title;
    QString text;
    MessageIcon icon = MessageIcon::None;
    ButtonCode defaultButton = kNoAnswer;
    bool bell = false;
};

class MessageService {
public:
    virtual ~MessageService() = default;
    // Shows the modal box and returns the code of the button pressed.
    virtual int ask(const BoxRequest& box) = 0;
    // Shows the status window (replacing any shown), waiting for a key or click when `wait`.
    virtual void showStatus(const QString& text, bool wait) = 0;
    // Removes the status window when one is shown.
    virtual void clearStatus() = 0;
};

} // namespace deruriro::core
