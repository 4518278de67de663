#include "absence/screens/temporary_card_windows.h"

#include "absence/temporary_card_lists.h"
#include "core/date_format.h"
#include "core/messages.h"
#include "core/temp_names.h"
#include "framework/screens/icons.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/range_choice.h"
#include "framework/screens/screen_windows.h"
#include "framework/screens/search_screen_run.h"
#include "output/screens/report_output.h"
#include "personnel/employee_name.h"
#include "platform/text/big5_width.h"

#include "ui_pdtpcard.h"
#include "ui_tpcfmt.h"

#include <QCoreApplication>

namespace deruriro::absence {
namespace {

constexpr int kCodeWidth = 10;

QString translated(const char* source) { return QCoreApplication::translate("absence::temporary_card_windows", source); }

} // namespace

// -- seektpcard

personnel::SeekWindowConfig seektpcardConfig()
{
    return {u"seektpcard"_qs,
            translated(QT_TRANSLATE_NOOP("absence::temporary_card_windows", "臨時卡領用單號選擇視窗")),
            u"TPCARD_SV"_qs,
            {{u"tpcno"_qs, translated(QT_TRANSLATE_NOOP("absence::temporary_card_windows", "領用單號"))},
             {u"datadate"_qs, translated(QT_TRANSLATE_NOOP("absence::temporary_card_windows", "申請日期"))},
             {u"tpcrem"_qs, translated(QT_TRANSLATE_NOOP("absence::temporary_card_windows", "領用說明"))}},
            false,
            -1};
}

// -- looktpcard

personnel::ChoiceList* cardLineList(framework::ScreenHost& host, db::RowSet& lines)
{
    QStringList headers;
    for (const char* h : {QT_TRANSLATE_NOOP("absence::temporary_card_windows", "領用單號"),
                          QT_TRANSLATE_NOOP("absence::temporary_card_windows", "申請日期"),
                          QT_TRANSLATE_NOOP("absence::temporary_card_windows", "員工代號"),
                          QT_TRANSLATE_NOOP("absence::temporary_card_windows", "員工姓名"),
                          QT_TRANSLATE_NOOP("absence::temporary_card_windows", "領取日期"),
                          QT_TRANSLATE_NOOP("absence::temporary_card_windows", "說明")})
        headers << translated(h);
    return new personnel::ChoiceList(
        host,
        {u"looktpcard"_qs, translated(QT_TRANSLATE_NOOP("absence::temporary_card_windows", "臨時卡資料瀏覽視窗")),
         {u"tpcno"_qs, u"datadate"_qs, u"salesno"_qs, u"salesname"_qs, u"rcpdate"_qs, u"rcpnote"_qs},
         headers},
        lines);
}

// -- tpcfmt

CardSearch::CardSearch(framework::ScreenHost& host)
    : StdScreen(host, u"tpcfmt"_qs), ui_(std::make_unique<Ui::Tpcfmt>()), session_(host.services.database)
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing)); // the boxes take typing at once
    ui_->pchoice_x1->endLabel()->setText(translated(QT_TRANSLATE_NOOP("absence::temporary_card_windows", "至:")));
    const QString today = core::formatDate(services().settings.date(u"_xtoday"), services().environment.dateFormat());
    dateFrom()->setText(today);
    dateTo()->setText(today);
    ui_->cmdok->setIcon(framework::buttonIcon("dialog-ok", "zvsure.bmp"));
    ui_->cmdcancel->setIcon(framework::buttonIcon("dialog-cancel", "zvquit.bmp"));
    ui_->cmdok->setIconSize(QSize(32, 32));
    ui_->cmdcancel->setIconSize(QSize(32, 32));
    // OK takes the focus, so the box it leaves is checked first; cancel takes none.
    ui_->cmdok->setFocusPolicy(Qt::StrongFocus);
    ui_->cmdcancel->setFocusPolicy(Qt::NoFocus);
    ui_->cmdcancel->setShortcut(QKeySequence(Qt::Key_Escape));
    connect(ui_->cmdok, &QToolButton::clicked, this, &CardSearch::ok);
    connect(ui_->cmdcancel, &QToolButton::clicked, this, &CardSearch::cancel);
    for (QLineEdit* box : {numberBox(), employeeBox(), cardBox()})
        connect(box, &QLineEdit::textChanged, this, &CardSearch::followCriteria);
    connect(employeeBox(), &QLineEdit::textChanged, this, [this](const QString& typed) {
        if (text::trimBlanks(typed).isEmpty())
            ui_->salesname->clear();
    });
    connect(employeeBox(), &QLineEdit::editingFinished, this, &CardSearch::employeeLeft);
}

CardSearch::~CardSearch()
{
    // The box that holds the focus loses it as the widgets go, after the form's description.
    for (QLineEdit* box : {numberBox(), employeeBox(), cardBox()})
        disconnect(box, nullptr, this, nullptr);
}

QLineEdit* CardSearch::numberBox() const { return ui_->fgetkey1->textBox(); }
QLineEdit* CardSearch::employeeBox() const { return ui_->fgetkey2->textBox(); }
QLineEdit* CardSearch::cardBox() const { return ui_->getkey1->textBox(); }
QLineEdit* CardSearch::dateFrom() const { return ui_->pchoice_x1->beginInput(); }
QLineEdit* CardSearch::dateTo() const { return ui_->pchoice_x1->endInput(); }
QString CardSearch::employeeName() const { return ui_->salesname->text(); }

