// An option group of any number of options under its caption (`opkey` has two): its options side by
// side, or in rows of `columns`, the first chosen until the form says otherwise.
#pragma once
#include <QAbstractButton>
#include <QButtonGroup>
#include <QGroupBox>
#include <QStringList>

namespace deruriro::framework {

// `value` is the number of the option chosen, from 1.
class ChoiceGroup : public QGroupBox {
    Q_OBJECT
    Q_PROPERTY(QStringList options READ options WRITE setOptions)
    Q_PROPERTY(int columns READ columns WRITE setColumns)
    Q_PROPERTY(int value READ value WRITE setValue)
public:
    explicit ChoiceGroup(QWidget* parent = nullptr);

    QStringList options() const;
    void setOptions(const QStringList& options);
    int value() const;
    void setValue(int number);
    int columns() const { return columns_; }
    void setColumns(int columns);
    QAbstractButton* option(int number) const { return group_->button(number); }

private:
    QButtonGroup* group_;
    int columns_ = 0; // 0: one row
    int wanted_ = 0;  // the option a form chose, kept until the options come
};

} // namespace deruriro::framework
