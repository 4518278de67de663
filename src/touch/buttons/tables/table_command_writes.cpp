#include "touch/buttons/tables/table_command_writes.h"

#include "core/messages.h"
#include "platform/db/query.h"
#include "touch/buttons/tables/table_records.h"
#include "touch/posdata/pos_schema.h"
#include "touch/posdata/table_road.h"

#include <optional>
#include <stdexcept>

namespace deruriro::touch::buttons::tables {
namespace {

db::Value C(const QString& s) { return db::Value::character(s); }
db::Value N(double v) { return db::Value::numeric(v); }

struct Term {
    QString field;
    db::Value value;
};
using Terms = std::vector<Term>;

// One algorithm per command over a road's few statements, so both roads write the same rows in the
// same order. Every statement runs inside begin() .. commit(); a failure leaves the rest unrun.
class CommandWrites : public TableCommandWrites {
public:
    CommandWrite change(const TableChange& c) override
    {
        if (!begin())
            return CommandWrite::WriteFailed;
        if (!update(u"toutp"_qs, {{u"deskno"_qs, C(c.targetTable)}}, {{u"tradeno"_qs, C(c.tradeno)}}))
            return failed();
        auto source = road().first(u"vxtable"_qs, {{u"areano"_qs, C(c.sourceArea)}, {u"tableno"_qs, C(c.sourceTable)}});
        if (!source)
            return readFailed();
        Terms state{{u"nowcond"_qs, C(QString())}, {u"intime"_qs, C(QString())}, {u"inpeople"_qs, N(0)},
                    {u"Tamount"_qs, N(0)},         {u"btableno"_qs, C(QString())}, {u"prncond"_qs, N(0)}};
        if (*source) {
            const posdata::FieldValues& s = **source;
            const Terms moved{{u"nowcond"_qs, C(s.text(u"nowcond"))},  {u"intime"_qs, C(s.text(u"intime"))},
                              {u"inpeople"_qs, N(s.number(u"inpeople"))}, {u"Tamount"_qs, N(s.number(u"Tamount"))},
                              {u"btableno"_qs, C(s.text(u"btableno"))}, {u"prncond"_qs, N(s.number(u"prncond"))}};
            Terms emptied = state;
            emptied.push_back({u"savemark"_qs, N(0)});
            if (!update(u"vxtable"_qs, emptied, {{u"areano"_qs, C(c.sourceArea)}, {u"tableno"_qs, C(c.sourceTable)}}))
                return failed();
            state = moved;
        }
        state.push_back({u"savemark"_qs, N(0)});
        if (!update(u"vxtable"_qs, state, {{u"areano"_qs, C(c.targetArea)}, {u"tableno"_qs, C(c.targetTable)}}))
            return failed();
        return commit() ? CommandWrite::Done : failed();
    }

    CommandWrite split(const SplitPlan& plan, SplitKeys& given) override
    {
        given = {};
        if (!begin())
            return CommandWrite::WriteFailed;
        auto counter = lockedCounter(plan.area);
        if (!counter)
            return readFailed();
        auto last = road().first(u"vxtable"_qs, {{u"areano"_qs, C(plan.area)}}, {u"line_no"_qs, true});
        if (!last)
            return readFailed();
        given.counter = qint64(*counter);
        given.lastLine = *last ? (*last)->number(u"line_no") : 1;
        const Terms mother{{u"areano"_qs, C(plan.area)}, {u"pkno"_qs, N(double(plan.motherPkno))}};
        int children = 0;
        for (const SplitRow& row : plan.rows) {
            const TablePlace& p = row.place;
            if (row.tableno == plan.motherTable) {
                given.keys.push_back(plan.motherPkno);
                if (!update(u"vxtable"_qs,
                            {{u"sonmark"_qs, N(0)}, {u"zvmark"_qs, N(1)}, {u"tablebind"_qs, N(2)},
                             {u"acttop"_qs, N(p.top)}, {u"actleft"_qs, N(p.left)}, {u"actheight"_qs, N(p.height)},
                             {u"actWidth"_qs, N(p.width)}, {u"mtableno"_qs, C(plan.motherTable)},
                             {u"mpkno"_qs, N(double(plan.motherPkno))}},
                            mother))
                    return failed();
                continue;
            }
            ++children;
            const qint64 key = given.counter + children;
            given.keys.push_back(key);
            if (!insert(u"vxtable"_qs,
                        {{u"areano"_qs, C(plan.area)},       {u"pkno"_qs, N(double(key))},
                         {u"line_no"_qs, N(given.lastLine + children)}, {u"tableno"_qs, C(row.tableno)},
                         {u"tbtype"_qs, N(plan.tbtype)},     {u"tbpamt"_qs, N(row.pamt)},
                         {u"tbcolor"_qs, N(plan.tbcolor)},   {u"tbfont"_qs, C(plan.tbfont)},
                         {u"tbtop"_qs, N(p.top)},            {u"tbleft"_qs, N(p.left)},
                         {u"tbwidth"_qs, N(p.width)},        {u"tbHeight"_qs, N(p.height)},
                         {u"acttop"_qs, N(p.top)},           {u"actleft"_qs, N(p.left)},
                         {u"actWidth"_qs, N(p.width)},       {u"actheight"_qs, N(p.height)},
                         {u"mpkno"_qs, N(double(plan.motherPkno))}, {u"mtableno"_qs, C(plan.motherTable)},
                         {u"sonmark"_qs, N(1)},              {u"zvmark"_qs, N(1)},
                         {u"tablebind"_qs, N(2)},            {u"usetime"_qs, N(plan.usetime)},
                         {u"nowcond"_qs, C(QString())},      {u"intime"_qs, C(QString())},
                         {u"inpeople"_qs, N(0)},             {u"Tamount"_qs, N(0)}}))
                return failed();
        }
        if (children > 0
            && !update(u"vxarea"_qs, {{u"imaxno"_qs, N(double(given.counter + children))}},
                       {{u"areano"_qs, C(plan.area)}}))
            return failed();
        return commit() ? CommandWrite::Done : failed();
    }

