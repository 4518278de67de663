/*
 * Stands in for the sales screen that the touch tiles act on. The constructor fills the form,
 * opens the order tables and hands the host to the tiles found on the form, which can then call
 * back through the host's virtual methods. The dialog methods open no window: they note the
 * request, then answer from what the test has queued or set beforehand.
 */
#include "sales_test_host.h"

#include "ui_sales_host.h"

#include "touch/screens/sale_tile.h"
#include "touch/screens/sales_goods_tiles.h"
#include "touch/screens/small_sale_tile.h"

#include <QCoreApplication>
#include <QPixmap>

namespace deruriro::touch::testing {

SalesTestHost::SalesTestHost(framework::ScreenHost& host, HostKit& kit)
    : OrderTestHost(host, u"touchsale"_qs, kit), ui_(std::make_unique<Ui::SalesHost>())
{
    // The searches below walk the children of form(), so they would find no tile before this has
    // run.
    ui_->setupUi(form());
    openOrder(u"outp"_qs, u"outp_v"_qs, u"opitem_v"_qs,
              {u"line_no"_qs, u"goodno"_qs, u"goodname2"_qs, u"tradeqty"_qs, u"saleprice"_qs, u"okind"_qs},
              {QCoreApplication::translate("SalesTestHost", "項次"),
               QCoreApplication::translate("SalesTestHost", "商品編號"),
               QCoreApplication::translate("SalesTestHost", "品名"),
               QCoreApplication::translate("SalesTestHost", "數量"),
               QCoreApplication::translate("SalesTestHost", "單價"),
               QCoreApplication::translate("SalesTestHost", "類別")});
    for (auto* tile : form()->findChildren<screens::GoodsSaleTile*>())
        tile->setSalesHost(this);
    for (auto* tile : form()->findChildren<screens::SalesGoodsTile*>())
        tile->setSalesHost(this);
    for (auto* tile : form()->findChildren<screens::ProcessGoodsTile*>())
        tile->setSalesHost(this);
    for (auto* tile : form()->findChildren<screens::SmallSaleTile*>())
        tile->setSalesHost(this);
}

SalesTestHost::~SalesTestHost() = default;

void SalesTestHost::setTotalTime(const QString& text) { ui_->stextbox11->setText(text); }

void SalesTestHost::runGoodsFollowUp() { ui_->shape48->click(); }

bool SalesTestHost::photoShown() const
{
    const QVariant shown = property("nPshowipicx");
    const bool numeric = shown.typeId() == QMetaType::Int || shown.typeId() == QMetaType::Double
                         || shown.typeId() == QMetaType::LongLong;
    return numeric && shown.toDouble() == 1;
}

void SalesTestHost::showPhoto(const QString& path)
{
    photo = path;
    ui_->image3->setPixmap(QPixmap(path));
}

void SalesTestHost::setHolderLabelFontSize(int size)
{
    QFont font = ui_->slabel1->font();
    font.setPointSize(size);
    ui_->slabel1->setFont(font);
}

tiles::AddOnAnswer SalesTestHost::pickAddOn(const tiles::AddOnOffer& offer)
{
    addOnOffers.push_back(offer);
    // With no script left the answer is 0 with the offered quantity handed back; the offer is
    // already logged, so a test can count cancelled offers too.
    if (addOnAnswers.empty())
        return {0, offer.quantity};
    const tiles::AddOnAnswer answer = addOnAnswers.front();
    addOnAnswers.pop_front();
    return answer;
}

double SalesTestHost::askPeople()
{
    ++peopleAsked;
    if (peopleAnswers.empty())
        return 0;
    const double people = peopleAnswers.front();
    peopleAnswers.pop_front();
    return people;
}

tiles::ProcessChoiceAnswer SalesTestHost::chooseProcess(const tiles::ProcessChoiceRequest& request)
{
    processRequests.push_back(request);
    // Calling an empty std::function throws, hence the default answer when a test sets none.
    return processChoice ? processChoice(request) : tiles::ProcessChoiceAnswer{};
}

void SalesTestHost::newAction()
{
    // The base runs first because the state is read after it; the date comes from the kit's day,
    // not the clock, so tests can fix it.
    RecordScreen::newAction();
    if (machine().state() == framework::ScreenState::Adding && header_->hasCurrentRow())
        (void)header_->setValue("tradedate", db::Value::date(kit_.today));
}

} // namespace deruriro::touch::testing
