/*
 * Creates the database described by a ContainerDef: catalogue tables, the defined tables with
 * their tag indexes, then a check and a catalogue row for each view. A full build is staged:
 * StagedContainer::build detaches an attached container of the same name and fills new storage in
 * one transaction, and place then puts it over the target and attaches it with its full
 * definition. Until place has swapped the storage, the staged object owes a clean-up, which drops
 * the staging storage and attaches the previous container again. buildInPlace runs the same steps
 * in a transaction the caller owns. The rebuild functions leave the tables alone and remake tag
 * indexes for a date format.
 */
#include "schema/container_builder.h"

#include "platform/db/data_session.h"
#include "platform/os/file_copy.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace deruriro::schema {
namespace {

// Gives a problem found by the checks here the kind Engine, so callers handle it as they do an
// error of the data layer. `detail` stays empty unless a deeper error's detail is handed on.
db::Error failure(const QString& message, const QString& detail = {})
{
    return db::Error{db::ErrorKind::Engine, message, detail};
}

// The short spelling of a field's type: width 10 gives C(10), width 8 with 2 decimals N(8,2), with
// 0 decimals N(8). It is stored in both catalogues, so a new spelling would differ from what
// existing containers have recorded for the same type.
QString typeText(const db::FieldDef& f)
{
    switch (f.type) {
    case db::FieldType::Character: return u"C(%1)"_qs.arg(f.width);
    case db::FieldType::Numeric:
        return f.decimals ? u"N(%1,%2)"_qs.arg(f.width).arg(f.decimals) : u"N(%1)"_qs.arg(f.width);
    case db::FieldType::Integer: return u"I"_qs;
    case db::FieldType::Logical: return u"L"_qs;
    case db::FieldType::Date: return u"D"_qs;
    case db::FieldType::DateTime: return u"T"_qs;
    case db::FieldType::Memo: return u"M"_qs;
    case db::FieldType::General: return u"G"_qs;
    }
    // Reached by a value outside the cases. The switch has no default label, so a compiler that
    // warns about switches can point at a field type added later.
    return {};
}

// First field of that name, case ignored, or null. The pointer leads into `table.fields` and lasts
// as long as that vector is left alone.
const db::FieldDef* fieldOf(const db::TableDef& table, const QString& name)
{
    for (const db::FieldDef& f : table.fields)
        if (f.name.compare(name, Qt::CaseInsensitive) == 0)
            return &f;
    return nullptr;
}

// A field a view names: "field" of its base table, or "TABLE.field" of a table it joins.
const db::FieldDef* viewField(const db::ContainerDef& container, const db::ViewDef& view, const QString& name)
{
    // "EMP.name" has its dot at 3, so table EMP is searched for "name". With no dot (-1), or a dot
    // in first place (0), the whole text is looked up in the view's base table. A table the
    // container lacks gives null, the same answer as a missing field.
    const qsizetype dot = name.indexOf(u'.');
    const db::TableDef* table = container.table(dot > 0 ? name.left(dot) : view.baseTable);
    return table ? fieldOf(*table, dot > 0 ? name.mid(dot + 1) : name) : nullptr;
}

db::Error viewFault(const db::ViewDef& view, const QString& message)
{
    return failure(QCoreApplication::translate("schema::container_builder", "檢視 %1:%2").arg(view.name, message));
}

// One ?parameter of a view's filter. checkView and openView tell a key parameter from another
// view's column by whether `second` is empty.
struct FilterParameter {
    QString first;  // pKeyvalue, pkeyvalue2, or the view a ?VIEW.field reads
    QString second; // the field of that view; empty for the other two
};

// Lists the parameters in the order of the text, repeats included. "a = ?pKeyvalue and b =
// ?HEAD.no" gives {pKeyvalue, ""} and {HEAD, no}.
std::vector<FilterParameter> filterParameters(const QString& filter)
{
    // Static, so the pattern is compiled on the first call and shared by the later ones.
    static const QRegularExpression parameter(
        u"\\?([A-Za-z_][A-Za-z0-9_]*)(?:\\.([A-Za-z_][A-Za-z0-9_]*))?"_qs);
    std::vector<FilterParameter> out;
    for (auto it = parameter.globalMatch(filter); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        // When the optional ".field" group took no part in the match, captured(2) is a null
        // string, which isEmpty() reports as empty.
        out.push_back({m.captured(1), m.captured(2)});
    }
    return out;
}

// What a view names must be there once the tables are built: its tables, the fields its columns
// and order read, and the parameters of its filter (another view's column included, which may be
// a view defined later: a parameter is read at query time). Running the view is the data layer's.
db::Status checkView(const db::ContainerDef& container, const db::ViewDef& view)
{
    if (!container.table(view.baseTable))
        return viewFault(view, QCoreApplication::translate("schema::container_builder", "資料表 %1 不存在").arg(view.baseTable));
    // An empty baseField means the column reads the field of its own name, so the name is what
    // gets checked.
    for (const db::ViewColumn& c : view.columns) {
        const QString source = c.baseField.isEmpty() ? c.name : c.baseField;
        if (!viewField(container, view, source))
            return viewFault(view, QCoreApplication::translate("schema::container_builder", "欄位 %1 不存在").arg(source));
    }
    for (const db::OrderTerm& t : view.order)
        if (!viewField(container, view, t.field))
            return viewFault(view, QCoreApplication::translate("schema::container_builder", "排序欄位 %1 不存在").arg(t.field));
    for (const auto& [first, second] : filterParameters(view.filter)) {
        if (second.isEmpty()) {
            // A parameter without a dot must be one of these two key names, in either case of
            // letters; another name is refused here rather than when the view is queried.
            if (first.compare(u"pKeyvalue", Qt::CaseInsensitive) != 0
                && first.compare(u"pkeyvalue2", Qt::CaseInsensitive) != 0)
                return viewFault(view, QCoreApplication::translate("schema::container_builder", "參數 ?%1 不明").arg(first));
            continue;
        }
        const db::ViewDef* parent = container.view(first);
        // The match is on the column's name in the other view, not on the base field behind it. A
        // view the container does not define leaves `parent` null and counts as not found.
        const bool found = parent && std::any_of(parent->columns.begin(), parent->columns.end(), [&](const db::ViewColumn& c) {
            return c.name.compare(second, Qt::CaseInsensitive) == 0;
        });
        if (!found)
            return viewFault(view, QCoreApplication::translate("schema::container_builder", "參數 ?%1.%2 不明").arg(first, second));
    }
    return {};
}

// Opens a view on the built tables as a screen would, so the data layer prepares its select (a
// filter that is not SQL fails here, not on a screen) and takes each declared type against its
// field. The views its filter reads are opened first, as a screen opens a header before its lines;
// a view on the way there (`opening`) is not opened again. A screen opens a view by name in any
// attached database: when another one's comes first, that is not the view built here.
db::Status openView(db::DataSession& session, const db::ContainerDef& container, const db::ViewDef& view,
                    QStringList& opening)
{
    // buildTables uses one session for all the views, so a view already opened because an earlier
    // one reads it is done at once.
    if (session.find(view.name))
        return {};
    QString owner;
    if (session.database().view(view.name, &owner) && owner.compare(container.name, Qt::CaseInsensitive) != 0)
        return viewFault(view, QCoreApplication::translate("schema::container_builder", "資料庫 %1 已有同名的檢視").arg(owner));
    // Added before the filter's views are followed, so two views that read each other end the
    // recursion: A opens B, B finds A in the list and skips it. The list is shared by reference
    // down the whole chain.
    opening << view.name;
    for (const FilterParameter& p : filterParameters(view.filter))
        if (const db::ViewDef* read = p.second.isEmpty() ? nullptr : container.view(p.first);
            read && !opening.contains(read->name, Qt::CaseInsensitive))
            if (db::Status s = openView(session, container, *read, opening); !s)
                return s;
    auto opened = session.open(view.name, db::Buffering::Row);
    // The data layer's error is passed on with its kind and detail; the message gains the name of
    // the view that would not open.
    if (!opened)
        return db::Error{opened.error().kind,
                         QCoreApplication::translate("schema::container_builder", "檢視 %1 無法開啟:%2").arg(view.name, opened.error().message),
                         opened.error().detail};
    return {};
}

// The name of a tag's index in the file.
QString tagIndexName(const db::TableDef& table, const db::TagDef& tag) { return table.name + u'_' + tag.name; }

// A table and its tags' indexes share the file's one name space with the view catalogue, where case
// does not count. `taken` holds the names of what was built before the table, with what holds them.
db::Status claimNames(const db::TableDef& table, QHash<QString, QString>& taken)
{
    // Names are compared in upper case. A table ABC with a tag D claims ABC and ABC_D, so a later
    // table abc_d is refused, and the message names the earlier holder first, then the newcomer.
    auto claim = [&](const QString& name, const QString& message) -> db::Status {
        const auto it = taken.constFind(name.toUpper());
        if (it != taken.constEnd())
            return failure(QCoreApplication::translate("schema::container_builder", "%1 與 %2 同名(%3)").arg(*it, message, name));
        taken.insert(name.toUpper(), message);
        return {};
    };
    if (db::Status s = claim(table.name, QCoreApplication::translate("schema::container_builder", "資料表 %1").arg(table.name));
        !s)
        return s;
    for (const db::TagDef& tag : table.tags)
        if (db::Status s = claim(tagIndexName(table, tag), QCoreApplication::translate("schema::container_builder", "資料表 %1 的索引 %2").arg(table.name, tag.name));
            !s)
            return s;
    return {};
}

// One date-display part among several is enough, since the index covers the whole tag and has to
// be remade as a whole.
bool hasDateDisplayPart(const db::TagDef& tag)
{
    for (const db::TagPart& p : tag.parts)
        if (p.conversion == db::KeyConversion::DateDisplay)
            return true;
    return false;
}

// Translates the application's date format into the data layer's. Index builds and dateDisplaySql
// both go through it, so the two agree on the format.
db::DateDisplay displayOf(core::DateFormat format)
{
    switch (format) {
    case core::DateFormat::TaiwanYear: return db::DateDisplay::TaiwanYear;
    case core::DateFormat::MonthDayYear: return db::DateDisplay::MonthDayYear;
    case core::DateFormat::YearMonthDay: return db::DateDisplay::YearMonthDay;
    case core::DateFormat::DayMonthYear: return db::DateDisplay::DayMonthYear;
    }
    // A value outside the four cases falls back to the Taiwan year.
    return db::DateDisplay::TaiwanYear;
}

// The view catalogue: one row per view, in builder order.
db::TableDef catalogueDef()
{
    // buildTables fills a row by position in just this order (position, name, base, definition),
    // so a field moved or added here needs the same change there.
    return {QString::fromLatin1(kViewCatalogue),
            {{u"position"_qs, db::FieldType::Integer, 0, 0},
             {u"name"_qs, db::FieldType::Memo, 0, 0},
             {u"base"_qs, db::FieldType::Memo, 0, 0},
             {u"definition"_qs, db::FieldType::Memo, 0, 0}},
            {}};
}

// The field catalogue: one row per field of every table, in table and field order.
db::TableDef fieldCatalogueDef()
{
    // The row buildTables writes for a field follows this order: table name, position, name,
    // definition. recordedFieldDefinitions reads the columns by these names.
    return {QString::fromLatin1(kFieldCatalogue),
            {{u"tablename"_qs, db::FieldType::Memo, 0, 0},
             {u"position"_qs, db::FieldType::Integer, 0, 0},
             {u"name"_qs, db::FieldType::Memo, 0, 0},
             {u"definition"_qs, db::FieldType::Memo, 0, 0}},
            {}};
}

// What a location is called in a step's text: a file's name, or the server's name for it.
QString shortName(const QString& location) { return QFileInfo(location).fileName(); }

// Needs the container attached and `transaction` active, and leaves the commit to the caller.
// Tables come before views because a view is opened on them to be checked. On failure it returns
// at once, and `step` holds the text of the work under way for the message.
db::Status buildTables(db::Database& db, const db::ContainerDef& def, StatusSink& status, core::DateFormat format,
                       db::Transaction& transaction)
{
    QString step = creatingDatabaseText();
    db::Transaction* tx = &transaction;
    const db::TableDef catalogue = catalogueDef();
    const db::TableDef fieldCatalogue = fieldCatalogueDef();
    // Both catalogues come first, since the insert prepared next needs the field catalogue to
    // exist.
    for (const db::TableDef* internal : {&catalogue, &fieldCatalogue})
        if (db::Status s = db.createTable(def.name, *internal); !s)
            return stepFailure(def.name, step, s.error());
    auto recordField = db.prepareInsert(def.name, fieldCatalogue.name);
    if (!recordField)
        return stepFailure(def.name, step, recordField.error());

    // Starting with the catalogue names makes claimNames refuse a table or index called like a
    // catalogue, with a message that says so, before the engine is asked to create it.
    QHash<QString, QString> taken;
    taken.insert(QString::fromLatin1(kViewCatalogue).toUpper(),
                 QCoreApplication::translate("schema::container_builder", "檢視目錄 %1").arg(QLatin1String(kViewCatalogue)));
    taken.insert(QString::fromLatin1(kFieldCatalogue).toUpper(),
                 QCoreApplication::translate("schema::container_builder", "欄位目錄 %1").arg(QLatin1String(kFieldCatalogue)));
    for (const db::TableDef& table : def.tables) {
        step = creatingTableText(table.name);
        status.show(step);
        if (db::Status s = claimNames(table, taken); !s)
            return stepFailure(def.name, step, s.error());
        if (db::Status s = db.createTable(def.name, table); !s)
            return stepFailure(def.name, step, s.error());
        // Starts again for each table; the increment comes before use, so a table's first field is
        // recorded as 1.
        int position = 0;
        for (const db::FieldDef& field : table.fields) {
            const db::Value row[] = {db::Value::memo(table.name), db::Value::integer(++position),
                                     db::Value::memo(field.name), db::Value::memo(fieldDefinitionText(field))};
            if (auto r = recordField->insert(*tx, row); !r)
                return stepFailure(def.name, step, r.error());
        }
        // The data layer indexes a date-display part by its stored field; such a tag is made again
        // on the display text in the format in force.
        for (const db::TagDef& tag : table.tags) {
            if (!hasDateDisplayPart(tag))
                continue;
            if (db::Status s = db.remakeTagIndex(def.name, table, tag, displayOf(format)); !s)
                return stepFailure(def.name, step, s.error());
        }
    }

    auto insert = db.prepareInsert(def.name, catalogue.name);
    if (!insert)
        return stepFailure(def.name, step, insert.error());
    // Runs on over all the views, from 1, and so keeps the order of the definition.
    int position = 0;
    db::DataSession session(db); // its statements end before the file is put in place
    for (const db::ViewDef& view : def.views) {
        step = creatingViewText(view.name);
        status.show(step);
        // Checked against the definition before it is opened, so a missing table or field is
        // reported by name and not as an engine error about the select.
        if (db::Status s = checkView(def, view); !s)
            return stepFailure(def.name, step, s.error());
        QStringList opening;
        if (db::Status s = openView(session, def, view, opening); !s)
            return stepFailure(def.name, step, s.error());
        // Written after the view has opened, so the catalogue lists views that passed both checks.
        const db::Value row[] = {db::Value::integer(++position), db::Value::memo(view.name),
                                 db::Value::memo(view.baseTable), db::Value::memo(viewDefinitionText(view))};
        if (auto r = insert->insert(*tx, row); !r)
            return stepFailure(def.name, step, r.error());
    }
    return {};
}

// One transaction around the whole build. The session opened in buildTables is gone when that
// returns, so its views are closed before the commit.
db::Status buildInto(db::Database& db, const db::ContainerDef& def, StatusSink& status, core::DateFormat format)
{
    auto tx = db.begin();
    if (!tx)
        return stepFailure(def.name, creatingDatabaseText(), tx.error());
    if (db::Status s = buildTables(db, def, status, format, *tx); !s)
        return s;
    // A commit that fails is reported under the finished text, as all the named steps are behind
    // it by then.
    if (db::Status s = tx->commit(); !s)
        return stepFailure(def.name, finishedText(), s.error());
    return {};
}

} // namespace

