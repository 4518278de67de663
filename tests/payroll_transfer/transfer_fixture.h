// A small company for the transfer run on the engine of the test: the program's VK and RZ, the
// settings of its site (single-shift schedules, two day and hour decimals, transfer prefix W, overtime
// from approved lines, absence into the second "other" field, the custom leave "育嬰"), rows put in
// by named fields, and the payroll tables read back by field.
#pragma once
#include "core/mark_catalogue.h"
#include "core/scripted_messages.h"
#include "core/settings.h"
#include "payroll_transfer/options_from_settings.h"
#include "payroll_transfer/transfer_run.h"
#include "platform/db/query.h"
#include "punches/store_fixture.h"

#include <algorithm>
#include <map>

namespace deruriro::payroll_transfer::testing {

using punches::testing::C;
using punches::testing::D;
using punches::testing::I;
using punches::testing::L;
using punches::testing::N;

inline QDate march(int d) { return QDate(2024, 3, d); }
inline const QDate kTransferDate = march(10);

using Fields = std::vector<std::pair<QString, db::Value>>;
using StoredRow = std::map<QString, db::Value>;

// Public throughout, so the cases of a table reach it through a reference.
class TransferTest : public punches::testing::StoreTest {
public:
    using StoreTest::count;
    using StoreTest::db;
    using StoreTest::exec;
    using StoreTest::rows;

    TransferTest() { setMarks(settings, {}); }

    static void setMarks(core::Settings& s, std::initializer_list<std::pair<core::Mark, const char*>> extra)
    {
        using core::Mark;
        s.bringMarksToForm();
        const std::pair<Mark, const char*> site[] = {
            {Mark::DayDecimals, "2"},        {Mark::HourDecimals, "2"},          {Mark::ShiftMode, "1"},
            {Mark::PayrollTransferPrefix, "W"}, {Mark::OvertimeApproval, "1"},   {Mark::OvertimeClass1Hours, "2"},
            {Mark::OvertimeClass2Hours, "2"}, {Mark::CustomLeave2Name, "育嬰"}, {Mark::LateBeyondCap, "0"},
            {Mark::AbsenceField, "1"},       {Mark::CompLeaveField, "0"},        {Mark::LateEarlyToPayroll, "0"},
        };
        for (const auto& [mark, value] : site)
            EXPECT_EQ(s.setMark(mark, QString::fromUtf8(value)), core::MarkWrite::Written);
        for (const auto& [mark, value] : extra)
            EXPECT_EQ(s.setMark(mark, QString::fromUtf8(value)), core::MarkWrite::Written);
    }

    void putRow(const char* container, const char* table, const Fields& fields)
    {
        QStringList names;
        std::vector<db::Value> values;
        for (const auto& [name, value] : fields) {
            names << name;
            values.push_back(value);
        }
        put(container, table, names, {values});
    }

    // The day shift A 08:00-17:00 (rest 12:00-13:00, 8 hours), the flexible F 09:00-18:00 (latest
    // start 09:30) and the night shift N 22:00-06:00 (rest 02:00-02:30, 7.5 hours); every shift
    // rests on the weekend of 2 and 3 March 2024.
    void shifts()
    {
        shift("A", "0800", "1700", "1200", "1300", 1, 8, "0500", 0);
        shift("F", "0900", "1800", "1200", "1300", 1, 8, "0500", 0, true);
        shift("N", "2200", "0600", "0200", "0230", 0.5, 7.5, "0800", 1);
        for (const char* code : {"A", "F", "N"})
            for (int d : {2, 3})
                putRow("VK", "RSTITEM", {{"rstno", C("R1")}, {"line_no", N(d)}, {"holdate", D(march(d))},
                                         {"worktype", C(code)}});
    }
    void shift(const char* code, const char* in, const char* out, const char* restFrom, const char* restTo, double rest,
               double hours, const char* cutoff, int dayout, bool flexible = false)
    {
        putRow("RZ", "WITEM",
               {{"worktype", C(code)}, {"sttime", C(in)}, {"endtime", C(out)}, {"lbtime", C(restFrom)},
                {"letime", C(restTo)}, {"eattime", N(rest)}, {"worktime", N(hours)}, {"lasttime", C(cutoff)},
                {"dayout", N(dayout)}, {"chklate", N(1)}, {"chkpre", N(1)}, {"lateno", N(10)}, {"preoutno", N(10)},
                {"ablate", N(30)}, {"about", N(30)}, {"unchk", N(flexible ? 1 : 0)},
                {"untime", C(flexible ? "0930" : "")}, {"unhour", N(flexible ? 1 : 0)}});
    }

