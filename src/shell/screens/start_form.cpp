/*
 * Runs the start form: bulletin board, flow pages, date and user boxes, launchers, exits and a
 * ticker line. The constructor only builds and wires the widgets; create() then loads the board,
 * runs the start program and starts the ticker, so it has to follow construction. Clicks end in
 * the press methods, which open a screen through the catalogue, start an outside program or end
 * the run. boardKeys_ ties each board line to its message between loadBoard() and openBoardLine().
 */
#include "shell/screens/start_form.h"

#include "core/messages.h"
#include "core/windows_services.h"
#include "framework/adjust_rules.h"
#include "framework/screens/icons.h"
#include "framework/screens/screen_windows.h"
#include "platform/script/script_host.h"
#include "platform/text/big5_width.h"
#include "shell/bulletin.h"
#include "shell/screens/pubmsg_view_screen.h"
#include "shell/menu_table.h"
#include "shell/start_form_rules.h"

#include "ui_start_form.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace deruriro::shell {
namespace {

// The parent owns the button and deletes it with the page.
QToolButton* flowBox(const QString& caption, QWidget* parent)
{
    auto* b = new QToolButton(parent);
    b->setText(caption);
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumSize(150, 40);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return b;
}

} // namespace

// The timer gets its interval here but is not started; create() does that once the form is filled.
StartForm::StartForm(framework::ScreenHost& host, const framework::ScreenCatalogue& catalogue, ProgramStarter start,
                     std::function<void()> endRun, QWidget* parent)
    : StdScreen(host, u"fmenuv5"_qs, parent), ui_(std::make_unique<Ui::StartForm>()), catalogue_(catalogue),
      start_(std::move(start)), endRun_(std::move(endRun))
{
    buildForm();
    timer_.setInterval(kTickerMilliseconds);
    connect(&timer_, &QTimer::timeout, this, &StartForm::tickerStep);
}

StartForm::~StartForm() = default;

void StartForm::buildForm()
{
    ui_->setupUi(form());
    // Unnamed, so the launchers and exits keep their object paths ("Form1.sys06btn").
    ui_->side->setObjectName(QString());
    pages_ = ui_->pageframe1;
    ticker_ = ui_->scrolling;
    buildBoard();
    // Page 0 gets no flow buttons; it is the page create() opens on.
    for (int page = 1; page <= 3; ++page)
        fillFlowPage(page);
    connect(pages_, &QTabWidget::currentChanged, this, &StartForm::markChosenTab);
    // A ground on which both the chosen tab's yellow and the others' black can be read.
    pages_->tabBar()->setStyleSheet(u"QTabBar::tab { background: #8aa4cc; padding: 4px 12px; }"
                                    u"QTabBar::tab:selected { background: #5f7fb0; }"_qs);
    fillDateBox();
    fillUserBox();
    fillSide();
}

void StartForm::buildBoard()
{
    for (int i = 0; i < 15; ++i) {
        // The form must hold Image1 to Image15 and Label1 to Label15: the lookup is by name, and
        // the results are used without a test.
        auto* bullet = ui_->pubcon->findChild<QToolButton*>(u"Image%1"_qs.arg(i + 1));
        auto* line = ui_->pubcon->findChild<QLabel*>(u"Label%1"_qs.arg(i + 1));
        bullet->setIcon(framework::buttonIcon("go-next", "zvnext.bmp"));
        // A QLabel has no clicked signal, so its mouse events come through eventFilter(), which
        // reads the line's index back from the property set below.
        line->installEventFilter(this);
        line->setProperty("boardLine", i);
        connect(bullet, &QToolButton::clicked, this, [this, i] { openBoardLine(i); });
        // Bullet and line stay hidden until loadBoard() has a message for them.
        bullet->hide();
        line->hide();
        bullets_[size_t(i)] = bullet;
        boardLines_[size_t(i)] = line;
    }
}

