/*
 * Keeps the rows a view selects in a memory buffer, lets callers move through and edit them, and
 * writes the edits back inside a transaction. open checks a view description and builds the SQL
 * from it, and requery runs that SQL to fill the buffer. Edits only mark rows; write sends the
 * marked rows and leaves them pending until transactionCommitted or transactionRolledBack settles
 * them. Deleted rows stay in the buffer but are hidden, so buffer indexes (pos_) and shown
 * positions are two different counts. Listeners hear of changes before and after, and must not
 * change the row set from inside such a call.
 */
#include "platform/db/row_set.h"

#include "platform/db/data_session.h"
#include "platform/db/ddl.h"
#include "platform/db/errors.h"
#include "platform/db/value_codec.h"

#include <algorithm>

namespace deruriro::db {
namespace {

// Names compare without regard to case, so a view may spell a field or a parameter differently
// from the table description.
bool sameName(QStringView a, QStringView b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// The result points into table.fields, so it holds only as long as the table description stays
// unchanged; the first match wins.
const FieldDef* findField(const TableDef& table, QStringView name)
{
    for (const FieldDef& f : table.fields)
        if (sameName(f.name, name))
            return &f;
    return nullptr;
}

// Character and memo fields count as one kind, numeric and integer fields as another; a value may
// be carried over only within its kind.
bool textType(FieldType t) { return t == FieldType::Character || t == FieldType::Memo; }
bool numberType(FieldType t) { return t == FieldType::Numeric || t == FieldType::Integer; }

// A view may hold a field in another type of the same kind (a shorter text, memo for text).
bool convertible(FieldType a, FieldType b)
{
    // Types outside the two kinds match only themselves: a memo may be shown as character, but no
    // other type may be shown as text.
    return a == b || (textType(a) && textType(b)) || (numberType(a) && numberType(b));
}

// Converts a value between two types of the same kind before it is brought to its field.
Value sameKind(const Value& v, FieldType to)
{
    // The caller must have paired the two types through convertible: a target that is not memo,
    // character or integer falls through to the last line and comes out numeric.
    if (v.type() == to)
        return v;
    if (to == FieldType::Memo)
        return Value::memo(v.toText());
    if (to == FieldType::Character)
        return Value::character(v.toText());
    if (to == FieldType::Integer)
        return Value::integer(qint32(v.toNumber()));
    return Value::numeric(v.toNumber());
}

// A document's new lines go up to kInsertBatch to a statement: each statement's own work (its
// start, its end, the row-id counter of the table) is then paid once per batch, not once per line.
constexpr int kInsertBatch = 32;
// Divided by the columns per row, this caps the batch: 40 columns allow 999 / 40 = 24 rows, 10
// columns would allow 99 and are held to 32, and 600 columns leave 1, which means no batches at
// all.
constexpr qsizetype kMostParameters = 999; // the least any SQLite build allows

bool identChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// Replaces each ?name / ?VIEW.field of a filter by a positional '?' and lists the names in order.
// Quoted texts and names are copied untouched.
Result<QString> parseFilter(const QString& filter, std::vector<std::pair<QString, QString>>& names)
{
    // For the filter code = ?HEAD.code AND note <> '?' the result is code = ? AND note <> '?',
    // with the single pair (HEAD, code) in names. Each placeholder put out has its pair at the
    // same rank, which lets requery bind by counting.
    QString out;
    for (qsizetype i = 0; i < filter.size();) {
        const QChar c = filter[i];
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            while (j < filter.size()) {
                if (filter[j] == c) {
                    // A doubled quote stands for a quote inside the text: in 'it''s' the scan
                    // jumps over both and goes on to the last one. Ending at the first would treat
                    // the rest of the text as SQL and look for parameters in it.
                    if (j + 1 < filter.size() && filter[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            // Reached when the scan ran off the end. Without this check the remainder would be
            // copied as if it were quoted, and parameters in it would stay unreplaced.
            if (j >= filter.size())
                return errors::definition(u"unclosed quote in filter: %1"_qs.arg(filter));
            out += filter.mid(i, j + 1 - i);
            i = j + 1;
            continue;
        }
        if (c != u'?') {
            out += c;
            ++i;
            continue;
        }
        qsizetype j = i + 1;
        while (j < filter.size() && identChar(filter[j]))
            ++j;
        QString first = filter.mid(i + 1, j - i - 1);
        QString second;
        // The dot belongs to the parameter only if a name character follows it. In ?a.b.c the
        // parameter is a with field b, and .c is copied on as plain text.
        if (j + 1 < filter.size() && filter[j] == u'.' && identChar(filter[j + 1])) {
            qsizetype k = j + 1;
            while (k < filter.size() && identChar(filter[k]))
                ++k;
            second = filter.mid(j + 1, k - j - 1);
            j = k;
        }
        // A lone ? has an empty first name and is refused here, so no placeholder reaches the SQL
        // without a name to bind it by.
        if (first.isEmpty() || !isPlainName(first) || (!second.isEmpty() && !isPlainName(second)))
            return errors::definition(u"bad parameter in filter: %1"_qs.arg(filter));
        names.emplace_back(std::move(first), std::move(second));
        out += u'?';
        i = j;
    }
    return out;
}

} // namespace

// Builds the row set and its SQL but reads no rows; that is left to requery. Every flaw found in
// the view description comes back as a definition error, so a row set that is returned has its
// columns, parameters and order resolved.
Result<std::unique_ptr<RowSet>> RowSet::open(Database& db, DataSession& session, const QString& container,
                                             const ViewDef& view, Buffering buffering)
{
    Engine& engine = db.engine();
    const TableDef* base = db.table(container, view.baseTable);
    if (!base)
        return errors::definition(u"view %1: no table %2"_qs.arg(view.name, view.baseTable));
    const bool joined = !view.from.isEmpty();
    // A joined view reads a constant instead of a row id (see the select list below), so there
    // would be nothing to address an UPDATE or DELETE by.
    if (joined && view.sendsChanges)
        return errors::definition(u"view %1 joins tables and cannot send changes"_qs.arg(view.name));

    // The unique_ptr owns the object from here on, so each error return below destroys the
    // half-built row set and runs its destructor.
    std::unique_ptr<RowSet> rs(new RowSet(db, session));
    rs->name_ = view.name;
    rs->table_ = engine.qualifiedTable(db.container(container)->name, base->name);
    rs->sendsChanges_ = view.sendsChanges;
    rs->buffering_ = buffering;

    std::vector<ViewColumn> columns = view.columns;
    // A view that lists no columns shows every field of its base table under the field's own name,
    // updatable exactly when the view sends changes.
    if (columns.empty())
        for (const FieldDef& f : base->fields)
            columns.push_back({f.name, f.name, false, view.sendsChanges, std::nullopt});

    // Result column 0 is the row id, or 0 in a join, so field i of the view is read from result
    // column i + 1. Reordering this list would shift the values requery reads.
    QStringList select{joined ? u"0"_qs : engine.quoteName(QLatin1String(kRowIdColumn))};
    bool anyUpdatable = false;
    for (const ViewColumn& c : columns) {
        const QString source = c.baseField.isEmpty() ? c.name : c.baseField;
        const TableDef* table = base;
        QString fieldName = source;
        // Only a join splits TABLE.field. Without a join the whole text is looked up as a field
        // name of the base table, so a dotted source fails there.
        if (const qsizetype dot = source.indexOf(u'.'); dot > 0 && joined) {
            table = db.table(container, source.left(dot));
            fieldName = source.mid(dot + 1);
        }
        const FieldDef* f = table ? findField(*table, fieldName) : nullptr;
        if (!f || !isPlainName(c.name))
            return errors::definition(u"view %1: column %2 reads no field"_qs.arg(view.name, source));
        ViewField vf;
        // Two descriptions are kept per column: base says how the value is stored, field says how
        // the view shows it, under the view's own name. Reading converts from the first to the
        // second and writing goes back.
        vf.base = *f;
        vf.field = c.declaredType ? *c.declaredType : *f;
        vf.field.name = c.name;
        if (!convertible(vf.field.type, vf.base.type))
            return errors::definition(u"view %1: column %2 cannot hold %3 as declared"_qs
                                          .arg(view.name, c.name, f->name));
        vf.key = c.key;
        // A column marked updatable is still read-only when the view as a whole sends no changes.
        vf.updatable = c.updatable && view.sendsChanges;
        anyUpdatable = anyUpdatable || vf.updatable;
        rs->fields_.push_back(vf);
        // blank_ runs parallel to fields_. It supplies the values of a new row and what value()
        // returns when there is no current row.
        rs->blank_.push_back(Value::empty(vf.field.type));
        // In a join every column names its table: both sides may hold a field of that name.
        select << (!joined ? engine.quoteName(f->name)
                           : engine.quoteName(table->name) + u'.' + engine.quoteName(f->name));
    }
    if (view.sendsChanges && !anyUpdatable)
        return errors::definition(u"view %1 sends changes but has no updatable column"_qs.arg(view.name));

    rs->joined_ = joined;
    // The part before WHERE is kept by itself because chosenSql puts another condition behind the
    // same head.
    rs->selectHead_ = u"SELECT %1 FROM %2"_qs.arg(select.join(u','), joined ? view.from : rs->table_);
    QString sql = rs->selectHead_;
    if (!view.filter.trimmed().isEmpty()) {
        std::vector<std::pair<QString, QString>> names;
        auto filter = parseFilter(view.filter, names);
        if (!filter)
            return filter.error();
        // The brackets keep an OR in the filter together: a OR b followed by AND id IN (...) would
        // otherwise limit only b to the chosen rows.
        rs->filterSql_ = u"(%1)"_qs.arg(*filter);
        sql += u" WHERE "_qs + rs->filterSql_;
        // params_ keeps the order of the placeholders. The two key parameters take their value
        // from the session, while a VIEW.field parameter takes it from the current row of another
        // view at the time of each requery.
        for (auto& [first, second] : names) {
            Param p;
            if (!second.isEmpty()) {
                p.kind = Param::ViewField;
                p.view = first;
                p.field = second;
            } else if (sameName(first, u"pKeyvalue")) {
                p.kind = Param::KeyValue;
            } else if (sameName(first, u"pkeyvalue2")) {
                p.kind = Param::KeyValue2;
            } else {
                return errors::definition(u"view %1: unknown parameter ?%2"_qs.arg(view.name, first));
            }
            rs->params_.push_back(std::move(p));
        }
    }
    QStringList order;
    for (const OrderTerm& t : view.order) {
        const qsizetype dot = t.field.indexOf(u'.');
        const QString field = dot > 0 ? t.field.mid(dot + 1) : t.field;
        // A term without a table prefix is looked up in the base table, also in a join.
        const TableDef* owner = dot > 0 ? db.table(container, t.field.left(dot)) : base;
        const FieldDef* ordered = owner && isPlainName(field) ? findField(*owner, field) : nullptr;
        // A join accepts an order field that was not found, ordering it as character; without a
        // join it is an error.
        if (!isPlainName(field) || (!joined && !ordered))
            return errors::definition(u"view %1: cannot order by %2"_qs.arg(view.name, t.field));
        const QString sqlColumn = (dot > 0 ? engine.quoteName(t.field.left(dot)) + u'.' : QString()) + engine.quoteName(field);
        order << engine.orderSql(sqlColumn, ordered ? ordered->type : FieldType::Character)
                     + (t.descending ? u" DESC"_qs : QString());
        // -1 records that the view orders by a field it does not show. Such a view opens and sorts
        // normally, but seek refuses a key that reaches this term.
        int column = -1;
        for (size_t i = 0; i < rs->fields_.size(); ++i)
            if (sameName(rs->fields_[i].base.name, field))
                column = int(i);
        rs->orderFields_.emplace_back(column, t.descending);
    }
    if (!joined)
        order << engine.quoteName(QLatin1String(kRowIdColumn)); // entry order among equal keys
    if (!order.isEmpty())
        rs->orderSql_ = u" ORDER BY "_qs + order.join(u',');
    rs->selectSql_ = sql + rs->orderSql_;

    // Worked out once so that columns whose type, width and decimals agree with the table skip the
    // conversion for each value read or written.
    for (const ViewField& f : rs->fields_)
        rs->converts_.push_back(f.field.type != f.base.type || f.field.width != f.base.width
                                || f.field.decimals != f.base.decimals);
    QStringList insertColumns;
    // insertColumns takes the updatable fields in fields_ order. bindInsert walks the same order
    // with the same test; if one changes, the other must follow, or values land in the wrong
    // columns.
    for (size_t i = 0; i < rs->fields_.size(); ++i) {
        if (rs->fields_[i].key)
            rs->keyFields_.push_back(int(i));
        if (rs->fields_[i].updatable)
            insertColumns << rs->fields_[i].base.name;
    }
    rs->insertSql_ = engine.insertSql(rs->table_, insertColumns);
    const qsizetype perRow = insertColumns.size();
    // The test for no updatable columns comes first to avoid dividing by zero. With a batch of 1
    // or less insertRowsSql_ stays empty, which is the sign for writeRows to insert row by row.
    if (const int batch = perRow == 0 ? 0 : int(std::min<qsizetype>(kInsertBatch, kMostParameters / perRow)); batch > 1) {
        rs->insertRowsSql_ = engine.insertRowsSql(rs->table_, insertColumns, batch);
        rs->insertBatch_ = batch;
    }
    rs->deleteSql_ = u"DELETE FROM %1 WHERE %2 = ?"_qs
                         .arg(rs->table_, engine.quoteName(QLatin1String(kRowIdColumn)));
    return rs;
}

// The database is told first, so that it no longer refers to this row set while the listeners hear
// of its end. Each slot is emptied before its listener is called, so a listener that removes
// itself during the call finds nothing left to undo.
RowSet::~RowSet()
{
    db_.forget(this);
    ++notifying_; // a listener may stop listening from inside its call
    for (RowSetListener*& slot : listeners_) {
        if (RowSetListener* l = std::exchange(slot, nullptr)) {
            std::erase(l->sources_, this);
            l->rowSetDestroyed(*this);
        }
    }
}

RowSetListener::~RowSetListener()
{
    // Walks a copy because removeListener erases the row set from sources_ while the loop runs.
    for (RowSet* rows : std::vector<RowSet*>(sources_))
        rows->removeListener(this);
}

// -- change notifications

void RowSet::addListener(RowSetListener* listener)
{
    if (notifying())
        throw std::logic_error("RowSet::addListener: called from inside a notification");
    // A null or already registered listener is ignored, so one listener has at most one slot and
    // is called once per event.
    if (!listener || std::find(listeners_.begin(), listeners_.end(), listener) != listeners_.end())
        return;
    // The link is recorded on both sides, so whichever of the two is destroyed first can detach
    // itself from the other.
    listeners_.push_back(listener);
    listener->sources_.push_back(this);
}

void RowSet::removeListener(RowSetListener* listener)
{
    const auto it = std::find(listeners_.begin(), listeners_.end(), listener);
    // The null test matters during a notification: emptied slots hold null, so searching for null
    // could find one and go on to dereference it.
    if (it == listeners_.end() || !listener)
        return;
    std::erase(listener->sources_, this);
    if (notifying())
        *it = nullptr; // the call under way skips it; the slot goes once it is over
    else
        listeners_.erase(it);
}

// Calls the listeners in the order they were added. Depth lowers the counter in its destructor, so
// it is right again even if a listener throws, and emptied slots are erased only when the
// outermost notification ends.
template <typename Call>
void RowSet::notify(const Call& call)
{
    if (listeners_.empty())
        return;
    struct Depth {
        RowSet& rows;
        explicit Depth(RowSet& r) : rows(r) { ++rows.notifying_; }
        ~Depth()
        {
            if (--rows.notifying_ == 0)
                std::erase(rows.listeners_, nullptr);
        }
    } depth(*this);
    // No listener is added during a call, so the count holds; one that stops listening is nulled.
    for (size_t i = 0; i < listeners_.size(); ++i)
        if (RowSetListener* l = listeners_[i])
            call(*l);
}

// Methods that move or change the row set begin with this. A change made by a listener would fall
// between an announcement and its completion, and the positions already handed out would no longer
// fit.
void RowSet::requireQuiet(const char* what) const
{
    if (notifying())
        throw std::logic_error(std::string("RowSet::") + what + ": the row set was changed from inside its own notification");
}

// Searches the names the view gives its columns, not the field names of the table; -1 means no
// such column.
int RowSet::fieldIndex(QAnyStringView name) const
{
    for (size_t i = 0; i < fields_.size(); ++i)
        if (QAnyStringView::compare(fields_[i].field.name, name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

// Prepares each SQL text once and keeps the statement under that text. It is reset on every
// request, since an earlier use may have returned before reading to the end; callers then bind all
// parameters again.
Result<StatementImpl*> RowSet::statement(const QString& sql)
{
    auto it = statements_.find(sql);
    if (it == statements_.end()) {
        auto prepared = db_.engine().prepare(sql);
        if (!prepared)
            return prepared.error();
        it = statements_.emplace(sql, std::move(prepared).value()).first;
    }
    it->second->reset();
    return it->second.get();
}

// Refuses to run while rows are pending in a transaction or edits are unsaved, because the buffer
// is overwritten. Errors found before the aboutToReset call leave the old rows untouched; a
// failure while stepping leaves the view empty and still sends reset, so the two calls stay
// paired.
Status RowSet::requery()
{
    requireQuiet("requery");
    requireNoPending("requery");
    if (sendsChanges_ && hasChanges())
        return errors::definition(u"%1 holds unsaved changes"_qs.arg(name_));

    const std::vector<qint64>& chosen = asked_.rowIds();
    if (asked_.kind() == RowsAsked::Kind::Chosen && chosen.size() > RowsAsked::kMostChosen)
        return errors::definition(u"%1: more than %2 chosen rows"_qs.arg(name_).arg(RowsAsked::kMostChosen));
    auto stmt = statement(asked_.kind() == RowsAsked::Kind::Chosen ? chosenSql(chosen.size()) : selectSql_);
    if (!stmt)
        return stmt.error();
    StatementImpl& q = **stmt;
    const bool readsNothing = asked_.kind() == RowsAsked::Kind::None;
    int index = 1;
    // One parameter whose header row is not stored is enough to make the whole result empty. The
    // parameters are still bound, but the statement is never stepped.
    bool unstoredHeader = false;
    for (const Param& p : params_) {
        if (p.kind == Param::KeyValue) {
            q.bindText(index++, session_.pKeyvalue);
            continue;
        }
        if (p.kind == Param::KeyValue2) {
            q.bindText(index++, session_.pkeyvalue2);
            continue;
        }
        // The other view must be open in the same session and have this column; its row that is
        // current at this moment decides which lines are read.
        const RowSet* other = session_.find(p.view);
        const int field = other ? other->fieldIndex(p.field) : -1;
        if (field < 0)
            return errors::definition(u"view %1 reads %2.%3, which is not open"_qs.arg(name_, p.view, p.field));
        // A new header, a deleted one or none has no stored key: its lines are none, even beside
        // lines stored under a blank key.
        const Row* row = other->current();
        const bool stored = row && !row->appended && !row->deleted;
        unstoredHeader = unstoredHeader || !stored;
        bindValue(q, index++, stored ? row->values[size_t(field)] : other->blank_[size_t(field)]);
    }
    // The ids come after the filter's parameters because chosenSql writes the IN list behind the
    // filter.
    if (asked_.kind() == RowsAsked::Kind::Chosen)
        for (qint64 id : chosen)
            q.bindInteger(index++, id);

    // The rows of the last query are filled again in place: a view queried again after every move
    // of its header keeps its allocations. A failed query leaves the view empty, never half old.
    notify([this](RowSetListener& l) { l.aboutToReset(*this); });
    const size_t count = fields_.size();
    size_t filled = 0;
    // Comes after aboutToReset, in which a listener may still have asked for the old rows and so
    // rebuilt the list of shown ones.
    rowsChanged();
    for (;;) {
        // A false here ends the loop before the first step, so a view that reads nothing takes the
        // same path as a query that found no rows.
        Result<bool> more = unstoredHeader || readsNothing ? Result<bool>(false) : q.step();
        if (!more) {
            rows_.clear();
            pos_ = firstShown();
            notify([this](RowSetListener& l) { l.reset(*this); });
            return more.error();
        }
        if (!*more)
            break;
        // Rows grow only past the old count: after 50 rows, a query that finds 30 overwrites the
        // first 30, and the resize below the loop drops the other 20.
        if (filled == rows_.size())
            rows_.emplace_back().values.resize(count);
        Row& row = rows_[filled++];
        // Every reading gives new serials, even to the same stored row. A Place taken before a
        // requery therefore matches nothing afterwards, and restore leaves the new current row
        // alone.
        row.serial = nextSerial_++;
        row.rowId = q.columnInteger(0);
        // The Row object may be left from the previous result, so each mark and the saved
        // originals must be cleared; a leftover mark would show or write a freshly read row
        // wrongly.
        row.appended = row.changed = row.deleted = row.pending = false;
        row.pendingRowId = 0;
        row.original.reset();
        for (size_t i = 0; i < count; ++i) {
            if (!converts_[i]) {
                readValueInto(q, int(i) + 1, fields_[i].base.type, row.values[i]);
                continue;
            }
            Value v = readValue(q, int(i) + 1, fields_[i].base.type);
            // A stored value that does not fit the type the view declares is shown blank instead
            // of failing the whole query.
            Result<Value> held = normalize(fields_[i].field, sameKind(v, fields_[i].field.type));
            row.values[i] = held ? std::move(held).value() : blank_[i];
        }
    }
    rows_.resize(filled);
    q.reset();
    pos_ = firstShown();
    notify([this](RowSetListener& l) { l.reset(*this); });
    return {};
}

// With a filter and three ids the condition reads (filter) AND id IN (?,?,?). The text depends
// only on the number of ids, so the statement cache serves every later request for the same
// number.
QString RowSet::chosenSql(size_t count) const
{
    QStringList marks(qsizetype(count), u"?"_qs);
    const QString ids = db_.engine().quoteName(QLatin1String(kRowIdColumn)) + u" IN ("_qs
                        + marks.join(u',') + u')';
    return selectHead_ + u" WHERE "_qs + (filterSql_.isEmpty() ? QString() : filterSql_ + u" AND "_qs)
           + ids + orderSql_;
}

// -- navigation

const std::vector<int>& RowSet::visible() const
{
    // The list is rebuilt only when asked for after a change. It holds buffer indexes in ascending
    // order, which the binary searches in this class depend on.
    if (visibleDirty_) {
        visible_.clear();
        for (size_t i = 0; i < rows_.size(); ++i)
            if (!rows_[i].deleted)
                visible_.push_back(int(i));
        visibleDirty_ = false;
    }
    return visible_;
}

int RowSet::rowCount() const { return int(visible().size()); }
// pos_ runs from -1, before the first row, to rows_.size(), past the last. A row just deleted
// still counts as current until something moves off it.
bool RowSet::hasCurrentRow() const { return pos_ >= 0 && pos_ < (long long)rows_.size(); }

RowSet::Row* RowSet::current() { return hasCurrentRow() ? &rows_[size_t(pos_)] : nullptr; }
const RowSet::Row* RowSet::current() const { return hasCurrentRow() ? &rows_[size_t(pos_)] : nullptr; }

// Turns the buffer index into a position among shown rows: with rows 0 to 4, row 1 deleted and
// pos_ 3, the shown list is 0, 2, 3, 4 and the position is 2.
int RowSet::position() const
{
    if (!hasCurrentRow() || rows_[size_t(pos_)].deleted)
        return -1;
    const auto& v = visible();
    return int(std::lower_bound(v.begin(), v.end(), int(pos_)) - v.begin());
}

// When no row is shown both bof and eof are true, wherever pos_ stands.
bool RowSet::bof() const { return pos_ < 0 || rowCount() == 0; }
bool RowSet::eof() const { return pos_ >= (long long)rows_.size() || rowCount() == 0; }

long long RowSet::firstShown() const
{
    // With nothing to show, the place past the last row is returned, so moving there leaves no
    // current row.
    const auto& v = visible();
    return v.empty() ? (long long)rows_.size() : v.front();
}

long long RowSet::lastShown() const
{
    const auto& v = visible();
    return v.empty() ? (long long)rows_.size() : v.back();
}

long long RowSet::stepFrom(long long index, int rows) const
{
    // The starting index need not be a shown row. With 0, 2 and 3 shown and row 1 deleted but
    // current, one step forward reaches 2, two steps reach 3, and a third goes past the end.
    const auto& v = visible();
    if (rows > 0) {
        // The first shown row after the index, then rows - 1 further.
        auto it = std::upper_bound(v.begin(), v.end(), index, [](long long i, int r) { return i < r; });
        const auto left = v.end() - it;
        return rows <= left ? *(it + (rows - 1)) : (long long)rows_.size();
    }
    // Going back from 3 in the shown list 0, 2, 3, two rows lie before it: -1 reaches 2, -2
    // reaches 0, and -3 gives -1, before the first row.
    auto it = std::lower_bound(v.begin(), v.end(), index, [](int r, long long i) { return r < i; });
    const auto before = it - v.begin();
    return -rows <= before ? *(it + rows) : -1;
}

int RowSet::positionOf(long long index) const
{
    // Both ends outside the buffer and hidden rows have no position and give -1, which is how
    // listeners learn that a move starts from or leads to no shown row.
    if (index < 0 || index >= (long long)rows_.size() || rows_[size_t(index)].deleted)
        return -1;
    const auto& v = visible();
    return int(std::lower_bound(v.begin(), v.end(), int(index)) - v.begin());
}

// The one path for announced moves. A move to the same index says nothing, and without listeners
// the search for the two positions is saved, which counts when a loop walks many rows.
void RowSet::moveTo(long long index)
{
    if (index == pos_)
        return;
    if (listeners_.empty()) {
        pos_ = index;
        return;
    }
    const int from = positionOf(pos_);
    const int to = positionOf(index);
    notify([&](RowSetListener& l) { l.currentRowAboutToMove(*this, from, to); });
    pos_ = index;
    notify([&](RowSetListener& l) { l.currentRowMoved(*this, from, to); });
}

void RowSet::top()
{
    requireQuiet("top");
    moveTo(firstShown());
}

void RowSet::bottom()
{
    requireQuiet("bottom");
    moveTo(lastShown());
}

void RowSet::skip(int rows)
{
    requireQuiet("skip");
    if (rows != 0)
        moveTo(stepFrom(pos_, rows));
}

bool RowSet::goTo(int position)
{
    // A position out of range leaves the current row as it is and returns false.
    requireQuiet("goTo");
    const auto& v = visible();
    if (position < 0 || position >= int(v.size()))
        return false;
    moveTo(v[size_t(position)]);
    return true;
}

// Goes through the shown rows in order and stops at the first one at or after the key, so true
// does not mean an equal row: with 3 and 7 in ascending order, key 5 lands on 7. If every row
// comes before the key, the place is past the end and the result is false. The key may hold fewer
// fields than the order, but must start with its first.
bool RowSet::seek(const std::vector<Value>& key)
{
    requireQuiet("seek");
    if (key.empty() || key.size() > orderFields_.size())
        throw std::logic_error("RowSet::seek: the key must name leading fields of the view's order");
    for (size_t k = 0; k < key.size(); ++k)
        if (orderFields_[k].first < 0)
            throw std::logic_error("RowSet::seek: the view's order uses a field it does not show");
    for (int r : visible()) {
        const Row& row = rows_[size_t(r)];
        int cmp = 0;
        for (size_t k = 0; k < key.size() && cmp == 0; ++k) {
            cmp = compare(row.values[size_t(orderFields_[k].first)], key[k]);
            // In descending order the sign is turned: with 9, 5, 2 and key 6, the 9 gives -1 and
            // is passed over, the 5 gives 1 and is taken.
            if (orderFields_[k].second)
                cmp = -cmp;
        }
        if (cmp >= 0) {
            moveTo(r);
            return true;
        }
    }
    moveTo((long long)rows_.size());
    return false;
}

bool RowSet::findRowId(qint64 rowId)
{
    requireQuiet("findRowId");
    // 0 is never found, because it is no real row id: rows read through a join all carry it. When
    // nothing matches, the current row stays.
    for (int r : visible())
        if (rows_[size_t(r)].rowId == rowId && rowId != 0) {
            moveTo(r);
            return true;
        }
    return false;
}

// A serial of 0 says there was no current row, and pastEnd then tells which end the place was at.
RowSet::Place RowSet::place() const
{
    if (const Row* row = current())
        return {row->serial, size_t(pos_), false};
    return {0, 0, pos_ >= 0};
}

void RowSet::restore(const Place& place)
{
    if (place.serial == 0) {
        moveTo(place.pastEnd ? (long long)rows_.size() : -1);
        return;
    }
    // The remembered index is tried first since the row is usually still there; if rows were
    // inserted or dropped before it, the serial finds it again. If the row itself is gone, nothing
    // moves.
    if (place.index < rows_.size() && rows_[place.index].serial == place.serial) {
        moveTo((long long)place.index);
        return;
    }
    const auto it = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) { return r.serial == place.serial; });
    if (it != rows_.end())
        moveTo(it - rows_.begin());
}

CurrentRowGuard::~CurrentRowGuard()
{
    // Inside a notification nothing inside the guard could have moved the row set.
    if (!rows_.notifying())
        rows_.restore(place_);
}

// -- the current row

const Value& RowSet::value(int field) const
{
    // Without a current row the blank value of the field is returned, so callers may read at
    // either end. A deleted row that is still current keeps giving its own values.
    const Row* row = current();
    return row ? row->values.at(size_t(field)) : blank_.at(size_t(field));
}

const Value& RowSet::value(QAnyStringView name) const
{
    const int field = fieldIndex(name);
    if (field < 0)
        throw std::logic_error("RowSet::value: " + name_.toStdString() + " has no column " + name.toString().toStdString());
    return value(field);
}

const Value& RowSet::original(int field) const
{
    const Row* row = current();
    // A new row has nothing stored behind it, so its originals are blanks. A stored row without a
    // saved copy was never edited, and its present values are the originals.
    if (!row || row->appended)
        return blank_.at(size_t(field));
    return row->original ? row->original->at(size_t(field)) : row->values.at(size_t(field));
}

const Value& RowSet::valueAt(int position, int field) const
{
    // The position counts shown rows only; an invalid position or field throws std::out_of_range
    // through at().
    return rows_.at(size_t(visible().at(size_t(position)))).values.at(size_t(field));
}

RowState RowSet::stateOf(const Row& row)
{
    // Deleted is tested first, so a new row that was deleted again reports Deleted, not Appended.
    if (row.deleted)
        return RowState::Deleted;
    if (row.appended)
        return RowState::Appended;
    return row.changed ? RowState::Changed : RowState::Clean;
}

RowState RowSet::state() const
{
    const Row* row = current();
    if (!row)
        throw std::logic_error("RowSet::state: no current row");
    return stateOf(*row);
}

RowState RowSet::stateAt(int position) const { return stateOf(rows_.at(size_t(visible().at(size_t(position))))); }

qint64 RowSet::rowId() const
{
    const Row* row = current();
    // A new row reports 0 until its insert is committed; the id it gets during the transaction is
    // kept apart in pendingRowId.
    return row && !row->appended ? row->rowId : 0;
}

Status RowSet::setValue(int field, const Value& value)
{
    requireQuiet("setValue");
    Row* row = current();
    if (!row || row->deleted)
        return errors::noCurrentRow(name_);
    // A pending row may not be edited, because the commit clears its marks and originals: the
    // later edit would then look stored without ever having been written.
    if (row->pending)
        throw std::logic_error("RowSet::setValue: the row was written in the open transaction");
    // The value is brought to the field's form before it is compared, so entering the same value
    // in another form does not mark the row as changed.
    Result<Value> v = normalize(fields_.at(size_t(field)).field, value);
    if (!v)
        return v.error();
    Value& slot = row->values[size_t(field)];
    if (slot == *v)
        return {};
    const int position = listeners_.empty() ? -1 : this->position();
    notify([&](RowSetListener& l) { l.valuesAboutToChange(*this, position, position, field, field); });
    // The originals are copied once, at the first edit of a stored row and before the value is
    // replaced. Later edits keep that copy, as it is what the row is compared with when written.
    if (!row->appended && !row->original)
        row->original = std::make_unique<std::vector<Value>>(row->values);
    slot = std::move(v).value();
    // A new row never counts as changed, since it is inserted whole. A stored row keeps the mark
    // even if its old value is put back; writeRow then finds no difference and sends no UPDATE.
    row->changed = !row->appended;
    notify([&](RowSetListener& l) { l.valuesChanged(*this, position, position, field, field); });
    return {};
}

Status RowSet::setValue(QAnyStringView name, const Value& value)
{
    const int field = fieldIndex(name);
    if (field < 0)
        throw std::logic_error("RowSet::setValue: " + name_.toStdString() + " has no column " + name.toString().toStdString());
    return setValue(field, value);
}

void RowSet::appendRow()
{
    requireQuiet("appendRow");
    // The buffer end comes after any hidden rows too, whereas the announced position counts only
    // shown ones.
    insertAt(rows_.size(), rowCount());
}

void RowSet::insertRow(int position)
{
    requireQuiet("insertRow");
    const auto& v = visible();
    // A position equal to the number of shown rows is allowed and means appending.
    if (position < 0 || position > int(v.size()))
        throw std::out_of_range("RowSet::insertRow: no such position");
    insertAt(position == int(v.size()) ? rows_.size() : size_t(v[size_t(position)]), position);
}

// The row goes right before the shown row at `position`, so it is shown there.
void RowSet::insertAt(size_t index, int position)
{
    notify([&](RowSetListener& l) { l.rowsAboutToBeInserted(*this, position, position); });
    // Inserting may move the whole buffer, so Row pointers and references taken earlier must not
    // be used after this line.
    Row& row = *rows_.emplace(rows_.begin() + std::ptrdiff_t(index));
    row.appended = true;
    row.values = blank_;
    row.serial = nextSerial_++;
    if (pos_ >= (long long)index)
        ++pos_; // the current row stays current; past the last row stays past it
    // A row added at the end leaves every shown row where it was: a view filled row by row is not
    // counted over again for each row.
    if (index + 1 == rows_.size() && !visibleDirty_)
        visible_.push_back(int(index));
    else
        rowsChanged();
    notify([&](RowSetListener& l) { l.rowsInserted(*this, position, position); });
    // The new row becomes current only after rowsInserted, so listeners already know the position
    // they are told of.
    moveTo((long long)index);
}

// Only marks the row; the stored row goes when the deletion is written. It stays in the buffer and
// pos_ stays on it, so a following skip counts from where it was.
Status RowSet::deleteRow()
{
    requireQuiet("deleteRow");
    Row* row = current();
    if (!row || row->deleted)
        return errors::noCurrentRow(name_);
    if (row->pending)
        throw std::logic_error("RowSet::deleteRow: the row was written in the open transaction");
    // Taken before the mark is set, because a deleted row has no position any more.
    const int position = this->position();
    notify([&](RowSetListener& l) { l.rowsAboutToBeHidden(*this, position, position); });
    row->deleted = true;
    rowsChanged();
    notify([&](RowSetListener& l) { l.rowsHidden(*this, position, position); });
    return {};
}

void RowSet::deleteAllRows()
{
    requireQuiet("deleteAllRows");
    requireNoPending("deleteAllRows");
    const int last = rowCount() - 1;
    // With no row shown, last would be -1 and the announced range 0 to -1, so nothing is sent.
    if (last < 0)
        return;
    notify([&](RowSetListener& l) { l.rowsAboutToBeHidden(*this, 0, last); });
    for (Row& row : rows_)
        row.deleted = true;
    rowsChanged();
    notify([&](RowSetListener& l) { l.rowsHidden(*this, 0, last); });
}

bool RowSet::needsWrite(const Row& row) const
{
    // A pending row was already sent in this transaction, so a second write before the commit does
    // not insert or update it again.
    if (row.pending)
        return false;
    // A row added and deleted again never reached the database, so neither an INSERT nor a DELETE
    // is due.
    if (row.appended)
        return !row.deleted;
    return row.deleted || row.changed;
}

bool RowSet::hasChanges() const
{
    return std::any_of(rows_.begin(), rows_.end(), [this](const Row& r) { return needsWrite(r); });
}

// Guards the operations that replace, drop or hide rows in bulk or undo them: the commit still has
// to find the pending rows as they were written.
void RowSet::requireNoPending(const char* what) const
{
    if (std::any_of(rows_.begin(), rows_.end(), [](const Row& r) { return r.pending; }))
        throw std::logic_error(std::string("RowSet::") + what + ": rows were written in the open transaction");
}

// -- revert

void RowSet::revertRow(size_t index)
{
    // Sends no notification; the caller announces the change. A row that was only deleted has no
    // saved originals, and its values are right as they stand.
    Row& row = rows_[index];
    if (row.original)
        row.values = std::move(*row.original);
    row.original.reset();
    row.changed = false;
    row.deleted = false;
}

// A stored row back to its originals: a deleted one shows again, an edited one changes its values.
void RowSet::revertStoredRow(size_t index)
{
    Row& row = rows_[index];
    if (!row.changed && !row.deleted)
        return;
    const auto& v = visible();
    // For a hidden row this counts the shown rows before it, which is the position it will return
    // to: with row 2 of 0 to 3 deleted, the shown list is 0, 1, 3 and the position is 2.
    const int position = int(std::lower_bound(v.begin(), v.end(), int(index)) - v.begin());
    if (row.deleted) {
        // The deleted current row shows again as a row like any other, then becomes current by a
        // move, so that its position is announced.
        const bool wasCurrent = pos_ == (long long)index;
        if (wasCurrent)
            pos_ = -1;
        notify([&](RowSetListener& l) { l.rowsAboutToBeInserted(*this, position, position); });
        revertRow(index);
        rowsChanged();
        notify([&](RowSetListener& l) { l.rowsInserted(*this, position, position); });
        if (wasCurrent)
            moveTo((long long)index);
        return;
    }
    // The fields that differ; all of them when none does (only the state changes).
    int first = 0;
    int last = int(fields_.size()) - 1;
    if (row.original) {
        const auto same = [&](int f) { return row.values[size_t(f)] == (*row.original)[size_t(f)]; };
        // Narrows the announcement to the span from the first differing field to the last: if
        // fields 1 and 4 of six differ, 1 to 4 is announced. The backward loop needs no bound
        // since it stops at first at the latest.
        int f = first;
        while (f <= last && same(f))
            ++f;
        if (f <= last) {
            first = f;
            while (same(last))
                --last;
        }
    }
    notify([&](RowSetListener& l) { l.valuesAboutToChange(*this, position, position, first, last); });
    revertRow(index);
    notify([&](RowSetListener& l) { l.valuesChanged(*this, position, position, first, last); });
}

// remove must have one entry per buffered row. If the current row is among those removed, the
// result is the new index of the place it held: with 1 and 3 removed from 0 to 4 and row 3
// current, 3 - 1 = 2, where old row 4 now stands. Otherwise the current row stays current and
// nothing is returned.
std::optional<size_t> RowSet::dropRows(const std::vector<bool>& remove)
{
    const bool currentGoes = hasCurrentRow() && remove[size_t(pos_)];
    long long newPos = pos_;
    std::vector<Row> kept;
    kept.reserve(rows_.size());
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (remove[i]) {
            if ((long long)i < pos_)
                --newPos;
            continue;
        }
        kept.push_back(std::move(rows_[i]));
    }
    rows_ = std::move(kept);
    rowsChanged();
    pos_ = std::min<long long>(std::max<long long>(newPos, -1), (long long)rows_.size());
    if (!currentGoes)
        return std::nullopt;
    // Leaves no current row, so that the caller's next move is announced as coming from nowhere
    // and not from a row that is gone.
    pos_ = -1;
    return size_t(newPos);
}

void RowSet::revert()
{
    // Under table buffering all edits are undone, otherwise only those of the current row; write
    // makes the same distinction.
    if (buffering_ == Buffering::Table)
        revertAll();
    else
        revertCurrentRow();
}

void RowSet::revertCurrentRow()
{
    requireQuiet("revertCurrentRow");
    requireNoPending("revertCurrentRow");
    if (!hasCurrentRow())
        return;
    if (!rows_[size_t(pos_)].appended) {
        revertStoredRow(size_t(pos_));
        return;
    }
    // The appended row goes; the last row becomes current.
    const int position = this->position();
    // A new row that was deleted is already hidden and has position -1; listeners have been told,
    // so it leaves the buffer without a further call.
    if (position >= 0)
        notify([&](RowSetListener& l) { l.rowsAboutToBeHidden(*this, position, position); });
    std::vector<bool> remove(rows_.size(), false);
    remove[size_t(pos_)] = true;
    (void)dropRows(remove);
    if (position >= 0)
        notify([&](RowSetListener& l) { l.rowsHidden(*this, position, position); });
    moveTo(lastShown());
}

void RowSet::revertAll()
{
    requireQuiet("revertAll");
    requireNoPending("revertAll");
    if (std::none_of(rows_.begin(), rows_.end(), [](const Row& r) { return r.appended || r.changed || r.deleted; }))
        return;
    // Many rows may change at once, so a single reset is announced instead of each row, and pos_
    // may be set directly below without announcing a move.
    notify([this](RowSetListener& l) { l.aboutToReset(*this); });
    std::vector<bool> remove(rows_.size(), false);
    for (size_t i = 0; i < rows_.size(); ++i) {
        if (rows_[i].appended)
            remove[i] = true;
        else
            revertRow(i);
    }
    if (dropRows(remove))
        pos_ = lastShown();
    notify([this](RowSetListener& l) { l.reset(*this); });
}

// -- write

Status RowSet::write(Transaction& tx, WriteMode mode)
{
    requireQuiet("write");
    // Under table buffering every row that needs it is written, otherwise only the current one.
    return writeRows(tx, mode, buffering_ == Buffering::Table);
}

Status RowSet::writeCurrentRow(Transaction& tx, WriteMode mode)
{
    requireQuiet("writeCurrentRow");
    return writeRows(tx, mode, false);
}

Status RowSet::writeRows(Transaction& tx, WriteMode mode, bool allRows)
{
    // The transaction is checked even for a view that sends no changes, where the write then
    // succeeds without doing anything.
    db_.requireActive(tx);
    if (!sendsChanges_)
        return {};
    if (!allRows) {
        Row* row = current();
        // No current row, or one without edits, counts as success.
        return row && needsWrite(*row) ? writeRow(*row, mode) : Status();
    }
    // Rows are written in buffer order: a run of appended rows goes in batches, what is left of a
    // run before another kind of write (or the end) goes row by row.
    std::vector<Row*> batch;
    // After a failure the rows already sent stay pending until the transaction ends; a rollback
    // makes them due for writing again.
    const auto flush = [&]() -> Status {
        for (Row* row : batch)
            if (Status s = writeRow(*row, mode); !s)
                return s;
        batch.clear();
        return {};
    };
    for (Row& row : rows_) {
        if (!needsWrite(row))
            continue;
        if (row.appended && !insertRowsSql_.isEmpty()) {
            batch.push_back(&row);
            // The batch statement has a fixed number of rows, so only full batches can use it:
            // with a batch of 32, 70 new rows go as two statements of 32 and six single inserts.
            if (batch.size() == size_t(insertBatch_)) {
                if (Status s = insertRows(batch); !s)
                    return s;
                batch.clear();
            }
            continue;
        }
        if (Status s = flush(); !s)
            return s;
        if (Status s = writeRow(row, mode); !s)
            return s;
    }
    return flush();
}

void RowSet::bindInsert(StatementImpl& stmt, int& index, const Row& row) const
{
    // index is passed by reference and runs on from row to row, so the rows of a batch fill one
    // long parameter list. Values are turned back to the stored type only where the view's type
    // differs.
    for (size_t i = 0; i < fields_.size(); ++i) {
        if (!fields_[i].updatable)
            continue;
        if (converts_[i])
            bindValue(stmt, index++, baseValue(int(i), row.values[i]));
        else
            bindValue(stmt, index++, row.values[i]);
    }
}

void RowSet::markWritten(Row& row)
{
    row.pending = true;
    // Enlisting once per transaction is enough; it is how this row set gets told of the commit or
    // rollback. Both of those clear the flag for the next transaction.
    if (!enlisted_) {
        db_.enlist(this);
        enlisted_ = true;
    }
}

Status RowSet::insertRows(const std::vector<Row*>& rows)
{
    // Expects exactly insertBatch_ rows, as many as insertRowsSql_ has places for; fewer would
    // leave parameters unbound.
    if (Status s = db_.stillInTransaction(); !s)
        return s;
    if (!insertRows_) {
        auto stmt = statement(insertRowsSql_);
        if (!stmt)
            return stmt.error();
        insertRows_ = *stmt;
    }
    int index = 1;
    for (const Row* row : rows)
        bindInsert(*insertRows_, index, *row);
    Result<bool> r = insertRows_->step();
    insertRows_->reset();
    if (!r)
        return r.error();
    const qint64 last = insertRows_->lastInsertRowId();
    for (size_t k = 0; k < rows.size(); ++k) {
        // Counts back from the id of the last row: with last 100 and three rows they get 98, 99
        // and 100. This relies on one statement handing out consecutive ids in the order its rows
        // are listed.
        rows[k]->pendingRowId = last - qint64(rows.size() - 1 - k);
        markWritten(*rows[k]);
    }
    return {};
}

Value RowSet::baseValue(int field, const Value& v) const
{
    const ViewField& f = fields_[size_t(field)];
    // The way back from the view's type to the stored one; a value the table field cannot hold
    // becomes that type's empty value.
    Result<Value> stored = normalize(f.base, sameKind(v, f.base.type));
    return stored ? std::move(stored).value() : Value::empty(f.base.type);
}

// Compares the stored values of the given columns with the row's originals.
Status RowSet::checkStored(const Row& row, const std::vector<int>& compared)
{
    Engine& engine = db_.engine();
    QStringList columns;
    for (int i : compared)
        columns << engine.quoteName(fields_[size_t(i)].base.name);
    // With no columns to compare, selecting a constant still tells whether the row exists.
    if (columns.isEmpty())
        columns << u"1"_qs;
    // The row stays as compared until the transaction ends, whoever else writes meanwhile.
    auto stmt = statement(u"SELECT %1 FROM %2 WHERE %3 = ?%4"_qs
                              .arg(columns.join(u','), table_, engine.quoteName(QLatin1String(kRowIdColumn)),
                                   engine.forUpdateSql()));
    if (!stmt)
        return stmt.error();
    StatementImpl& q = **stmt;
    q.bindInteger(1, row.rowId);
    Result<bool> found = q.step();
    if (!found)
        return found.error();
    if (!*found)
        return errors::rowGone(name_);
    for (size_t k = 0; k < compared.size(); ++k) {
        const int i = compared[k];
        const ViewField& f = fields_[size_t(i)];
        // This query has no row id in front, so column k is read directly, unlike the i + 1 in
        // requery.
        Value stored = readValue(q, int(k), f.base.type);
        // The row holds values in the view's type, so the stored one must pass through the same
        // conversion first; otherwise a text shortened by the view would look like another
        // connection's change.
        if (converts_[size_t(i)]) {
            Result<Value> held = normalize(f.field, sameKind(stored, f.field.type));
            stored = held ? std::move(held).value() : Value();
        }
        // An edited row is compared by its values as read, not by the new ones, which would differ
        // from the stored row every time.
        const Value& before = row.original ? (*row.original)[size_t(i)] : row.values[size_t(i)];
        if (!(stored == before)) {
            // Reset before returning, so that the SELECT is not left open with a row still to
            // read.
            q.reset();
            return errors::conflict(name_);
        }
    }
    q.reset();
    return {};
}

// Sends one row as an INSERT, DELETE or UPDATE according to its marks. Only the pending marks
// change here; the edit marks and originals stay until the commit, so a rollback loses nothing.
Status RowSet::writeRow(Row& row, WriteMode mode)
{
    if (Status s = db_.stillInTransaction(); !s)
        return s;
    if (row.appended) {
        if (!insert_) {
            auto stmt = statement(insertSql_);
            if (!stmt)
                return stmt.error();
            insert_ = *stmt;
        }
        int index = 1;
        bindInsert(*insert_, index, row);
        Result<bool> r = insert_->step();
        insert_->reset();
        if (!r)
            return r.error();
        // Kept apart from rowId until the commit, since a rollback takes the id back and the row
        // is new again.
        row.pendingRowId = insert_->lastInsertRowId();
    } else if (row.deleted) {
        // An unforced delete first makes sure that the key columns still hold what was read; any
        // other mode deletes by row id alone.
        if (mode == WriteMode::Unforced)
            if (Status s = checkStored(row, keyFields_); !s)
                return s;
        auto stmt = statement(deleteSql_);
        if (!stmt)
            return stmt.error();
        (*stmt)->bindInteger(1, row.rowId);
        if (Result<bool> r = (*stmt)->step(); !r)
            return r.error();
        // Catches a row that is already gone, also when the comparison above was skipped.
        if ((*stmt)->changes() == 0)
            return errors::rowGone(name_);
    } else {
        std::vector<int> changed;
        // Only fields that really differ are sent, so what another connection stored in the other
        // columns of the row is not overwritten.
        for (size_t i = 0; i < fields_.size(); ++i)
            if (fields_[i].updatable && row.original && !(row.values[i] == (*row.original)[i]))
                changed.push_back(int(i));
        // If every edit was put back, no statement runs, yet the row is still marked written
        // below, and the commit then clears its changed mark.
        if (!changed.empty()) {
            if (mode == WriteMode::Unforced) {
                std::vector<int> compared = keyFields_;
                // A key column that was itself edited is already in the list and is not compared
                // twice.
                for (int i : changed)
                    if (std::find(compared.begin(), compared.end(), i) == compared.end())
                        compared.push_back(i);
                if (Status s = checkStored(row, compared); !s)
                    return s;
            }
            Engine& engine = db_.engine();
            QStringList sets;
            for (int i : changed)
                sets << engine.quoteName(fields_[size_t(i)].base.name) + u" = ?"_qs;
            auto stmt = statement(u"UPDATE %1 SET %2 WHERE %3 = ?"_qs
                                      .arg(table_, sets.join(u','), engine.quoteName(QLatin1String(kRowIdColumn))));
            if (!stmt)
                return stmt.error();
            // The values are bound in the order of the SET list; after the loop index stands one
            // past them, at the place of the row id in the WHERE part.
            int index = 1;
            for (int i : changed) {
                if (converts_[size_t(i)])
                    bindValue(**stmt, index++, baseValue(i, row.values[size_t(i)]));
                else
                    bindValue(**stmt, index++, row.values[size_t(i)]);
            }
            (*stmt)->bindInteger(index, row.rowId);
            if (Result<bool> r = (*stmt)->step(); !r)
                return r.error();
            if ((*stmt)->changes() == 0)
                return errors::rowGone(name_);
        }
    }
    markWritten(row);
    return {};
}

void RowSet::transactionCommitted()
{
    enlisted_ = false;
    // The written rows that stay shown change state, announced as one range of positions; the
    // written deletes leave the buffer, already hidden.
    int first = -1;
    int last = -1;
    // Counts shown rows only. If the rows at positions 1 and 3 were written, 1 to 3 is announced,
    // including the unwritten row between them.
    int position = 0;
    bool anyGone = false;
    for (const Row& row : rows_) {
        if (row.deleted) {
            anyGone = anyGone || row.pending;
            continue;
        }
        if (row.pending) {
            if (first < 0)
                first = position;
            last = position;
        }
        ++position;
    }
    const int lastField = int(fields_.size()) - 1;
    if (first >= 0)
        notify([&](RowSetListener& l) { l.valuesAboutToChange(*this, first, last, 0, lastField); });
    // Sized only if a written delete exists, which is also the only case in which the loop below
    // sets an entry.
    std::vector<bool> remove(anyGone ? rows_.size() : 0, false);
    for (size_t i = 0; i < rows_.size(); ++i) {
        Row& row = rows_[i];
        if (!row.pending)
            continue;
        row.pending = false;
        if (row.deleted) {
            remove[i] = true;
            continue;
        }
        if (row.appended) {
            // The new row becomes a stored one under the id it was given, so that later edits turn
            // into an UPDATE or DELETE by that id.
            row.rowId = row.pendingRowId;
            row.appended = false;
        }
        row.changed = false;
        row.original.reset();
    }
    if (first >= 0)
        notify([&](RowSetListener& l) { l.valuesChanged(*this, first, last, 0, lastField); });
    if (!anyGone)
        return;
    // A committed delete of the current row leaves the row after it current, as a move would.
    if (const std::optional<size_t> after = dropRows(remove)) {
        // The returned index may point at a hidden row or past the end, so the next shown row from
        // there on is taken. Deleting the last shown row thus leads past the end.
        const auto& v = visible();
        const auto next = std::lower_bound(v.begin(), v.end(), int(*after));
        moveTo(next == v.end() ? (long long)rows_.size() : *next);
    }
}

void RowSet::transactionRolledBack()
{
    enlisted_ = false;
    // The marks for new, changed and deleted were never touched by the write, so each of these
    // rows needs writing again, and nothing shown has changed that listeners would have to hear
    // of.
    for (Row& row : rows_) {
        row.pending = false;
        row.pendingRowId = 0;
    }
}

} // namespace deruriro::db
