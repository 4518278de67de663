// The command that moves a site's data between its files and a database server, and back:
//   move_data --to-server <program folder> --service <name>
//   move_data --to-server <program folder> --host <host> [--port <port>] --database <db> [--user <user>]
//   move_data --to-files <program folder>
// The password is never given here: libpq reads it from the user's password file (~/.pgpass) or
// service file. Every other workstation must have left the program first. Each table is copied
// whole, checked by its row count and a sample of its values, and the data folder names where the
// data live only once both databases are in place; the side they came from is kept as it was.
#include "core/date_format.h"
#include "core/mark_catalogue.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "platform/text/language.h"
#include "schema/data_move.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

using namespace deruriro;

class PrintedStatus final : public schema::StatusSink {
public:
    void show(const QString& text) override { std::printf("%s\n", qPrintable(text)); }
};

int usage()
{
    std::fprintf(stderr,
                 "usage: move_data --to-server <program folder> --service <name>\n"
                 "       move_data --to-server <program folder> --host <host> [--port <port>] --database <db> [--user <user>]\n"
                 "       move_data --to-files <program folder>\n");
    return 2;
}

// The date format of the installation (1:31), which the date-display tags are built in.
core::DateFormat dateFormatOf(const QString& programFolder)
{
    const core::SettingsReadResult read =
        core::readSettingsFile(QDir(programFolder).filePath(QLatin1String(core::kSettingsFileName)));
    core::Settings settings;
    settings.set(u"_xsysmark", read.entries.value(u"_xsysmark"_qs));
    return core::dateFormatFromSetting(settings.character(core::Mark::DateFormat));
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // The tool speaks English on the terminal.
    deruriro::text::installEnglish(true);
    const QStringList args = app.arguments();
    if (args.size() < 3)
        return usage();
    const QString direction = args[1];
    const QString program = QDir(args[2]).absolutePath();
    const QString data = QDir(program).filePath(u"data"_qs);
    db::ServerSetting server;
    for (int i = 3; i + 1 < args.size(); i += 2) {
        QString* field = args[i] == u"--service"    ? &server.service
                         : args[i] == u"--host"     ? &server.host
                         : args[i] == u"--port"     ? &server.port
                         : args[i] == u"--database" ? &server.database
                         : args[i] == u"--user"     ? &server.user
                                                    : nullptr;
        if (!field)
            return usage();
        *field = args[i + 1];
    }
    if (args.size() % 2 == 0)
        return usage();

    PrintedStatus status;
    db::Result<schema::MoveReport> report = db::Error{};
    if (direction == u"--to-server") {
        if (server.service.isEmpty() && server.database.isEmpty())
            return usage();
        report = schema::moveToServer(data, server, status, dateFormatOf(program));
    } else if (direction == u"--to-files" && args.size() == 3) {
        report = schema::moveToFiles(data, QDir(program).filePath(u"bak"_qs), status, dateFormatOf(program));
    } else {
        return usage();
    }
    if (!report) {
        std::fprintf(stderr, "move_data: %s\n", qPrintable(report.error().message));
        return 1;
    }
    for (const schema::MovedTable& t : report->tables)
        std::printf("%s.%s: %lld rows\n", qPrintable(t.container), qPrintable(t.table), static_cast<long long>(t.rows));
    for (const QString& c : report->missing)
        std::printf("%s: not built yet, nothing to move\n", qPrintable(c));
    std::printf("Every table was copied and checked; the data now live %s.\n",
                direction == u"--to-server" ? "on the database server" : "in the data folder's files");
    return 0;
}
