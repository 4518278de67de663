// The flavour-choice test host: a plain screen of 35 `gflavbtn` buttons (gflavbtn1 … gflavbtn35)
// and the box `stextbox2`, keeping its choice in `pmemo`, `prem` and `paddprice`. Opened with a
// memo, it fills its buttons with the first 35 flavours of its own `taste`, each chosen as the
// memo holds it, as the screen that holds them does.
#pragma once
#include "button_host_kit.h"
#include "framework/screens/std_screen.h"
#include "touch/buttons/flavour_hosts.h"

#include <memory>

namespace Ui {
class FlavourChoiceTestHost;
}

namespace deruriro::touch::testing {

class FlavourChoiceTestHost : public framework::StdScreen, public buttons::FlavourChoiceHost {
    Q_OBJECT
    Q_PROPERTY(QString pmemo MEMBER pmemo)
    Q_PROPERTY(QString prem MEMBER prem)
    Q_PROPERTY(double paddprice MEMBER paddprice)
public:
    FlavourChoiceTestHost(framework::ScreenHost& host, ButtonKit& kit, const QString& memo);
    ~FlavourChoiceTestHost() override;

    // ButtonHost
    const core::Settings& settings() const override { return kit_.settings; }
    const tiles::SaleDecimals& decimals() const override { return kit_.decimals; }
    core::MessageService& messages() override { return services().messages; }
    buttons::MenuReads& localReads() override { return *kit_.localReads; }
    buttons::MenuReads* serverReads() override { return kit_.serverReads.get(); }
    bool serverMode() const override { return kit_.serverMode; }
    const buttons::ButtonStyles& styles() const override { return kit_.styles; }
    bool mobile() const override { return kit_.mobile; }
    void refreshScreen() override { refreshFlavourButtons(); }

    // FlavourChoiceHost
    buttons::ButtonPage<buttons::FlavourButton>& flavourButtons() override { return buttons_; }
    void refreshFlavourButtons() override;
    QString memo() const override { return pmemo; }
    void setMemo(const QString& memo) override { pmemo = memo; }
    void setFlavourText(const QString& text) override { prem = text; }
    void setExtraPrice(double price) override { paddprice = price; }
    void showFlavourText(const QString& text) override;

    QString pmemo, prem;
    double paddprice = 0;

private:
    ButtonKit& kit_;
    std::unique_ptr<Ui::FlavourChoiceTestHost> ui_;
    buttons::ButtonPage<buttons::FlavourButton> buttons_;
};

} // namespace deruriro::touch::testing
