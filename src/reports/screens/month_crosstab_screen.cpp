/*
 * Prints a monthly cross table for a typed month key and a chosen half of the month. The two dates
 * on the form are results, not inputs: crossTabPeriod derives them from key and half. load() fills
 * in the current key, and showPeriod() refreshes the dates when the key box is left, the half
 * changes or a run starts. For the request itself choice() derives the period again and does not
 * read the date boxes.
 */
#include "reports/screens/month_crosstab_screen.h"

#include "core/date_format.h"
#include "core/messages.h"
#include "framework/screens/range_choice.h"
#include "output/screens/range_selector.h"
#include "output/screens/report_output.h"
#include "platform/text/big5_width.h"
#include "reports/screens/month_key_input.h"

#include "ui_month_crosstab_screen.h"

#include <algorithm>

namespace deruriro::reports {
namespace {

const std::vector<db::FieldDef>& monthKeyBox()
{
    // Static because a reference is returned: the list is built once and outlives the call. It
    // describes the key box as a character field six wide.
    static const std::vector<db::FieldDef> fields = {{u"monthkey"_qs, db::FieldType::Character, 6, 0}};
    return fields;
}

} // namespace

MonthCrossTabScreen::MonthCrossTabScreen(framework::ScreenHost& host)
    : ListReportScreen(host, QString::fromLatin1(kMonthCrossTabScreen)), ui_(std::make_unique<Ui::MonthCrossTabScreen>())
{
    ui_->setupUi(form());
    for (QLineEdit* box : {ui_->pchoice_x1->beginInput(), ui_->pchoice_x1->endInput()}) {
        widen(box, 12); // a Taiwan-year date and the caret
        // Typing here would have no effect on the run, so the boxes take neither edits nor focus.
        box->setReadOnly(true);
        box->setFocusPolicy(Qt::NoFocus);
    }
    ui_->pchoice_x1->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding));
    widen(ui_->getkey1, 8);
    layRanges({ui_->pchoice_w1, ui_->pchoice_w2});
    alignCaptions({ui_->getkey1->label(), ui_->pchoice_x1->beginLabel(), ui_->pchoice_w1->beginLabel(),
                   ui_->pchoice_w2->beginLabel()});
    // A key box holding nothing but blanks gets today's key on entry; a key already there is left
    // alone.
    ui_->getkey1->whenEntered = [this] {
        if (text::trimBlanks(ui_->getkey1->textBox()->text()).isEmpty())
            ui_->getkey1->textBox()->setText(todaysKey());
    };
    ui_->getkey1->whenLeft = [this] { showPeriod(); };
    // A switch signals twice, once for the button going off and once for the one going on; testing
    // `on` lets only the second recompute the period.
    connect(ui_->opkey1->option(1)->group(), &QButtonGroup::idToggled, this, [this](int, bool on) {
        if (on)
            showPeriod();
    });
    finish();
}

MonthCrossTabScreen::~MonthCrossTabScreen() = default;

void MonthCrossTabScreen::load()
{
    bindBoxes(monthKeyBox(), {{ui_->getkey1, "monthkey"}});
    ui_->getkey1->textBox()->setText(todaysKey());
    // Comes last because it reads the key just written.
    showPeriod();
}

QString MonthCrossTabScreen::todaysKey() const
{
    // The key is written in the same date format that crossTabPeriod is given to read it, so the
    // two must change together.
    return core::monthKey(services().settings.date(u"_xtoday"), services().environment.dateFormat());
}

MonthHalf MonthCrossTabScreen::half() const
{
    return MonthHalf(std::clamp(ui_->opkey1->value(), 1, 2));
}

void MonthCrossTabScreen::showPeriod()
{
    const core::DateFormat format = services().environment.dateFormat();
    const auto period = crossTabPeriod(ui_->getkey1->textBox()->text(), half(), format);
    // A key without a period empties both dates and says nothing; the message comes from choice(),
    // when a run is asked for.
    ui_->pchoice_x1->beginInput()->setText(period ? core::formatDate(period->first, format) : QString());
    ui_->pchoice_x1->endInput()->setText(period ? core::formatDate(period->second, format) : QString());
}

std::optional<CrossTabRequest> MonthCrossTabScreen::choice()
{
    const QString key = text::trimRight(ui_->getkey1->textBox()->text());
    const auto period = crossTabPeriod(key, half(), services().environment.dateFormat());
    if (!period) {
        core::msgbox(services().messages, core::MessageKind::Information, tr("出勤年月不正確,請確認!!"));
        return std::nullopt;
    }
    // Matched by position: key, half, both dates, then the employee and department ends. The four
    // texts at the end could be swapped without a compile error.
    return CrossTabRequest{key,
                           half(),
                           period->first,
                           period->second,
                           endText(ui_->pchoice_w1, false),
                           endText(ui_->pchoice_w1, true),
                           endText(ui_->pchoice_w2, false),
                           endText(ui_->pchoice_w2, true)};
}

void MonthCrossTabScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    if (!takeInputs())
        return;
    // Brings the shown dates in line with the key as it stands now, in case it changed without the
    // box being left.
    showPeriod();
    if (const std::optional<CrossTabRequest> r = choice())
        warnIf(printMonthCrossTab(output().context(), *r, {mode, first, last, exportProgram}));
}

} // namespace deruriro::reports
