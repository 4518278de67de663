/*
 * Sets up the shift-change window and turns its inputs into a run of the list. The constructor
 * prepares the date, employee and department boxes and ends with finish(). An output button
 * reaches runbtn, which goes on to request() only when takeInputs() succeeds, and prints only when
 * both dates could be read.
 */
#include "reports/screens/shift_change_screen.h"

#include "framework/screens/range_choice.h"
#include "output/screens/range_selector.h"
#include "output/screens/report_output.h"

#include "ui_shift_change_screen.h"

namespace deruriro::reports {

ShiftChangeScreen::ShiftChangeScreen(framework::ScreenHost& host)
    : ListReportScreen(host, QString::fromLatin1(kShiftChangeScreen)), ui_(std::make_unique<Ui::ShiftChangeScreen>())
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    for (const auto& [box, start] : {std::pair(ui_->Pchoice_x1->beginInput(), 1), std::pair(ui_->Pchoice_x1->endInput(), 2)}) {
        box->setProperty("pdispselect", u"DIITEM"_qs);
        box->setProperty("pdispkey", u"datadate"_qs);
        // The boxes share table and column; 1 marks the begin box and 2 the end box.
        box->setProperty("pdispvalue", start);
        widen(box, 12); // a Taiwan-year date and the caret
    }
    ui_->Pchoice_x1->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding));
    layRanges({ui_->Pchoice_w1});
    widen(ui_->Fgetkey1->textBox(), 10);
    alignCaptions({ui_->Pchoice_x1->beginLabel(), ui_->Pchoice_w1->beginLabel(), ui_->Fgetkey1->label()});
    finish();
}

ShiftChangeScreen::~ShiftChangeScreen() = default;

void ShiftChangeScreen::init(std::optional<framework::MenuPosition> position)
{
    // A position given by the caller wins; the fixed one serves only an opening without any.
    ListReportScreen::init(position.value_or(framework::MenuPosition{2, 8}));
}

std::optional<ShiftChangeRequest> ShiftChangeScreen::request()
{
    const std::optional<QDate> from = typedDate(ui_->Pchoice_x1->beginInput());
    const std::optional<QDate> to = from ? typedDate(ui_->Pchoice_x1->endInput()) : std::nullopt;
    if (!from || !to)
        return std::nullopt;
    ShiftChangeRequest r;
    r.from = *from;
    r.to = *to;
    r.salesFrom = endText(ui_->Pchoice_w1, false);
    r.salesTo = endText(ui_->Pchoice_w1, true);
    // Handed on as typed: buildShiftChangeList trims it and takes a blank as every department.
    r.deptno = ui_->Fgetkey1->textBox()->text();
    return r;
}

void ShiftChangeScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    if (!takeInputs())
        return;
    if (const std::optional<ShiftChangeRequest> r = request())
        warnIf(printShiftChangeList(output().context(), *r, {mode, first, last, exportProgram}));
}

} // namespace deruriro::reports