QString containerFileName(const QString& container) { return container + u".db"_qs; }

QString containerPath(const QString& folder, const QString& container)
{
    return db::sqliteContainerFile(folder, container);
}

// These texts serve twice: the status sink shows them, and stepFailure quotes them as the step
// that failed.
QString creatingDatabaseText() { return u"Creating database..."_qs; }
QString creatingTableText(const QString& table) { return u"Creating table %1..."_qs.arg(table); }
QString creatingViewText(const QString& view) { return u"Creating view %1..."_qs.arg(view); }
QString finishedText() { return u"Finished."_qs; }

QString fieldDefinitionText(const db::FieldDef& field) { return typeText(field); }

// Field definitions as the container recorded them when built, keyed by field name in upper case,
// so a lookup must use toUpper() too. A container without the catalogue and a table with no rows
// in it both give an empty map, not an error.
db::Result<QHash<QString, QString>> recordedFieldDefinitions(db::Database& db, const QString& container,
                                                             const QString& table)
{
    QHash<QString, QString> definitions;
    auto catalogued = db.tableExists(container, QString::fromLatin1(kFieldCatalogue));
    if (!catalogued)
        return catalogued.error();
    if (!*catalogued)
        return definitions;
    // The catalogue of a container built earlier, which the description attached with it may not hold.
    auto read = db.prepare(u"SELECT name, definition FROM %1 WHERE upper(tablename) = upper(?)"_qs
                               .arg(db.qualifiedTable(container, QString::fromLatin1(kFieldCatalogue))));
    if (!read)
        return read.error();
    read->bindText(1, table);
    db::Rows rows = read->rows();
    for (const db::Row& row : rows)
        definitions.insert(row.text(0).toUpper(), row.text(1));
    // The loop also ends when reading fails, so this test tells a complete result from a broken
    // one.
    if (!rows.ok())
        return rows.error();
    return definitions;
}

