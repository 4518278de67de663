// A report screen and its button bar `prtseter`: every output button ends in the screen's one hook
// `runbtn(mode, first, last, export program)`, which builds the work table and hands it to the
// output routine. The bar fixes which button passes which mode and page range and which user sees
// which button; the screen fixes its data, its layout and its selection inputs.
#pragma once
#include "framework/screens/record_toolbar.h"
#include "framework/screens/std_screen.h"
#include "output/printer_setup.h"
#include "output/report_bar_captions.h"

class QLabel;

namespace deruriro::output {

class ReportOutput;

class ReportButtonBar : public framework::ButtonRow {
    Q_OBJECT
public:
    explicit ReportButtonBar(QWidget* parent = nullptr);

    // Captions of the language; the export button hidden by 1:108 '!', the adjust button by 1:111 '1'.
    void setUp(bool exportHidden, bool adjustHidden);
    QToolButton* button(ReportButton b) const { return at(int(b)); }
    // The busy picture `runboy`, shown while an output runs.
    QLabel* busy() const { return busy_; }

signals:
    void pressed(deruriro::output::ReportButton button);
    // A right click on the print button (page range) or the printer setup (printer choice).
    void rightPressed(deruriro::output::ReportButton button);

private:
    QLabel* busy_;
};

class ReportScreen : public framework::StdScreen {
    Q_OBJECT
public:
    ReportScreen(framework::ScreenHost& host, const QString& name, QWidget* parent = nullptr);

    // The hook: mode 1 printer (pages first to last, 0 and 0 every page), 2 the platform preview,
    // 3 the preview window, 6 export with its program "ex_" + the screen's name.
    virtual void runbtn(int mode, int first, int last, const QString& exportProgram) = 0;

    ReportButtonBar* bar() const { return bar_; }

    // The run's output road, whose context the hook hands to xReport2 with its work table.
    ReportOutput& output() const;
    // `csResult`: what the last confirmed page setup of `setprinter` chose (setting 1:85 '1'); it
    // lives as long as the screen, and a cancelled setup leaves it as it was.
    const std::vector<PrinterSetupRow>& csResult() const { return csResult_; }

protected:
    // Call once the form is set up: finds `prtseter1` (or `prtseter2`) and wires its buttons.
    void attachReportBar();
    // The printer setup button: the page setup of the report printer, or `setprinter` when 1:85 is
    // '1'; its right click (`choosePrinter`) chooses the report printer of the rest of the run.
    virtual void printerSetup(bool choosePrinter);

private:
    void press(ReportButton button);
    void printRange();
    void run(int mode, int first, int last, const QString& exportProgram);
    void exitScreen();

    ReportButtonBar* bar_ = nullptr;
    std::vector<PrinterSetupRow> csResult_;
};

} // namespace deruriro::output
