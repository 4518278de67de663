/*
 * Wraps one database engine and keeps, under upper-case names, the description and location of the
 * containers attached to it. Requests are checked against these descriptions first, then handed to
 * the engine as SQL or as a direct call, and the descriptions change after the engine has
 * succeeded. Misuse by the caller, such as a second open transaction, throws std::logic_error,
 * while bad names and database failures come back as errors. A Transaction is a token for the one
 * open transaction: begin() hands it out, and ending it runs finishCommit() or finishRollback(),
 * which inform the enlisted participants.
 */
#include "platform/db/database.h"

#include "platform/db/ddl.h"
#include "platform/db/errors.h"
#include "platform/db/server_setting.h"

#include <algorithm>

namespace deruriro::db {

// The handle is emptied before the engine is asked, so the transaction is over whatever the
// outcome and the destructor's rollback() finds nothing to do. A failed commit has already been
// rolled back by finishCommit() when its error returns.
Status Transaction::commit()
{
    if (!db_)
        throw std::logic_error("Transaction::commit: the transaction is over");
    Database* db = std::exchange(db_, nullptr);
    return db->finishCommit();
}

// May be called again, or after commit() or a move: an empty handle makes it a no-op, which the
// destructor relies on.
void Transaction::rollback()
{
    if (Database* db = std::exchange(db_, nullptr))
        db->finishRollback();
}

Result<std::unique_ptr<Database>> Database::openSqlite(const SqliteOptions& options)
{
    auto engine = openSqliteEngine(options);
    if (!engine)
        return engine.error();
    return std::make_unique<Database>(std::move(engine).value());
}

Result<std::unique_ptr<Database>> Database::openPostgres(const PgOptions& options)
{
    auto engine = openPostgresEngine(options);
    if (!engine)
        return engine.error();
    return std::make_unique<Database>(std::move(engine).value());
}

Result<std::unique_ptr<Database>> Database::openData(const QString& dataFolder, int busyTimeoutMs)
{
    // Two cases are kept apart here: a setting that cannot be read ends the opening with its
    // error, while a readable answer without a server selects SQLite. Merging them would quietly
    // open local files when the server setting is damaged.
    auto setting = readServerSetting(dataFolder);
    if (!setting)
        return setting.error();
    if (*setting)
        return openPostgres({**setting, busyTimeoutMs});
    return openSqlite({dataFolder, busyTimeoutMs});
}

// The work container gets a description but no entry in locations_, so location() returns an empty
// string for it although it is attached.
Database::Database(std::unique_ptr<Engine> engine) : engine_(std::move(engine))
{
    ContainerDef work;
    work.name = engine_->workContainer();
    containers_.emplace(work.name.toUpper(), std::move(work));
}

Database::~Database()
{
    // Runs while engine_ still exists, since members are destroyed after this body; participants
    // still enlisted learn that their changes are gone.
    if (inTransaction_)
        finishRollback();
}

Status Database::attach(const ContainerDef& container, const QString& location)
{
    if (!isPlainName(container.name))
        return errors::definition(u"container name '%1'"_qs.arg(container.name));
    // The key is in upper case, so Stock and STOCK count as the same container.
    if (containers_.count(container.name.toUpper()))
        return errors::definition(u"container %1 is already attached"_qs.arg(container.name));
    // The engine goes first: if it fails, neither map has changed and the name stays free for
    // another try.
    if (Status s = engine_->attach(container.name, location); !s)
        return s;
    containers_.emplace(container.name.toUpper(), container);
    locations_[container.name.toUpper()] = location;
    return {};
}

QString Database::location(const QString& container) const
{
    const auto it = locations_.find(container.toUpper());
    return it == locations_.end() ? QString() : it->second;
}

// Locations are compared as the exact strings given to attach(), so callers must pass the same
// spelling for the check to recognise attached storage.
Status Database::removeStorage(const QString& location)
{
    for (const auto& [name, attached] : locations_)
        if (attached == location)
            throw std::logic_error("Database::removeStorage: the storage is attached");
    return engine_->removeStorage(location);
}

Status Database::replaceStorage(const QString& from, const QString& to)
{
    if (inTransaction_)
        throw std::logic_error("Database::replaceStorage inside a transaction");
    // Both ends must be detached, the storage being moved as well as the one it replaces.
    for (const auto& [name, attached] : locations_)
        if (attached == from || attached == to)
            throw std::logic_error("Database::replaceStorage: the storage is attached");
    return engine_->replaceStorage(from, to);
}

Status Database::copyToFile(const QString& container, const QString& file)
{
    if (inTransaction_)
        throw std::logic_error("Database::copyToFile inside a transaction");
    // `this->` is needed because the parameter `container` hides the method of the same name.
    if (!this->container(container))
        throw std::logic_error("Database::copyToFile: the container is not attached");
    return engine_->copyToFile(container, file);
}

Status Database::copyToFiles(const std::vector<std::pair<QString, QString>>& containerFiles)
{
    if (inTransaction_)
        throw std::logic_error("Database::copyToFiles inside a transaction");
    // The whole list is checked before the engine starts, so an unknown name in last place stops
    // the call before any file is written.
    for (const auto& [name, file] : containerFiles)
        if (!this->container(name))
            throw std::logic_error("Database::copyToFiles: a container is not attached");
    return engine_->copyToFiles(containerFiles);
}

Status Database::copyFromFile(const QString& file, const QString& container)
{
    if (inTransaction_)
        throw std::logic_error("Database::copyFromFile inside a transaction");
    if (!this->container(container))
        throw std::logic_error("Database::copyFromFile: the container is not attached");
    return engine_->copyFromFile(file, container);
}

Status Database::copyStorageToFile(const QString& location, const QString& file)
{
    // Attached storage is copied through its container name; the engine's call by location serves
    // storage that is not attached.
    for (const auto& [name, attached] : locations_)
        if (attached == location)
            return engine_->copyToFile(name, file);
    return engine_->copyStorageToFile(location, file);
}

Status Database::detach(const QString& container)
{
    if (inTransaction_)
        throw std::logic_error("Database::detach inside a transaction");
    // The work container is refused with the same error as an unknown name, because the rest of
    // the class counts on it being there.
    if (container.compare(workContainer(), Qt::CaseInsensitive) == 0 || !containers_.count(container.toUpper()))
        return errors::definition(u"container %1 is not attached"_qs.arg(container));
    // The engine receives the name as spelled in the description, not as the caller typed it.
    if (Status s = engine_->detach(containers_.at(container.toUpper()).name); !s)
        return s;
    // Ends the life of the description: pointers obtained earlier from container(), table() or
    // view() for this container must not be used afterwards.
    containers_.erase(container.toUpper());
    locations_.erase(container.toUpper());
    return {};
}

QString Database::workContainer() const { return engine_->workContainer(); }

// The pointer refers into the map and stays valid while other containers come and go, until this
// one is detached.
const ContainerDef* Database::container(const QString& name) const
{
    const auto it = containers_.find(name.toUpper());
    return it == containers_.end() ? nullptr : &it->second;
}

// Points into the container's vector of tables, so createTable() or dropTable() on that container
// can invalidate it. Null means that either the container or the table is unknown.
const TableDef* Database::table(const QString& containerName, const QString& tableName) const
{
    const ContainerDef* c = container(containerName);
    return c ? c->table(tableName) : nullptr;
}

// Containers are searched in the order of their upper-case names and the first match wins: a view
// present in both ARCHIVE and STOCK comes from ARCHIVE. The output name is left untouched when
// nothing is found.
const ViewDef* Database::view(const QString& name, QString* containerName) const
{
    for (const auto& [key, c] : containers_) {
        if (const ViewDef* v = c.view(name)) {
            if (containerName)
                *containerName = c.name;
            return v;
        }
    }
    return nullptr;
}

Status Database::createTable(const QString& containerName, const TableDef& table)
{
    const auto it = containers_.find(containerName.toUpper());
    if (it == containers_.end())
        return errors::definition(u"container %1 is not attached"_qs.arg(containerName));
    if (Status s = checkTableDef(table); !s)
        return s;

    // Stays empty inside a transaction of the caller. Then nothing is undone here on failure and
    // nothing committed on success; both are left to the caller.
    std::optional<Transaction> own;
    if (!inTransaction_) {
        auto tx = begin();
        if (!tx)
            return tx.error();
        own.emplace(std::move(tx).value());
    }
    // The drop and the creation run in one transaction, so with `own` a failing CREATE also brings
    // back the old table and its rows.
    QStringList statements{u"DROP TABLE IF EXISTS %1"_qs
                               .arg(engine_->qualifiedTable(it->second.name, table.name))};
    for (QString& sql : createTableStatements(*engine_, it->second.name, table))
        statements << std::move(sql);
    for (const QString& sql : statements)
        if (Status s = engine_->execute(sql); !s)
            return s; // `own` rolls back
    // The commit comes before the description is touched, so a failed commit leaves the old
    // description beside the old table.
    if (own)
        if (Status s = own->commit(); !s)
            return s;

    std::vector<TableDef>& tables = it->second.tables;
    const auto same = std::find_if(tables.begin(), tables.end(), [&](const TableDef& t) {
        return t.name.compare(table.name, Qt::CaseInsensitive) == 0;
    });
    if (same != tables.end())
        *same = table;
    else
        tables.push_back(table);
    return {};
}

Status Database::dropTable(const QString& containerName, const QString& tableName)
{
    const auto it = containers_.find(containerName.toUpper());
    if (it == containers_.end())
        return errors::definition(u"container %1 is not attached"_qs.arg(containerName));
    // The name becomes part of the SQL text. It need not be described, since the statement accepts
    // a missing table.
    if (!isPlainName(tableName))
        return errors::definition(u"table name '%1'"_qs.arg(tableName));
    if (Status s = engine_->execute(
            u"DROP TABLE IF EXISTS %1"_qs.arg(engine_->qualifiedTable(it->second.name, tableName)));
        !s)
        return s;
    std::vector<TableDef>& tables = it->second.tables;
    std::erase_if(tables, [&](const TableDef& t) { return t.name.compare(tableName, Qt::CaseInsensitive) == 0; });
    // A container's own views outlive a rebuild of its tables; only a work table's go with it.
    if (it->first == workContainer().toUpper())
        std::erase_if(it->second.views, [&](const ViewDef& v) {
            return v.from.isEmpty() && v.baseTable.compare(tableName, Qt::CaseInsensitive) == 0;
        });
    return {};
}

Status Database::recordView(const QString& containerName, const ViewDef& view)
{
    const auto it = containers_.find(containerName.toUpper());
    if (it == containers_.end())
        return errors::definition(u"container %1 is not attached"_qs.arg(containerName));
    // A view that has a `from` of its own is refused; a recorded view reads one base table of the
    // same container.
    if (!isPlainName(view.name) || !view.from.isEmpty())
        return errors::definition(u"view name '%1'"_qs.arg(view.name));
    const TableDef* base = it->second.table(view.baseTable);
    if (!base)
        return errors::definition(u"view %1: no table %2.%3"_qs.arg(view.name, containerName, view.baseTable));
    for (const ViewColumn& column : view.columns) {
        // An empty baseField means the column carries the field's own name: column QTY without one
        // is looked up as QTY, with baseField AMOUNT as AMOUNT.
        const QString field = column.baseField.isEmpty() ? column.name : column.baseField;
        if (std::none_of(base->fields.begin(), base->fields.end(),
                         [&](const FieldDef& f) { return f.name.compare(field, Qt::CaseInsensitive) == 0; }))
            return errors::definition(u"view %1: no field %2"_qs.arg(view.name, field));
    }
    std::vector<ViewDef>& views = it->second.views;
    // Removed only after the checks above have passed, so a refused view leaves the earlier one of
    // that name in place.
    std::erase_if(views, [&](const ViewDef& v) { return v.name.compare(view.name, Qt::CaseInsensitive) == 0; });
    views.push_back(view);
    return {};
}

Status Database::remakeTagIndex(const QString& containerName, const TableDef& table, const TagDef& tag,
                                std::optional<DateDisplay> display)
{
    const ContainerDef* c = container(containerName);
    if (!c)
        return errors::definition(u"container %1 is not attached"_qs.arg(containerName));
    if (Status s = checkTableDef(table); !s)
        return s;
    std::vector<IndexTerm> terms = tagTerms(table, tag);
    // Relies on tagTerms() returning one term per part of the tag, in the same order, as the index
    // is shared between the two lists.
    for (size_t i = 0; i < tag.parts.size(); ++i)
        if (tag.parts[i].conversion == KeyConversion::DateDisplay)
            terms[i].display = display;
    const QString index = tagIndexName(table, tag);
    // Drop and create are separate statements without a transaction of their own; a caller that
    // needs both or neither opens one around this call.
    if (Status s = engine_->execute(engine_->dropIndexSql(c->name, index)); !s)
        return s;
    return engine_->execute(engine_->createIndexSql(c->name, table.name, index, terms));
}

Result<bool> Database::tableExists(const QString& containerName, const QString& tableName)
{
    if (!container(containerName))
        return errors::definition(u"container %1 is not attached"_qs.arg(containerName));
    return engine_->tableExists(container(containerName)->name, tableName);
}

Result<QStringList> Database::tableNames(const QString& containerName)
{
    const ContainerDef* c = container(containerName);
    if (!c)
        return errors::definition(u"container %1 is not attached"_qs.arg(containerName));
    return engine_->tableNames(c->name);
}

// Asks the storage itself, so the table may be missing from the description; hence the check of
// the name instead of a lookup.
Result<std::vector<StoredColumn>> Database::storedColumns(const QString& containerName, const QString& tableName)
{
    const ContainerDef* c = container(containerName);
    if (!c)
        return errors::definition(u"container %1 is not attached"_qs.arg(containerName));
    if (!isPlainName(tableName))
        return errors::definition(u"table name '%1'"_qs.arg(tableName));
    return engine_->storedColumns(c->name, tableName);
}

Result<qint64> Database::rowIdHighWater(const QString& containerName, const QString& tableName)
{
    const ContainerDef* c = container(containerName);
    if (!c || !isPlainName(tableName))
        return errors::definition(u"table %1.%2"_qs.arg(containerName, tableName));
    return engine_->rowIdHighWater(c->name, tableName);
}

Status Database::setRowIdHighWater(const QString& containerName, const QString& tableName, qint64 rowId)
{
    const ContainerDef* c = container(containerName);
    if (!c || !isPlainName(tableName))
        return errors::definition(u"table %1.%2"_qs.arg(containerName, tableName));
    return engine_->setRowIdHighWater(c->name, tableName, rowId);
}

Result<Transaction> Database::begin()
{
    if (inTransaction_)
        throw std::logic_error("Database::begin: a transaction is already open");
    if (Status s = engine_->begin(); !s)
        return s.error();
    // Set after the engine has really begun; a failed begin leaves the Database ready for another
    // attempt.
    inTransaction_ = true;
    return Transaction(this);
}

void Database::beginPart(Transaction& tx)
{
    requireActive(tx);
    // The engine's own state is asked rather than inTransaction_, which stays true when the
    // database has ended the transaction by itself. A savepoint set then would start something
    // new.
    if (engine_->inTransaction())
        (void)engine_->execute(u"SAVEPOINT part"_qs);
}

void Database::endPart(Transaction& tx, bool keep)
{
    requireActive(tx);
    // A transaction the database ended has no part left to undo or keep.
    if (!keep)
        (void)engine_->execute(u"ROLLBACK TO SAVEPOINT part"_qs);
    // Needed after an undo too: ROLLBACK TO takes back the changes but leaves the savepoint
    // standing, and RELEASE removes it.
    if (engine_->inTransaction())
        (void)engine_->execute(u"RELEASE SAVEPOINT part"_qs);
}

Result<Statement> Database::prepare(const QString& sql)
{
    auto impl = engine_->prepare(sql);
    if (!impl)
        return impl.error();
    return Statement(std::move(impl).value());
}

Result<RowInserter> Database::prepareInsert(const QString& containerName, const QString& tableName,
                                            const QStringList& fieldNames)
{
    const TableDef* def = table(containerName, tableName);
    if (!def)
        return errors::definition(u"table %1.%2 is not described"_qs.arg(containerName, tableName));
    std::vector<FieldDef> fields;
    if (fieldNames.isEmpty()) {
        // The definitions are copied, so the inserter does not depend on the description staying
        // as it is.
        fields = def->fields;
    } else {
        for (const QString& name : fieldNames) {
            const auto f = std::find_if(def->fields.begin(), def->fields.end(), [&](const FieldDef& x) {
                return x.name.compare(name, Qt::CaseInsensitive) == 0;
            });
            if (f == def->fields.end())
                return errors::definition(u"table %1 has no field %2"_qs.arg(def->name, name));
            fields.push_back(*f);
        }
    }
    // Column names come from the description, in the order the caller listed the fields; the
    // values must follow that same order.
    QStringList columns;
    for (const FieldDef& f : fields)
        columns << f.name;
    auto impl = engine_->prepare(
        engine_->insertSql(engine_->qualifiedTable(container(containerName)->name, def->name), columns));
    if (!impl)
        return impl.error();
    return RowInserter(this, std::move(fields), std::move(impl).value());
}

// A participant is held once, however often it writes, and so gets one call at the end. The
// pointer is not owned: whoever is destroyed earlier must call forget() first.
void Database::enlist(TransactionParticipant* p)
{
    if (std::find(participants_.begin(), participants_.end(), p) == participants_.end())
        participants_.push_back(p);
}

void Database::forget(TransactionParticipant* p) { std::erase(participants_, p); }

Status Database::finishCommit()
{
    // A commit that fails is turned into a rollback, so participants hear transactionRolledBack()
    // and not both calls.
    if (Status s = engine_->commit(); !s) {
        finishRollback();
        return s;
    }
    inTransaction_ = false;
    // The list is taken out before the calls, so a participant that enlists or forgets itself
    // meanwhile does not disturb the loop.
    for (TransactionParticipant* p : std::exchange(participants_, {}))
        p->transactionCommitted();
    return {};
}

void Database::finishRollback()
{
    engine_->rollback();
    // Cleared before the participants are called, so they already see the Database without an open
    // transaction.
    inTransaction_ = false;
    for (TransactionParticipant* p : std::exchange(participants_, {}))
        p->transactionRolledBack();
}

void Database::requireActive(const Transaction& tx) const
{
    if (!tx.active() || tx.database() != this)
        throw std::logic_error("a write needs an open transaction of the same database");
}

// inTransaction_ records what this class began, the engine what is still open. A difference means
// that the database ended the transaction, and a further write would then stand by itself.
Status Database::stillInTransaction() const
{
    if (!engine_->inTransaction())
        return errors::transactionEnded();
    return {};
}

} // namespace deruriro::db