QString dateDisplaySql(const db::Database& db, const QString& column, core::DateFormat format)
{
    return db.dialect().dateDisplaySql(column, displayOf(format));
}

// The text kept in the view catalogue, one line per part, with from, where, order and sends left
// out when the view has none. A view on EMP with a key column no read from empno, ordered
// downwards, gives "on EMP", "columns no <- empno key", "order no desc".
QString viewDefinitionText(const db::ViewDef& view)
{
    QStringList columns;
    for (const db::ViewColumn& c : view.columns) {
        QString item = c.name;
        // The source is named when it differs from the column by more than case; otherwise the
        // column name already says it.
        if (!c.baseField.isEmpty() && c.baseField.compare(c.name, Qt::CaseInsensitive) != 0)
            item += u" <- "_qs + c.baseField;
        if (c.declaredType)
            item += u" as "_qs + typeText(*c.declaredType);
        if (c.key)
            item += u" key"_qs;
        if (c.updatable)
            item += u" updatable"_qs;
        columns << item;
    }
    QStringList order;
    for (const db::OrderTerm& t : view.order)
        order << (t.descending ? t.field + u" desc"_qs : t.field);
    QStringList lines;
    lines << u"on "_qs + view.baseTable;
    if (!view.from.isEmpty())
        lines << u"from "_qs + view.from;
    lines << u"columns "_qs + columns.join(u", "_qs);
    if (!view.filter.isEmpty())
        lines << u"where "_qs + view.filter;
    if (!order.isEmpty())
        lines << u"order "_qs + order.join(u", "_qs);
    if (view.sendsChanges)
        lines << u"sends"_qs;
    return lines.join(u'\n');
}

