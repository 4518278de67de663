/*
 * Builds one window for two kinds of listing and turns its inputs into a print run. The
 * constructor takes captions, date source and the presence of the leave type box from the kind's
 * row, lays out the form and ends with finish(). An output button then reaches runbtn, which takes
 * the inputs, has request() read them and passes the result to printListing. A date that cannot be
 * read ends the run before anything is printed.
 */
#include "reports/screens/period_listing_screen.h"

#include "core/leave_types.h"
#include "framework/screens/choice_inputs.h"
#include "framework/screens/range_choice.h"
#include "output/screens/range_selector.h"
#include "output/screens/report_output.h"

#include "ui_period_listing_screen.h"

#include <QCoreApplication>

namespace deruriro::reports {

PeriodListingScreen::PeriodListingScreen(framework::ScreenHost& host, ListingKind kind)
    : ListReportScreen(host, QString::fromLatin1(listingTwin(kind).screen)), kind_(kind),
      ui_(std::make_unique<Ui::PeriodListingScreen>())
{
    const ListingTwin& twin = listingTwin(kind);
    ui_->setupUi(form());
    pxytype = 5; // centred
    form()->setWindowTitle(QCoreApplication::translate("reports::period_listings", twin.caption));
    ui_->Pchoice_x1->setCaption(QCoreApplication::translate("reports::period_listings", twin.periodCaption));
    // Both date boxes look at the same table and day column; only pdispvalue tells them apart, 1
    // for the begin box and 2 for the end box.
    for (const auto& [box, start] : {std::pair(ui_->Pchoice_x1->beginInput(), 1), std::pair(ui_->Pchoice_x1->endInput(), 2)}) {
        box->setProperty("pdispselect", QString::fromLatin1(twin.lines));
        box->setProperty("pdispkey", QString::fromLatin1(twin.day));
        box->setProperty("pdispvalue", start);
        widen(box, 12); // a Taiwan-year date and the caret
    }
    ui_->Pchoice_x1->layout()->addItem(new QSpacerItem(0, 0, QSizePolicy::Expanding));
    layRanges({ui_->Pchoice_w1, ui_->Pchoice_w2, ui_->Pchoice_w3});
    if (twin.typeBox) {
        ui_->Combo2->addItem(QString());
        ui_->Combo2->addItems(core::leaveTypeList(services().settings));
        ui_->Combo2->setCurrentIndex(0);
    } else {
        // Absent, not hidden: a start program finds no type box on this twin.
        delete ui_->Slabel1;
        delete ui_->Combo2;
        delete ui_->Slabel2;
        // Deleting a widget does not clear the form's pointer to it. The caption list below and
        // request() test these pointers for null, so they must be reset here.
        ui_->Slabel1 = nullptr;
        ui_->Combo2 = nullptr;
        ui_->Slabel2 = nullptr;
    }
    QList<QLabel*> captions{ui_->Pchoice_x1->beginLabel(), ui_->Pchoice_w1->beginLabel(), ui_->Pchoice_w2->beginLabel(),
                            ui_->Pchoice_w3->beginLabel(), ui_->Slabel3, ui_->Slabel4};
    if (ui_->Slabel1)
        captions << ui_->Slabel1;
    alignCaptions(captions);
    // The signal covers the whole button group, reached through its first option. It reports later
    // changes only, so the direct call that follows sets the state for the initial choice.
    connect(ui_->Opkey1->option(1)->group(), &QButtonGroup::idToggled, this, [this] { enableGroupRange(); });
    enableGroupRange();
    finish();
}

PeriodListingScreen::~PeriodListingScreen() = default;

void PeriodListingScreen::init(std::optional<framework::MenuPosition> position)
{
    ListReportScreen::init(position.value_or(listingTwin(kind_).position));
}

void PeriodListingScreen::enableGroupRange()
{
    ui_->Pchoice_w3->setEnabled(ui_->Opkey1->value() == int(ListingMode::ByGroup));
}

std::optional<ListingRequest> PeriodListingScreen::request()
{
    const std::optional<QDate> from = typedDate(ui_->Pchoice_x1->beginInput());
    // The end date is read only after a good begin date, so two bad dates give one message and the
    // focus stays in the first box.
    const std::optional<QDate> to = from ? typedDate(ui_->Pchoice_x1->endInput()) : std::nullopt;
    if (!from || !to)
        return std::nullopt;
    ListingRequest r;
    r.kind = kind_;
    r.from = *from;
    r.to = *to;
    r.salesFrom = endText(ui_->Pchoice_w1, false);
    r.salesTo = endText(ui_->Pchoice_w1, true);
    r.deptFrom = endText(ui_->Pchoice_w2, false);
    r.deptTo = endText(ui_->Pchoice_w2, true);
    r.groupFrom = endText(ui_->Pchoice_w3, false);
    r.groupTo = endText(ui_->Pchoice_w3, true);
    // Clamped before the cast, so a value outside the options still becomes a valid mode: 0 gives
    // 1 and 4 gives 3.
    r.mode = ListingMode(std::clamp(ui_->Opkey1->value(), 1, 3));
    r.order = ListingOrder(std::clamp(ui_->Opkey2->value(), 1, 2));
    if (ui_->Combo2)
        r.leaveType = ui_->Combo2->currentText().trimmed();
    return r;
}

void PeriodListingScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    if (!takeInputs())
        return;
    if (const std::optional<ListingRequest> r = request())
        warnIf(printListing(output().context(), *r, {mode, first, last, exportProgram}));
}

} // namespace deruriro::reports
