// The sales test host of the tiles `thobj`, `thobjs`, `thobjmt`, `thobjmp`, `thobjp` and `thobjpr`:
// a record screen over `outp_v` and `opitem_v` (the toolbar's defaults) with the members the tiles
// use, its dialogs answering from scripts.
#pragma once
#include "order_test_host.h"

#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace Ui {
class SalesHost;
}

namespace deruriro::touch::testing {

class SalesTestHost : public OrderTestHost<tiles::SalesHost> {
public:
    SalesTestHost(framework::ScreenHost& host, HostKit& kit);
    ~SalesTestHost() override;

    // SalesHost
    bool serverMode() const override { return psqlquery; }
    void setTotalTime(const QString& text) override;
    void runGoodsFollowUp() override;
    bool photoShown() const override;
    void showPhoto(const QString& path) override;
    void setHolderLabelFontSize(int size) override;
    tiles::AddOnAnswer pickAddOn(const tiles::AddOnOffer& offer) override;
    double askPeople() override;
    tiles::ProcessChoiceAnswer chooseProcess(const tiles::ProcessChoiceRequest& request) override;
    os::WeighingScale& scale() override { return kit_.scale; }
    QString secondScreenFolder() const override { return kit_.secondScreenFolder; }

    void newAction() override;

    bool psqlquery = false;
    QString photo; // the file gphoto.image3 shows

    // The dialogs' scripts: each takes its next answer, or answers as cancelled when none is left;
    // what each was given is kept.
    std::deque<tiles::AddOnAnswer> addOnAnswers;
    std::vector<tiles::AddOnOffer> addOnOffers;
    std::deque<double> peopleAnswers;
    int peopleAsked = 0;
    std::function<tiles::ProcessChoiceAnswer(const tiles::ProcessChoiceRequest&)> processChoice;
    std::vector<tiles::ProcessChoiceRequest> processRequests;

private:
    std::unique_ptr<Ui::SalesHost> ui_;
};

} // namespace deruriro::touch::testing
