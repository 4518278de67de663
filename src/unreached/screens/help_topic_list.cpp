/*
 * Copies the topics of the help file into a work table, lets the user choose one from a list over
 * it, then looks the chosen number up in the file and shows the topic in a modal window. A step
 * that fails ends the run with a message; a list left without a choice ends it silently.
 */
#include "unreached/screens/help_topic_list.h"

#include "core/messages.h"
#include "core/work_table.h"
#include "framework/help_table.h"
#include "framework/screens/help_bar.h"
#include "personnel/screens/choice_list.h"
#include "unreached/help_topics.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace deruriro::unreached {

void showHelpTopics(framework::ScreenHost& host, QWidget* parent)
{
    core::Services& services = host.services;
    const QString helpFile = services.environment.helpFile();
    const QString name = u"系統操作說明"_qs;
    if (helpFile.isEmpty() || !QFileInfo(helpFile).isFile()) {
        core::msgbox(services.messages, framework::helpLookupMessage({framework::HelpLookupStatus::NoHelpFile, {}, {}}, name));
        return;
    }
    const db::Result<std::vector<HelpTopicRow>> topics = listHelpTopics(helpFile);
    if (!topics) {
        core::msgbox(services.messages, framework::helpLookupMessage(
                                            {framework::HelpLookupStatus::Unreadable, {}, topics.error().message}, name));
        return;
    }
    // The session comes before the work table built on it: locals are destroyed in reverse order,
    // so each early return below lets the table go while its session still exists.
    db::DataSession session(services.database);
    core::ScopedWorkTable table(session);
    const db::Result<db::RowSet*> rows = table.open(storeHelpTopics(services.database, table.name(), *topics));
    if (!rows) {
        core::msgbox(services.messages, core::MessageKind::Stop, rows.error().message);
        return;
    }
    const personnel::ChoiceListConfig config{u"helplist"_qs,
                                             QCoreApplication::translate("unreached::help_topic_list", "系統操作說明"),
                                             {u"helpno"_qs, u"topic"_qs},
                                             {QCoreApplication::translate("unreached::help_topic_list", "編  號"),
                                              QCoreApplication::translate("unreached::help_topic_list", "說明主題")}};
    const std::optional<QString> chosen = personnel::openChoiceList(new personnel::ChoiceList(host, config, **rows), parent);
    // The list's rows live in this table, so it is dropped only after the list has closed, and
    // `rows` must not be used below.
    table.drop();
    if (!chosen || chosen->trimmed().isEmpty())
        return;
    // The file is consulted again here, so even a number that was just listed can come back as
    // something other than Found.
    const framework::HelpLookup lookup = framework::lookUpHelpTopic(helpFile, *chosen);
    if (lookup.status != framework::HelpLookupStatus::Found) {
        core::msgbox(services.messages, framework::helpLookupMessage(lookup, *chosen));
        return;
    }
    framework::HelpTopicWindow window(lookup.topic, parent);
    window.exec();
}

} // namespace deruriro::unreached