void StartForm::fillFlowPage(int page)
{
    QWidget* widget = pages_->widget(page);
    // The cast is unchecked, so each flow page must have a grid layout in the form.
    auto* grid = static_cast<QGridLayout*>(widget->layout());
    int n = 0;
    for (const FlowButton& b : flowButtons()) {
        // One flow button can stand on several pages; n counts only those placed on this one.
        if (std::find(b.pages.begin(), b.pages.end(), page) == b.pages.end())
            continue;
        QToolButton* box = flowBox(b.caption, widget);
        box->setObjectName(b.screen + u"btn"_qs);
        // The button's data is captured by value, so a click does not depend on the table entry.
        connect(box, &QToolButton::clicked, this, [this, b] { pressScreenButton(b.screen, b.pad, b.item, b.needsApproval); });
        // Three boxes to a row: the fifth has n = 4 and lands in row 1, column 1.
        grid->addWidget(box, n / 3, n % 3);
        ++n;
    }
    if (page == 3) {
        // The payroll launcher again, under the flow of the attendance settlement.
        QToolButton* payroll = flowBox(ui_->sys06btn->text(), widget);
        payroll->setObjectName(u"sys06btn2"_qs);
        connect(payroll, &QToolButton::clicked, this, [this] { pressLauncher(6); });
        // Takes the next free place; with 7 boxes before it, that is row 2, column 1.
        grid->addWidget(payroll, n / 3, n % 3);
    }
    // An empty row below the last box takes the spare height, so the boxes stay together at the
    // top. With n = 7 the boxes end in row 2 and row 3 stretches.
    grid->setRowStretch(n / 3 + 1, 1);
}

void StartForm::fillDateBox()
{
    const QDate today = services().clock.today();
    const std::array<QLabel*, 3> columns[] = {{ui_->day1, ui_->month1, ui_->weekday1},
                                              {ui_->day2, ui_->month2, ui_->weekday2}};
    int column = 0;
    // Today fills the first column and tomorrow the second; addDays carries over the end of a
    // month or year.
    for (const QDate& date : {today, today.addDays(1)}) {
        const DateColumn c = dateColumn(date);
        // Weekend days are red, the others white; only the day and the weekday take this colour.
        const QString colour = c.weekend ? u"#ff0000"_qs : u"#ffffff"_qs;
        const auto& [day, month, weekday] = columns[column++];
        day->setText(c.day);
        day->setStyleSheet(u"font-size: 28px; font-weight: bold; color: "_qs + colour);
        month->setText(c.yearMonth);
        month->setStyleSheet(u"color: #ffff80"_qs);
        weekday->setText(c.weekday);
        weekday->setStyleSheet(u"color: "_qs + colour);
    }
    ui_->datebox->setStyleSheet(u"QGroupBox#datebox { background: #203060; border-radius: 4px; }"_qs);
}

// The settings are read while the form is being built, so the login values must be in place before
// the form is constructed.
void StartForm::fillUserBox()
{
    const core::Settings& s = services().settings;
    ui_->userBox->setText(s.text(u"_xnowuser").trimmed());
    ui_->logintimeBox->setText(s.text(u"_xlogin_time"));
    ui_->computerBox->setText(core::Workstation::current().computer);
    ui_->systemBox->setText(core::getOS());
}

void StartForm::fillSide()
{
    const core::Settings& s = services().settings;
    // remove() works in place, so it is applied to a QString of its own; it takes out inner blanks
    // too, and "A B C" becomes "ABC".
    ui_->title->setText(QString(s.text(u"_xtitle")).remove(u' '));
    ui_->version->setText(tr("版序:  Ver ") + s.text(u"_xverno"));
    int number = 0;
    // The order of this list gives each launcher its number, which pressLauncher() turns into
    // property names; moving a button would start another program.
    for (QToolButton* b : {ui_->sys01btn, ui_->sys02btn, ui_->sys03btn, ui_->sys04btn, ui_->sys05btn, ui_->sys06btn}) {
        ++number;
        connect(b, &QToolButton::clicked, this, [this, number] { pressLauncher(number); });
    }
    for (QToolButton* exit : {ui_->exit1, ui_->exit2}) {
        // The number tells the two exits apart in the log entry pressExit() writes.
        const int i = exit == ui_->exit1 ? 1 : 2;
        exit->setIcon(framework::buttonIcon("application-exit", "zvclose.bmp"));
        connect(exit, &QToolButton::clicked, this, [this, i] { pressExit(i); });
    }
    ui_->adjbtn->setIcon(framework::buttonIcon("preferences-system", "zvsource.bmp"));
    // The button for editing the site's program shows only where sysinit.set lies in the program
    // folder. This is tested once, while the form is built.
    ui_->adjbtn->setVisible(QFileInfo::exists(QDir(services().environment.programFolder()).filePath(u"sysinit.set"_qs)));
    connect(ui_->adjbtn, &QToolButton::clicked, this, &StartForm::pressAdjust);
    ui_->cmdbtn->hide(); // only a start program shows it
    connect(ui_->cmdbtn, &QToolButton::clicked, this, &StartForm::pressCommand);
}

