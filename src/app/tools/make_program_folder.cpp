// Build-time tool: writes the program folder template (<build>/template) and the sample company's
// program folder (<build>/SMP): the settings file with the program's identity and the defaults the
// main road works under, the data folder with VK and RZ built by the builder, and the empty working
// folders. The sample company also runs under password control with one administrator, ADMIN, whose
// password is empty and who is the manager E001, with the settings its data need (several shifts, a
// month-long schedule document, the clock file's columns, the approval module) and a few
// departments, job grades, pay items and carded employees to try the screens on. Each folder is
// written whole beside its place and then swapped in.
#include "app/tools/sample_attendance.h"
#include "core/start_sequence.h"
#include "core/mark_catalogue.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/settings_start.h"
#include "platform/db/database.h"
#include "platform/text/language.h"
#include "platform/db/query.h"
#include "schema/index_programs.h"
#include "shell/users.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace {

using namespace deruriro;

class QuietStatus final : public schema::StatusSink {
public:
    void show(const QString&) override {}
};

// Two characters that are no part of the identity, then the program id the start checks.
const QString kProgramIdentity = u"ZV"_qs + QLatin1String(core::kProgramId);

struct MarkValue {
    core::Mark mark;
    const char16_t* value;
};

// Serial numbering ('0') with a prefix letter for every document kind, the fixed clock-file layout
// read from a chosen file, dates in the Taiwan year, the change log on.
const MarkValue kMarkDefaults[] = {
    {core::Mark::ScheduleNumbering, u"0"},    {core::Mark::SchedulePrefix, u"S"},
    {core::Mark::BatchNumbering, u"0"},       {core::Mark::BatchPrefix, u"D"},
    {core::Mark::ShiftChangeNumbering, u"0"}, {core::Mark::ShiftChangePrefix, u"C"},
    {core::Mark::LeaveNumbering, u"0"},       {core::Mark::LeavePrefix, u"L"},
    {core::Mark::TempCardNumbering, u"0"},    {core::Mark::TempCardPrefix, u"T"},
    {core::Mark::OutsideNumbering, u"0"},     {core::Mark::OutsidePrefix, u"O"},
    {core::Mark::PunchNumbering, u"0"},       {core::Mark::PunchPrefix, u"B"},
    {core::Mark::OvertimeNumbering, u"0"},    {core::Mark::OvertimePrefix, u"W"},
    {core::Mark::PayrollTransferPrefix, u"P"}, // payroll transfers are always counted
    {core::Mark::CustomClockLayout, u"0"},    // the fixed clock layout
    {core::Mark::ClockDownloadProgram, u"0"}, // a clock file chosen by the user
    {core::Mark::DateFormat, u"0"},           // the Taiwan year
    {core::Mark::ChangeLog, u"1"},
};

// What the sample's own data need beyond the defaults of every company.
const MarkValue kSampleMarks[] = {
    {core::Mark::PasswordControl, u"1"},         // a new company has no user yet; the sample has ADMIN
    {core::Mark::ShiftMode, u"0"},               // several shifts: the night shift beside the day shift
    {core::Mark::OneDayScheduleDocument, u"1"},  // a schedule document's rows keep their own dates (a month)
    {core::Mark::DayDecimals, u"2"},
    {core::Mark::HourDecimals, u"2"},            // a night shift of 7.5 hours, a rest of 0.5
    {core::Mark::SeniorityShown, u"1"},          // seniority worked out from the start date
    {core::Mark::ApprovalModule, u"1"},
    {core::Mark::OutsideOneEmployee, u"1"},      // one employee per document, as the approval module keeps it
    // The clock file's columns, so a punch document reads the same file as the import: one punch
    // per line, the in-time. Card 1-10, four-digit Taiwan year 12, month 17, day 20, time 23-26.
    {core::Mark::ClockCardStart, u"01"},  {core::Mark::ClockCardWidth, u"10"},
    {core::Mark::ClockYearStart, u"12"},  {core::Mark::ClockMonthStart, u"17"},
    {core::Mark::ClockDayStart, u"20"},   {core::Mark::ClockHourStart, u"23"},
    {core::Mark::ClockMinuteStart, u"25"}, {core::Mark::KeepNoonReturn, u"0"},
    {core::Mark::ClockYearDigits, u"4"},  {core::Mark::ClockWesternYear, u"0"},
};

