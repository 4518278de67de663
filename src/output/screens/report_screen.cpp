/*
 * Turns clicks on a report's button bar into calls of the screen's `runbtn`, with the mode and
 * page range each button stands for. `attachReportBar` has to run first, as it finds the bar and
 * connects its signals: left clicks go to `press`, right clicks to the page prompt or the printer
 * choice. Printer settings are changed on the shared `ReportOutput`, while the rows of the
 * screen's own printer setup stay with the screen.
 */
#include "output/screens/report_screen.h"

#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "framework/screens/adjust_window.h"
#include "output/page_range.h"
#include "output/screens/page_range_dialog.h"
#include "output/screens/report_output.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMovie>

namespace deruriro::output {

ReportButtonBar::ReportButtonBar(QWidget* parent)
    : ButtonRow(parent, kReportButtons, [](int i) -> const framework::ButtonCaption& { return reportButtonCaption(ReportButton(i)); }),
      busy_(new QLabel(this))
{
    busy_->setObjectName(u"runboy"_qs);
    busy_->setText(u"…"_qs);
    busy_->hide();
    layout()->addWidget(busy_);
    for (int i = 0; i < kReportButtons; ++i) {
        // The button's position is cast to `ReportButton`, so the enum's values must keep the
        // order in which the captions create the buttons.
        connect(at(i), &QToolButton::clicked, this, [this, i] { emit pressed(ReportButton(i)); });
        at(i)->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(at(i), &QToolButton::customContextMenuRequested, this, [this, i] { emit rightPressed(ReportButton(i)); });
    }
}

// The flags only hide: a later call with false does not bring a hidden button back.
void ReportButtonBar::setUp(bool exportHidden, bool adjustHidden)
{
    setCaptions();
    if (exportHidden)
        button(ReportButton::Export)->hide();
    if (adjustHidden)
        framework::hideForGood(button(ReportButton::Adjust));
}

ReportScreen::ReportScreen(framework::ScreenHost& host, const QString& name, QWidget* parent) : StdScreen(host, name, parent) {}

// The form must already hold its bar, or this throws. A second call would connect the signals
// again and run every click twice.
void ReportScreen::attachReportBar()
{
    bar_ = qobject_cast<ReportButtonBar*>(object(u"Form1.prtseter1"));
    if (!bar_)
        bar_ = qobject_cast<ReportButtonBar*>(object(u"Form1.prtseter2"));
    if (!bar_)
        throw std::logic_error("ReportScreen: the form has no report button bar");
    const core::Settings& s = services().settings;
    bar_->setUp(s.isOn(core::Mark::NoExportButton), s.isOn(core::Mark::NoAdjustButtons));
    connect(bar_, &ReportButtonBar::pressed, this, &ReportScreen::press);
    connect(bar_, &ReportButtonBar::rightPressed, this, [this](ReportButton b) {
        if (b == ReportButton::Print)
            printRange();
        else if (b == ReportButton::PrinterSetup)
            printerSetup(true);
    });
}

void ReportScreen::run(int mode, int first, int last, const QString& exportProgram)
{
    // The busy picture stands while the hook runs; the right-click print shows none.
    bar_->busy()->show();
    runbtn(mode, first, last, exportProgram);
    bar_->busy()->hide();
}

// The zeros stand for every page. The export program's name comes from the trimmed screen name, so
// a screen "abc " runs "ex_abc".
void ReportScreen::press(ReportButton button)
{
    switch (button) {
    case ReportButton::Preview: run(kPlatformPreview, 0, 0, {}); return;
    case ReportButton::Convert: run(kPreviewWindow, 0, 0, {}); return;
    case ReportButton::Print: run(kPrinter, 0, 0, {}); return;
    case ReportButton::Export: run(kExport, 0, 0, u"ex_"_qs + screenName().trimmed()); return;
    case ReportButton::PrinterSetup: printerSetup(false); return;
    case ReportButton::Adjust: framework::openAdjustWindow(*this, {screenName().trimmed()}); return;
    case ReportButton::Exit: exitScreen(); return;
    }
}

void ReportScreen::printRange()
{
    const QString caption = tr("列印頁數選擇視窗");
    const PageScope scope = parsePageScope(askPageScope(caption, this));
    if (scope.kind == PageScope::Kind::Cancelled)
        return;
    // A range goes to the output routine as typed, a reversed one too; the routine prints every
    // page when either number is 0 (barPages).
    if (scope.kind == PageScope::Kind::Range)
        runbtn(kPrinter, scope.first, scope.last, {});
    else
        runbtn(kPrinter, 0, 0, {});
    form()->update();
}

ReportOutput& ReportScreen::output() const { return ReportOutput::of(host()); }

void ReportScreen::printerSetup(bool choosePrinter)
{
    ReportOutput& road = output();
    // Tested before the setting, so a right click chooses the report printer even where
    // `OwnPrinterSetup` is on.
    if (choosePrinter) {
        road.dialogs().choosePrinter(road.printer(), this);
        return;
    }
    if (!services().settings.isOn(core::Mark::OwnPrinterSetup)) {
        road.dialogs().pageSetup(road.printer(), this);
        return;
    }
    // `setprinter` starts from the default printer and only lists what was chosen; the report
    // printer is not touched.
    QPrinter chosen;
    // The rows are replaced only when the dialog is accepted.
    if (road.dialogs().pageSetup(chosen, this))
        csResult_ = setprinterRows(printerSetupValues(chosen));
}

// The log's result is dropped on purpose of the cast, so an entry that cannot be written does not
// keep the screen open.
void ReportScreen::exitScreen()
{
    core::LogEntry entry;
    entry.sysname = caption();
    entry.tradeno = tr("離開列印");
    entry.cmdname = u"exitbtn"_qs;
    (void)services().changeLog.insertlog(entry);
    release();
}

} // namespace deruriro::output
