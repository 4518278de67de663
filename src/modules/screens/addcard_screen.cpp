/*
 * Runs a time clock: a card number entered in the box shows its holder, shift and month figures
 * and records a punch. One timer renews the date and time each second, and the punch takes its
 * moment from those boxes. Another wipes the shown holder after a while, counted anew from each
 * card. Entering a card works in order: find the holder, read shift and month, show them, record
 * the punch, then empty the box for the next card.
 */
#include "modules/screens/addcard_screen.h"

#include "core/date_format.h"
#include "core/mark_catalogue.h"
#include "core/messages.h"
#include "core/program_decimals.h"
#include "core/settings.h"
#include "framework/screens/icons.h"
#include "framework/screens/screen_catalogue.h"
#include "framework/screens/screen_windows.h"
#include "modules/clock_card.h"
#include "modules/clock_punch.h"
#include "platform/text/decimal.h"
#include "punches/screens/punches_screens.h"

#include "ui_addcard_screen.h"

#include <QEvent>
#include <QScreen>

namespace deruriro::modules {
namespace {

constexpr int kTickMs = 1000;
// How long a holder's data stays on the screen after a card, 10 seconds.
constexpr int kClearMs = 10000;

} // namespace

// The decimals, month options and punch prefix are taken from the settings once, when the screen
// is made.
AddcardScreen::AddcardScreen(framework::ScreenHost& host)
    : StdScreen(host, u"addcard"_qs), ui_(std::make_unique<Ui::AddcardScreen>()),
      dayDecimals_(core::dayDecimals(host.services.settings)), monthOptions_(clockMonthOptionsFrom(host.services.settings)),
      severalShiftsShown_(clockShowsSeveralShifts(host.services.settings)),
      prefix_(host.services.settings.character(core::Mark::PunchPrefix))
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing));
    QFont title = ui_->lblTitle->font();
    title.setPointSizeF(title.pointSizeF() * 1.6);
    title.setBold(true);
    ui_->lblTitle->setFont(title);
    ui_->lblTitle->setAlignment(Qt::AlignCenter);
    ui_->cmdexit->setIcon(framework::buttonIcon("application-exit", "zvquit.bmp"));

    tick_.setInterval(kTickMs);
    connect(&tick_, &QTimer::timeout, this, &AddcardScreen::tick);
    clear_.setInterval(kClearMs);
    clear_.setSingleShot(true);
    connect(&clear_, &QTimer::timeout, this, &AddcardScreen::clearShown);
    // Qt sends this on Enter and also when the box loses the focus, so `enterCard` has to cope
    // with an empty box.
    connect(ui_->cardEntry, &QLineEdit::editingFinished, this, &AddcardScreen::enterCard);
    ui_->cmdBlank->installEventFilter(this);
    connect(ui_->cmdDownload, &QPushButton::clicked, this, [this] { punches::openClockImport(this->host()); });
    connect(ui_->cmdDayStatus, &QPushButton::clicked, this, [this] { openByName(u"pdayios"_qs, true); });
    connect(ui_->cmdDailyReport, &QPushButton::clicked, this, [this] { openByName(u"pdaywk"_qs, false); });
    connect(ui_->cmdexit, &QPushButton::clicked, this, [this] { release(); });
    // Stops both timers on release, so that neither writes to the boxes of a released screen.
    connect(this, &StdScreen::released, this, [this] {
        tick_.stop();
        clear_.stop();
    });
    clearShown();
}

AddcardScreen::~AddcardScreen() = default;

void AddcardScreen::startForm()
{
    // Called once by hand because the timer first fires after a full second, and the boxes would
    // show an old time until then.
    tick();
    tick_.start();
}

bool AddcardScreen::eventFilter(QObject* watched, QEvent* event)
{
    // "還原空白" only hands the focus back to the card box.
    if (watched == ui_->cmdBlank && event->type() == QEvent::FocusIn) {
        ui_->cardEntry->setFocus(Qt::OtherFocusReason);
        // False lets the button handle the event as well.
        return false;
    }
    return StdScreen::eventFilter(watched, event);
}