// Wraps the message with container and step but keeps the cause's kind and detail, so a caller can
// still tell kinds of error apart.
db::Error stepFailure(const QString& container, const QString& step, const db::Error& cause)
{
    return db::Error{cause.kind,
                     QCoreApplication::translate("schema::container_builder", "資料庫 %1 建立失敗,步驟「%2」:%3").arg(container, step, cause.message),
                     cause.detail};
}

db::Result<StagedContainer> StagedContainer::build(db::Database& db, const db::ContainerDef& def, const QString& folder,
                                                   StatusSink& status, core::DateFormat format)
{
    const QString step = creatingDatabaseText();
    status.show(step);
    // The build detaches, attaches and then begins a transaction of its own, so being called
    // inside one is a programming error and throws instead of returning a failure.
    if (db.inTransaction())
        throw std::logic_error("StagedContainer::build inside a transaction");
    if (!QFileInfo(folder).isDir())
        return stepFailure(def.name, step,
                           failure(QCoreApplication::translate("schema::container_builder", "資料夾 %1 不存在").arg(folder)));

    // Every database closed: the container of that name is detached, to come back on failure.
    std::optional<Previous> previous;
    // Definition and location are copied before the detach, since the database need not keep
    // either for a container it has let go.
    if (const db::ContainerDef* attached = db.container(def.name)) {
        previous = Previous{*attached, db.location(def.name)};
        if (db::Status s = db.detach(def.name); !s)
            return stepFailure(def.name, step, s.error());
    }
    // For the exits before `staged` exists. A failed attach is logged, because the caller is to
    // get the first error. It must not be called once `previous` has been moved from: a moved-from
    // optional still counts as holding a value.
    const auto attachPrevious = [&] {
        if (previous)
            if (db::Status again = db.attach(previous->container, previous->path); !again)
                qCritical("cannot attach %s again: %s", qPrintable(def.name), qPrintable(again.error().detail));
    };

    const QString target = db.storageLocation(folder, def.name);
    const QString staging = db.stagingLocation(target);
    // What a run that was cut short left behind.
    if (db::Status s = db.removeStorage(staging); !s) {
        attachPrevious();
        return stepFailure(def.name, step, s.error());
    }
    // The shell names the views but no tables, as none are built yet. The views have to be there
    // because openView opens them through the session by name.
    db::ContainerDef shell;
    shell.name = def.name;
    shell.views = def.views;
    if (db::Status s = db.attach(shell, staging); !s) {
        (void)db.removeStorage(staging);
        attachPrevious();
        return stepFailure(def.name, step, s.error());
    }
    // The file being built is readable by whoever can read the one it will replace.
    if (db.copiesFiles() && !os::takeMode(target, staging)) {
        (void)db.detach(def.name);
        (void)db.removeStorage(staging);
        attachPrevious();
        return stepFailure(def.name, step,
                           failure(QCoreApplication::translate("schema::container_builder", "無法設定 %1 的權限").arg(staging)));
    }
    // From here the staged object holds the clean-up, the previous container included, so the
    // exits below need no attachPrevious.
    StagedContainer staged(db, def, staging, target, std::move(previous));
    if (db::Status s = buildInto(db, def, status, format); !s)
        return s.error(); // `staged` discards what was built
    return staged;
}

