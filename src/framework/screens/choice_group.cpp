/*
 * Keeps a set of radio buttons in a grid, with a button group whose ids are the option numbers
 * from 1. `setOptions` throws the old buttons away and builds new ones; `wanted_` carries a number
 * set earlier over to them.
 */
#include "framework/screens/choice_group.h"

#include <QGridLayout>
#include <QRadioButton>

#include <algorithm>

namespace deruriro::framework {

ChoiceGroup::ChoiceGroup(QWidget* parent) : QGroupBox(parent), group_(new QButtonGroup(this))
{
    new QGridLayout(this);
}

QStringList ChoiceGroup::options() const
{
    QStringList out;
    for (QAbstractButton* b : group_->buttons())
        out << b->text();
    return out;
}

void ChoiceGroup::setOptions(const QStringList& options)
{
    // `buttons()` returns a copy of the list, so taking buttons out of the group does not disturb
    // the loop.
    for (QAbstractButton* b : group_->buttons()) {
        group_->removeButton(b);
        delete b;
    }
    auto* grid = static_cast<QGridLayout*>(layout());
    // With 3 columns, option 5 (i = 4) lands in row 1, column 1, both counted from 0.
    const int perRow = columns_ > 0 ? columns_ : int(options.size());
    for (int i = 0; i < options.size(); ++i) {
        auto* b = new QRadioButton(options[i], this);
        b->setObjectName(u"Option%1"_qs.arg(i + 1));
        group_->addButton(b, i + 1);
        grid->addWidget(b, i / std::max(1, perRow), i % std::max(1, perRow));
    }
    if (QAbstractButton* b = group_->button(wanted_ > 0 && wanted_ <= options.size() ? wanted_ : 1))
        b->setChecked(true);
}

// `checkedId()` is -1 while nothing is checked; that becomes 0.
int ChoiceGroup::value() const { return std::max(0, group_->checkedId()); }

void ChoiceGroup::setValue(int number)
{
    // A form sets the value before its options' texts, which come with the translations.
    wanted_ = number;
    if (QAbstractButton* b = group_->button(number))
        b->setChecked(true);
}

void ChoiceGroup::setColumns(int columns)
{
    columns_ = columns;
    const int keep = value();
    setOptions(options());
    setValue(keep);
}

} // namespace deruriro::framework