// The entries' texts; a value that does not fit its entry is the tool's own fault.
QString writeMarks(core::Settings& settings, std::span<const MarkValue> values)
{
    for (const MarkValue& m : values)
        if (settings.setMark(m.mark, QStringView(m.value)) != core::MarkWrite::Written)
            return u"cannot set %1"_qs.arg(core::markEntry(m.mark).meaning);
    return {};
}

QString writeSettings(const QString& folder, bool sample)
{
    core::Settings settings;
    core::SettingsStartInput input;
    input.settingsFile = QDir(folder).filePath(u"no-settings-yet"_qs);
    core::startSettings(settings, input); // on empty settings: the file is missing by design
    settings.set(u"_xprogram", kProgramIdentity);
    settings.set(u"_xtemppath", u"temp"_qs);
    if (QString failed = writeMarks(settings, kMarkDefaults); !failed.isEmpty())
        return failed;
    // The edition, which the login and the about screen show after the version.
    settings.set(u"_xversion", u"標準版"_qs);
    // A new company has no user yet, so only the sample company asks for a login.
    if (sample) {
        if (QString failed = writeMarks(settings, kSampleMarks); !failed.isEmpty())
            return failed;
        settings.set(u"_xtitle", u"樣本公司股份有限公司"_qs);
        // Built by this version, the sample company opens as a site that has run it: no re-index.
        settings.set(u"_xoldverno", QString::fromLatin1(core::kProgramVersion));
    }
    const core::SettingsWriteResult written =
        core::writeSettingsFile(QDir(folder).filePath(QLatin1String(core::kSettingsFileName)), settings);
    return written.ok() ? QString() : u"cannot write the settings file: "_qs + written.detail;
}