void AddcardScreen::tick()
{
    const QDateTime now = services().clock.now();
    ui_->dateBox->setText(core::formatDate(now.date(), services().environment.dateFormat()));
    // Keeps the real date beside its text, whose format depends on the environment; `enterCard`
    // reads this property and need not parse the text.
    ui_->dateBox->setProperty("date", now.date());
    ui_->timeBox->setText(now.time().toString(u"HH:mm:ss"_qs));
}

void AddcardScreen::clearShown()
{
    tick();
    for (QLineEdit* box : {ui_->cardEntry, ui_->cardBox, ui_->shiftBox, ui_->salesnoBox, ui_->nameBox})
        box->clear();
    showFigures({});
    // Needed when this is called other than by the timer, so that no wipe is left pending.
    clear_.stop();
}

void AddcardScreen::showFigures(const ClockMonthFigures& f)
{
    const auto days = [this](double v) { return text::formatFixed(v, dayDecimals_); };
    const auto hours = [this](double v) { return text::formatFixed(v, monthOptions_.hourDecimals); };
    ui_->daysBox->setText(days(f.days));
    ui_->overtimeBox->setText(hours(f.overtime));
    ui_->restOvertimeBox->setText(hours(f.restOvertime));
    ui_->lateBox->setText(QString::number(f.late));
    ui_->earlyBox->setText(QString::number(f.early));
    // The order of the boxes is the order of the leave figures, and there must be no more figures
    // than these eight boxes.
    QLineEdit* leave[] = {ui_->leave0Box, ui_->leave1Box, ui_->leave2Box, ui_->leave3Box,
                          ui_->leave4Box, ui_->leave5Box, ui_->leave6Box, ui_->leave7Box};
    for (size_t i = 0; i < f.leave.size(); ++i)
        leave[i]->setText(days(f.leave[i]));
}

void AddcardScreen::enterCard()
{
    const QString card = clockCardOf(ui_->cardEntry->text());
    // Leaves before the timers are touched, so losing the focus with an empty box does not
    // lengthen the time a holder is shown.
    if (card.isEmpty())
        return;
    const QDate date = ui_->dateBox->property("date").toDate();
    // Takes the time as shown, not a fresh reading: "08:05:42" becomes "080542" and then "0805".
    const QString time = ui_->timeBox->text().remove(u':').left(4);
    db::Database& db = services().database;
    core::MessageService& messages = services().messages;
    const db::Result<ClockCardHolder> holder = resolveClockCard(db, card, date);
    if (!holder) {
        core::msgbox(messages, core::MessageKind::Stop, holder.error().message);
    } else if (holder->salesno.isEmpty()) {
        // A blank employee number without an error means that nobody holds the card.
        core::msgbox(messages, core::MessageKind::Stop, tr("無此門禁卡號!!!"));
    } else {
        // Shift and month are both read before anything is shown; if either fails, no box is
        // filled and no punch recorded. The figures are read before this punch is written.
        const db::Result<QString> shift = clockShiftOf(db, holder->salesno, date, severalShiftsShown_);
        const db::Result<ClockMonthRecords> month = loadClockMonth(db, holder->salesno, date);
        if (!shift || !month) {
            core::msgbox(messages, core::MessageKind::Stop, (!shift ? shift.error() : month.error()).message);
        } else {
            showFigures(clockMonthFigures(*month, holder->salesno, monthOptions_));
            ui_->cardBox->setText(card.trimmed().toUpper());
            ui_->shiftBox->setText(shift->toUpper());
            ui_->salesnoBox->setText(holder->salesno.trimmed().toUpper());
            ui_->nameBox->setText(holder->salesname.trimmed().toUpper());
            (void)recordClockPunch(db, messages, {card, holder->salesno, holder->salesname, date, time}, prefix_);
        }
    }
    // Done after a refusal too. The emptied box also keeps a later loss of focus from entering the
    // same card again.
    ui_->cardEntry->clear();
    // Restarts the count: a second card 6 seconds after the first keeps the screen filled until
    // second 16.
    clear_.start();
    tick_.start();
}

void AddcardScreen::openByName(const QString& name, bool modal)
{
    // Without a catalogue the buttons quietly do nothing.
    const framework::ScreenCatalogue* catalogue = host().catalogue;
    if (!catalogue)
        return;
    if (modal)
        (void)catalogue->execModal(host(), name, {}, this);
    else
        (void)catalogue->openMain(host(), name, {});
}

} // namespace deruriro::modules
