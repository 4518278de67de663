// The controls the parameter and title screens are made of beyond the framework's own: an option
// group of any number of options (the framework's `opkey` holds two), a text box with a leave check
// and a leave action of its screen's choosing, the width of a box and the payroll folder's validator.
#pragma once
#include "framework/screens/input_gate.h"
#include "framework/screens/text_inputs.h"

#include <QButtonGroup>
#include <QValidator>
#include <QWidget>

#include <functional>
#include <optional>

namespace deruriro::admin {

// An option group: its options side by side, the first chosen at the start. Its value is the
// index of the option chosen, counted from 0. It takes the focus, and with it a choice, only
// through the input gate.
class OptionGroup : public QWidget, public framework::FrameworkInput {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue)
public:
    explicit OptionGroup(const QStringList& options, QWidget* parent = nullptr);

    int value() const;
    void setValue(int index);
    int count() const { return int(group_->buttons().size()); }
    QAbstractButton* option(int index) const { return group_->button(index); }

    QWidget* inputWidget() override { return this; }

signals:
    // The person chose an option (never sent for setValue).
    void chosen(int index);

protected:
    bool event(QEvent* event) override;

private:
    QButtonGroup* group_;
};

// A text box whose screen decides what leaving it checks and does.
class ParamTextBox : public framework::STextBox {
    Q_OBJECT
public:
    explicit ParamTextBox(QWidget* parent = nullptr) : STextBox(parent) {}

    // Run as the focus would leave: a refusal keeps the focus in the box.
    std::function<std::optional<framework::Refusal>()> check;
    // Run once the focus has left the box for another control of the screen.
    std::function<void()> whenLeft;

    std::optional<framework::Refusal> leaveCheck() override;
    void left() override;
};

// Makes a box as wide as `bytes` figures of its font, so a full box shows whole (a Chinese
// character takes the room of two).
void fitToWidth(QLineEdit* box, int bytes);

// The payroll folder's box: whatever the split into its two stored parts can hold.
class PayrollPathValidator : public QValidator {
    Q_OBJECT
public:
    using QValidator::QValidator;
    State validate(QString& input, int& position) const override;
};

} // namespace deruriro::admin