// Taking db_ leaves the source null, which makes its destructor do nothing. Without that, the
// local object in build would remove the storage it had just handed to the caller.
StagedContainer::StagedContainer(StagedContainer&& other) noexcept
    : db_(std::exchange(other.db_, nullptr)), container_(std::move(other.container_)),
      staging_(std::move(other.staging_)), target_(std::move(other.target_)), previous_(std::move(other.previous_))
{
}

StagedContainer::~StagedContainer() { discard(); }

// Undoes a build that was not placed; also what the destructor runs. The order matters: the staged
// container is detached, its storage removed, and then the previous one attached under the same
// name. Errors are logged and the remaining steps still run.
void StagedContainer::discard()
{
    // Cleared first, so a second call returns at once, as when place discards after a failed
    // replacement and the destructor follows.
    db::Database* db = std::exchange(db_, nullptr);
    if (!db)
        return;
    // place may already have detached the container when the replacement failed, so this is asked
    // before detaching.
    if (db->container(container_.name))
        if (db::Status s = db->detach(container_.name); !s)
            qCritical("cannot detach the unfinished %s: %s", qPrintable(container_.name),
                      qPrintable(s.error().detail));
    if (db::Status s = db->removeStorage(staging_); !s)
        qCritical("cannot remove the unfinished %s: %s", qPrintable(container_.name), qPrintable(s.error().detail));
    if (previous_)
        if (db::Status s = db->attach(previous_->container, previous_->path); !s)
            qCritical("cannot attach %s again: %s", qPrintable(container_.name), qPrintable(s.error().detail));
}

