// A company for the listings' runs, on each engine: VK and RZ with every table, two departments,
// the shipped layouts of the listings in rpt/, the output road's fakes, and builders of rows.
#pragma once
#include "report_values.h"

#include "core/mark_catalogue.h"
#include "output/output_fixture.h"
#include "punches/store_fixture.h"
#include "reports/period_listings.h"
#include "schema/schema_parser.h"

namespace deruriro::reports::testing {

// Sets up a database with base records and the builders that fill it, so that a listing can be
// built or printed in a test. ListingRun creates the folder, the containers and the services in
// declaration order; ListingFixture then hands those services to the print road, copies the
// layouts and stores the departments. Tests add employees, leave and group members through
// builders that commit through put, so the rows are there before the listing is run. Results are
// read back as comma-joined columns.
inline QDate day(int d, int m = 3) { return QDate(2024, m, d); }

// The services of a run in a fresh program folder over VK and RZ on the engine of the test.
struct ListingRun {
    explicit ListingRun(deruriro::testing::TestEngine engine) : data(engine) {}

    deruriro::testing::TempFolder folder;
    core::Settings settings;
    core::FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(9, 0))};
    core::Environment environment{folder.path(), clock};
    deruriro::testing::TestData data;
    // Declared after data because its initializer reads it; destroyed in reverse order, the
    // database goes before data and the folder.
    std::unique_ptr<db::Database> db = punches::testing::buildContainers(data);
    core::ScriptedMessages messages;
    core::ChangeLog changeLog{folder.path(), settings, clock, messages, core::Workstation{"PC01", "mary"}, nullptr, 50};
    core::TempNames tempNames{folder.path()};
    os::ProcessLauncher launcher;
    core::Services services{settings, environment, *db, messages, changeLog, clock, tempNames, launcher};
};

class ListingFixture : public ::testing::TestWithParam<deruriro::testing::TestEngine>,
                       public ListingRun,
                       public output::testing::PrintRoad<> {
protected:
    // ListingRun stands ahead of PrintRoad among the bases, so services is complete when PrintRoad
    // receives it.
    ListingFixture() : ListingRun(GetParam()), PrintRoad(services)
    {
        (void)environment.init(1, settings);
        output::testing::copyShippedLayouts(
            folder.path(), {u"rpdsrest*.json"_qs, u"rpdouts*.json"_qs, u"rpdayio*.json"_qs, u"rpddi.json"_qs});
        put("RZ", "DEPT", {"deptno", "deptname"}, {{C("D1"), C(u"業務部"_qs)}, {C("D2"), C(u"管理部"_qs)}});
    }

    void put(const char* container, const char* table, const QStringList& fields, const std::vector<std::vector<Value>>& rows)
    {
        auto ins = db->prepareInsert(QString::fromLatin1(container), QString::fromLatin1(table), fields);
        require(ins ? db::Status() : db::Status(ins.error()));
        auto tx = db->begin();
        for (const auto& row : rows) {
            const db::Result<qint64> r = ins->insert(*tx, row);
            require(r ? db::Status() : db::Status(r.error()));
        }
        require(tx->commit());
    }
    void employee(const QString& salesno, const QString& dept, bool clock = true)
    {
        put("RZ", "SALES", {"salesno", "salesname", "deptno", "kclock", "posin", "hobby1"},
            {{C(salesno), C(u"員工"_qs + salesno), C(dept), Value::logical(clock), C(u"專員"_qs), C(u"愛好"_qs + salesno)}});
    }
    // The stored line number is 7, which the leave tests never expect to see: they want 0, or the
    // member's line in a group run, so a 7 would show that the document's own number came through.
    void leave(const QString& srno, const QString& salesno, const QDate& date, const QString& type = u"事假"_qs,
               int transferred = 0)
    {
        put("VK", "SRITEM", {"srno", "salesno", "line_no", "tradedate", "worktype", "srday", "srtype", "clsmark"},
            {{C(srno), C(salesno), N(7), D(date), C("A"), N(1), C(type), N(transferred)}});
    }
    // Each call stores the group's head record again, so a group with two members has two of the
    // same number; the listing must still copy a line once per membership.
    void member(const QString& group, double line, const QString& salesno, const QDate& from, const QDate& to)
    {
        put("RZ", "JOBGP", {"jbgpno", "jbgpname"}, {{C(group), C(u"編組"_qs + group)}});
        put("RZ", "JOBGITEM", {"jbgpno", "line_no", "salesno", "bokdate", "eokdate"},
            {{C(group), N(line), C(salesno), D(from), D(to)}});
    }
    template <class T> static T take(db::Result<T> r)
    {
        require(r ? db::Status() : db::Status(r.error()));
        return std::move(*r);
    }
    // An empty value keeps its place, so a first row without a group gives a leading comma.
    QString column(const ListingTable& t, const char* field) { return t.column(QString::fromLatin1(field)).join(u','); }
    // A failed read returns one name, so a check for an empty list fails instead of passing.
    QStringList workTables()
    {
        db::Result<QStringList> names = db->tableNames(db->workContainer());
        return names ? *names : QStringList{u"?"_qs};
    }
};

} // namespace deruriro::reports::testing