void StartForm::create()
{
    (void)services().environment.init(2, services().settings);
    pages_->setCurrentIndex(0);
    // Called directly because currentChanged does not fire when page 0 is already the current one.
    markChosenTab(0);
    loadBoard();
    // The form colour and the start program of the screen base; no rights, entry log or placement.
    if (psetbackcolor != 0) {
        // The colour number holds red in its lowest byte, then green, then blue: 8421631 is
        // 0x8080FF and gives red 255, green 128, blue 128.
        const auto rgb = static_cast<qint64>(services().settings.number(u"_xformrgb"));
        QPalette palette = form()->palette();
        palette.setColor(QPalette::Window, QColor(int(rgb & 0xFF), int((rgb >> 8) & 0xFF), int((rgb >> 16) & 0xFF)));
        form()->setPalette(palette);
        form()->setAutoFillBackground(true);
    }
    // Runs after the board and the colour are set, so the start program finds a filled form and
    // its changes are not overwritten by them.
    runStartProgram();
    setWindowPositions(services().settings, 0, 0);
    // The first step comes one full interval after this, not at once.
    timer_.start();
}

// Colours every tab anew, so the tab chosen before loses its yellow.
void StartForm::markChosenTab(int index)
{
    for (int i = 0; i < pages_->count(); ++i)
        pages_->tabBar()->setTabTextColor(i, i == index ? QColor(255, 255, 0) : QColor(0, 0, 0));
}

void StartForm::loadBoard()
{
    // Everything is emptied before the read, so a read that fails leaves no old line and no old
    // key behind. Key 0 marks a line without a message.
    for (size_t i = 0; i < 15; ++i) {
        boardLines_[i]->hide();
        bullets_[i]->hide();
        boardLines_[i]->clear();
        boardKeys_[i] = 0;
    }
    const auto lines = boardLines(services().database, services().environment.dateFormat());
    if (!lines)
        return; // no bulletin table (a folder not indexed yet): an empty board
    // Lines past the fifteenth are dropped; with fewer, the rest stay hidden.
    for (size_t i = 0; i < lines->size() && i < 15; ++i) {
        boardLines_[i]->setText((*lines)[i].text);
        boardLines_[i]->show();
        bullets_[i]->show();
        boardKeys_[i] = (*lines)[i].pkno;
    }
}

bool StartForm::eventFilter(QObject* watched, QEvent* event)
{
    const QVariant line = watched->property("boardLine");
    // Only the board's labels carry this property, which is what makes the cast to QLabel valid.
    if (line.isValid()) {
        auto* label = static_cast<QLabel*>(watched);
        // The underline follows the mouse: on at Enter, off at Leave. Both events still go on to
        // the base class.
        if (event->type() == QEvent::Enter || event->type() == QEvent::Leave) {
            QFont font = label->font();
            font.setUnderline(event->type() == QEvent::Enter);
            label->setFont(font);
        } else if (event->type() == QEvent::MouseButtonRelease) {
            openBoardLine(line.toInt());
            // True ends the handling here, so the label itself does not get the release.
            return true;
        }
    }
    return StdScreen::eventFilter(watched, event);
}

// Opens nothing when the line has no key, when the detail text cannot be had, or when it consists
// of blanks.
void StartForm::openBoardLine(int line)
{
    const qint64 key = boardKeys_[size_t(line)];
    if (key == 0)
        return;
    const auto text = detailText(services().database, key);
    if (text && !text->trimmed().isEmpty())
        (void)framework::execModalScreen(new PubmsgViewScreen(host(), *text), this);
}

// The rules decide first: Nothing ends the click silently, RightRefused says why, and only Open
// reaches the catalogue. Pad and item go along to the opened screen as its values.
void StartForm::pressScreenButton(const QString& screen, int pad, int item, bool needsApproval)
{
    switch (screenButton(services().settings, pad, item, needsApproval)) {
    case ButtonOutcome::Nothing: return;
    case ButtonOutcome::RightRefused:
        core::msgbox(services().messages, noRightMessage());
        return;
    case ButtonOutcome::Open: break;
    }
    if (catalogue_.has(screen)) {
        catalogue_.openMain(host(), screen, {pad, item}, true);
    } else {
        // A screen that no flow button names is reported by its own name.
        QString caption = screen;
        for (const FlowButton& b : flowButtons())
            if (b.screen == screen)
                caption = b.caption;
        core::msgbox(services().messages, notBuiltMessage(caption));
    }
}

