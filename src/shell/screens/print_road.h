// The output road the shell's print screens run on, one for the run: the report printer, the export
// programs in a script host of their own, the desktop's opener for raw exports, and the scratch files
// of personal data, which go when the road goes at the end of the run. The two preview windows come
// with the output road's own screens; until they do, each says plainly that it is not built yet.
#pragma once
#include "framework/screens/screen_scripts.h"
#include "output/output_services.h"
#include "output/program_services.h"
#include "output/report_bar_captions.h"

#include <QPrinter>

namespace deruriro::shell {

class PrintRoad {
public:
    explicit PrintRoad(core::Services& services);
    ~PrintRoad();
    PrintRoad(const PrintRoad&) = delete;
    PrintRoad& operator=(const PrintRoad&) = delete;

    const output::OutputContext& context() const { return context_; }

private:
    class NotBuiltScreens final : public output::OutputScreens {
    public:
        explicit NotBuiltScreens(core::Services& services) : services_(services) {}
        void showPreview(const report::Document&) override;
        void showPreviewWindow(const output::ReportJob&) override;
        std::pair<int, int> askPages(int, int first, int last) override { return {first, last}; }

    private:
        void say(output::ReportButton button);
        core::Services& services_;
    };

    QPrinter printer_;
    NotBuiltScreens screens_;
    framework::SettingsScriptServices scriptServices_;
    script::ScriptHost scripts_;
    output::HostedExportPrograms programs_;
    output::DesktopOpener opener_;
    output::RunScratchFiles scratch_;
    output::OutputContext context_;
};

} // namespace deruriro::shell
