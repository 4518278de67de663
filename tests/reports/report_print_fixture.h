// The attendance reports' runs over real tables with the output road's fakes: a program folder with
// the shipped layouts, VK and RZ created empty, the day shift A (08:00-17:00, noon rest 12:00-13:00,
// grace 5, caps 30), hour decimals 2, and each preview window's layout, report values, first page
// and work-table rows recorded.
#pragma once
#include "report_values.h"

#include "core/mark_catalogue.h"
#include "output/output_fixture.h"
#include "platform/report/row_source.h"
#include "platform/text/big5_width.h"
#include "schema/schema_parser.h"

#include <map>

namespace deruriro::reports::testing {


// Each output as the preview window receives it: its layout, its report values and its rows.
class RecordingScreens : public output::testing::FakeScreens {
public:
    // Keeps a reference, so the database must outlive the screens; ReportPrintTest ensures this by
    // naming ReportRun as a base ahead of PrintRoad.
    explicit RecordingScreens(db::Database& db) : db_(db) {}

    // Holds copies, so a test can check an output after the run has ended and its job is gone.
    struct Output {
        QString layout;
        std::vector<std::map<QString, Value>> rows;
        std::map<QString, Value> values;
        QString firstPage; // the texts of the first page rendered
        // A field down the rows: numbers as numbers, dates as yyyyMMdd, texts without trailing blanks.
        QString column(const char* field) const
        {
            QStringList out;
            for (const auto& row : rows) {
                // at() throws for a field the row does not have, so a misspelt name fails instead
                // of reading as blank. Without rows no name is looked up and the result is empty.
                const Value& v = row.at(QString::fromLatin1(field));
                if (v.type() == db::FieldType::Numeric)
                    out << QString::number(v.toNumber());
                else if (v.type() == db::FieldType::Date)
                    out << v.toDate().toString(u"yyyyMMdd"_qs);
                else
                    out << text::trimRight(v.toText());
            }
            return out.join(u',');
        }
        // Throws when the report set no value of that name; the same holds for text().
        double number(const char* name) const { return values.at(QString::fromLatin1(name)).toNumber(); }
        QString text(const char* name) const { return values.at(QString::fromLatin1(name)).toText(); }
    };
    std::vector<Output> outputs;

    void showPreviewWindow(const output::ReportJob& job) override
    {
        FakeScreens::showPreviewWindow(job);
        Output out{job.layoutName(), {}, {}, {}};
        for (const auto& [name, value] : job.variables().entries())
            out.values[name] = value;
        // A failed or empty render leaves the text blank and the run goes on, so a test has to
        // check firstPage to notice it.
        if (const db::Result<report::Document> document = job.render(); document && !document->pages.empty())
            out.firstPage = output::testing::texts(document->pages.front()).join(u' ');
        // The rows are read here, during the call, because the work table belongs to the run and
        // need not exist after it.
        auto source = report::TableRowSource::open(db_, job.table().container, job.table().table);
        std::vector<Value> row;
        while (source) {
            const db::Result<bool> more = (*source)->next(row);
            // A read error ends the loop as the last row does; rows then holds what came before
            // it.
            if (!more || !*more)
                break;
            // Keyed by name, so checks do not depend on the column order of the work table.
            std::map<QString, Value> named;
            for (size_t i = 0; i < row.size(); ++i)
                named[(*source)->fields()[i].name] = row[i];
            out.rows.push_back(std::move(named));
        }
        outputs.push_back(std::move(out));
    }

private:
    db::Database& db_;
};

// The services of a run in a fresh program folder over SQLite.
struct ReportRun {
    deruriro::testing::TempFolder folder;
    core::Settings settings;
    core::FixedClock clock{QDateTime(QDate(2024, 3, 5), QTime(9, 0))};
    core::Environment environment{folder.path(), clock};
    std::unique_ptr<db::Database> db = std::move(db::Database::openSqlite({folder.path()})).value();
    core::ScriptedMessages messages;
    core::ChangeLog changeLog{folder.path(), settings, clock, messages, core::Workstation{"PC01", "mary"}, nullptr, 50};
    core::TempNames tempNames{folder.path()};
    os::ProcessLauncher launcher;
    // Declared last, since it takes the objects above, which must be built before it and outlive
    // it.
    core::Services services{settings, environment, *db, messages, changeLog, clock, tempNames, launcher};
};

// GoogleTest builds a new fixture for every test, so each run has its own folder, database and
// line count.
class ReportPrintTest : public ::testing::Test, public ReportRun, public output::testing::PrintRoad<RecordingScreens> {
protected:
    // `withDayShift`: the day shift A is stored; a test of other shifts stores its own.
    explicit ReportPrintTest(bool withDayShift = true) : PrintRoad(services, *db)
    {
        (void)environment.init(1, settings);
        // Set after init, which gets the same settings, so that these two marks are the ones that
        // stand.
        settings.setMark(core::Mark::HourDecimals, u"2");
        settings.setMark(core::Mark::ShiftMode, u"0");
        output::testing::copyShippedLayouts(folder.path(), {u"*.json"_qs});
        QDir(folder.path()).mkpath(u"prg"_qs);
        // Both containers are attached before the transaction that creates their tables, each in a
        // file of its own name in the run's folder.
        for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
            require(db->attach(*def, folder.file(def->name + u".db"_qs)));
        auto tx = db->begin();
        for (const db::ContainerDef* def : {&schema::vkSchema(), &schema::rzSchema()})
            for (const db::TableDef& t : def->tables)
                require(db->createTable(def->name, t));
        require(tx->commit());
        // With false the shift table stays empty, so lines of shift A have no shift record unless
        // the test puts one.
        if (withDayShift)
            put("RZ", "WITEM", {"worktype", "sttime", "endtime", "lbtime", "letime", "eattime", "worktime", "lasttime",
                                "chklate", "chkpre", "lateno", "ablate", "about"},
                {{C(u"A"_qs), C(u"0800"_qs), C(u"1700"_qs), C(u"1200"_qs), C(u"1300"_qs), N(1), N(8), C(u"0500"_qs), N(1),
                  N(1), N(5), N(30), N(30)}});
    }

    // One prepared insert serves all the rows and one transaction holds them; the commit comes
    // before the return, so a report run afterwards finds them all.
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
        put("RZ", "SALES", {"salesno", "salesname", "deptno", "kclock", "posin"},
            {{C(salesno), C(u"員工"_qs + salesno), C(dept), L(clock), C(u"工程師"_qs)}});
    }
    void line(const QString& salesno, const QString& dept, const QDate& day, const QString& in, const QString& out,
              double overtime = 0, int rest = 0)
    {
        // The shift is A and the document number the same on every line, and no late or early
        // minutes are stored; the running count keeps the line numbers apart across employees.
        put("VK", "DAYITEM",
            {"tradeno", "line_no", "salesno", "deptno", "worktype", "datadate", "sttime", "endtime", "addno", "holdchk"},
            {{C(u"D00001"_qs), N(++lines), C(salesno), C(dept), C(u"A"_qs), D(day), C(in), C(out), N(overtime), N(rest)}});
    }
    QStringList layouts() const
    {
        QStringList out;
        for (const auto& o : screens.outputs)
            out << o.layout;
        return out;
    }
    QStringList workTables()
    {
        db::Result<QStringList> names = db->tableNames(db->workContainer());
        // A failed read gives one name, so a check that no work table is left cannot pass by
        // mistake.
        return names ? *names : QStringList{u"?"_qs};
    }

    int lines = 0;
};

} // namespace deruriro::reports::testing