// The sample company's organisation: three departments, three job grades, a few pay items and six
// employees, each with a clock card and the base pay and meal allowance; every one punches the
// clock, E002 on the night shift 'N', the others on the day shift 'A'. The fields not named stay
// empty, as a new row of the employee screen leaves them.
QString writeSampleEmployees(db::Database& db)
{
    using V = db::Value;
    const auto C = [](const char16_t* s) { return V::character(QString::fromUtf16(s)); };
    struct Table {
        const char* name;
        QStringList fields;
        std::vector<std::vector<V>> rows;
    };
    const Table tables[] = {
        {"DEPT",
         {u"deptno"_qs, u"deptname"_qs, u"deptleve"_qs},
         {{C(u"A01"), C(u"管理部"), V::numeric(1)},
          {C(u"B01"), C(u"生產部"), V::numeric(1)},
          {C(u"C01"), C(u"業務部"), V::numeric(1)}}},
        {"JOBGRADE",
         {u"jobno"_qs, u"jobgrade"_qs},
         {{C(u"01"), C(u"經理")}, {C(u"02"), C(u"組長")}, {C(u"03"), C(u"作業員")}}},
        {"SITEM",
         {u"sitemno"_qs, u"itemtype"_qs, u"itemname"_qs, u"payprice"_qs},
         {{C(u"A01"), C(u"+"), C(u"本薪"), V::numeric(30000)},
          {C(u"A02"), C(u"+"), C(u"伙食津貼"), V::numeric(2400)},
          {C(u"A03"), C(u"+"), C(u"全勤獎金"), V::numeric(1000)},
          {C(u"B01"), C(u"-"), C(u"勞保費"), V::numeric(700)},
          {C(u"B02"), C(u"-"), C(u"健保費"), V::numeric(450)},
          {C(u"B03"), C(u"-"), C(u"遲到扣款"), V::numeric(0)}}},
        {"SAITEM", {u"salesno"_qs, u"datadate"_qs, u"sitemno"_qs, u"payprice"_qs}, {}},
        {"SALES",
         {u"salesno"_qs, u"salesname"_qs, u"esalesname"_qs, u"idno"_qs, u"incardno"_qs, u"deptno"_qs, u"jobno"_qs,
          u"sex"_qs, u"startdate"_qs, u"datadate"_qs, u"worktype"_qs, u"kclock"_qs, u"salarytype"_qs, u"paytype"_qs,
          u"trantype"_qs, u"posin"_qs},
         {}},
    };
    struct Employee {
        const char16_t *no, *name, *english, *idno, *card, *dept, *job;
        int sex;
        QDate start;
        const char16_t* shift;
        const char16_t* title;
        int basePay;
    };
    const Employee employees[] = {
        {u"E001", u"王大明", u"David Wang", u"A123456789", u"0001", u"A01", u"01", 1, QDate(2015, 3, 2), u"A", u"經理",
         52000},
        {u"E002", u"林美玲", u"Meiling Lin", u"B223456782", u"0002", u"A01", u"03", 2, QDate(2018, 7, 16), u"N",
         u"會計", 34000},
        {u"E003", u"陳志強", u"Chihchiang Chen", u"F123456784", u"0003", u"B01", u"02", 1, QDate(2016, 1, 4), u"A",
         u"組長", 38000},
        {u"E004", u"張淑芬", u"Shufen Chang", u"H223456788", u"0004", u"B01", u"03", 2, QDate(2020, 9, 1), u"A",
         u"作業員", 30000},
        {u"E005", u"李建宏", u"Chienhung Lee", u"K123456788", u"0005", u"B01", u"03", 1, QDate(2022, 5, 9), u"A",
         u"作業員", 29500},
        {u"E006", u"黃雅婷", u"Yating Huang", u"N223456782", u"0006", u"C01", u"03", 2, QDate(2019, 11, 18), u"A",
         u"業務員", 33000},
    };
    std::vector<std::vector<V>> salesRows, payRows;
    for (const Employee& e : employees) {
        salesRows.push_back({C(e.no), C(e.name), C(e.english), C(e.idno), C(e.card), C(e.dept), C(e.job),
                             V::numeric(e.sex), V::date(e.start), V::date(e.start), C(e.shift), V::logical(true),
                             V::numeric(1), V::numeric(1), V::numeric(1), C(e.title)});
        payRows.push_back({C(e.no), V::date(e.start), C(u"A01"), V::numeric(e.basePay)});
        payRows.push_back({C(e.no), V::date(e.start), C(u"A02"), V::numeric(2400)});
    }
    auto tx = db.begin();
    if (!tx)
        return tx.error().message + u' ' + tx.error().detail;
    for (const Table& t : tables) {
        auto insert = db.prepareInsert(u"RZ"_qs, QString::fromLatin1(t.name), t.fields);
        if (!insert)
            return insert.error().message + u' ' + insert.error().detail;
        const std::vector<std::vector<V>>& rows = QLatin1String(t.name) == u"SALES"    ? salesRows
                                                  : QLatin1String(t.name) == u"SAITEM" ? payRows
                                                                                       : t.rows;
        for (const std::vector<V>& row : rows)
            if (auto r = insert->insert(*tx, row); !r)
                return r.error().message + u' ' + r.error().detail;
    }
    if (db::Status s = tx->commit(); !s)
        return s.error().message + u' ' + s.error().detail;
    return {};
}

