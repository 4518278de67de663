// The real services behind the output road's interfaces: export programs run in the run's script
// host, and files opened by the desktop's default application (`xdg-open`).
#pragma once
#include "output/output_services.h"
#include "platform/script/script_host.h"

#include <functional>

namespace deruriro::output {

// The script host shows programs no table yet, so an export program sees the settings and the
// message box; the work table reaches it once the host offers tables.
class HostedExportPrograms final : public ExportPrograms {
public:
    explicit HostedExportPrograms(script::ScriptHost& host) : host_(host) {}
    std::optional<QString> run(const QString& file, const WorkTable& table) override;

private:
    script::ScriptHost& host_;
};

// `xdg-open` is started and left alone: the application it starts belongs to the user and may run
// for hours, so nothing waits for it or stops it after a timeout.
class DesktopOpener final : public FileOpener {
public:
    // Starts a program with its arguments (never through a shell) without waiting for it.
    using Start = std::function<bool(const QString& program, const QStringList& arguments)>;
    // By default QProcess::startDetached.
    explicit DesktopOpener(Start start = {});
    // True when xdg-open could be started.
    bool open(const QString& path) override;

private:
    Start start_;
};

} // namespace deruriro::output
