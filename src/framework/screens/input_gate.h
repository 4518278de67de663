// The one gate through which the focus enters and leaves the framework's inputs. Qt cannot refuse a
// focus change, so each screen has one event filter, watching every framework input on it, that
// asks the rules as the focus arrives (may the input be entered in this state?) and as it leaves
// (may the value stay?), and puts the focus back when the answer is no: an input refused entry
// passes the focus on (Tab and Backtab to the next input that takes it, anything else back where
// it was), a refused value keeps the focus in its input and the person is told why once the focus
// is back. An input that may not be entered takes no click, wheel, key (but Tab and the function
// keys), drop or right-click either, so a check box cannot be ticked nor a list turned. The gate
// also carries the framework key handler (F2 to F12) of every input.
#pragma once
#include "framework/input_rules.h"
#include "framework/screens/std_screen.h"

#include <QPointer>

#include <functional>
#include <optional>
#include <vector>

class QKeyEvent;

namespace deruriro::framework {

// What a leave check answers when the value may not stay: the telling of it, run once the focus is
// back in the input (it may show a message box).
using Refusal = std::function<void()>;
using LeaveCheck = std::function<std::optional<Refusal>()>;

// What every framework input tells the gate. An input is the widget a form places (the labelled
// input's container, the text box, the check box …); its inner widgets are part of it.
class FrameworkInput {
public:
    virtual ~FrameworkInput() = default;

    virtual QWidget* inputWidget() = 0;
    // `When`: whether it may take the focus in this state.
    virtual bool mayEnter(ScreenState state) const { return framework::mayEnter(state); }
    // Lookup inputs open their pick window on F2.
    virtual bool isLookup() const { return false; }
    // The right-click menu: the four edit commands, or nothing at all.
    virtual bool hasEditMenu() const { return false; }
    // A right click that the input's container gives a meaning of its own (the range selector's end
    // takes the start's value), in place of the edit menu.
    std::function<void()> rightClick;

    // The gate has taken the input on its screen (language, settings and services are known).
    virtual void attached(StdScreen& /*screen*/) {}
    // `GotFocus` and `LostFocus`: the focus has entered it, or left it for good.
    virtual void entered() {}
    virtual void left() {}
    // `Valid`: run as the focus would leave, after the checks of the field it is bound to.
    virtual std::optional<Refusal> leaveCheck() { return std::nullopt; }
    // F2 (lookup inputs only) and a double-click; only ever while the input may be entered. A
    // double-click that opened a window is not the platform's any more (no word is selected).
    virtual void pick() {}
    virtual bool doubleClicked() { return false; }
};

class InputGate : public QObject {
    Q_OBJECT
public:
    explicit InputGate(StdScreen& screen);
    ~InputGate() override;

    // The gate of the screen a widget sits on (the nearest one up); null outside any screen.
    static InputGate* of(const QWidget* widget);
    // The framework input a widget is, or is part of; null for any other control.
    static FrameworkInput* inputOf(QWidget* widget);
    // What an input calls as it is first shown, so that inputs made after the screen opened (the
    // editors of grid cells) are watched too; the screen attaches those its form holds as it opens.
    static void attachInput(FrameworkInput* input);

    StdScreen& screen() const { return screen_; }
    void attach(FrameworkInput* input);
    void attachAll(QWidget* form);

    // An input bound to a field: its type decides what "empty" is on entry, and `check` (that the
    // typed text is one the field holds) runs before the input's own check as it is left.
    void bindField(QWidget* widget, db::FieldType type, LeaveCheck check);
    std::optional<db::FieldType> boundFieldType(const QWidget* widget) const;

    // Whether the input may take the focus now.
    bool mayEnter(const FrameworkInput* input) const;
    // The screen's state changed: an input holding the focus that may no longer be entered gives
    // it up to the form, unchecked (nothing can have been typed into it in this state).
    void stateChanged();
    // As if the person left the input that holds the focus: its checks run, a refusal is told and
    // the focus stays; whether it passed. A toolbar takes no focus, so its save asks this first.
    bool leaveFocusedInput();
    // The framework key handler, for the controls that carry it (the inputs, grid columns): F3 and
    // F4 press the toolbar's save and undo buttons while they are enabled, F5 to F12 focus the
    // objects `pfocus_f5` .. `pfocus_f12` name, F2 opens a lookup input's pick window. Whether the
    // key was one of them; the key is never swallowed.
    bool runFrameworkKey(const QKeyEvent& key, FrameworkInput* input);

    // Opens a picker window of the run's register with the screen as its owner; nothing when the
    // run has no such window or it was cancelled.
    std::optional<QString> openPicker(const QString& window, const QString& value, double row, double column);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    class MouseSwallower;
    struct Bound {
        QPointer<QWidget> widget;
        db::FieldType type;
        LeaveCheck check;
    };

    void watch(QWidget* widget);
    bool focusIn(FrameworkInput* input, QWidget* widget, Qt::FocusReason reason);
    bool focusOut(FrameworkInput* input, QWidget* widget, Qt::FocusReason reason);
    bool keyPress(FrameworkInput* input, QWidget* widget, QKeyEvent* key);
    std::optional<Refusal> checkLeave(FrameworkInput* input);
    void refuseEntry(QWidget* widget, Qt::FocusReason reason);
    QWidget* nextTaking(QWidget* from, bool forward) const;
    bool onScreen(const QWidget* widget) const;
    bool quiet(const QWidget* widget) const;
    void pressToolbarButton(QChar accessKey);
    void focusNamed(const QString& path);

    StdScreen& screen_;
    std::vector<QPointer<QWidget>> watched_;
    std::vector<Bound> bound_;
    FrameworkInput* entered_ = nullptr; // the input the focus has entered and not yet left
    QPointer<QWidget> enteredWidget_;
    QPointer<QWidget> lastFocus_;       // where the focus was before the focus change in hand
    // Widgets whose focus events the gate's own putting back of the focus causes: they never saw
    // the focus arrive, or never saw it go, so they are not told of it.
    std::vector<QPointer<QWidget>> quiet_;
    MouseSwallower* swallower_;
};

} // namespace deruriro::framework
