/*
 * Serves two lists of a single day with one form. The kind given at construction picks the screen
 * name, the fallback menu position and, in runbtn, the print function; the Work kind also changes
 * the title and drops a label. Both kinds read their boxes through the same request(), so a change
 * there reaches both lists.
 */
#include "reports/screens/day_list_screen.h"

#include "core/date_format.h"
#include "output/screens/range_selector.h"
#include "output/screens/report_output.h"
#include "reports/day_work_list.h"

#include "ui_day_list_screen.h"

#include <QCoreApplication>

namespace deruriro::reports {

DayListScreen::DayListScreen(framework::ScreenHost& host, DayListKind kind)
    : ListReportScreen(host, QString::fromLatin1(kind == DayListKind::Status ? kDayStatusScreen : kDayWorkScreen)),
      kind_(kind), ui_(std::make_unique<Ui::DayListScreen>())
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    if (kind == DayListKind::Work) {
        form()->setWindowTitle(QCoreApplication::translate("reports::day_lists", "每日到工人員一覽表"));
        delete ui_->Slabel1; // the note is the status list's own
        // The form object outlives the deleted label, so its pointer is cleared too. Code using
        // Slabel1 must expect null for the Work kind.
        ui_->Slabel1 = nullptr;
    }
    ui_->GETKEY1->textBox()->setText(
        core::formatDate(services().settings.date(u"_xtoday"), services().environment.dateFormat()));
    widen(ui_->GETKEY1, 12);
    layRanges({ui_->Pchoice_w1, ui_->Pchoice_w2});
    alignCaptions({ui_->Pchoice_w1->beginLabel(), ui_->GETKEY1->label(), ui_->Pchoice_w2->beginLabel(), ui_->Slabel2});
    finish();
}

DayListScreen::~DayListScreen() = default;

void DayListScreen::init(std::optional<framework::MenuPosition> position)
{
    const framework::MenuPosition own = kind_ == DayListKind::Status ? framework::MenuPosition{5, 6}
                                                                     : framework::MenuPosition{5, 5};
    ListReportScreen::init(position.value_or(own));
}

std::optional<DayListRequest> DayListScreen::request()
{
    const std::optional<QDate> day = typedDate(ui_->GETKEY1->textBox());
    if (!day)
        return std::nullopt;
    DayListRequest r;
    r.day = *day;
    r.salesFrom = endText(ui_->Pchoice_w1, false);
    r.salesTo = endText(ui_->Pchoice_w1, true);
    r.deptFrom = endText(ui_->Pchoice_w2, false);
    r.deptTo = endText(ui_->Pchoice_w2, true);
    // Values outside the two modes are pulled in before the cast: 0 becomes 1, 3 becomes 2.
    r.mode = DayListMode(std::clamp(ui_->Opkey1->value(), 1, 2));
    return r;
}

void DayListScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    if (!takeInputs())
        return;
    const std::optional<DayListRequest> r = request();
    // request() has already told the user about the bad day, so the run ends silently.
    if (!r)
        return;
    // This mode is the report bar's output mode; the list's own print mode travels in r->mode.
    const ListingOutput out{mode, first, last, exportProgram};
    // The conditional evaluates one branch only, so one list is printed and its status goes to
    // warnIf.
    warnIf(kind_ == DayListKind::Status ? printDayStatusList(output().context(), *r, out)
                                        : printDayWorkList(output().context(), *r, out));
}

} // namespace deruriro::reports
