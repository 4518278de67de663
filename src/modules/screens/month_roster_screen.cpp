#include "modules/screens/month_roster_screen.h"

#include "core/date_format.h"
#include "core/mark_catalogue.h"
#include "output/screens/range_selector.h"
#include "output/screens/report_output.h"

#include "ui_month_roster_screen.h"

#include <algorithm>

namespace deruriro::modules {
namespace {

const std::vector<db::FieldDef>& periodBoxes()
{
    static const std::vector<db::FieldDef> fields = {{u"year"_qs, db::FieldType::Character, 4, 0},
                                                     {u"month"_qs, db::FieldType::Character, 2, 0}};
    return fields;
}

} // namespace

MonthRosterScreen::MonthRosterScreen(framework::ScreenHost& host)
    : ListReportScreen(host, QString::fromLatin1(kMonthRosterScreen)), ui_(std::make_unique<Ui::MonthRosterScreen>())
{
    ui_->setupUi(form());
    // Each range starts blank and ends at the largest key, so an untouched range covers every row.
    for (output::RangeSelector* range : {ui_->pchoice_w1, ui_->pchoice_w2, ui_->pchoice_w3})
        range->beginInput()->pdispvalue = 0;
    widen(ui_->getkey1, 6);
    widen(ui_->getkey2, 4);
    layRanges({ui_->pchoice_w1, ui_->pchoice_w2, ui_->pchoice_w3});
    alignCaptions({ui_->pchoice_w1->beginLabel(), ui_->pchoice_w2->beginLabel(), ui_->pchoice_w3->beginLabel(),
                   ui_->getkey1->label(), ui_->getkey2->label()});
    finish();
}

MonthRosterScreen::~MonthRosterScreen() = default;

void MonthRosterScreen::load()
{
    bindBoxes(periodBoxes(), {{ui_->getkey1, "year"}, {ui_->getkey2, "month"}});
    const QDate today = services().settings.date(u"_xtoday");
    const bool taiwanYear = core::dateFormatFromSetting(services().settings.character(core::Mark::DateFormat))
                            == core::DateFormat::TaiwanYear;
    ui_->getkey1->textBox()->setText(rosterYearText(today, taiwanYear));
    ui_->getkey2->textBox()->setText(u"%1"_qs.arg(today.month(), 2, 10, QChar(u'0')));
}

MonthRosterRequest MonthRosterScreen::choice() const
{
    MonthRosterRequest r;
    r.salesFrom = endText(ui_->pchoice_w1, false);
    r.salesTo = endText(ui_->pchoice_w1, true);
    r.worktypeFrom = endText(ui_->pchoice_w2, false);
    r.worktypeTo = endText(ui_->pchoice_w2, true);
    r.deptFrom = endText(ui_->pchoice_w3, false);
    r.deptTo = endText(ui_->pchoice_w3, true);
    r.yearText = ui_->getkey1->textBox()->text();
    r.monthText = ui_->getkey2->textBox()->text();
    r.layout = RosterLayout(std::clamp(ui_->opkey1->value(), 1, 2));
    r.firstListEntries = psetqty;
    return r;
}

void MonthRosterScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    if (!takeInputs())
        return;
    warnIf(printMonthRoster(output().context(), choice(), {mode, first, last, exportProgram}));
}

} // namespace deruriro::modules
