/*
 * Shows the lines of one leave or outside-work document in a modal window where nothing can be
 * typed. showDocumentLines makes the whole run: it reads the employee's name, fills a work table
 * with the document's lines and opens a LineViewer over the resulting row set. The viewer picks
 * its screen name, columns and captions by the document kind and keeps no rows itself. The row set
 * hangs on a session and a work table local to showDocumentLines, so the viewer must be closed
 * before that call returns.
 */
#include "approvals/screens/line_viewer.h"

#include "absence/leave_types.h"
#include "approvals/approval_work_list.h"
#include "core/field_text.h"
#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "core/work_table.h"
#include "framework/screens/icons.h"
#include "framework/screens/screen_windows.h"
#include "personnel/employee_name.h"
#include "platform/text/big5_width.h"

#include "ui_line_viewer.h"

#include <QApplication>

namespace deruriro::approvals {

// A kind other than OutsideWork gets the leave screen and the leave columns, so the caller must
// not pass overtime.
LineViewer::LineViewer(framework::ScreenHost& host, DocumentKind kind, const QString& employeeName, db::RowSet& lines)
    : StdScreen(host, kind == DocumentKind::OutsideWork ? u"showout"_qs : u"showrest"_qs),
      ui_(std::make_unique<Ui::LineViewer>())
{
    ui_->setupUi(form());
    // The design's caption gives way to the employee's name.
    form()->setWindowTitle(employeeName);
    pxytype = 5;
    ui_->cmdexit->setIcon(framework::buttonIcon("application-exit", "zvquit.bmp"));

    framework::LineGrid* grid = lineGrid();
    if (kind == DocumentKind::OutsideWork) {
        grid->setColumnSources({u"line_no"_qs, u"outdate"_qs, u"sttime"_qs, u"endtime"_qs, u"srday"_qs, u"srnote"_qs});
        grid->setCaptions({tr("項次"), tr("外出日期"), tr("起始時間"), tr("終止時間"), tr("天 數"), tr("外出說明")});
    } else {
        grid->setColumnSources({u"line_no"_qs, u"tradedate"_qs, u"worktype"_qs, u"sttime"_qs, u"endtime"_qs,
                                u"srday"_qs, u"srnote"_qs});
        grid->setCaptions({tr("項次"), tr("請假日期"), tr("班  別"), tr("起始時間"), tr("終止時間"), tr("天 數"),
                           tr("說     明")});
    }
    // One '0' for each column closes it to typing. The mask is built from the column count so that
    // it fits both layouts: six digits for outside work, seven for leave, which adds the shift.
    grid->pbrowmark = QString(grid->columnSources().size(), u'0');
    grid->setRowSet(lines, services());
    for (const framework::LineButton b : {framework::LineButton::Insert, framework::LineButton::Delete,
                                          framework::LineButton::Copy})
        grid->button(b)->hide();
    const core::DateFormat format = services().environment.dateFormat();
    const int dayDecimals = services().settings.digit(core::Mark::DayDecimals);
    // The function outlives the constructor, so the format and the decimals are captured by value.
    grid->gridModel()->rowSetModel().setDisplayText([format, dayDecimals](const db::Value& v, const db::FieldDef& f) {
        if (f.name.compare(u"srday", Qt::CaseInsensitive) == 0)
            return absence::daysText(v.toNumber(), dayDecimals);
        return core::displayText(f, v, format);
    });
    connect(ui_->cmdexit, &QPushButton::clicked, this, &LineViewer::release);
}

LineViewer::~LineViewer()
{
    // The grid gives up the focus as it goes, after the form's description is gone.
    disconnect(qApp, nullptr, this, nullptr);
}

framework::LineGrid* LineViewer::lineGrid() const { return ui_->xbrowse1; }
QPushButton* LineViewer::closeButton() const { return ui_->cmdexit; }

void showDocumentLines(framework::ScreenHost& host, QWidget* parent, DocumentKind kind, const db::Value& number,
                       const QString& salesno)
{
    core::Services& services = host.services;
    // A failed read ends the run before a work table is made. An employee who is not found is no
    // failure and gives an empty caption.
    const db::Result<std::optional<QString>> name = personnel::employeeName(services.database, salesno);
    if (!name) {
        core::msgbox(services.messages, core::MessageKind::Stop, name.error().message);
        return;
    }
    db::DataSession session(services.database);
    // The lines go with the viewer.
    core::ScopedWorkTable table(session);
    // The fill runs first, as the argument, and its outcome goes into open, so the one check below
    // covers both steps.
    const db::Result<db::RowSet*> lines = table.open(fillDocumentLines(services.database, table.name(), kind, number));
    if (!lines) {
        core::msgbox(services.messages, core::MessageKind::Stop, lines.error().message);
        return;
    }
    framework::execModalScreen(new LineViewer(host, kind, *name ? text::trimRight(**name) : QString(), **lines),
                               parent);
}

} // namespace deruriro::approvals