void StartForm::pressLauncher(int number)
{
    // The number is padded to two digits: 6 reads the properties psys06exe and psys06path. A
    // property nobody set gives an empty text.
    const QString program = property(u"psys%1exe"_qs.arg(number, 2, 10, QChar(u'0')).toLatin1()).toString().trimmed();
    const QString folder = property(u"psys%1path"_qs.arg(number, 2, 10, QChar(u'0')).toLatin1()).toString().trimmed();
    const QString file = QDir(folder).filePath(program);
    // A launcher nobody set up says so too, rather than doing nothing at a click.
    if (program.isEmpty() || folder.isEmpty() || !QFileInfo(file).isFile()) {
        core::msgbox(services().messages, core::MessageKind::Stop, tr("路徑未設定或系統未安裝!"));
        return;
    }
    // Started with its own working folder; this program's stays as it was.
    if (!start_ || !start_(file, folder))
        core::msgbox(services().messages, core::MessageKind::Stop, tr("無法執行!"));
}

void StartForm::pressExit(int number)
{
    core::LogEntry entry;
    entry.sysname = u"離開系統"_qs;
    entry.tradeno = services().settings.text(u"_xsysidkey");
    entry.cmdname = number == 1 ? u"FMENUEXIT1"_qs : u"FMENUEXIT2"_qs;
    (void)services().changeLog.insertlog(entry);
    // Stopped before the run ends, so no further step reads the database while the program closes
    // down.
    timer_.stop();
    if (endRun_)
        endRun_();
}

void StartForm::tickerStep()
{
    // tick() works on tickerState_ and fetches texts through the lambda by their order. A failed
    // read and a missing text both reach it as nullopt.
    const TickerView view = tick(tickerState_, [this](int order) -> std::optional<QString> {
        const auto text = tickerText(services().database, order);
        return text ? *text : std::nullopt;
    });
    ticker_->setAlignment(view.rightAligned ? Qt::AlignRight : Qt::AlignLeft);
    ticker_->setText(view.text);
}

void StartForm::pressAdjust()
{
    // Without a program name of its own, the form falls back to scr_fmenu.
    const QString name = pscrprg.trimmed().isEmpty() ? u"scr_fmenu"_qs : pscrprg.trimmed();
    // Only for the message and the window title; reading and writing use the file that
    // findScript() returns.
    const QString path = u"prg\\"_qs + name;
    const QString file = script::findScript(services().environment.folders().prg, name);
    if (file.isEmpty()) {
        core::msgbox(services().messages, framework::missingProgramMessage(framework::AdjustEntry::Screen, path));
        return;
    }
    // The site's program in a plain editor, then checked like every script.
    QString source;
    if (!script::ScriptHost::readProgram(file, source).ok())
        return;
    // The editor lives on the stack and owns the text box, so the text can still be read after
    // exec() returns, up to the end of this method.
    QDialog editor(this);
    editor.setWindowTitle(path);
    auto* layout = new QVBoxLayout(&editor);
    auto* text = new QPlainTextEdit(source, &editor);
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &editor);
    connect(buttons, &QDialogButtonBox::accepted, &editor, &QDialog::accept);
    layout->addWidget(buttons);
    editor.resize(640, 480);
    editor.exec();
    QFile out(file);
    if (out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        out.write(text->toPlainText().toUtf8());
    core::msgbox(services().messages, framework::checkPrompt());
    // The check runs on the text in the editor, and its error is shown as it comes. Without a
    // script host the check is left out.
    if (host().scripts)
        if (const auto error = host().scripts->check(text->toPlainText(), file))
            core::msgbox(services().messages, core::MessageKind::Stop, *error);
}

void StartForm::pressCommand()
{
    const QString command = pcmd1.trimmed();
    // A missing script host and a result from runCommand() lead to the same message, which names
    // the command.
    if (!host().scripts || host().scripts->runCommand(command, this))
        core::msgbox(services().messages, core::MessageKind::Stop, tr("程式檔%1未建立,請先建立!").arg(command));
}

// Deletes at once, not through the event loop, so no method of the form may still be running. The
// QPointer turns null with the deletion, and a second call then deletes nothing.
void closeStartForm(QPointer<StartForm>& form) { delete form.data(); }

} // namespace deruriro::shell
