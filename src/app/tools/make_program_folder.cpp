// Build-time tool: writes the program folder template (<build>/template) and the sample company's
// program folder (<build>/SMP): the settings file with the program's identity and the defaults the
// main road works under, the data folder with VK and RZ built by the builder, and the empty working
// folders; the sample company also runs under password control with one administrator, ADMIN, whose
// password is empty. Each folder is written whole beside its place and then swapped in.
#include "app/tools/sample_attendance.h"
// password is empty, and a few departments, job grades and carded employees to try the screens on.
// Each folder is written whole beside its place and then swapped in.
#include "core/start_sequence.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "core/settings_start.h"
#include "platform/db/database.h"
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

struct MarkDefault {
    int position;
    const char16_t* value;
};

// Serial numbering ('0') with a prefix letter for every document kind, the fixed clock-file layout
// read from a chosen file, dates in the Taiwan year, the change log on.
const MarkDefault kMarkDefaults[] = {
    {253, u"0"}, {254, u"S"}, // schedules
    {255, u"0"}, {256, u"D"}, // attendance batches
    {269, u"0"}, {270, u"C"}, // shift changes
    {271, u"0"}, {272, u"L"}, // leave
    {246, u"0"}, {247, u"T"}, // temporary cards
    {249, u"0"}, {248, u"O"}, // outside work
    {243, u"0"}, {244, u"B"}, // punch records
    {262, u"0"}, {263, u"W"}, // overtime
    {260, u"P"},              // payroll transfers (always counted)
    {300, u"0"},              // fixed clock layout
    {335, u"0"},              // a clock file chosen by the user
    {31, u"0"},               // Taiwan year
    {104, u"1"},              // change log
};

QString writeSettings(const QString& folder, bool sample)
{
    core::Settings settings;
    core::SettingsStartInput input;
    input.settingsFile = QDir(folder).filePath(QStringLiteral("no-settings-yet"));
    core::startSettings(settings, input); // on empty settings: the file is missing by design
    settings.set(u"_xprogram", kProgramIdentity);
    settings.set(u"_xtemppath", QStringLiteral("temp"));
    for (const MarkDefault& d : kMarkDefaults)
        if (settings.setMark(u"1", d.position, 1, QStringView(d.value)) != core::MarkWrite::Written)
            return QStringLiteral("cannot set 1:%1").arg(d.position);
    // The edition, which the login and the about screen show after the version.
    settings.set(u"_xversion", u"標準版"_qs);
    // A new company has no user yet, so only the sample company asks for a login.
    if (sample) {
        settings.setMark(u"1", 40, 1, u"1");
        settings.set(u"_xtitle", u"樣本公司股份有限公司"_qs);
        // Built by this version, the sample company opens as a site that has run it: no re-index.
        settings.set(u"_xoldverno", QString::fromLatin1(core::kProgramVersion));
    }
    const core::SettingsWriteResult written =
        core::writeSettingsFile(QDir(folder).filePath(QLatin1String(core::kSettingsFileName)), settings);
    return written.ok() ? QString() : QStringLiteral("cannot write the settings file: ") + written.detail;
}

