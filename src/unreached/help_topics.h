// The help table as the help topic editor keeps it: the program folder's `helpzv.dbf` (the file every
// help button reads) loaded whole into a work table of the run, edited there through its views, and
// written back whole after each save. A file that another workstation wrote since it was loaded is
// never overwritten: the save is refused and the caller loads it again.
#pragma once
#include "platform/db/database.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace deruriro::unreached {

inline const QString kHelpTable = u"HELPZV"_qs;
inline const QString kHelpView = u"HELPZV_V"_qs;        // by helpno, key helpno, updatable
inline const QString kHelpSearchView = u"HELPZV_SV"_qs; // helpno >= ?pKeyvalue, read-only
inline constexpr int kHelpnoWidth = 10;
inline constexpr int kTopicSearchWidth = 40;

// The file as it was read: its table and memo file's bytes, digested; none when there was no file.
struct HelpFileStamp {
    std::optional<QByteArray> digest;
    bool operator==(const HelpFileStamp&) const = default;
};
HelpFileStamp stampHelpFile(const QString& helpFile);

// The help file the editor reads and writes: the one the start found, else `helpzv.dbf` of the
// program folder (made by the first save).
QString helpFileOf(const QString& startHelpFile, const QString& programFolder);

// Loads the file into the work table HELPZV (replacing it) with every field the file has, the fields
// helpno C(10) (tag helpzvn), context N(10), topic C(60) and details M added when missing, its rows
// in file order, and records its two views. No file gives an empty table. A file the reader refuses
// leaves no table and says why.
db::Result<HelpFileStamp> loadHelpTable(db::Database& db, const QString& helpFile);

enum class HelpSaveStatus { Written, ChangedElsewhere };

// Writes the work table back whole (entry order) once the file still is what `loaded` says; else
// ChangedElsewhere and nothing written. `loaded` becomes the stamp of the file written.
db::Result<HelpSaveStatus> saveHelpTable(db::Database& db, const QString& helpFile, HelpFileStamp& loaded);

// The topic search: the rows whose topic holds the typed text (cut to 40, trimmed) anywhere, by
// topic in Big5 order, into the work table `table` (helpno, topic).
db::Status searchHelpTopics(db::Database& db, const QString& table, const QString& typed);

struct HelpTopicRow {
    QString helpno;
    QString topic;
};
// Every topic of the file by helpno (the menu's list); a file the reader refuses says why.
db::Result<std::vector<HelpTopicRow>> listHelpTopics(const QString& helpFile);
// Those topics as a work table (helpno C(10), topic C(60)) in their order, for a list to show.
db::Status storeHelpTopics(db::Database& db, const QString& table, const std::vector<HelpTopicRow>& topics);

} // namespace deruriro::unreached