// Swaps the staged storage in. The container is detached first, so the storage is not attached
// while it is moved, and attached again at the target. A failure to detach leaves db_ set, and the
// destructor then cleans up.
db::Status StagedContainer::place()
{
    if (!db_)
        throw std::logic_error("StagedContainer::place: nothing to place");
    const QString step = u"%1 -> %2"_qs.arg(shortName(staging_), shortName(target_));
    if (db::Status s = db_->detach(container_.name); !s)
        return stepFailure(container_.name, step, s.error());
    if (db::Status s = db_->replaceStorage(staging_, target_); !s) {
        // Done here rather than left to the destructor, so the previous container is attached
        // again before the caller sees the error.
        discard();
        return stepFailure(container_.name, step,
                           failure(QCoreApplication::translate("schema::container_builder", "無法取代 %1").arg(target_),
                                   s.error().detail));
    }
    // The new storage is in place now, so the clean-up is given up before the attach. If the
    // attach fails, discard must not run and attach the previous definition again.
    db::Database& db = *std::exchange(db_, nullptr);
    if (db::Status s = db.attach(container_, target_); !s)
        return stepFailure(container_.name, step, s.error());
    return {};
}

db::Status buildInPlace(db::Database& db, const db::ContainerDef& def, StatusSink& status, core::DateFormat dateFormat,
                        db::Transaction& tx)
{
    // Throws on a caller's mistake: the transaction must be active and belong to this very
    // database, and the container must be attached.
    if (!tx.active() || tx.database() != &db || !db.container(def.name))
        throw std::logic_error("buildInPlace needs the container attached and a transaction of its database");
    const QString step = creatingDatabaseText();
    status.show(step);
    auto stored = db.tableNames(def.name);
    if (!stored)
        return stepFailure(def.name, step, stored.error());
    // Drops the tables found in storage, not those in `def`, so a table the definition no longer
    // has goes too.
    for (const QString& table : *stored)
        if (db::Status s = db.dropTable(def.name, table); !s)
            return stepFailure(def.name, step, s.error());
    // The commit is the caller's, and with it the finished text, which buildContainer shows for
    // the staged way.
    return buildTables(db, def, status, dateFormat, tx);
}

