/*
 * Moves the help topics between a dBASE file and a work table, and derives search and menu lists
 * from them. Loading yields a digest of the file, which the caller keeps and hands to the save;
 * the save compares it with the file's present digest before writing. Both the save and the search
 * need the work table that loading makes. The menu list is read straight from the file instead and
 * can be stored as a work table of its own.
 */
#include "unreached/help_topics.h"

#include "personnel/work_tables.h"
#include "platform/db/dbase_file.h"
#include "platform/db/query.h"
#include "platform/text/big5_collation.h"
#include "platform/text/big5_width.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace deruriro::unreached {
namespace {

// The memo file beside the table, in any letter case; empty when there is none.
QString memoFileOf(const QString& table)
{
    // Only the last suffix is dropped, so `a.b.dbf` looks for `a.b.fpt`. The folder is listed and
    // compared by name because a direct open would miss `HELPZV.FPT` where file names are
    // case-sensitive.
    const QFileInfo info(table);
    const QString wanted = info.completeBaseName() + u".fpt"_qs;
    for (const QString& name : info.dir().entryList(QDir::Files))
        if (name.compare(wanted, Qt::CaseInsensitive) == 0)
            return info.dir().filePath(name);
    return {};
}

// storeHelpTopics takes its columns from here by position, 0 for the number and 2 for the topic,
// so the order matters as well as the content.
const db::FieldDef kRequired[] = {{u"helpno"_qs, db::FieldType::Character, kHelpnoWidth, 0},
                                  {u"context"_qs, db::FieldType::Numeric, 10, 0},
                                  {u"topic"_qs, db::FieldType::Character, 60, 0},
                                  {u"details"_qs, db::FieldType::Memo, 0, 0}};

int fieldAt(const std::vector<db::FieldDef>& fields, const QString& name)
{
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Both views rest on the finished field list, so fields that loading added are editable too. Only
// helpno is marked as key in the editing view; the search view leaves `sendsChanges` at its
// default.
db::Status recordViews(db::Database& db, const db::TableDef& table)
{
    db::ViewDef edit;
    edit.name = kHelpView;
    edit.baseTable = table.name;
    for (const db::FieldDef& f : table.fields)
        edit.columns.push_back({f.name, f.name, f.name.compare(u"helpno", Qt::CaseInsensitive) == 0, true, std::nullopt});
    edit.order = {{u"helpno"_qs}};
    edit.sendsChanges = true;
    if (db::Status s = db.recordView(db.workContainer(), edit); !s)
        return s;
    db::ViewDef search;
    search.name = kHelpSearchView;
    search.baseTable = table.name;
    search.columns = {{u"helpno"_qs, u"helpno"_qs, false, false, std::nullopt},
                      {u"topic"_qs, u"topic"_qs, false, false, std::nullopt}};
    search.filter = u"helpno >= ?pKeyvalue"_qs;
    search.order = {{u"helpno"_qs}};
    return db.recordView(db.workContainer(), search);
}

} // namespace

HelpFileStamp stampHelpFile(const QString& helpFile)
{
    QFile table(helpFile);
    // A file that can't be opened gives a stamp without a digest. Two such stamps are equal, which
    // lets the first save create a file that was not there at loading.
    if (helpFile.isEmpty() || !table.open(QIODevice::ReadOnly))
        return {};
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(&table);
    // The zero byte marks where the table ends, so bytes that move from the end of the table to
    // the start of the memo still change the digest.
    hash.addData(QByteArrayView("\0", 1));
    if (const QString memoPath = memoFileOf(helpFile); !memoPath.isEmpty()) {
        QFile memo(memoPath);
        if (memo.open(QIODevice::ReadOnly))
            hash.addData(&memo);
    }
    return {hash.result()};
}

QString helpFileOf(const QString& startHelpFile, const QString& programFolder)
{
    return startHelpFile.isEmpty() ? QDir(programFolder).filePath(u"helpzv.dbf"_qs) : startHelpFile;
}

db::Result<HelpFileStamp> loadHelpTable(db::Database& db, const QString& helpFile)
{
    db::TableDef table{kHelpTable, {}, {}};
    std::vector<std::vector<db::Value>> rows;
    // The stamp is taken before the rows are read. If the file changes in between, the stamp
    // describes the older content and a later save is refused; taken afterwards, it would hide the
    // change.
    const HelpFileStamp stamp = stampHelpFile(helpFile);
    if (stamp.digest) {
        db::Result<db::DbfTable> file = db::readDbf(helpFile);
        if (!file)
            return file.error();
        for (const db::DbfField& f : file->fields)
            table.fields.push_back(db::fieldDefOf(f));
        rows = std::move(file->rows);
    }
    // Missing fields go to the end, so the values already read keep their positions.
    for (const db::FieldDef& f : kRequired)
        if (fieldAt(table.fields, f.name) < 0)
            table.fields.push_back(f);
    table.tags = {{u"helpzvn"_qs, {{u"helpno"_qs}}}};

    const db::Status filled = personnel::fillWorkTable(db, table, [&](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
        for (std::vector<db::Value>& row : rows) {
            // Rows from the file are as long as its own field list. With three fields in the file
            // and one added, each row gets one empty value of the added field's type.
            for (size_t i = row.size(); i < table.fields.size(); ++i)
                row.push_back(db::Value::empty(table.fields[i].type));
            if (const db::Result<qint64> r = insert.insert(tx, row); !r)
                return r.error();
        }
        return {};
    });
    if (!filled)
        return filled.error();
    if (db::Status s = recordViews(db, table); !s)
        return s.error();
    return stamp;
}

db::Result<HelpSaveStatus> saveHelpTable(db::Database& db, const QString& helpFile, HelpFileStamp& loaded)
{
    // This comes before the work table is read or the file is touched, so a refusal leaves the
    // file and `loaded` as they were.
    if (stampHelpFile(helpFile) != loaded)
        return HelpSaveStatus::ChangedElsewhere;
    const db::TableDef* table = db.table(db.workContainer(), kHelpTable);
    if (!table)
        return db::Error{db::ErrorKind::Definition, u"no help table loaded"_qs, {}};
    std::vector<db::DbfField> fields;
    for (const db::FieldDef& f : table->fields)
        fields.push_back(db::dbfFieldOf(f));
    std::vector<std::vector<db::Value>> rows;
    db::Rows read = db::Select(db, db.workContainer(), kHelpTable).rows();
    for (const db::Row& row : read)
        rows.push_back(row.values());
    // An incomplete read must stop here, since the write replaces the whole file and would lose
    // the rows not reached.
    if (!read.ok())
        return read.error();
    if (db::Status written = db::writeDbf(helpFile, fields, rows); !written)
        return written.error();
    // Without the new stamp, the next save would take this write for someone else's and be
    // refused.
    loaded = stampHelpFile(helpFile);
    return HelpSaveStatus::Written;
}

db::Status searchHelpTopics(db::Database& db, const QString& table, const QString& typed)
{
    const db::TableDef* help = db.table(db.workContainer(), kHelpTable);
    if (!help)
        return db::Error{db::ErrorKind::Definition, u"no help table loaded"_qs, {}};
    // The positions are used unchecked because loadHelpTable adds either field when the file lacks
    // it.
    const std::vector<db::FieldDef> columns{help->fields[size_t(fieldAt(help->fields, u"helpno"_qs))],
                                            help->fields[size_t(fieldAt(help->fields, u"topic"_qs))]};
    // The cut comes before the trim, so leading blanks count towards the 40: three blanks and 45
    // single-byte letters leave 37 letters to search for.
    const QString wanted = text::trimBlanks(text::cutToWidth(typed, kTopicSearchWidth));
    return personnel::fillWorkTable(db, {table, columns, {}}, [&](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
        db::Select select(db, db.workContainer(), kHelpTable);
        select.fields({u"helpno"_qs, u"topic"_qs}).orderBy(u"topic"_qs);
        // Blank input sets no condition and so lists all topics.
        if (!wanted.isEmpty())
            select.where(u"topic"_qs, db::Compare::Contains, db::Value::character(wanted));
        db::Rows rows = select.rows();
        for (const db::Row& row : rows)
            if (const db::Result<qint64> r = insert.insert(tx, row.values()); !r)
                return r.error();
        return rows.status();
    });
}

db::Result<std::vector<HelpTopicRow>> listHelpTopics(const QString& helpFile)
{
    const db::Result<db::DbfTable> file = db::readDbf(helpFile);
    if (!file)
        return file.error();
    const int helpno = file->field(u"helpno"_qs);
    const int topic = file->field(u"topic"_qs);
    std::vector<HelpTopicRow> topics;
    // Without a number field there is nothing to list, which is an empty result and not an error.
    // A missing topic field only leaves the titles empty.
    if (helpno < 0)
        return topics;
    for (const std::vector<db::Value>& row : file->rows)
        topics.push_back({text::trimRight(row[size_t(helpno)].toText()), topic < 0 ? QString() : text::trimRight(row[size_t(topic)].toText())});
    // The stable sort keeps rows with the same number in file order.
    std::stable_sort(topics.begin(), topics.end(),
                     [](const HelpTopicRow& a, const HelpTopicRow& b) { return text::compareBig5(a.helpno, b.helpno) < 0; });
    return topics;
}

db::Status storeHelpTopics(db::Database& db, const QString& table, const std::vector<HelpTopicRow>& topics)
{
    const std::vector<db::FieldDef> columns{kRequired[0], kRequired[2]};
    return personnel::fillWorkTable(db, {table, columns, {}}, [&](db::RowInserter& insert, db::Transaction& tx) -> db::Status {
        for (const HelpTopicRow& t : topics)
            if (const db::Result<qint64> r
                = insert.insert(tx, std::vector{db::Value::character(t.helpno), db::Value::character(t.topic)});
                !r)
                return r.error();
        return {};
    });
}

} // namespace deruriro::unreached
