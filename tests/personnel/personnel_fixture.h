// The personnel database RZ built empty from the program's definitions in a test's own folder, the
// services of a run over it (scripted messages, a fixed clock, a change log) and small writers of
// employees, departments, organisation nodes and job grades.
#pragma once
#include "core/scripted_messages.h"
#include "core/services.h"
#include "platform/db/row_set.h"
#include "schema/schema_parser.h"
#include "support/temp_folder.h"

#include <QCoreApplication>
#include <QEvent>

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>

namespace deruriro::personnel::testing {

inline void require(const db::Status& s)
{
    if (!s)
        throw std::runtime_error((s.error().message + u' ' + s.error().detail).toStdString());
}

inline std::unique_ptr<db::Database> buildRz(const deruriro::testing::TempFolder& folder)
{
    auto opened = db::Database::openSqlite({folder.path(), 300});
    if (!opened)
        throw std::runtime_error(opened.error().message.toStdString());
    std::unique_ptr<db::Database> db = std::move(opened).value();
    const db::ContainerDef& rz = schema::rzSchema();
    require(db->attach(rz, folder.file(u"RZ.db"_qs)));
    auto tx = db->begin();
    require(tx ? db::Status() : db::Status(tx.error()));
    for (const db::TableDef& t : rz.tables)
        require(db->createTable(rz.name, t));
    require(tx->commit());
    return db;
}

// A row given as field name and value; the fields not named stay empty.
using Fields = std::map<QString, db::Value>;

inline db::Value C(const QString& s) { return db::Value::character(s); }
inline db::Value D(int y, int m, int d) { return db::Value::date(QDate(y, m, d)); }
inline db::Value I(int v) { return db::Value::integer(v); }
inline db::Value N(double v) { return db::Value::numeric(v); }

struct PersonnelFixture {
    PersonnelFixture()
    {
        (void)environment.init(1, settings);
        settings.set(u"_xtoday", QDate(2024, 1, 5));
    }
    // Screens closed by a test are deleted later; they go now, while the database they read lives.
    ~PersonnelFixture() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // Setting 1:31, and the environment that reads it.
    void useDateFormat(QChar setting)
    {
        settings.setMark(u"1", 31, 1, QString(setting));
        (void)environment.init(2, settings);
    }

    void put(const char* table, const std::vector<Fields>& rows)
    {
        for (const Fields& row : rows) {
            QStringList names;
            std::vector<db::Value> values;
            for (const auto& [name, value] : row) {
                names << name;
                values.push_back(value);
            }
            auto insert = db->prepareInsert(u"RZ"_qs, QString::fromLatin1(table), names);
            require(insert ? db::Status() : db::Status(insert.error()));
            auto tx = db->begin();
            require(tx ? db::Status() : db::Status(tx.error()));
            auto r = insert->insert(*tx, values);
            require(r ? db::Status() : db::Status(r.error()));
            require(tx->commit());
        }
    }
    // Employees as number and name, with leftmark 0.
    void employees(std::initializer_list<std::pair<const char*, const char*>> rows)
    {
        for (const auto& [no, name] : rows)
            put("SALES", {{{u"salesno"_qs, C(QString::fromUtf8(no))}, {u"salesname"_qs, C(QString::fromUtf8(name))}}});
    }

    deruriro::testing::TempFolder folder;
    core::Settings settings;
    core::FixedClock clock{QDateTime(QDate(2024, 1, 5), QTime(9, 41))};
    core::Environment environment{folder.path(), clock};
    std::unique_ptr<db::Database> db = buildRz(folder);
    core::ScriptedMessages messages;
    core::ChangeLog changeLog{folder.path(), settings, clock, messages, core::Workstation{"PC01", "mary"}, nullptr, 50};
    core::TempNames tempNames{folder.path()};
    os::ProcessLauncher launcher;
    core::Services services{settings, environment, *db, messages, changeLog, clock, tempNames, launcher};
};

// A field down a row set's shown rows, as text (numbers as written, dates as yyyyMMdd).
inline QStringList columnOf(const db::RowSet& rows, const char* field)
{
    QStringList out;
    const int f = rows.fieldIndex(field);
    for (int r = 0; r < rows.rowCount(); ++r) {
        const db::Value& v = rows.valueAt(r, f);
        switch (v.type()) {
        case db::FieldType::Numeric:
        case db::FieldType::Integer: out << QString::number(v.toNumber()); break;
        case db::FieldType::Date: out << v.toDate().toString(u"yyyyMMdd"); break;
        default: out << v.toText(); break;
        }
    }
    return out;
}

} // namespace deruriro::personnel::testing