    CommandWrite undoSplit(const QString& area, qint64 motherPkno, const std::vector<qint64>& members) override
    {
        if (!begin())
            return CommandWrite::WriteFailed;
        for (qint64 key : members) {
            const Terms which{{u"areano"_qs, C(area)}, {u"pkno"_qs, N(double(key))}};
            const bool written =
                key == motherPkno
                    ? update(u"vxtable"_qs,
                             {{u"zvmark"_qs, N(0)}, {u"tablebind"_qs, N(0)}, {u"acttop"_qs, N(0)},
                              {u"actleft"_qs, N(0)}, {u"actheight"_qs, N(0)}, {u"actWidth"_qs, N(0)},
                              {u"nowcond"_qs, C(QString())}, {u"intime"_qs, C(QString())},
                              {u"inpeople"_qs, N(0)}, {u"Tamount"_qs, N(0)}},
                             which)
                    : remove(u"vxtable"_qs, which);
            if (!written)
                return failed();
        }
        return commit() ? CommandWrite::Done : failed();
    }

protected:
    virtual posdata::TableRoad& road() = 0;
    virtual bool begin() = 0;
    // The area's `imaxno`, kept from every other writer until the transaction ends; 0 without a record.
    virtual db::Result<double> lockedCounter(const QString& area) = 0;
    virtual bool update(const QString& table, const Terms& sets, const Terms& where) = 0;
    virtual bool insert(const QString& table, const Terms& values) = 0;
    virtual bool remove(const QString& table, const Terms& where) = 0;
    virtual bool commit() = 0;
    virtual void rollback() = 0;

private:
    CommandWrite failed()
    {
        rollback();
        return CommandWrite::WriteFailed;
    }
    CommandWrite readFailed()
    {
        rollback();
        return CommandWrite::ReadFailed;
    }
};

class LocalCommandWrites final : public CommandWrites {
public:
    LocalCommandWrites(db::Database& db, QString container, core::MessageService& messages)
        : db_(db), container_(std::move(container)), messages_(messages), road_(posdata::localRoad(db, container_))
    {
    }

protected:
    posdata::TableRoad& road() override { return *road_; }

    bool begin() override
    {
        auto tx = db_.begin();
        if (!tx)
            return told(tx.error());
        tx_.emplace(std::move(tx).value());
        return true;
    }

    // The transaction was taken at once, so no other writer reads the counter before it ends.
    db::Result<double> lockedCounter(const QString& area) override
    {
        auto record = road_->first(u"vxarea"_qs, {{u"areano"_qs, C(area)}});
        if (!record)
            return record.error();
        return *record ? (*record)->number(u"imaxno") : 0.0;
    }

    bool update(const QString& table, const Terms& sets, const Terms& where) override
    {
        db::Update u(db_, container_, table);
        for (const Term& t : sets)
            u.set(t.field, t.value);
        for (const Term& t : where)
            u.equals(t.field, t.value);
        auto r = u.run(*tx_);
        return r ? true : told(r.error());
    }

    bool insert(const QString& table, const Terms& values) override
    {
        QStringList fields;
        std::vector<db::Value> row;
        for (const Term& t : values) {
            fields << t.field;
            row.push_back(t.value);
        }
        auto inserter = db_.prepareInsert(container_, table, fields);
        if (!inserter)
            return told(inserter.error());
        auto r = inserter->insert(*tx_, row);
        return r ? true : told(r.error());
    }

    bool remove(const QString& table, const Terms& where) override
    {
        db::Delete d(db_, container_, table);
        for (const Term& t : where)
            d.equals(t.field, t.value);
        auto r = d.run(*tx_);
        return r ? true : told(r.error());
    }

