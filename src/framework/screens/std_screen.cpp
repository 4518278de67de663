/*
 * Carries a screen from opening to release. open connects the controls to the input gate, lets the
 * subclass load its data, runs the site's start program, writes the log entry, and then reads the
 * user's rights and hides the buttons they rule out. Activating the window applies the rights
 * again. Start programs and the form menu's shortcut commands both run through the host's script
 * host, and are skipped when there is none.
 */
#include "framework/screens/std_screen.h"

#include "core/field_text.h"
#include "core/messages.h"
#include "core/screens/edit_menu.h"
#include "framework/form_menu.h"
#include "framework/object_path.h"
#include "framework/screens/colour_number.h"
#include "framework/screens/input_gate.h"
#include "framework/screens/record_toolbar.h"
#include "platform/script/script_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QContextMenuEvent>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QTimer>
#include <QVBoxLayout>

#include <memory>

namespace deruriro::framework {
namespace {

// The buttons the rights pass visits, in its order.
const char* const kRightsButtons[] = {
    "cmdmenu1.newbtn",  "cmdmenu1.seabtn",   "cmdmenu1.editbtn",  "cmdmenu1.delbtn",    "cmdmenu1.prnbtn",
    "cmdmenu1.showbtn", "prtseter1.prtbtn",  "prtseter1.prvbtn",  "prtseter1.trsbtn",   "prtseter1.prtsetbtn",
    "prtseter1.exportbtn", "prtseter1.prgsetbtn", "prtseter2.prtbtn", "prtseter2.prvbtn", "prtseter2.trsbtn",
    "prtseter2.prtsetbtn", "prtseter2.exportbtn", "prtseter2.prgsetbtn",
};

} // namespace

StdScreen::StdScreen(ScreenHost& host, const QString& name, QWidget* parent)
    : QWidget(parent), host_(host), name_(name), form_(new QWidget(this)), gate_(new InputGate(*this))
{
    setObjectName(name);
    form_->setObjectName(u"Form1"_qs);
    // The form is a child widget, so its title shows nowhere by itself; it stores the caption that
    // open later copies to the screen.
    form_->setWindowTitle(u"Form1"_qs);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form_);
    form_->installEventFilter(this);
}

StdScreen::~StdScreen()
{
    // The form's controls go after the screen's own parts: no gate may ask this screen of them then.
    delete gate_;
    gate_ = nullptr;
}

QString StdScreen::caption() const { return form_->windowTitle(); }

QObject* StdScreen::object(QStringView path) { return resolveObjectPath(this, path); }

void StdScreen::setCondflag(int state)
{
    // The machine holds the new state before the gate is told. The number is cast as it stands, so
    // callers must pass one of the ScreenState values.
    machine_.setState(ScreenState(state));
    gate_->stateChanged();
}

void StdScreen::open(std::optional<MenuPosition> position)
{
    gate_->attachAll(form_);
    host_.openScreens.add(name_, this);
    load();
    // The start program runs after load, so it finds the loaded controls, but before init, so
    // pUserright is not read yet.
    startForm();
    init(position);
    if (openFailure_) {
        core::msgbox(services().messages, core::MessageKind::Stop, openFailure_->message);
        // The release waits for the event loop, so open finishes its own steps on a living screen.
        // If the screen is destroyed first, the timer's call is dropped with it.
        QTimer::singleShot(0, this, [this] { release(); });
    }
    // Taken after the start program, which may have changed the form's title.
    setWindowTitle(caption());
    applyRights();
}

void StdScreen::init(std::optional<MenuPosition> position)
{
    pUserright = loadUserRight(services().settings, position);
}

void StdScreen::startForm()
{
    if (psetbackcolor != 0) {
        QPalette palette = form_->palette();
        const auto formRgb = static_cast<qint64>(services().settings.number(u"_xformrgb"));
        palette.setColor(QPalette::Window, colourFromNumber(formRgb));
        form_->setPalette(palette);
        // A child widget does not paint its palette's window colour unless this is set.
        form_->setAutoFillBackground(true);
    }
    // Runs before the log entry, which records the caption as the program left it.
    runStartProgram();
    writeEntryLog();
}

QString startProgramName(const StdScreen& screen)
{
    // A screen named looksalesbrs with a blank pscrprg looks for Scr_looksalesbrs.
    const QString own = screen.pscrprg.trimmed();
    return own.isEmpty() ? u"Scr_"_qs + screen.screenName() : own;
}

QString siteProgramFile(const core::Services& services, const QString& name)
{
    return script::findScript(services.environment.folders().prg, name);
}

void StdScreen::runStartProgram()
{
    if (!host_.scripts)
        return;
    const QString file = siteProgramFile(services(), startProgramName(*this));
    // Having no start program is an ordinary case and passes without a message.
    if (file.isEmpty())
        return;
    // The message names the program's file and not the error text, and the screen goes on opening.
    if (const std::optional<QString> error = host_.scripts->runStartProgram(file, this)) {
        const QString path = QDir::toNativeSeparators(file);
        core::msgbox(services().messages, core::MessageKind::Stop,
                     tr("調整程式%1有誤,請修正").arg(path));
    }
}

// The result of the insert is dropped, so a failed log entry does not keep the screen from
// opening.
void StdScreen::writeEntryLog()
{
    core::LogEntry entry;
    entry.sysname = caption();
    entry.tradeno = tr("進入處理");
    entry.cmdname = u"Form1"_qs;
    (void)services().changeLog.insertlog(entry);
}