    // A punching employee in service (unless `more` says otherwise), his schedule naming `shift` for
    // every day (single-shift mode).
    void employee(const char* salesno, const char* shift, const Fields& more = {})
    {
        Fields f{{"salesno", C(salesno)}, {"salesname", C(u"員工%1"_qs.arg(salesno))}, {"kclock", L(true)}};
        for (const auto& [name, value] : more) {
            const auto same = std::find_if(f.begin(), f.end(), [&](const auto& g) { return g.first == name; });
            if (same != f.end())
                same->second = value;
            else
                f.emplace_back(name, value);
        }
        putRow("RZ", "SALES", f);
        putRow("VK", "STITEM", {{"tradeno", C("S1")}, {"line_no", N(1)}, {"salesno", C(salesno)},
                                {"worktype", C(shift)}, {"datadate", D(march(1))}});
    }

    void line(const char* tradeno, double lineNo, const char* salesno, int day, const char* shift, const char* in,
              const char* out, Fields more = {})
    {
        Fields f{{"tradeno", C(tradeno)}, {"line_no", N(lineNo)}, {"salesno", C(salesno)}, {"datadate", D(march(day))},
                 {"worktype", C(shift)}, {"sttime", C(in)}, {"endtime", C(out)}};
        f.insert(f.end(), more.begin(), more.end());
        putRow("VK", "DAYITEM", f);
    }

    TransferRequest request(int from = 1, int to = 4, const char* first = "E01", const char* last = "E99") const
    {
        return {march(from), march(to), first, last, kTransferDate, false, {}};
    }

    TransferResult transfer(const TransferRequest& r)
    {
        return runTransfer(*db, messages, r, transferOptionsFrom(settings));
    }
    TransferResult transfer(int from = 1, int to = 4) { return transfer(request(from, to)); }

    // Every row of a payroll or attendance table by field name, in the order of `orderBy`.
    std::vector<StoredRow> stored(const char* container, const char* table, const QStringList& orderBy)
    {
        db::Select select(*db, container, table);
        for (const QString& field : orderBy)
            select.orderBy(field);
        db::Rows rows = select.rows();
        std::vector<StoredRow> out;
        for (const db::Row& row : rows) {
            StoredRow r;
            for (size_t i = 0; i < rows.fields().size(); ++i)
                r.emplace(rows.fields()[i].name, row.value(int(i)));
            out.push_back(std::move(r));
        }
        EXPECT_TRUE(rows.ok()) << rows.error().message.toStdString();
        return out;
    }

    QString counter()
    {
        const auto r = rows("SELECT wkdayseqno FROM " + db->qualifiedTable("RZ", "SEQNO"));
        return r.empty() ? QString() : r.at(0).at(0);
    }

    // Whatever the run may change but the counter, as text.
    std::vector<QStringList> everythingButTheCounter()
    {
        std::vector<QStringList> all;
        for (const auto& [container, table] : {std::pair{"VK", "DAYITEM"}, {"RZ", "WKDAY"}, {"RZ", "WKDITEM"},
                                               {"RZ", "SALES"}}) {
            const auto r = rows(u"SELECT * FROM %1 ORDER BY %2"_qs
                                    .arg(db->qualifiedTable(container, table), QLatin1String(db::kRowIdColumn)));
            all.push_back({u"%1.%2: %3 rows"_qs.arg(container, table).arg(r.size())});
            all.insert(all.end(), r.begin(), r.end());
        }
        return all;
    }

    core::ScriptedMessages messages;
    core::Settings settings;
};

} // namespace deruriro::payroll_transfer::testing
