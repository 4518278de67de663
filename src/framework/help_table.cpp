/*
 * Finds one topic in a dBASE help table by a linear scan and turns a failed lookup into the
 * message to show. lookUpHelpTopic tests the topic, the file, the table and its key field in that
 * order, and the first test that fails fixes the status. helpLookupMessage takes that result
 * together with the same topic, which it needs only to name the topic no row matched.
 */
#include "framework/help_table.h"

#include "platform/db/dbase_file.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <vector>

namespace deruriro::framework {
namespace {

HelpLookup unreadable(const db::Error& error) { return {HelpLookupStatus::Unreadable, {}, error.message}; }

// A field's value as the help shows it: a text without trailing blanks, a number as written.
QString shown(const db::DbfTable& table, const std::vector<db::Value>& row, int field)
{
    // A negative index means the table lacks the field, so a missing context, topic or details
    // column just leaves that part empty.
    if (field < 0)
        return {};
    const db::Value& v = row[size_t(field)];
    if (v.type() == db::FieldType::Numeric)
        return text::formatFixed(v.toNumber(), table.fields[size_t(field)].decimals);
    return v.toText();
}

} // namespace

HelpLookup lookUpHelpTopic(const QString& helpFile, const QString& topic)
{
    const QString wanted = text::trimBlanks(topic);
    // The default status is NoTopicAsked, so a blank topic ends here before the file is touched.
    if (wanted.isEmpty())
        return {};
    if (helpFile.isEmpty() || !QFileInfo(helpFile).isFile())
        return {HelpLookupStatus::NoHelpFile, {}, {}};

    const db::Result<db::DbfTable> table = db::readDbf(helpFile);
    if (!table)
        return unreadable(table.error());
    const int helpno = table->field(u"helpno"_qs);
    if (helpno < 0)
        return {HelpLookupStatus::Unreadable, {}, QCoreApplication::translate("framework::help_table", "沒有 helpno 欄位")};
    for (const std::vector<db::Value>& row : table->rows) {
        // The comparison is case-sensitive, and the first match ends the scan, so a later
        // duplicate is never returned.
        if (shown(*table, row, helpno) != wanted)
            continue;
        HelpLookup found{HelpLookupStatus::Found, {}, {}};
        found.topic.helpno = shown(*table, row, helpno);
        found.topic.context = text::trimBlanks(shown(*table, row, table->field(u"context"_qs)));
        found.topic.topic = shown(*table, row, table->field(u"topic"_qs));
        found.topic.details = shown(*table, row, table->field(u"details"_qs));
        return found;
    }
    return {HelpLookupStatus::NotFound, {}, {}};
}

core::Message helpLookupMessage(const HelpLookup& lookup, const QString& topic)
{
    const QString wanted = text::trimBlanks(topic);
    const auto stop = [](const QString& text) { return core::Message{core::MessageKind::Stop, text}; };
    switch (lookup.status) {
    case HelpLookupStatus::NoTopicAsked:
    case HelpLookupStatus::Found: return {};
    case HelpLookupStatus::NoHelpFile:
        return stop(QCoreApplication::translate("framework::help_table", "程式目錄中沒有說明檔 helpzv.dbf,無法顯示操作說明"));
    case HelpLookupStatus::Unreadable:
        return stop(QCoreApplication::translate("framework::help_table", "說明檔 helpzv.dbf 無法讀取(%1)")
                        .arg(lookup.detail));
    case HelpLookupStatus::NotFound:
        return stop(QCoreApplication::translate("framework::help_table", "說明檔中沒有說明主題 %1").arg(wanted));
    }
    // Reached only by a value outside the enumeration; without a default case, a compiler can warn
    // when a new status is not handled.
    return {};
}

} // namespace deruriro::framework
