/*
 * Picks the menu reads that fit a host's mode, and reports a missing connection to the user.
 */
#include "touch/buttons/button_hosts.h"

#include "core/messages.h"

namespace deruriro::touch::buttons {

MenuReads* readsOf(ButtonHost& host) { return host.serverMode() ? host.serverReads() : &host.localReads(); }

bool noConnection(ButtonHost& host)
{
    core::msgbox(host.messages(), framework::noConnectionMessage());
    return false;
}

} // namespace deruriro::touch::buttons
