/*
 * Collects a period, an employee range and a calendar on a report form and passes them to
 * printWorkHours when the report is run. Leaving the month box rewrites the two date boxes, and
 * the run then reads those dates, never the month text. The constructor locks the start date, so
 * it changes only through the month. The catalogue and the console both reach the screen, and each
 * call builds a fresh one.
 */
#include "unreached/screens/work_hours_screen.h"

#include "core/date_format.h"
#include "core/messages.h"
#include "framework/screens/get_key.h"
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/range_choice.h"
#include "framework/screens/screen_windows.h"
#include "output/screens/range_selector.h"
#include "output/screens/report_output.h"
#include "platform/text/big5_width.h"
#include "unreached/work_hours.h"

#include "ui_work_hours_screen.h"

#include <QApplication>
#include <QEvent>

namespace deruriro::unreached {
namespace {

// Runs an action as the box it watches takes or loses the focus.
class FocusFollower : public QObject {
public:
    // The parent owns the filter, so one created with a plain new is deleted together with the box
    // it watches.
    FocusFollower(QObject* parent, std::function<void()> in, std::function<void()> out)
        : QObject(parent), in_(std::move(in)), out_(std::move(out))
    {
    }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            in_();
        else if (event->type() == QEvent::FocusOut)
            out_();
        // False lets the event travel on to the box, which needs it for its own cursor and
        // selection.
        return false;
    }

private:
    std::function<void()> in_;
    std::function<void()> out_;
};

} // namespace

WorkHoursScreen::WorkHoursScreen(framework::ScreenHost& host)
    : ReportScreen(host, u"ptwhours"_qs), ui_(std::make_unique<Ui::WorkHoursScreen>())
{
    // Must come before the first use of a box: the accessors go through ui_, and its widgets exist
    // only once setupUi has run.
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing));
    monthBox()->setMaxLength(6);
    monthBox()->setText(thisMonth());
    // The screen opens on the month so far: with _xtoday at 2024-03-15 the boxes show March 1 and
    // March 15. Once the month box loses the focus, takeMonth sets the end to March 31.
    const QDate today = services().settings.date(u"_xtoday");
    const core::DateFormat format = services().environment.dateFormat();
    fromBox()->setText(core::formatDate(QDate(today.year(), today.month(), 1), format));
    fromBox()->setReadOnly(true);
    toBox()->setText(core::formatDate(today, format));
    // Entering the box refills a blank month with the current one; leaving it carries the month
    // over into the dates. Both actions use this screen, while the filter itself belongs to the
    // box.
    monthBox()->installEventFilter(new FocusFollower(
        monthBox(),
        [this] {
            if (text::trimBlanks(monthBox()->text()).isEmpty())
                monthBox()->setText(thisMonth());
        },
        [this] { takeMonth(); }));
    attachReportBar();
}

// Defined here because the generated form class is complete only in this source; unique_ptr cannot
// delete a type that is merely forward declared in the header.
WorkHoursScreen::~WorkHoursScreen() = default;

QLineEdit* WorkHoursScreen::monthBox() const { return ui_->getkey1->textBox(); }
QLineEdit* WorkHoursScreen::fromBox() const { return ui_->pchoice_x1->beginInput(); }
QLineEdit* WorkHoursScreen::toBox() const { return ui_->pchoice_x1->endInput(); }
QLineEdit* WorkHoursScreen::employeeFrom() const { return ui_->pchoice_w1->beginInput(); }
QLineEdit* WorkHoursScreen::employeeTo() const { return ui_->pchoice_w1->endInput(); }
QLineEdit* WorkHoursScreen::calendarBox() const { return ui_->fgetkey1->textBox(); }

QString WorkHoursScreen::thisMonth() const
{
    return core::monthKey(services().settings.date(u"_xtoday"), services().environment.dateFormat());
}

void WorkHoursScreen::takeMonth()
{
    const core::DateFormat format = services().environment.dateFormat();
    const std::optional<QDate> first = core::monthFirstDay(monthBox()->text(), format);
    if (!first)
        return;
    fromBox()->setText(core::formatDate(*first, format));
    // Going to the first of the next month and back one day finds the last day without a table of
    // month lengths: 2024-02-01 becomes 2024-03-01, then 2024-02-29.
    toBox()->setText(core::formatDate(first->addMonths(1).addDays(-1), format));
}

void WorkHoursScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    // The end date is read only if the start gave a value. An absent date and an invalid one both
    // end the run here, before anything is printed.
    const std::optional<QDate> from = typedDate(fromBox());
    const std::optional<QDate> to = from ? typedDate(toBox()) : std::nullopt;
    if (!from || !to || !from->isValid() || !to->isValid())
        return;
    const WorkHoursRequest request{*from, *to, employeeFrom()->text(), employeeTo()->text(), calendarBox()->text()};
    // There are three outcomes: an error shows its own message, false means no data was found for
    // the request, and true needs no message.
    const db::Result<bool> printed = printWorkHours(output().context(), request, {mode, first, last, exportProgram});
    if (!printed)
        core::msgbox(services().messages, core::MessageKind::Stop, printed.error().message);
    else if (!*printed)
        core::msgbox(services().messages, core::MessageKind::Information, tr("查無資料!"));
}

void registerWorkHours(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    catalogue.addModal(u"ptwhours"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new WorkHoursScreen(h); });
    // Builds the screen directly, over whichever window is active when the script calls, and
    // returns an invalid variant, so the script learns nothing of how the screen was closed.
    catalogue.consoleFunctions().add(u"ptwhours"_qs, [&host](script::DataWorkspace&, const QVariantList&) -> QVariant {
        (void)framework::execModalScreen(new WorkHoursScreen(host), QApplication::activeWindow());
        return {};
    });
}

} // namespace deruriro::unreached
