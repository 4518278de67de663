// The compose window of the desktop's mail client through `xdg-email`: every value its own
// argument (no shell, no mailto text to escape), started without waiting, so the user composes for
// as long as they like and the program goes on.
#pragma once
#include "platform/mail/mail_transport.h"
#include "platform/os/launcher.h"
#include "platform/sheet/desktop_open.h"

namespace deruriro::mail {

// `xdg-email --utf8 [--subject S] [--body B] [--attach <absolute path>] [recipient]`, each part
// only when the draft has it.
os::LaunchRequest xdgEmailRequest(const MailDraft& draft);

class XdgEmailComposer : public ComposeWindow {
public:
    explicit XdgEmailComposer(os::Launcher& starter) : starter_(starter) {}
    ComposeResult compose(const MailDraft& draft) override;

private:
    os::Launcher& starter_;
};

} // namespace deruriro::mail
