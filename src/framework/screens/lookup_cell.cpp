/*
 * Keeps a grid cell's editor open until the editor's own leave check passes. An event filter on
 * the editor sees focus losses and cell-leaving keys, and the lookup box installs it again at each
 * Show event. A filter result of true ends the event there; false lets it travel on to the grid.
 */
#include "framework/screens/lookup_cell.h"

#include "framework/screens/cell_leave_keys.h"

#include <QKeyEvent>
#include <QTimer>

namespace deruriro::framework {
namespace {

class CellEditorGuard : public QObject {
public:
    CellEditorGuard(QWidget* editor, FrameworkInput* input) : QObject(editor), input_(input) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* editor = qobject_cast<QWidget*>(watched);
        if (!editor)
            return false;
        if (event->type() == QEvent::FocusOut) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (!telling_ && focusTakenByClickAround(*editor, reason)) {
                // Taking the focus back waits for the event loop, because the focus change is
                // still under way here. The editor is the timer's context, so the call is dropped
                // if it is deleted first.
                QTimer::singleShot(0, editor, [editor] {
                    if (editor->isVisible())
                        editor->setFocus(Qt::OtherFocusReason);
                });
                return true;
            }
            return telling_ || focusOnlyLent(reason);
        }
        if (event->type() != QEvent::KeyPress || !keyLeavesCell(*static_cast<QKeyEvent*>(event)))
            return false;
        InputGate* gate = InputGate::of(editor);
        if (!gate || !gate->mayEnter(input_))
            return false;
        std::optional<Refusal> refusal = input_->leaveCheck();
        if (!refusal)
            return false;
        // A refusal may open a message box that takes the focus; while the flag is set, that
        // FocusOut is swallowed.
        telling_ = true;
        (*refusal)();
        telling_ = false;
        editor->setFocus(Qt::OtherFocusReason);
        return true;
    }

private:
    FrameworkInput* input_;
    bool telling_ = false;
};

} // namespace

void guardCellEditor(QWidget* editor, FrameworkInput* input)
{
    // Installed again on every show, so it acts before the grid's own filter.
    static const char* const kGuard = "deruriroCellGuard";
    auto* guard = editor->property(kGuard).value<QObject*>();
    if (!guard) {
        guard = new CellEditorGuard(editor, input);
        editor->setProperty(kGuard, QVariant::fromValue(guard));
    }
    // Installing a filter that is already there moves it to the front instead of adding a second
    // one.
    editor->installEventFilter(guard);
}

// -- lookup cells

LookupCellBox::LookupCellBox(QWidget* parent, const QString& pickWindow, const QString& table, const QString& key)
    : BGetKey(parent)
{
    setFrame(false);
    pshowform = pickWindow;
    pshowselect = table;
    pshowkey = key;
}

bool LookupCellBox::event(QEvent* event)
{
    if (event->type() == QEvent::Show)
        guardCellEditor(this, this);
    return BGetKey::event(event);
}

} // namespace deruriro::framework