db::Status buildContainer(db::Database& db, const db::ContainerDef& container, const QString& folder,
                          StatusSink& status, core::DateFormat dateFormat)
{
    auto staged = StagedContainer::build(db, container, folder, status, dateFormat);
    if (!staged)
        return staged.error();
    if (db::Status s = staged->place(); !s)
        return s;
    // Shown after place has succeeded. On the earlier returns, `staged` goes out of scope and
    // cleans up whatever it still owes.
    status.show(finishedText());
    return {};
}

namespace {

// Remakes each tag of the table, those without a date-display part as well. It expects a
// transaction already begun by the caller.
db::Status remakeTags(db::Database& db, const db::ContainerDef& def, const db::TableDef& table,
                      core::DateFormat dateFormat)
{
    for (const db::TagDef& tag : table.tags)
        if (db::Status s = db.remakeTagIndex(def.name, table, tag, displayOf(dateFormat)); !s)
            return s;
    return {};
}

} // namespace

// Works from the definition the container is attached with. All tables share one transaction, so
// an error in a late table returns before anything is committed. Errors of the data layer come
// back as they are, without a step text.
db::Status rebuildTags(db::Database& db, const QString& containerName, core::DateFormat dateFormat)
{
    const db::ContainerDef* def = db.container(containerName);
    if (!def)
        return failure(QCoreApplication::translate("schema::container_builder", "資料庫 %1 未開啟").arg(containerName));
    auto tx = db.begin();
    if (!tx)
        return tx.error();
    for (const db::TableDef& table : def->tables)
        if (db::Status s = remakeTags(db, *def, table, dateFormat); !s)
            return s;
    return tx->commit();
}

// The same for a single table. Container and table are both looked up before the transaction
// begins, so an unknown name fails without starting one.
db::Status rebuildTableTags(db::Database& db, const QString& containerName, const QString& tableName,
                            core::DateFormat dateFormat)
{
    const db::ContainerDef* def = db.container(containerName);
    if (!def)
        return failure(QCoreApplication::translate("schema::container_builder", "資料庫 %1 未開啟").arg(containerName));
    const db::TableDef* table = def->table(tableName);
    if (!table)
        return failure(QCoreApplication::translate("schema::container_builder", "資料庫 %1 沒有資料表 %2").arg(containerName, tableName));
    auto tx = db.begin();
    if (!tx)
        return tx.error();
    if (db::Status s = remakeTags(db, *def, *table, dateFormat); !s)
        return s;
    return tx->commit();
}

} // namespace deruriro::schema