void CardSearch::followCriteria()
{
    const CardSearchInputs on = cardSearchInputs(numberBox()->text(), employeeBox()->text(), cardBox()->text());
    ui_->fgetkey1->setEnabled(on.number);
    ui_->fgetkey2->setEnabled(on.employee);
    ui_->getkey1->setEnabled(on.card);
    ui_->pchoice_x1->setEnabled(on.dates);
}

void CardSearch::employeeLeft()
{
    const QString number = text::trimRight(text::cutToWidth(employeeBox()->text(), kCodeWidth));
    if (text::trimBlanks(number).isEmpty())
        return;
    const db::Result<std::optional<QString>> found = personnel::employeeName(services().database, number);
    if (found && *found)
        ui_->salesname->setText(text::trimRight(**found));
}

void CardSearch::ok()
{
    if (!inputGate()->leaveFocusedInput())
        return;
    CardLineSearch search;
    search.tpcno = numberBox()->text();
    if (const std::optional<framework::SearchAnswer> typed = typedCardNumber(search)) {
        result_ = *typed;
        release();
        return;
    }
    const std::optional<QDate> from = typedDate(dateFrom());
    const std::optional<QDate> to = from ? typedDate(dateTo()) : std::nullopt;
    if (!from || !to)
        return;
    search.salesno = text::cutToWidth(employeeBox()->text(), kCodeWidth);
    search.incardno = text::cutToWidth(cardBox()->text(), kCodeWidth);
    search.from = *from;
    search.to = *to;

    db::Database& db = services().database;
    const QString table = core::newTempName();
    const db::Status searched = searchCardLines(db, table, search);
    db::Result<db::RowSet*> found = searched ? session_.openTable(db.workContainer(), table, db::Buffering::Row)
                                             : db::Result<db::RowSet*>(searched.error());
    if (!found) {
        core::msgbox(services().messages, core::MessageKind::Stop, found.error().message);
    } else {
        // An empty list opens too: its cancel is the answer.
        const std::optional<QString> chosen = personnel::openChoiceList(cardLineList(host(), **found), this);
        result_ = chosen && !text::trimBlanks(*chosen).isEmpty()
                      ? framework::SearchAnswer{framework::SearchAnswer::Kind::Number, *chosen}
                      : framework::SearchAnswer{framework::SearchAnswer::Kind::Cancelled, {}};
    }
    // The line list is closed before the dialog is.
    session_.close(table);
    (void)db.dropTable(db.workContainer(), table);
    if (found)
        release();
}

void CardSearch::cancel()
{
    result_ = {framework::SearchAnswer::Kind::Cancelled, {}};
    release();
}

framework::SearchAnswer openCardSearch(framework::ScreenHost& host, QWidget* parent)
{
    return framework::execSearchScreen(new CardSearch(host), parent);
}

// -- pdtpcard

CardReportScreen::CardReportScreen(framework::ScreenHost& host)
    : ReportScreen(host, u"pdtpcard"_qs), ui_(std::make_unique<Ui::Pdtpcard>())
{
    ui_->setupUi(form());
    pxytype = 5; // centred
    setCondflag(int(framework::ScreenState::Editing)); // every input takes typing at once
    // The receive dates start at the smallest and the largest one stored.
    for (const auto& [box, start] : {std::pair(dateFrom(), 1), std::pair(dateTo(), 2)}) {
        box->setProperty("pdispselect", u"TPCITEM"_qs);
        box->setProperty("pdispkey", u"rcpdate"_qs);
        box->setProperty("pdispvalue", start);
    }
    attachReportBar();
}

CardReportScreen::~CardReportScreen() = default;

QLineEdit* CardReportScreen::numberFrom() const { return ui_->pchoice_w1->beginInput(); }
QLineEdit* CardReportScreen::numberTo() const { return ui_->pchoice_w1->endInput(); }
QLineEdit* CardReportScreen::employeeFrom() const { return ui_->pchoice_w2->beginInput(); }
QLineEdit* CardReportScreen::employeeTo() const { return ui_->pchoice_w2->endInput(); }
QLineEdit* CardReportScreen::dateFrom() const { return ui_->pchoice_x1->beginInput(); }
QLineEdit* CardReportScreen::dateTo() const { return ui_->pchoice_x1->endInput(); }
QCheckBox* CardReportScreen::perDocumentBox() const { return ui_->check1; }

std::optional<CardReportSelection> CardReportScreen::selection()
{
    const std::optional<QDate> from = typedDate(dateFrom());
    const std::optional<QDate> to = from ? typedDate(dateTo()) : std::nullopt;
    if (!from || !to)
        return std::nullopt;
    CardReportSelection s;
    s.numberFrom = numberFrom()->text();
    s.numberTo = numberTo()->text();
    s.salesFrom = employeeFrom()->text();
    s.salesTo = employeeTo()->text();
    s.dateFrom = *from;
    s.dateTo = *to;
    s.perDocument = perDocumentBox()->isChecked();
    return s;
}

void CardReportScreen::runbtn(int mode, int first, int last, const QString& exportProgram)
{
    const std::optional<CardReportSelection> chosen = selection();
    if (!chosen)
        return;
    const db::Result<bool> printed = printCardReport(output().context(), *chosen, {mode, first, last, exportProgram});
    if (!printed)
        core::msgbox(services().messages, core::MessageKind::Stop, printed.error().message);
    else if (!*printed)
        core::msgbox(services().messages, core::MessageKind::Information, tr("無此期間資料!!"));
}

} // namespace deruriro::absence
