/*
 * Builds a start and an end input with their captions and fills them from the database the first
 * time the widget shows. The constructor stores each input's wishes as dynamic properties and
 * fillStartValues reads them back, so a screen that wants another table, field or value has to set
 * them before that first show.
 */
#include "framework/screens/range_choice.h"

#include "core/messages.h"
#include "framework/range_start.h"
#include "framework/screens/std_screen.h"


namespace deruriro::framework {

RangeChoice::RangeChoice(QWidget* parent)
    : QWidget(parent), label1_(new SLabel(this)), begin_(new STextBox(this)), label2_(new SLabel(this)),
      end_(new STextBox(this))
{
    label1_->setObjectName(u"Slabel1"_qs);
    label1_->setText(tr("查詢範圍 從"));
    begin_->setObjectName(u"xbeginno"_qs);
    label2_->setObjectName(u"Slabel2"_qs);
    label2_->setText(tr("至"));
    end_->setObjectName(u"xendno"_qs);
    // The text box class's start properties, with its defaults.
    for (QLineEdit* input : {begin_, end_}) {
        input->setProperty("pdispvalue", 0);
        input->setProperty("pdispkey", u"datadate"_qs);
        input->setProperty("pdispselect", u"outp"_qs);
    }
    row_ = new RangeRow(this, label1_, begin_, label2_, end_);
}

db::Status RangeChoice::fillStartValues(db::Database& db, core::DateFormat format)
{
    db::Status first;
    for (QLineEdit* input : {begin_, end_}) {
        const auto start = RangeStart(input->property("pdispvalue").toInt());
        // Any other number, such as the default 0, leaves the text alone; a property that is not a
        // number also reads as 0.
        if (start != RangeStart::Smallest && start != RangeStart::Largest)
            continue;
        const db::Result<QString> text = rangeStartText(db, input->property("pdispselect").toString(),
                                                        input->property("pdispkey").toString(), start, format);
        if (text)
            input->setText(*text);
        else if (first)
            first = text.error();
    }
    // A failed start does not stop the loop, so the end is still tried; when both fail, the error
    // of the start is the one returned.
    return first;
}

void RangeChoice::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    if (started_)
        return;
    // Set before the screen is looked up: a widget first shown off a screen is not filled by a
    // later show either.
    started_ = true;
    StdScreen* screen = owningScreen(this);
    if (!screen)
        return;
    core::Services& services = screen->services();
    if (const db::Status s = fillStartValues(services.database, services.environment.dateFormat()); !s)
        core::msgbox(services.messages, core::MessageKind::Stop, s.error().message);
}

} // namespace deruriro::framework
