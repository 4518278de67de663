/*
 * Builds a caption row with two lookup boxes, the two ends of a key range, and gives each box its
 * start value when a screen takes it in. Once its base class is attached, a box calls back into
 * the selector, which looks up a key by the box's own `pshowselect`, `pshowkey` and `pdispvalue`.
 * Both calls share `startError_`, so what the first one reported decides whether the second one
 * speaks.
 */
#include "output/screens/range_selector.h"

#include "core/messages.h"
#include "framework/screens/record_screen.h"
#include "output/range_selector_start.h"


namespace deruriro::output {

RangeKey::RangeKey(RangeSelector* selector) : BGetKey(selector), selector_(selector) {}

void RangeKey::attached(framework::StdScreen& screen)
{
    // After the lookup's own start (its tooltip), before the screen's start program runs.
    BGetKey::attached(screen);
    selector_->fillStart(this, screen);
}

RangeSelector::RangeSelector(QWidget* parent)
    : QWidget(parent), label1_(new framework::SLabel(this)), begin_(new RangeKey(this)),
      label2_(new framework::SLabel(this)), end_(new RangeKey(this))
{
    label1_->setObjectName(u"Slabel1"_qs);
    label1_->setText(tr("查詢代號 從"));
    begin_->setObjectName(u"xbeginno"_qs);
    label2_->setObjectName(u"Slabel2"_qs);
    label2_->setText(tr("至"));
    end_->setObjectName(u"xendno"_qs);
    begin_->pdispvalue = 1;
    end_->pdispvalue = 2;
    row_ = new framework::RangeRow(this, label1_, begin_, label2_, end_);
}

void RangeSelector::fillStart(RangeKey* input, framework::StdScreen& screen)
{
    core::Services& services = screen.services();
    db::DataSession* open = openTables_;
    // A session given by `setOpenTables` wins; failing that a record screen lends its own, and on
    // any other screen the lookup is handed null.
    if (!open)
        if (auto* record = qobject_cast<framework::RecordScreen*>(&screen))
            open = &record->session();
    const db::Result<std::optional<QString>> start =
        lookupRangeStart(services.database, services.settings, open, input->pshowselect, input->pshowkey,
                         input->pdispvalue, services.environment.dateFormat());
    if (!start) {
        // Both ends name the same table: its error is said once.
        const QString text = start.error().message;
        if (text != startError_)
            core::msgbox(services.messages, core::MessageKind::Stop, text);
        startError_ = text;
        return;
    }
    // A lookup that succeeds without a value leaves the box's text as it was.
    if (*start)
        input->setText(**start);
}

} // namespace deruriro::output