// The sample company's organisation: three departments, three job grades and six employees, each
// with a clock card and the default shift 'A'; five punch the clock, the sixth (a manager) does not.
// The fields not named stay empty, as a new row of the employee screen leaves them.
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
        bool clock;
        const char16_t* title;
    };
    const Employee employees[] = {
        {u"E001", u"王大明", u"David Wang", u"A123456789", u"0001", u"A01", u"01", 1, QDate(2015, 3, 2), false, u"經理"},
        {u"E002", u"林美玲", u"Meiling Lin", u"B223456782", u"0002", u"A01", u"03", 2, QDate(2018, 7, 16), true,
         u"會計"},
        {u"E003", u"陳志強", u"Chihchiang Chen", u"F123456784", u"0003", u"B01", u"02", 1, QDate(2016, 1, 4), true,
         u"組長"},
        {u"E004", u"張淑芬", u"Shufen Chang", u"H223456788", u"0004", u"B01", u"03", 2, QDate(2020, 9, 1), true,
         u"作業員"},
        {u"E005", u"李建宏", u"Chienhung Lee", u"K123456788", u"0005", u"B01", u"03", 1, QDate(2022, 5, 9), true,
         u"作業員"},
        {u"E006", u"黃雅婷", u"Yating Huang", u"N223456782", u"0006", u"C01", u"03", 2, QDate(2019, 11, 18), true,
         u"業務員"},
    };
    std::vector<std::vector<V>> salesRows;
    for (const Employee& e : employees)
        salesRows.push_back({C(e.no), C(e.name), C(e.english), C(e.idno), C(e.card), C(e.dept), C(e.job),
                             V::numeric(e.sex), V::date(e.start), V::date(e.start), C(u"A"), V::logical(e.clock),
                             V::numeric(1), V::numeric(1), V::numeric(1), C(e.title)});
    auto tx = db.begin();
    if (!tx)
        return tx.error().english + u' ' + tx.error().detail;
    for (const Table& t : tables) {
        auto insert = db.prepareInsert(u"RZ"_qs, QString::fromLatin1(t.name), t.fields);
        if (!insert)
            return insert.error().english + u' ' + insert.error().detail;
        for (const std::vector<V>& row : (t.rows.empty() ? salesRows : t.rows))
            if (auto r = insert->insert(*tx, row); !r)
                return r.error().english + u' ' + r.error().detail;
    }
    if (db::Status s = tx->commit(); !s)
        return s.error().english + u' ' + s.error().detail;
    return {};
}

QString writeDatabases(const QString& dataFolder, bool sample)
{
    auto db = db::Database::openSqlite({dataFolder});
    if (!db)
        return db.error().english + u' ' + db.error().detail;
    QuietStatus status;
    if (db::Status s = schema::_index(**db, dataFolder, status, core::DateFormat::TaiwanYear); !s)
        return s.error().english + u' ' + s.error().detail;
    if (sample)
        if (db::Status s = shell::addUser(**db, u"ADMIN"_qs, u"系統管理員"_qs, QString(), shell::shippedMenuFunctions()); !s)
            return s.error().english + u' ' + s.error().detail;
    if (!sample)
        return {};
    // The attendance data is written for the employees with cards, so they come first.
    if (const QString failed = writeSampleEmployees(**db); !failed.isEmpty())
        return failed;
    return app::writeSampleAttendance(**db, QFileInfo(dataFolder).absolutePath());
}

QString writeProgramFolder(const QString& folder, bool sample)
{
    QDir dir(folder);
    if (dir.exists() && !dir.removeRecursively())
        return QStringLiteral("cannot empty ") + folder;
    for (const char* sub : {"data", "prg", "rpt", "upd", "bak", "jpg", "temp"})
        if (!dir.mkpath(QLatin1String(sub)))
            return QStringLiteral("cannot create %1 in %2").arg(QLatin1String(sub), folder);
    if (QString e = writeSettings(folder, sample); !e.isEmpty())
        return e;
    // The sample company's containers, which the structure update's key "SMP\\" reloads from.
    if (!dir.mkpath(QStringLiteral("SMP")))
        return QStringLiteral("cannot create SMP in ") + folder;
    if (QString e = writeDatabases(dir.filePath(QStringLiteral("SMP")), true); !e.isEmpty())
        return e;
    return writeDatabases(dir.filePath(QStringLiteral("data")), sample);
}

// Written under a temporary name first, so a failed run never leaves half a folder in use.
QString replaceFolder(const QString& parent, const QString& name, bool sample)
{
    const QString fresh = QDir(parent).filePath(name + QStringLiteral(".new"));
    if (QString e = writeProgramFolder(fresh, sample); !e.isEmpty())
        return e;
    QDir target(QDir(parent).filePath(name));
    if (target.exists() && !target.removeRecursively())
        return QStringLiteral("cannot remove the old ") + target.path();
    if (!QDir(parent).rename(name + QStringLiteral(".new"), name))
        return QStringLiteral("cannot rename %1 to %2").arg(fresh, target.path());
    return {};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: make_program_folder <build folder>\n");
        return 2;
    }
    const QString build = QDir(args[1]).absolutePath();
    // The sample company starts as the template; later it also carries its own employees and data.
    for (const QString& name : {QStringLiteral("template"), QStringLiteral("SMP")}) {
        if (QString e = replaceFolder(build, name, name == u"SMP"); !e.isEmpty()) {
            std::fprintf(stderr, "make_program_folder: %s: %s\n", qPrintable(name), qPrintable(e));
            return 1;
        }
    }
    return 0;
}
