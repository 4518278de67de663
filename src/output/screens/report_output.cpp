/*
 * Gives all report screens under one workspace the same printer, scratch files and outside
 * services, and opens the modal windows of an output. `of` finds that shared object or makes it
 * together with its real services. The output context it hands out names this object as its
 * screens, so an output routine's requests for a preview or a page prompt come back here. Each
 * window announces itself through `windowShown` just before `exec` blocks.
 */
#include "output/screens/report_output.h"

#include "framework/screens/screen_scripts.h"
#include "output/program_services.h"
#include "output/screens/page_browser.h"
#include "output/screens/page_prompt_dialog.h"
#include "output/screens/preview_window.h"
#include "platform/mail/xdg_email.h"

#include <QApplication>
#include <QMdiArea>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace deruriro::output {
namespace {

// Export programs run in a script host of their own, made when the first one runs: most runs
// export nothing.
class LazyExportPrograms final : public ExportPrograms {
public:
    explicit LazyExportPrograms(core::Services& services) : services_(services) {}
    std::optional<QString> run(const QString& file, const WorkTable& table) override
    {
        // The three objects are made in the order they depend on each other and then kept, so a
        // second export uses the same script host.
        if (!programs_) {
            scriptServices_ = std::make_unique<framework::SettingsScriptServices>(services_);
            host_ = std::make_unique<script::ScriptHost>(*scriptServices_);
            programs_ = std::make_unique<HostedExportPrograms>(*host_);
        }
        return programs_->run(file, table);
    }

private:
    // The order of these members matters: they are destroyed from the last to the first, so the
    // programs go before their host and the host before its services.
    core::Services& services_;
    std::unique_ptr<framework::SettingsScriptServices> scriptServices_;
    std::unique_ptr<script::ScriptHost> host_;
    std::unique_ptr<HostedExportPrograms> programs_;
};

} // namespace

// Owns the objects that `Doors` only refers to, so it must live as long as the `ReportOutput`
// built on it.
struct ReportOutput::RealDoors {
    explicit RealDoors(core::Services& services) : programs(services), mail(services.launcher) {}
    Doors doors() { return {programs, opener, mail, dialogs}; }

    LazyExportPrograms programs;
    DesktopOpener opener;
    mail::XdgEmailComposer mail;
    QtOutputDialogs dialogs;
};

ReportOutput::ReportOutput(core::Services& services, Doors doors, QObject* parent)
    : QObject(parent), doors_(doors), context_{services, printer_, *this, doors.programs, doors.opener, scratch_}
{
    setObjectName(u"reportoutput"_qs);
}

// Defined here because the header only declares `RealDoors`, and the `unique_ptr` needs the whole
// type to delete it.
ReportOutput::~ReportOutput() = default;

ReportOutput& ReportOutput::of(framework::ScreenHost& host)
{
    QObject* owner = host.workspace ? static_cast<QObject*>(host.workspace) : static_cast<QObject*>(qApp);
    // The search takes whichever road already hangs directly under the owner, so one constructed
    // earlier with other doors is used instead of the real ones.
    if (auto* found = owner->findChild<ReportOutput*>(QString(), Qt::FindDirectChildrenOnly))
        return *found;
    auto doors = std::make_unique<RealDoors>(host.services);
    auto* made = new ReportOutput(host.services, doors->doors(), owner);
    // Moving the pointer does not move the `RealDoors` object, so the references already handed to
    // the constructor stay valid.
    made->own_ = std::move(doors);
    return *made;
}

QWidget* ReportOutput::mainWindow() const
{
    // A road owned by the application object has no widget as parent and falls back to the active
    // window, which may be null.
    if (auto* w = qobject_cast<QWidget*>(parent()))
        return w->window();
    return QApplication::activeWindow();
}

void ReportOutput::showPreview(const report::Document& document)
{
    ReportPreviewDialog dialog(document, mainWindow());
    dialog.setWindowState(Qt::WindowMaximized);
    emit windowShown(&dialog);
    dialog.exec();
}

void ReportOutput::showPreviewWindow(const ReportJob& job)
{
    PreviewWindow window(context_, job, doors_.dialogs, doors_.mail, mainWindow());
    window.start();
    emit windowShown(&window);
    window.exec();
}

// The result of `exec` is not looked at; the dialog's `pages` answers however it was closed.
std::pair<int, int> ReportOutput::askPages(int total, int first, int last)
{
    PagePromptDialog dialog(total, first, last, mainWindow());
    emit windowShown(&dialog);
    dialog.exec();
    return dialog.pages();
}

ReportPreviewDialog::ReportPreviewDialog(const report::Document& document, QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    setObjectName(u"reportpreview"_qs);
    setWindowTitle(tr("螢幕預視"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QToolBar(this);
    bar->setIconSize(QSize(24, 24));
    auto* browser = new PageBrowser(this);
    browser->setDocument(&document);
    new PageControls(bar, browser);
    bar->addSeparator();
    auto* close = addToolButton(bar, "cmdQuit", tr("結束"), "application-exit", "zvexit.bmp");
    connect(close, &QToolButton::clicked, this, &QDialog::accept);
    layout->addWidget(bar);
    layout->addWidget(browser);
}

} // namespace deruriro::output
