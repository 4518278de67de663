// The choice test host: the size-and-option and set-meal choice screens in one screen, with the
// containers `menuctn` (sizes), `menuctno` and `menuctnoi` (option groups and items), `menuctnp`
// and `menuctnpi` (set-meal groups and items), the boxes `stextbox1` to `stextbox4` and the
// confirm button. Opened for one menu item with the opener's working values, it fills its sizes and
// group buttons as it is made; its group tiles reach it through ChoiceGroupTiles, its choice
// buttons and pagers through the buttons' rules. Its screen services carry the point-of-sale
// settings, which the group tiles read. The quantity screen answers from a script.
#pragma once
#include "button_host_kit.h"
#include "framework/screens/std_screen.h"
#include "platform/db/data_session.h"
#include "touch/buttons/group_pages.h"

#include <deque>
#include <memory>
#include <optional>
#include <vector>

namespace Ui {
class ChoiceHost;
}

namespace deruriro::touch::screens {
class ButtonPanel;
}

namespace deruriro::touch::testing {

class ChoiceTestHost : public framework::StdScreen, public buttons::ChoiceHost {
    Q_OBJECT
    Q_PROPERTY(QString pvxgsno MEMBER pvxgsno)
    Q_PROPERTY(QString podatatype MEMBER podatatype)
    Q_PROPERTY(QString pvxmenuno MEMBER pvxmenuno)
    Q_PROPERTY(double pvxgxno MEMBER pvxgxno)
public:
    ChoiceTestHost(framework::ScreenHost& host, ButtonKit& kit, const buttons::ChoiceScreenRequest& request,
                   buttons::ChoiceState& state);
    ~ChoiceTestHost() override;

    // ButtonHost
    const core::Settings& settings() const override { return kit_.settings; }
    const tiles::SaleDecimals& decimals() const override { return kit_.decimals; }
    core::MessageService& messages() override { return services().messages; }
    buttons::MenuReads& localReads() override { return *kit_.localReads; }
    buttons::MenuReads* serverReads() override { return kit_.serverReads.get(); }
    bool serverMode() const override { return kit_.serverMode; }
    const buttons::ButtonStyles& styles() const override { return kit_.styles; }
    bool mobile() const override { return kit_.mobile; }
    void refreshScreen() override { refreshButtons(); }

    // ChoiceHost
    buttons::ButtonPage<buttons::ChoiceButton>& sizes() override { return sizes_; }
    buttons::ButtonPage<buttons::GroupButton>& optionGroups() override { return optionGroups_; }
    buttons::ButtonPage<buttons::ChoiceButton>& optionItems() override { return optionItems_; }
    buttons::ButtonPage<buttons::GroupButton>& setMealGroups() override { return setMealGroups_; }
    buttons::ButtonPage<buttons::ChoiceButton>& setMealItems() override { return setMealItems_; }
    void refreshButtons() override;
    QString menuNumber() const override { return pvxmenuno; }
    qint64 kindKey() const override { return request_.kindKey; }
    qint64 itemKey() const override { return request_.itemKey; }
    QString optionSource() const override { return podatatype; }
    QString currentGroup() const override { return pvxgsno; }
    void setCurrentGroup(const QString& group) override { pvxgsno = group; }
    void setFirstItemKey(qint64 key) override { pvxgxno = double(key); }
    buttons::ChoiceState& choices() override { return state_; }
    void showChoiceSummary(const QString& text) override;
    void showOptionSummary(const QString& text) override;
    void showChoicePrice(double price) override;
    void showOptionPrice(double price) override;
    std::optional<int> askQuantity(const buttons::QuantityRequest& request) override;
    db::RowSet& optionGroupNames() override;
    core::SqlPassThrough* passThrough() override { return kit_.passThrough; }

    screens::ButtonPanel* panel(const char* name) const;

    QString pvxgsno;
    QString podatatype;
    QString pvxmenuno;
    double pvxgxno = 0;
    // The quantity screen's script: each answer in turn, a cancel when none is left.
    std::deque<std::optional<int>> quantityAnswers;
    std::vector<buttons::QuantityRequest> quantityRequests;

private:
    ButtonKit& kit_;
    buttons::ChoiceScreenRequest request_;
    buttons::ChoiceState& state_;
    std::unique_ptr<Ui::ChoiceHost> ui_;
    buttons::ButtonPage<buttons::ChoiceButton> sizes_, optionItems_, setMealItems_;
    buttons::ButtonPage<buttons::GroupButton> optionGroups_, setMealGroups_;
    buttons::ChoiceGroupTiles optionTiles_;
    buttons::ChoiceGroupTiles setMealTiles_;
    db::DataSession session_;
    db::RowSet* vxtst_ = nullptr;
};

} // namespace deruriro::touch::testing
