/*
 * Filters the events of a screen's framework inputs and decides, from the screen's state and the
 * leave checks, which of them go through. attach puts the filter on an input and its inner
 * widgets; eventFilter then finds the input a widget belongs to and passes focus and key events to
 * focusIn, focusOut and keyPress, where true stops the event. entered_ and enteredWidget_ describe
 * one input and are read together: the QPointer turns null when the widget is deleted, and the raw
 * pointer may then no longer be used. While the gate moves the focus itself, quiet_ names the
 * widgets whose focus events are swallowed.
 */
#include "framework/screens/input_gate.h"

#include "core/screens/edit_menu.h"
#include "framework/form_menu.h"

#include <QAbstractButton>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace deruriro::framework {

// After a click whose focus change was refused, the click itself must not reach the control it
// was aimed at (a button would be pressed, a box ticked): its press and release are swallowed.
class InputGate::MouseSwallower : public QObject {
public:
    using QObject::QObject;
    // The filter sits on the application, so it sees mouse events before any widget does; active_
    // keeps installing and removing it in pairs.
    void start()
    {
        if (!active_)
            qApp->installEventFilter(this);
        active_ = true;
    }
    void stop()
    {
        if (active_)
            qApp->removeEventFilter(this);
        active_ = false;
    }
    ~MouseSwallower() override { stop(); }

protected:
    // A press is swallowed and the filter stays; the release is swallowed too and ends it, so one
    // whole click disappears and the next one works.
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick: return true;
        case QEvent::MouseButtonRelease: stop(); return true;
        default: return false;
        }
    }

private:
    bool active_ = false;
};

namespace {

// Focus changes that are no person's move from one control to another: another window (a pick
// window, a message box) or a popup took it, or the menu bar.
bool windowChange(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason || reason == Qt::MenuBarFocusReason;
}

// A widget counts as within itself, and a null on either side gives false. isAncestorOf looks no
// further than one window, so a popup opened by an input is not within it.
bool within(const QWidget* widget, const QWidget* ancestor)
{
    return widget && ancestor && (widget == ancestor || ancestor->isAncestorOf(widget));
}

} // namespace

InputGate::InputGate(StdScreen& screen) : QObject(&screen), screen_(screen), swallower_(new MouseSwallower(this))
{
    // Qt emits focusChanged after both widgets have had their focus events, so during focusIn
    // lastFocus_ still names the previous widget. A null is skipped, which keeps the last widget
    // known while nothing has the focus.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now)
            lastFocus_ = now;
    });
}

InputGate::~InputGate() = default;

InputGate* InputGate::of(const QWidget* widget)
{
    for (const QObject* o = widget; o; o = o->parent())
        if (auto* screen = qobject_cast<const StdScreen*>(o))
            return screen->inputGate();
    return nullptr;
}

FrameworkInput* InputGate::inputOf(QWidget* widget)
{
    // The cast comes before the stop test, so an input that is itself a window is still found.
    // Stopping at the screen or window keeps an input further out from claiming the widget.
    for (QWidget* w = widget; w; w = w->parentWidget()) {
        if (auto* input = dynamic_cast<FrameworkInput*>(w))
            return input;
        if (qobject_cast<StdScreen*>(w) || w->isWindow())
            break;
    }
    return nullptr;
}

void InputGate::attachInput(FrameworkInput* input)
{
    if (InputGate* gate = of(input->inputWidget()))
        gate->attach(input);
}

void InputGate::attach(FrameworkInput* input)
{
    QWidget* widget = input->inputWidget();
    // An input can arrive twice, from the form as it opens and again as it is first shown; the
    // second time attached() must not run again.
    const bool known = std::any_of(watched_.begin(), watched_.end(), [widget](const QPointer<QWidget>& w) { return w == widget; });
    if (known)
        return;
    watch(widget);
    input->attached(screen_);
}

void InputGate::attachAll(QWidget* form)
{
    for (QWidget* w : form->findChildren<QWidget*>())
        if (auto* input = dynamic_cast<FrameworkInput*>(w))
            attach(input);
}

