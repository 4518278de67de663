// The output road of a run as its report screens reach it: the report printer (a printer chosen in
// a printer setup stays the printer of every later report of the run), the screens of the road (the
// report writer's preview, the preview window, the page prompt of page_prompt_dialog.h), the
// export programs, the desktop's opener, the mail client, the standard dialogs and the scratch
// files, which go when the run ends.
// The run's road lives with the main window's workspace, so every report screen of the run finds
// the same one and it ends with the run.
#pragma once
#include "framework/screens/std_screen.h"
#include "output/output_services.h"
#include "output/screens/output_dialogs.h"
#include "platform/mail/mail_transport.h"

#include <QDialog>
#include <QPrinter>

#include <memory>


namespace deruriro::output {

class ReportOutput : public QObject, public OutputScreens {
    Q_OBJECT
public:
    // What the road reaches outside the program.
    struct Doors {
        ExportPrograms& programs;
        FileOpener& opener;
        mail::ComposeWindow& mail;
        OutputDialogs& dialogs;
    };

    // A road over the doors given, which must outlive it; `parent` owns it (the workspace).
    ReportOutput(core::Services& services, Doors doors, QObject* parent);
    ~ReportOutput() override;

    // The run's road: the one the host's workspace holds, made with the real doors on first use.
    static ReportOutput& of(framework::ScreenHost& host);

    // What xReport2 is handed.
    const OutputContext& context() const { return context_; }
    QPrinter& printer() { return printer_; }
    OutputDialogs& dialogs() { return doors_.dialogs; }
    RunScratchFiles& scratch() { return scratch_; }

    void showPreview(const report::Document& document) override;
    void showPreviewWindow(const ReportJob& job) override;
    std::pair<int, int> askPages(int total, int first, int last) override;

signals:
    // A modal window of the road is shown and about to wait for the person.
    void windowShown(QDialog* window);

private:
    struct RealDoors;
    QWidget* mainWindow() const;

    std::unique_ptr<RealDoors> own_; // the run's real doors, when this object made them
    QPrinter printer_{QPrinter::HighResolution};
    RunScratchFiles scratch_;
    Doors doors_;
    OutputContext context_;
};

// The report writer's own preview: the pages with their page and zoom controls, nothing more.
class ReportPreviewDialog : public QDialog {
    Q_OBJECT
public:
    ReportPreviewDialog(const report::Document& document, QWidget* parent = nullptr);
};

} // namespace deruriro::output
