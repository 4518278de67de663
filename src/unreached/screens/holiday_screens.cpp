/*
 * Asks for a holiday month in a dialog, prints the holiday list between two months, and makes both
 * reachable by name. The month dialog turns its box into a search answer, from which the console
 * function works out the month handed back to the script. The report screen reads its two boxes
 * only when a run is asked for and passes them on with the output context.
 */
#include "unreached/screens/holiday_screens.h"

#include "core/date_format.h"
#include "core/messages.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/search_screen_run.h"
#include "output/screens/range_selector.h"
#include "output/screens/report_output.h"
#include "platform/text/big5_width.h"
#include "unreached/holiday_list.h"

#include "ui_holdfmt_screen.h"
#include "ui_pdhold_screen.h"

#include <QApplication>
#include <QEvent>

namespace deruriro::unreached {
namespace {

// Runs an action as the box it watches takes the focus, before the box sees it.
class FocusOffer : public QObject {
public:
    FocusOffer(QObject* parent, std::function<void()> action) : QObject(parent), action_(std::move(action)) {}
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::FocusIn)
            action_();
        // False passes the event on; true would swallow it, and the box would miss its own focus
        // handling.
        return false;
    }

private:
    std::function<void()> action_;
};

} // namespace

HoldfmtScreen::HoldfmtScreen(framework::ScreenHost& host)
    : SearchScreen(host, u"holdfmt"_qs), ui_(std::make_unique<Ui::HoldfmtScreen>())
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing));
    wireOkCancel(ui_->cmdok, ui_->cmdcancel);
    // This limit counts characters, while ok() cuts by display width, so a month typed in wide
    // characters is still shortened there.
    monthBox()->setMaxLength(kMonthKeyWidth);
    // The box is the filter's parent, so Qt deletes the filter together with it.
    monthBox()->installEventFilter(new FocusOffer(monthBox(), [this] {
        // An empty box taking the focus offers the working date's month.
        if (text::trimBlanks(monthBox()->text()).isEmpty())
            monthBox()->setText(core::monthKey(services().settings.date(u"_xtoday"), services().environment.dateFormat()));
    }));
}

HoldfmtScreen::~HoldfmtScreen() = default;

QLineEdit* HoldfmtScreen::monthBox() const { return ui_->fgetkey1->textBox(); }

void HoldfmtScreen::ok()
{
    // The input holding the focus must first agree to be left; if it refuses, the dialog gives no
    // answer.
    if (!inputGate()->leaveFocusedInput())
        return;
    // A box of blanks answers NothingFound, which is not the same as Cancelled: the console
    // function moves HOLIDAY to its first row after the former but not after the latter.
    const QString month = text::cutToWidth(monthBox()->text(), kMonthKeyWidth);
    answerWith(text::trimBlanks(month).isEmpty() ? framework::SearchAnswer{framework::SearchAnswer::Kind::NothingFound, {}}
                                                 : framework::SearchAnswer{framework::SearchAnswer::Kind::Number, month});
}

PdholdScreen::PdholdScreen(framework::ScreenHost& host)
    : ReportScreen(host, u"pdhold"_qs), ui_(std::make_unique<Ui::PdholdScreen>())
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing));
    attachReportBar();
}

PdholdScreen::~PdholdScreen() = default;

QLineEdit* PdholdScreen::fromBox() const { return ui_->pchoice_w1->beginInput(); }
QLineEdit* PdholdScreen::toBox() const { return ui_->pchoice_w1->endInput(); }

void PdholdScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    // Both months go on just as they stand in the boxes, blank ones included, so their meaning is
    // left to printHolidayList().
    if (const db::Status s = printHolidayList(output().context(), fromBox()->text(), toBox()->text(), {mode, first, last, exportProgram}); !s)
        core::msgbox(services().messages, core::MessageKind::Stop, s.error().message);
}

// The console functions keep `host` by reference, so it must outlive the last call made to them.
// The modal entry is handed its host when it opens instead.
void registerHolidayScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue)
{
    catalogue.addModal(u"pdhold"_qs, [](framework::ScreenHost& h, const std::vector<int>&) { return new PdholdScreen(h); });
    // `holdfmt(cHmonth)`: the month as the dialog leaves it; a confirm puts the console's HOLIDAY,
    // when open, on its first row.
    catalogue.consoleFunctions().add(u"holdfmt"_qs, [&host](script::DataWorkspace& workspace, const QVariantList& arguments) -> QVariant {
        const framework::SearchAnswer answer = framework::execSearchScreen(new HoldfmtScreen(host), QApplication::activeWindow());
        if (answer.kind != framework::SearchAnswer::Kind::Cancelled)
            if (db::RowSet* holidays = workspace.rows(u"HOLIDAY"_qs))
                holidays->top();
        // This runs after a cancel too. The caller's own month goes along as the fallback;
        // value(0) makes it an empty string when the script passed no argument.
        return holidayMonthText(answer, arguments.value(0).toString());
    });
    catalogue.consoleFunctions().add(u"pdhold"_qs, [&host](script::DataWorkspace&, const QVariantList&) -> QVariant {
        (void)framework::execModalScreen(new PdholdScreen(host), QApplication::activeWindow());
        // The report has no result for the script, so an invalid variant is returned.
        return {};
    });
}

} // namespace deruriro::unreached
