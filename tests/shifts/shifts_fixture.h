// The personnel and attendance databases of a test, built empty from the program's definitions on
// SQLite, the services of a run over them (scripted messages, a fixed clock on 5 January 2024) and
// writers of shifts, calendars, task groups and employees.
#pragma once
#include "core/change_log.h"
#include "core/clock.h"
#include "core/environment.h"
#include "core/scripted_messages.h"
#include "core/services.h"
#include "core/settings.h"
#include "core/temp_names.h"
#include "platform/db/row_set.h"
#include "platform/os/launcher.h"
#include "punches/store_fixture.h"

#include <QCoreApplication>
#include <QEvent>

#include <map>

namespace deruriro::shifts::testing {

using punches::testing::C;
using punches::testing::D;
using punches::testing::I;
using punches::testing::N;
using punches::testing::require;

// A row given as field name and value; the fields not named stay empty.
using Fields = std::map<QString, db::Value>;

struct ShiftsFixture {
    ShiftsFixture()
    {
        (void)environment.init(1, settings);
        settings.set(u"_xtoday", QDate(2024, 1, 5));
    }
    ~ShiftsFixture() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Setting 1:31, and the environment that reads it.
    void useDateFormat(QChar setting)
    {
        settings.setMark(u"1", 31, 1, QString(setting));
        (void)environment.init(2, settings);
    }

    void put(const char* container, const char* table, const std::vector<Fields>& rows)
    {
        for (const Fields& row : rows) {
            QStringList names;
            std::vector<db::Value> values;
            for (const auto& [name, value] : row) {
                names << name;
                values.push_back(value);
            }
            auto insert = db->prepareInsert(QString::fromLatin1(container), QString::fromLatin1(table), names);
            require(insert ? db::Status() : db::Status(insert.error()));
            auto tx = db->begin();
            require(tx ? db::Status() : db::Status(tx.error()));
            auto r = insert->insert(*tx, values);
            require(r ? db::Status() : db::Status(r.error()));
            require(tx->commit());
        }
    }
    // Shifts as code, name, start and end.
    void shifts(std::initializer_list<std::array<const char*, 4>> rows)
    {
        for (const auto& r : rows)
            put("RZ", "WITEM",
                {{{u"worktype"_qs, C(QString::fromUtf8(r[0]))},
                  {u"workname"_qs, C(QString::fromUtf8(r[1]))},
                  {u"sttime"_qs, C(QString::fromUtf8(r[2]))},
                  {u"endtime"_qs, C(QString::fromUtf8(r[3]))}}});
    }
    void employees(std::initializer_list<std::array<const char*, 3>> rows)
    {
        for (const auto& r : rows)
            put("RZ", "SALES",
                {{{u"salesno"_qs, C(QString::fromUtf8(r[0]))},
                  {u"salesname"_qs, C(QString::fromUtf8(r[1]))},
                  {u"deptno"_qs, C(QString::fromUtf8(r[2]))}}});
    }
    void exec(const QString& sql)
    {
        auto stmt = db->prepare(sql);
        require(stmt ? db::Status() : db::Status(stmt.error()));
        require(stmt->run());
    }
    // The rows of a plain query, each column as its text without trailing blanks
    // (decimal numbers as written: 29.0 is 29).
    std::vector<QStringList> query(const QString& sql)
    {
        auto stmt = db->prepare(sql);
        require(stmt ? db::Status() : db::Status(stmt.error()));
        std::vector<QStringList> out;
        for (;;) {
            auto more = stmt->next();
            require(more ? db::Status() : db::Status(more.error()));
            if (!*more)
                break;
            QStringList line;
            for (int c = 0; c < stmt->columnCount(); ++c) {
                const QString t = stmt->text(c).trimmed();
                bool numeric = false;
                const double n = t.contains(u'.') ? t.toDouble(&numeric) : 0;
                line << (numeric ? QString::number(n) : t);
            }
            out.push_back(line);
        }
        return out;
    }
    static QString text(const db::Value& v)
    {
        switch (v.type()) {
        case db::FieldType::Numeric:
        case db::FieldType::Integer: return QString::number(v.toNumber());
        case db::FieldType::Date: return v.toDate().isValid() ? v.toDate().toString(u"yyyyMMdd") : QString();
        default: return v.toText().trimmed();
        }
    }

    deruriro::testing::TempFolder folder;
    core::Settings settings;
    core::FixedClock clock{QDateTime(QDate(2024, 1, 5), QTime(9, 41))};
    core::Environment environment{folder.path(), clock};
    deruriro::testing::TestData data{deruriro::testing::TestEngine::Sqlite};
    std::unique_ptr<db::Database> db = punches::testing::buildContainers(data);
    core::ScriptedMessages messages;
    core::ChangeLog changeLog{folder.path(), settings, clock, messages, core::Workstation{"PC01", "mary"}, nullptr, 50};
    core::TempNames tempNames{folder.path()};
    os::ProcessLauncher launcher;
    core::Services services{settings, environment, *db, messages, changeLog, clock, tempNames, launcher};
};

// A field down a row set's rows, as text.
inline QStringList columnOf(const db::RowSet& rows, const char* field)
{
    QStringList out;
    const int f = rows.fieldIndex(field);
    for (int r = 0; r < rows.rowCount(); ++r)
        out << ShiftsFixture::text(rows.valueAt(r, f));
    return out;
}

} // namespace deruriro::shifts::testing