// Climbs to the nearest window or MDI subwindow, the widget that has to be moved. A subwindow is
// not a window to Qt, so it needs its own test.
QWidget* StdScreen::frame() const
{
    QWidget* w = const_cast<StdScreen*>(this);
    while (!w->isWindow() && !qobject_cast<QMdiSubWindow*>(w) && w->parentWidget())
        w = w->parentWidget();
    return w;
}

void StdScreen::place()
{
    QWidget* frame = this->frame();
    const QWidget* area = host_.workspace ? static_cast<QWidget*>(host_.workspace) : nullptr;
    QRect within;
    // move takes parent coordinates for a subwindow and global ones for a window, so the area is
    // measured in the matching system.
    if (!frame->isWindow())
        within = frame->parentWidget() ? frame->parentWidget()->rect() : QRect();
    else if (area)
        within = QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
    else if (frame->screen())
        within = frame->screen()->availableGeometry();
    // Types 1 to 4 each have their own pair of settings: type 2 reads _xtop2 and _xleft2. Values
    // outside 1 to 5 leave the window where it is.
    if (pxytype >= 1 && pxytype <= 4) {
        const core::Settings& s = services().settings;
        frame->move(within.topLeft()
                    + units().topLeftToPixels(s.number(u"_xtop%1"_qs.arg(pxytype)), s.number(u"_xleft%1"_qs.arg(pxytype))));
    } else if (pxytype == 5) {
        // A window larger than the workspace keeps its top left corner in sight.
        const QSize size = frame->frameGeometry().size();
        // In an area 1000 wide a window of 600 starts 200 from the left; one of 1200 would start
        // at -100 and is held at 0.
        frame->move(within.x() + std::max(0, (within.width() - size.width()) / 2),
                    within.y() + std::max(0, (within.height() - size.height()) / 2));
    }
}

void StdScreen::applyRights()
{
    if (!rightsControlled(services().settings))
        return;
    for (const char* path : kRightsButtons) {
        auto* button = qobject_cast<QAbstractButton*>(resolveObjectPath(form_, QString::fromLatin1(path)));
        // A path that leads to no button on this form gives null and is passed over, so one list
        // serves different screens. Buttons are only ever hidden here, which lets the pass run
        // repeatedly.
        if (button && rightHides(services().settings, pUserright, rightPosition(button)))
            hideForGood(button);
    }
}

bool StdScreen::event(QEvent* event)
{
    // A button shown again since the last pass is hidden when the window next becomes active.
    if (event->type() == QEvent::WindowActivate)
        applyRights();
    return QWidget::event(event);
}

// The texts stand in the order showFormMenu adds them, without its separator.
QStringList StdScreen::formMenuTexts() const
{
    QStringList texts = formMenuCaptions();
    for (const ShortcutEntry& e : shortcutEntries({pshortcut1, pshortcut2, pshortcut3, pshortcut4, pshortcut5}))
        texts << e.caption;
    return texts;
}

bool StdScreen::eventFilter(QObject* watched, QEvent* event)
{
    // A right click on the form's own background, not on one of its controls.
    if (watched == form_ && event->type() == QEvent::ContextMenu) {
        showFormMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void StdScreen::showFormMenu(const QPoint& globalPosition)
{
    // Taken before the menu opens, because the edit commands are meant for the control that has
    // the focus now; it may be null.
    QWidget* target = QApplication::focusWidget();
    const std::unique_ptr<QMenu> menu(core::makeEditMenu(target, formMenuCaptions(), this));
    const auto entries = shortcutEntries({pshortcut1, pshortcut2, pshortcut3, pshortcut4, pshortcut5});
    if (!entries.empty())
        menu->addSeparator();
    for (const ShortcutEntry& e : entries) {
        const QString command = e.command;
        connect(menu->addAction(e.caption), &QAction::triggered, this, [this, command] {
            if (!host_.scripts)
                return;
            if (const std::optional<QString> error = host_.scripts->runCommand(command, this))
                core::msgbox(services().messages, core::MessageKind::Stop, *error);
        });
    }
    // exec returns after the menu has closed, so the menu can be deleted on leaving the function.
    menu->exec(globalPosition);
}

void StdScreen::release()
{
    if (releasing_)
        return;
    // Set before the signal, so a second call made while the window closes returns at once and
    // releasing already answers true.
    releasing_ = true;
    emit released(); // the screen's window closes and takes the screen with it
    // A screen inside a dialog or subwindow goes with that window. One that is its own window
    // removes itself, later, since the call may come from one of its own controls.
    if (window() == this) {
        hide();
        deleteLater();
    }
}

// The field is made up only to give typedValue a date type to read the text by. A text it rejects
// shows its message, puts the focus back in the box and gives nothing.
std::optional<QDate> StdScreen::typedDate(QLineEdit* box)
{
    const db::FieldDef date{u"datadate"_qs, db::FieldType::Date, 0, 0};
    const db::Result<db::Value> value = core::typedValue(date, box->text(), services().environment.dateFormat());
    if (!value) {
        core::msgbox(services().messages, core::MessageKind::Stop, value.error().message);
        box->setFocus();
        return std::nullopt;
    }
    return value->toDate();
}

} // namespace deruriro::framework