// Inner widgets are watched as well, because the focus and the mouse go to them and not to the
// container. Pointers to deleted widgets are dropped first, so the list does not grow with each
// closed cell editor.
void InputGate::watch(QWidget* widget)
{
    watched_.erase(std::remove(watched_.begin(), watched_.end(), nullptr), watched_.end());
    if (std::any_of(watched_.begin(), watched_.end(), [widget](const QPointer<QWidget>& w) { return w == widget; }))
        return;
    watched_.emplace_back(widget);
    widget->installEventFilter(this);
    for (QObject* child : widget->children())
        if (child->isWidgetType())
            watch(static_cast<QWidget*>(child));
}

void InputGate::bindField(QWidget* widget, db::FieldType type, LeaveCheck check)
{
    // Entries of deleted widgets go first. A widget bound twice keeps both entries: boundFieldType
    // answers with the earlier one, while checkLeave runs both checks in order.
    bound_.erase(std::remove_if(bound_.begin(), bound_.end(), [](const Bound& b) { return !b.widget; }), bound_.end());
    bound_.push_back({widget, type, std::move(check)});
}

std::optional<db::FieldType> InputGate::boundFieldType(const QWidget* widget) const
{
    for (const Bound& b : bound_)
        if (b.widget == widget)
            return b.type;
    return std::nullopt;
}

// The state is read from the screen at each call, so a change of state counts from the next event
// on without telling the inputs.
bool InputGate::mayEnter(const FrameworkInput* input) const
{
    return input->mayEnter(ScreenState(screen_.condflag()));
}

bool InputGate::onScreen(const QWidget* widget) const
{
    // The last test turns away widgets of a screen nested in this one: they are descendants too,
    // but a nearer gate answers for them.
    return widget && widget != &screen_ && screen_.isAncestorOf(widget) && of(widget) == this;
}

bool InputGate::quiet(const QWidget* widget) const
{
    return std::any_of(quiet_.begin(), quiet_.end(), [widget](const QPointer<QWidget>& w) { return w == widget; });
}

