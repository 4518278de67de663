// The inputs that choose rather than type: `combo` (a drop-down list), `chkbox` (a check box,
// caption "說明"), `opkey` (a group of two option buttons `Option1` and `Option2`, whose value is
// the number of the one chosen, 1 at the start) and `spin` (a spinner). Each takes the focus, and
// with it any change, only through the input gate; none has a right-click menu. `scmdbtn`, the
// plain command button (caption "Command1"), has no behaviour of its own: the screen writes its
// click, and it is pressed in every state.
#pragma once
#include "framework/screens/input_gate.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRadioButton>

namespace deruriro::framework {

class Combo : public QComboBox, public FrameworkInput {
    Q_OBJECT
public:
    explicit Combo(QWidget* parent = nullptr) : QComboBox(parent) {}
    QWidget* inputWidget() override { return this; }

protected:
    bool event(QEvent* event) override;
};

class ChkBox : public QCheckBox, public FrameworkInput {
    Q_OBJECT
    Q_PROPERTY(QString controlSource MEMBER controlSource)
public:
    explicit ChkBox(QWidget* parent = nullptr);
    // The view field the input shows (`FieldBinder`).
    QString controlSource;
    QWidget* inputWidget() override { return this; }

protected:
    bool event(QEvent* event) override;
};

class OpKey : public QWidget, public FrameworkInput {
    Q_OBJECT
    Q_PROPERTY(int value READ value WRITE setValue NOTIFY valueChanged)
public:
    explicit OpKey(QWidget* parent = nullptr);

    // The number of the option chosen (1 or 2); 0 when neither is.
    int value() const;
    void setValue(int value);
    QRadioButton* option(int number) const { return number == 1 ? option1_ : option2_; }

    QWidget* inputWidget() override { return this; }

signals:
    void valueChanged(int value);

protected:
    bool event(QEvent* event) override;

private:
    QRadioButton* option1_;
    QRadioButton* option2_;
    QButtonGroup* group_;
};

class Spin : public QDoubleSpinBox, public FrameworkInput {
    Q_OBJECT
public:
    explicit Spin(QWidget* parent = nullptr);
    QWidget* inputWidget() override { return this; }

protected:
    bool event(QEvent* event) override;
};

class SCmdBtn : public QPushButton {
    Q_OBJECT
public:
    explicit SCmdBtn(QWidget* parent = nullptr) : QPushButton(u"Command1"_qs, parent) {}
};

} // namespace deruriro::framework
