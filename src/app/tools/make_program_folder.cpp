// Build-time tool: writes the program folder template (<build>/template) and the sample company's
// program folder (<build>/SMP): the settings file with the program's identity and the defaults the
// main road works under, the data folder with VK and RZ built by the builder, and the empty working
// folders; the sample company also runs under password control with one administrator, ADMIN, whose
// password is empty. Each folder is written whole beside its place and then swapped in.
#include "app/tools/sample_attendance.h"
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
    return sample ? app::writeSampleAttendance(**db, QFileInfo(dataFolder).absolutePath()) : QString();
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
