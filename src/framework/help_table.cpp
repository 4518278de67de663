#include "framework/help_table.h"

#include "platform/db/dbase_file.h"
#include "platform/text/big5_width.h"
#include "platform/text/decimal.h"

#include <QFileInfo>

#include <vector>

namespace deruriro::framework {
namespace {

HelpLookup unreadable(const db::Error& error) { return {HelpLookupStatus::Unreadable, {}, error.english, error.chinese}; }

// A field's value as the help shows it: a text without trailing blanks, a number as written.
QString shown(const db::DbfTable& table, const std::vector<db::Value>& row, int field)
{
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
    if (wanted.isEmpty())
        return {};
    if (helpFile.isEmpty() || !QFileInfo(helpFile).isFile())
        return {HelpLookupStatus::NoHelpFile, {}, {}, {}};

    const db::Result<db::DbfTable> table = db::readDbf(helpFile);
    if (!table)
        return unreadable(table.error());
    const int helpno = table->field(u"helpno"_qs);
    if (helpno < 0)
        return {HelpLookupStatus::Unreadable, {}, u"it has no field helpno"_qs, u"沒有 helpno 欄位"_qs};
    for (const std::vector<db::Value>& row : table->rows) {
        if (shown(*table, row, helpno) != wanted)
            continue;
        HelpLookup found{HelpLookupStatus::Found, {}, {}, {}};
        found.topic.helpno = shown(*table, row, helpno);
        found.topic.context = text::trimBlanks(shown(*table, row, table->field(u"context"_qs)));
        found.topic.topic = shown(*table, row, table->field(u"topic"_qs));
        found.topic.details = shown(*table, row, table->field(u"details"_qs));
        return found;
    }
    return {HelpLookupStatus::NotFound, {}, {}, {}};
}

QString helpLookupMessage(const HelpLookup& lookup, const QString& topic, bool english)
{
    const QString wanted = text::trimBlanks(topic);
    switch (lookup.status) {
    case HelpLookupStatus::NoTopicAsked:
    case HelpLookupStatus::Found: return {};
    case HelpLookupStatus::NoHelpFile:
        return english ? u"WThe program folder has no help file helpzv.dbf; the help cannot be shown"_qs
                       : u"W程式目錄中沒有說明檔 helpzv.dbf,無法顯示操作說明"_qs;
    case HelpLookupStatus::Unreadable:
        return english ? u"WThe help file helpzv.dbf cannot be read ("_qs + lookup.detail + u')'
                       : u"W說明檔 helpzv.dbf 無法讀取("_qs + (lookup.chineseDetail.isEmpty() ? lookup.detail : lookup.chineseDetail) + u')';
    case HelpLookupStatus::NotFound:
        return english ? u"WThe help file has no topic "_qs + wanted : u"W說明檔中沒有說明主題 "_qs + wanted;
    }
    return {};
}

} // namespace deruriro::framework