// ADMIN is the manager E001: the approver the sign-off screens name, and the one every default
// route of his documents goes to.
QString linkAdministrator(db::Database& db)
{
    auto tx = db.begin();
    if (!tx)
        return tx.error().message + u' ' + tx.error().detail;
    db::Update link(db, u"VK"_qs, u"USERMARK"_qs);
    for (const char* field : {"salesno", "rsalesno1", "osalesno1", "asalesno1"})
        link.set(QString::fromLatin1(field), db::Value::character(u"E001"_qs));
    link.set(u"deptno"_qs, db::Value::character(u"A01"_qs)).equals(u"logno"_qs, db::Value::character(u"ADMIN"_qs));
    auto linked = link.run(*tx);
    if (!linked)
        return linked.error().message + u' ' + linked.error().detail;
    if (*linked != 1)
        return u"no user ADMIN to link"_qs;
    if (db::Status s = tx->commit(); !s)
        return s.error().message + u' ' + s.error().detail;
    return {};
}

QString writeDatabases(const QString& dataFolder, bool sample)
{
    auto db = db::Database::openSqlite({dataFolder});
    if (!db)
        return db.error().message + u' ' + db.error().detail;
    QuietStatus status;
    if (db::Status s = schema::_index(**db, dataFolder, status, core::DateFormat::TaiwanYear); !s)
        return s.error().message + u' ' + s.error().detail;
    if (sample)
        if (db::Status s = shell::addUser(**db, u"ADMIN"_qs, u"系統管理員"_qs, QString(), shell::shippedMenuFunctions()); !s)
            return s.error().message + u' ' + s.error().detail;
    if (!sample)
        return {};
    // The attendance data is written for the employees with cards, so they come first.
    if (const QString failed = writeSampleEmployees(**db); !failed.isEmpty())
        return failed;
    if (const QString failed = linkAdministrator(**db); !failed.isEmpty())
        return failed;
    return app::writeSampleAttendance(**db, QFileInfo(dataFolder).absolutePath());
}

QString writeProgramFolder(const QString& folder, bool sample)
{
    QDir dir(folder);
    if (dir.exists() && !dir.removeRecursively())
        return u"cannot empty "_qs + folder;
    for (const char* sub : {"data", "prg", "rpt", "upd", "bak", "jpg", "temp"})
        if (!dir.mkpath(QLatin1String(sub)))
            return u"cannot create %1 in %2"_qs.arg(QLatin1String(sub), folder);
    if (QString e = writeSettings(folder, sample); !e.isEmpty())
        return e;
    // The sample company's containers, which the structure update's key "SMP\\" reloads from.
    if (!dir.mkpath(u"SMP"_qs))
        return u"cannot create SMP in "_qs + folder;
    if (QString e = writeDatabases(dir.filePath(u"SMP"_qs), true); !e.isEmpty())
        return e;
    return writeDatabases(dir.filePath(u"data"_qs), sample);
}

// Written under a temporary name first, so a failed run never leaves half a folder in use.
QString replaceFolder(const QString& parent, const QString& name, bool sample)
{
    const QString fresh = QDir(parent).filePath(name + u".new"_qs);
    if (QString e = writeProgramFolder(fresh, sample); !e.isEmpty())
        return e;
    QDir target(QDir(parent).filePath(name));
    if (target.exists() && !target.removeRecursively())
        return u"cannot remove the old "_qs + target.path();
    if (!QDir(parent).rename(name + u".new"_qs, name))
        return u"cannot rename %1 to %2"_qs.arg(fresh, target.path());
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The tool speaks English on the terminal; nothing it stores is a translated text.
    deruriro::text::installEnglish(true);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_program_folder <build folder>\n");
        return 2;
    }
    const QString build = QDir(args[1]).absolutePath();
    // The sample company starts as the template; later it also carries its own employees and data.
    for (const QString& name : {u"template"_qs, u"SMP"_qs}) {
        if (QString e = replaceFolder(build, name, name == u"SMP"); !e.isEmpty()) {
            std::fprintf(stderr, "make_program_folder: %s: %s\n", qPrintable(name), qPrintable(e));
            return 1;
        }
    }
    return 0;
}