bool InputGate::eventFilter(QObject* watched, QEvent* event)
{
    if (!watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    // The child may still be under construction, so only its QWidget part is used here. Whether it
    // belongs to an input is asked anew at each later event.
    if (event->type() == QEvent::ChildAdded) {
        QObject* child = static_cast<QChildEvent*>(event)->child();
        if (child->isWidgetType())
            watch(static_cast<QWidget*>(child));
        return false;
    }
    FrameworkInput* input = inputOf(widget);
    if (!input)
        return false;
    switch (event->type()) {
    case QEvent::FocusIn: return focusIn(input, widget, static_cast<QFocusEvent*>(event)->reason());
    case QEvent::FocusOut: return focusOut(input, widget, static_cast<QFocusEvent*>(event)->reason());
    case QEvent::KeyPress: return keyPress(input, widget, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease: return !mayEnter(input);
    case QEvent::MouseButtonDblClick:
        if (!mayEnter(input))
            return true;
        // Only a left double-click reaches doubleClicked(); when that returns true the widget does
        // not see the event.
        return static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && input->doubleClicked();
    case QEvent::Wheel:
        // A list or spinner turns under the wheel only once it has been entered.
        return !mayEnter(input) || !within(QApplication::focusWidget(), input->inputWidget());
    case QEvent::ContextMenu: {
        if (!mayEnter(input))
            return true;
        // The input's own meaning of a right click goes before the edit menu. An input with
        // neither swallows the event, so the widget's built-in menu does not appear.
        if (input->rightClick) {
            input->rightClick();
            return true;
        }
        if (!input->hasEditMenu())
            return true;
        const std::unique_ptr<QMenu> menu(core::makeEditMenu(widget, formMenuCaptions(), widget));
        menu->exec(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    case QEvent::Shortcut:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop: return !mayEnter(input);
    default: return false;
    }
}

bool InputGate::focusIn(FrameworkInput* input, QWidget* widget, Qt::FocusReason reason)
{
    // The gate is putting the focus somewhere itself: neither the widget nor the input hears of
    // it.
    if (quiet(widget))
        return true;
    const bool enteredAlready = enteredWidget_ && entered_ == input;
    // Coming back from a message box with nothing entered records the input, so its leave checks
    // will run, but entered() is not called. A move between two inner widgets changes nothing.
    if (windowChange(reason) || enteredAlready) {
        // The focus comes back from another window, or moves inside the input.
        if (!enteredAlready && mayEnter(input)) {
            entered_ = input;
            enteredWidget_ = input->inputWidget();
        }
        return false;
    }
    // refuseEntry moves the focus on while this event is still being delivered; returning true
    // then hides the arrival from the widget.
    if (!mayEnter(input)) {
        refuseEntry(widget, reason);
        return true;
    }
    // Recorded before entered() runs, so a focus change made in there already finds this input
    // entered and goes through its leave checks.
    entered_ = input;
    enteredWidget_ = input->inputWidget();
    input->entered();
    return false;
}

bool InputGate::focusOut(FrameworkInput* input, QWidget* widget, Qt::FocusReason reason)
{
    if (quiet(widget))
        return true;
    if (windowChange(reason))
        return false;
    // Qt has already switched the focus widget when FocusOut arrives, so this is the one gaining
    // the focus, or null when nothing does.
    QWidget* next = QApplication::focusWidget();
    if (within(next, input->inputWidget()))
        return false; // inside the input
    const bool isEntered = enteredWidget_ && entered_ == input;
    // Only a move to another control of this screen leaves the input; another screen taking the
    // focus, or the input going away, leaves its value for later.
    const bool checked = isEntered && onScreen(next) && !screen_.releasing() && input->inputWidget()->isVisible()
                         && mayEnter(input);
    if (checked) {
        if (std::optional<Refusal> refusal = checkLeave(input)) {
            // setFocus sends its events at once: FocusOut to next and FocusIn to widget. Both are
            // silenced, since next never had its entry and widget never saw its departure; without
            // that, next could have its own leave checks run.
            quiet_ = {next, widget};
            widget->setFocus(Qt::OtherFocusReason);
            quiet_.clear();
            if (reason == Qt::MouseFocusReason)
                swallower_->start();
            // The telling waits for the event loop, when the focus change is finished, because a
            // message box opened here would move the focus again. stop() follows it in case no
            // release has ended the swallowing.
            QTimer::singleShot(0, this, [this, tell = std::move(*refusal)] {
                tell();
                swallower_->stop();
            });
            return true;
        }
    }
    // Cleared before left() runs, so code in there no longer finds this input entered. An
    // unchecked departure, such as one to another screen, comes through here too.
    if (isEntered) {
        entered_ = nullptr;
        enteredWidget_ = nullptr;
        input->left();
    }
    return false;
}

// Tries three places in turn: the next input along the Tab order, the widget that had the focus
// before, and no focus at all. From A, a Tab into a barred B goes on to C, while a click on B goes
// back to A.
void InputGate::refuseEntry(QWidget* widget, Qt::FocusReason reason)
{
    QWidget* to = nullptr;
    if (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason)
        to = nextTaking(widget, reason == Qt::TabFocusReason);
    if (!to && lastFocus_ && lastFocus_ != widget && lastFocus_->window() == widget->window())
        to = lastFocus_;
    // Only the refused widget is silenced. The one receiving the focus gets its FocusIn as usual,
    // so an input there is entered by the normal rules.
    quiet_ = {widget};
    // Tab reasons are kept because widgets act on them, as a QLineEdit selects its text; any other
    // reason becomes a neutral one, so going back does not look like a click.
    if (to)
        to->setFocus(reason == Qt::BacktabFocusReason || reason == Qt::TabFocusReason ? reason : Qt::OtherFocusReason);
    else
        widget->clearFocus();
    quiet_.clear();
}

// The next control on the screen that Tab (or Backtab) gives the focus to, skipping the inputs
// that may not be entered now, as Qt's own walk skips the controls that take no focus.
QWidget* InputGate::nextTaking(QWidget* from, bool forward) const
{
    QWidget* w = from;
    for (;;) {
        w = forward ? w->nextInFocusChain() : w->previousInFocusChain();
        // The focus chain is a ring, so meeting the start again means that no widget qualified.
        if (!w || w == from)
            return nullptr;
        if (!onScreen(w) || w->focusProxy() || (w->focusPolicy() & Qt::TabFocus) != Qt::TabFocus || !w->isVisible()
            || !w->isEnabled())
            continue;
        if (FrameworkInput* other = inputOf(w); other && !mayEnter(other))
            continue;
        return w;
    }
}

std::optional<Refusal> InputGate::checkLeave(FrameworkInput* input)
{
    QWidget* widget = input->inputWidget();
    // The bound widget may be the input or a part of it. The first refusal ends the search, and
    // the input's own check runs only when every bound check has passed.
    for (const Bound& b : bound_)
        if (b.check && within(b.widget, widget))
            if (std::optional<Refusal> refusal = b.check())
                return refusal;
    return input->leaveCheck();
}

bool InputGate::leaveFocusedInput()
{
    // enteredWidget_ is tested first because entered_ may point to a deleted input. Nothing
    // entered, or a state that bars the input, counts as passed.
    if (!enteredWidget_ || !mayEnter(entered_))
        return true;
    // The focus has not moved, so the refusal is told at once. After a pass the input stays
    // entered, and its checks run again when the focus really leaves.
    if (std::optional<Refusal> refusal = checkLeave(entered_)) {
        (*refusal)();
        return false;
    }
    return true;
}

void InputGate::stateChanged()
{
    if (!enteredWidget_ || mayEnter(entered_))
        return;
    // This sends the input a FocusOut; as it may no longer be entered, focusOut skips the checks
    // and goes straight to left().
    screen_.form()->setFocus(Qt::OtherFocusReason);
}

bool InputGate::keyPress(FrameworkInput* input, QWidget* widget, QKeyEvent* key)
{
    // A key the inner widget leaves goes on to the input itself: the input's own level runs the
    // handler, once.
    if (widget == input->inputWidget() && runFrameworkKey(*key, input))
        return false;
    // A framework key seen at an inner widget is let through without running, so that it can climb
    // to the input. In a barred state a letter ends up below and is swallowed.
    if (frameworkKey(key->key(), input->isLookup()).command != KeyCommand::None || mayEnter(input))
        return false;
    // Holding the focus in a state that allows no typing: only moving on gets through.
    return key->key() != Qt::Key_Tab && key->key() != Qt::Key_Backtab && key->key() != Qt::Key_Escape;
}

bool InputGate::runFrameworkKey(const QKeyEvent& key, FrameworkInput* input)
{
    // Shift is not in the list, so Shift with a function key still counts as that key.
    if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const FrameworkKey command = frameworkKey(key.key(), input && input->isLookup());
    switch (command.command) {
    case KeyCommand::None: return false;
    case KeyCommand::Save:
    case KeyCommand::Undo: pressToolbarButton(*toolbarAccessKey(command.command)); return true;
    case KeyCommand::Focus:
        // An unset property reads as an empty string, which focusNamed ignores; the key still
        // counts as handled.
        focusNamed(screen_.property(focusPropertyName(command.functionKey).constData()).toString());
        return true;
    case KeyCommand::Pick:
        if (input && mayEnter(input))
            input->pick();
        return true;
    }
    return false;
}

// The toolbar's button with the access key, as Alt and the letter would press it: only while it is
// enabled, so F3 saves only where saving is allowed.
void InputGate::pressToolbarButton(QChar accessKey)
{
    QObject* toolbar = screen_.object(screen_.pcmdmenu);
    if (!toolbar)
        return;
    // Counts from A, so the access key must be a capital Latin letter: 'C' gives Key_A + 2, which
    // is Key_C, and matches a button labelled "&Copy".
    const QKeySequence wanted(Qt::ALT | Qt::Key(Qt::Key_A + (accessKey.unicode() - u'A')));
    for (QAbstractButton* button : toolbar->findChildren<QAbstractButton*>()) {
        if (QKeySequence::mnemonic(button->text()) != wanted)
            continue;
        // The first button with the letter ends the search even when it cannot be pressed, so a
        // later one with the same letter is not clicked in its place.
        if (button->isEnabled() && button->isVisibleTo(&screen_))
            button->click();
        return;
    }
}

void InputGate::focusNamed(const QString& path)
{
    if (path.trimmed().isEmpty())
        return;
    // A path that leads to nothing, or to an object that is no widget, leaves the focus where it
    // is.
    if (auto* target = qobject_cast<QWidget*>(screen_.object(path)))
        target->setFocus(Qt::ShortcutFocusReason);
}

std::optional<QString> InputGate::openPicker(const QString& window, const QString& value, double row, double column)
{
    PickWindows* windows = screen_.host().pickWindows;
    if (!windows)
        return std::nullopt;
    return windows->open(window, PickRequest{value, row, column, &screen_});
}

} // namespace deruriro::framework
