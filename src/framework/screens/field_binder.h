// Binds a form's inputs to the current rows of its views: an input names the view field it shows in
// its `controlSource` property ("HDR_V.note"). An input shows its field's display text and gives
// back the value its typed text stands for (core::displayText / typedValue, dates in the format in
// force); values go into the row set when an input is left (or a box is ticked), and every input
// shows the current row again on refresh. An input writes its field only once the clerk (or the
// screen) changed what it shows, so a value shown with fewer decimals than it holds, or never
// touched, stays as stored: a save with nothing changed changes nothing. A text input takes no more characters than its field's
// Big5 width, so nothing is ever cut silently at the save; a typed text the field refuses is said
// so and the input keeps it (behind the screen's input gate, keeps the focus too). A tick box shows
// a logical field, or a number field holding the 0/1 of a flag (ticked when 1, written 1 or 0).
//
// An input whose `controlSource` names a view the session has not open, or a field its view lacks,
// is refused (std::logic_error) in a debug build and wherever the application's property
// `kStrictBindingsProperty` is true, as the tests set it; elsewhere it stays unbound.
#pragma once
#include "core/services.h"
#include "platform/db/data_session.h"

#include <QObject>
#include <QPointer>
#include <QValidator>

#include <functional>
#include <optional>
#include <vector>

class QWidget;

namespace deruriro::framework {

// The application property that makes bindAll refuse a source that is not there outside a debug build.
inline constexpr char kStrictBindingsProperty[] = "deruriro.strictBindings";

// Refuses a text wider than `width` Big5 bytes, as the field that will hold it would cut it.
class Big5WidthValidator : public QValidator {
    Q_OBJECT
public:
    Big5WidthValidator(int width, QObject* parent = nullptr) : QValidator(parent), width_(width) {}
    State validate(QString& input, int& position) const override;
    int width() const { return width_; }

private:
    int width_;
};

class FieldBinder : public QObject {
    Q_OBJECT
public:
    FieldBinder(db::DataSession& session, core::Services& services, QObject* parent = nullptr);

    // Binds every input below `form` whose `controlSource` names an open view's field ("VIEW.field";
    // a source without a view names none and is left alone).
    void bindAll(QWidget* form);
    // The text `input` shows for its field's value in place of core::displayText (a screen's own
    // picture, such as fewer decimals). An empty function puts the default back.
    using DisplayText = std::function<QString(const db::Value&)>;
    void setDisplayText(QWidget* input, DisplayText displayText);
    // Shows the current row of each bound view.
    void refresh();
    // Whether the inputs take typing (states 1 and 3).
    void setEditable(bool editable);
    // Whether `input` is bound, and whether a source ("VIEW.field") names a view open in the
    // binder's session and a field of it.
    bool binds(const QWidget* input) const;
    bool sourceExists(const QString& source) const;
    // Writes what every bound input holds now into its row; false (the refusal said, the focus on
    // the input) when one holds a text its field cannot take.
    bool commitInputs();

private:
    struct Binding {
        QPointer<QWidget> input;
        QString view;
        QString field;
        DisplayText displayText;
        // What the input showed last, from the row or as last written: unchanged, it writes nothing.
        QString shownText;
        bool shownChecked = false;
    };
    // Writes the input's value into its row; false when the field refused the typed text, which was
    // said and stays in the input.
    bool write(Binding& binding);
    // Whether the input holds something other than what it showed.
    bool edited(const Binding& binding) const;
    Binding* bindingOf(const QWidget* input);
    // What the typed text of the input stands for in its field, or the field's refusal.
    db::Result<db::Value> inputValue(const Binding& binding, const db::FieldDef& field) const;
    // The refusal of a text the field cannot take, in a state that takes typing.
    std::optional<db::Error> refusal(const Binding& binding) const;
    const db::FieldDef* fieldOf(const Binding& binding) const;
    void show(Binding& binding);

    db::DataSession& session_;
    core::Services& services_;
    std::vector<Binding> bindings_;
    bool editable_ = false;
    bool showing_ = false;
};

} // namespace deruriro::framework