    bool commit() override
    {
        const db::Status s = tx_->commit();
        tx_.reset();
        return s ? true : told(s.error());
    }

    void rollback() override { tx_.reset(); }

private:
    bool told(const db::Error& e)
    {
        core::msgbox(messages_, core::MessageKind::Stop, e.message);
        return false;
    }

    db::Database& db_;
    QString container_;
    core::MessageService& messages_;
    std::unique_ptr<posdata::TableRoad> road_;
    std::optional<db::Transaction> tx_;
};

class ServerCommandWrites final : public CommandWrites {
public:
    ServerCommandWrites(core::SqlPassThrough& sql, int connection)
        : sql_(sql), connection_(connection), road_(posdata::serverRoad(sql, connection))
    {
    }

protected:
    posdata::TableRoad& road() override { return *road_; }

    bool begin() override { return sql_.sqlsettrans(connection_, 2) == 1; }

    db::Result<double> lockedCounter(const QString& area) override
    {
        const db::TableDef& t = table(u"vxarea"_qs);
        auto answer = sql_.query(u"SELECT imaxno FROM %1 WHERE areano = ? FOR UPDATE"_qs.arg(t.name),
                                 {storedValue(t, u"areano", C(area))}, connection_);
        if (!answer)
            return answer.error();
        const int column = answer->columnIndex(u"imaxno"_qs);
        if (column < 0)
            return db::Error{db::ErrorKind::Engine, u"imaxno"_qs, u"the area record lacks imaxno"_qs};
        if (answer->rows.empty() || !answer->rows.front()[size_t(column)])
            return 0.0;
        return answer->rows.front()[size_t(column)]->toNumber();
    }

    bool update(const QString& tableName, const Terms& sets, const Terms& where) override
    {
        const db::TableDef& t = table(tableName);
        QStringList assigned;
        std::vector<db::Value> values;
        for (const Term& s : sets) {
            assigned << s.field + u" = ?"_qs;
            values.push_back(storedValue(t, s.field, s.value));
        }
        return run(u"UPDATE %1 SET %2%3"_qs.arg(t.name, assigned.join(u", "_qs), conditions(t, where, values)), values);
    }

    bool insert(const QString& tableName, const Terms& terms) override
    {
        const db::TableDef& t = table(tableName);
        QStringList fields, marks;
        std::vector<db::Value> values;
        for (const Term& s : terms) {
            fields << s.field;
            marks << u"?"_qs;
            values.push_back(storedValue(t, s.field, s.value));
        }
        return run(u"INSERT INTO %1 (%2) VALUES (%3)"_qs.arg(t.name, fields.join(u", "_qs), marks.join(u", "_qs)),
                   values);
    }

    bool remove(const QString& tableName, const Terms& where) override
    {
        const db::TableDef& t = table(tableName);
        std::vector<db::Value> values;
        return run(u"DELETE FROM %1%2"_qs.arg(t.name, conditions(t, where, values)), values);
    }

    bool commit() override
    {
        const bool committed = sql_.sqlsetcomi(connection_) == 1;
        if (!committed)
            sql_.sqlrollback(connection_);
        sql_.sqlsettrans(connection_, 1);
        return committed;
    }

    void rollback() override
    {
        sql_.sqlrollback(connection_);
        sql_.sqlsettrans(connection_, 1);
    }

private:
    static const db::TableDef& table(const QString& local)
    {
        const db::TableDef* t = posdata::serverSchema().table(posdata::serverTableName(local));
        if (!t)
            throw std::logic_error("an undescribed server table: " + local.toStdString());
        return *t;
    }

    static QString conditions(const db::TableDef& t, const Terms& where, std::vector<db::Value>& values)
    {
        QStringList terms;
        for (const Term& w : where) {
            terms << w.field + u" = ?"_qs;
            values.push_back(storedValue(t, w.field, w.value));
        }
        return terms.isEmpty() ? QString() : u" WHERE "_qs + terms.join(u" AND "_qs);
    }

    bool run(const QString& statement, const std::vector<db::Value>& values)
    {
        return sql_.sqlrun(statement, {}, values, connection_);
    }

    core::SqlPassThrough& sql_;
    int connection_;
    std::unique_ptr<posdata::TableRoad> road_;
};

} // namespace

std::unique_ptr<TableCommandWrites> localCommandWrites(db::Database& db, const QString& container,
                                                       core::MessageService& messages)
{
    return std::make_unique<LocalCommandWrites>(db, container, messages);
}

std::unique_ptr<TableCommandWrites> serverCommandWrites(core::SqlPassThrough& sql, int connection)
{
    return std::make_unique<ServerCommandWrites>(sql, connection);
}

} // namespace deruriro::touch::buttons::tables
