// The help table `helpzv` (fields helpno, context, topic, details), one row per help topic. It is
// in neither container: the start makes it the help file when `helpzv.dbf` lies in the program
// folder (core::Environment::helpFile), so it is read from there as the dBASE table sites bring
// along, its long texts from the memo file (`helpzv.fpt`) beside it, through the one dBASE reader
// (so a damaged table is refused whole, never shown in part). Text is code page 950. The file is
// read afresh for each lookup (a few hundred rows at most) and never written.
#pragma once
#include "core/messages.h"

#include <QString>

namespace deruriro::framework {

struct HelpTopic {
    QString helpno;
    QString context;
    QString topic;
    QString details;
};

enum class HelpLookupStatus {
    NoTopicAsked, // the topic is blank: nothing to show and nothing to say
    NoHelpFile,   // the program folder has no help table
    Unreadable,   // the table or its memo file cannot be read; `detail` says why
    NotFound,     // no row has that help number
    Found,
};

struct HelpLookup {
    HelpLookupStatus status = HelpLookupStatus::NoTopicAsked;
    HelpTopic topic;
    QString detail; // why it is Unreadable, in the language installed when it was read
};

// The first row, in the table's order, whose `helpno` is the topic without its surrounding blanks
// (trailing blanks of the field not counting); rows marked deleted are not seen. `helpFile` is the
// help table's file, empty when there is none.
HelpLookup lookUpHelpTopic(const QString& helpFile, const QString& topic);

// The stop message for a topic that cannot be shown, in the system's words; none (kind None) for
// Found and NoTopicAsked.
core::Message helpLookupMessage(const HelpLookup& lookup, const QString& topic);

} // namespace deruriro::framework
