// What a screen or a run needs of the program, handed to it explicitly (there is no singleton): one
// object built by the start and passed down, so a test builds its own from fakes. Every member
// outlives every screen.
#pragma once
#include "core/change_log.h"
#include "core/clock.h"
#include "core/environment.h"
#include "core/message_service.h"
#include "core/settings.h"
#include "core/temp_names.h"
#include "platform/db/database.h"
#include "platform/mail/mail_transport.h"
#include "platform/os/launcher.h"

namespace deruriro::core {

// The door of a run that sends no mail: every send is refused, saying so.
mail::SmtpTransport& noMailTransport();

struct Services {
    Settings& settings;
    Environment& environment;
    db::Database& database;
    MessageService& messages;
    ChangeLog& changeLog;
    const Clock& clock;
    TempNames& tempNames;
    os::Launcher& launcher;
    // The program's one SMTP transport (the approval notices); a run that gives none sends nothing.
    mail::SmtpTransport& smtp = noMailTransport();
};

} // namespace deruriro::core
