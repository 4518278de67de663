#include "personnel/screens/org_chart_print_screen.h"

#include "core/messages.h"
#include "output/screens/report_output.h"
#include "personnel/org_chart_print.h"

#include <QVBoxLayout>

namespace deruriro::personnel {

OrgChartPrintScreen::OrgChartPrintScreen(framework::ScreenHost& host, QChar adjustRight)
    : ReportScreen(host, u"pdeptorg"_qs), range_(new output::RangeSelector(form())), adjustRight_(adjustRight)
{
    form()->setWindowTitle(tr("部門組織結構資料查詢"));
    pxytype = 5; // centred
    range_->setObjectName(u"pchoice_w1"_qs);
    range_->setCaption(tr("組織代號 從"));
    range_->setPshowselect(u"DEPTORG"_qs);
    range_->setPshoworder(u"deptorgn"_qs);
    range_->setPshowkey(u"orgno"_qs);
    range_->setPshowform(u"seekdorg"_qs);
    auto* bar = new output::ReportButtonBar(form());
    bar->setObjectName(u"prtseter1"_qs);
    auto* layout = new QVBoxLayout(form());
    layout->addWidget(range_);
    layout->addWidget(bar);
    setCondflag(int(framework::ScreenState::Editing)); // the range takes typing at once
    attachReportBar();
}

void OrgChartPrintScreen::init(std::optional<framework::MenuPosition> position)
{
    ReportScreen::init(position);
    // Opened with every right but the chart screen's own adjust right.
    pUserright = QString::fromLatin1(framework::kAllRights);
    if (!adjustRight_.isNull())
        pUserright[6] = adjustRight_;
}

void OrgChartPrintScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    const db::Status s = printChart(output().context(), range_->beginInput()->text(), range_->endInput()->text(), mode,
                                    first, last, exportProgram);
    if (!s)
        core::msgbox(services().messages, core::MessageKind::Stop, s.error().message);
}

} // namespace deruriro::personnel
