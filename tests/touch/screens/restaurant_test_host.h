// The restaurant test host: the first layout's ordering screen as a record screen over `outp_v`
// and `opitem_v`, with the containers `menuctn`, `kindctn` and `goodctn` (their buttons made from
// the form's counts), the order's boxes, `shape7` and the line grid `xbrowse1`. Touches and pages
// run the buttons' rules and the containers are drawn again after each; the choice screens answer
// from a script. It fills its menus as it is made. Made for the second layout, `kindctn` and
// `goodctn` hold that layout's menus and items instead (`menuctn` hidden), and `qtyadd`,
// `flavorform` and the scale answer from scripts too.
#pragma once
#include "button_host_kit.h"
#include "host_kit.h"
#include "framework/screens/line_grid.h"
#include "core/clock.h"
#include "support/scripted_scale.h"
#include "touch/buttons/second_layout_host.h"
#include "framework/screens/record_screen.h"

#include <functional>
#include <memory>

namespace Ui {
class RestaurantHost;
}

namespace deruriro::touch::screens {
class ButtonPanel;
}

namespace deruriro::touch::testing {

class RestaurantTestHost : public framework::RecordScreen, public buttons::SecondLayoutHost {
    Q_OBJECT
    Q_PROPERTY(QString pvxmenuno MEMBER pvxmenuno)
    Q_PROPERTY(double pvxkno READ kindKeyValue)
    Q_PROPERTY(double pvxgno READ itemKeyValue)
    Q_PROPERTY(bool psqlquery READ serverMode)
public:
    enum class Layout { First, Second };
    RestaurantTestHost(framework::ScreenHost& host, ButtonKit& kit, Layout layout = Layout::First);
    ~RestaurantTestHost() override;

    // ButtonHost
    const core::Settings& settings() const override { return kit_.settings; }
    const tiles::SaleDecimals& decimals() const override { return kit_.decimals; }
    core::MessageService& messages() override { return services().messages; }
    buttons::MenuReads& localReads() override { return *kit_.localReads; }
    buttons::MenuReads* serverReads() override { return kit_.serverReads.get(); }
    bool serverMode() const override { return kit_.serverMode; }
    const buttons::ButtonStyles& styles() const override { return kit_.styles; }
    bool mobile() const override { return kit_.mobile; }
    void refreshScreen() override;

    // RestaurantHost
    buttons::ButtonPage<buttons::MenuButton>& menus() override { return menus_; }
    buttons::ButtonPage<buttons::KindButton>& kinds() override { return kinds_; }
    buttons::ButtonPage<buttons::GoodsButton>& goods() override { return goods_; }
    void refreshContainers() override;
    QString menuNumber() const override { return pvxmenuno; }
    void setMenuNumber(const QString& menu) override { pvxmenuno = menu; }
    qint64 kindKey() const override { return pvxkno_; }
    void setKindKey(qint64 kind) override { pvxkno_ = kind; }
    qint64 itemKey() const override { return pvxgno_; }
    void setItemKey(qint64 item) override { pvxgno_ = item; }
    db::RowSet& order() override { return *header_; }
    db::RowSet& orderLines() override { return *lines_; }
    QString customerNumber() const override;
    QString invoiceKind() const override;
    double amount() const override;
    void setAmount(double amount) override;
    double tax() const override;
    void setShownName(const QString& name) override;
    void setTotalWithTax(double total) override;
    void setDiscountTotal(double total) override;
    void setTotalQuantity(double quantity) override;
    void setLineCount(int lines) override;
    void setShownQuantity(double quantity) override;
    void openQuantityKeypad() override;
    os::SerialLine& poleDisplay() override { return kit_.poleDisplay; }
    os::SerialLine& digitDisplay() override { return kit_.digitDisplay; }
    int displayPort() const override { return kit_.displayPort; }
    QString secondScreenFolder() const override { return kit_.secondScreenFolder; }
    void refreshLines() override;
    void focusLineColumn(int column) override;
    void activateCell(int row, int column) override;
    int activeRow() const override;
    void setActiveRow(int row) override;
    int activeColumn() const override;
    void openChoiceScreen(const buttons::ChoiceScreenRequest& request, buttons::ChoiceState& state) override;
    tiles::AddOnAnswer pickAddOn(const tiles::AddOnOffer& offer) override;
    void chooseCombination(buttons::CombinationChoice& choice) override;

    // SecondLayoutHost
    buttons::ButtonPage<buttons::SecondMenuButton>& menuButtons() override { return secondMenus_; }
    buttons::ButtonPage<buttons::SecondGoodsButton>& itemButtons() override { return secondItems_; }
    void refreshMenuButtons() override;
    void refreshItemButtons() override;
    double askQuantity(const buttons::QuantityAddRequest& request) override;
    std::optional<buttons::FlavourFormAnswer> chooseFlavours(const buttons::FlavourFormRequest& request) override;
    os::WeighingScale& scale() override { return scaleValue; }
    buttons::LineKindWords englishKindWords() const override;

    screens::ButtonPanel* panel(const char* name) const;
    framework::LineGrid* lineGrid() const;

    QString pvxmenuno;
    // The choice screens' script, and what they were asked.
    std::function<void(const buttons::ChoiceScreenRequest&, buttons::ChoiceState&)> choiceScreen;
    std::vector<buttons::ChoiceScreenRequest> choiceRequests;
    // The add-on picker's and the combination chooser's scripts (none: cancelled, nothing ticked).
    std::function<tiles::AddOnAnswer(const tiles::AddOnOffer&)> addOnPicker;
    std::function<void(buttons::CombinationChoice&)> combinationChooser;
    // The moment and the holidays a menu item's touch judges its promotions by.
    core::FixedClock clock{QDateTime(QDate(2026, 3, 2), QTime(12, 0))};
    std::function<db::Result<bool>(const QDate&)> holidays = [](const QDate&) { return db::Result<bool>(false); };
    // The second layout's dialogs (none: cancelled) and scale.
    std::function<double(const buttons::QuantityAddRequest&)> quantityDialog;
    std::function<std::optional<buttons::FlavourFormAnswer>(const buttons::FlavourFormRequest&)> flavourForm;
    deruriro::testing::ScriptedScale scaleValue;

protected:
    void refresh() override;
    // The order's key goes to every line before the toolbar's save.
    bool prepareSave() override;

private:
    double kindKeyValue() const { return double(pvxkno_); }
    double itemKeyValue() const { return double(pvxgno_); }
    QLineEdit* box(QStringView path) const;
    void show(QStringView path, double value, int decimals);
    void buildFirstLayout();
    void buildSecondLayout(); // restaurant_test_host_second.cpp

    ButtonKit& kit_;
    Layout layout_;
    std::unique_ptr<Ui::RestaurantHost> ui_;
    buttons::ButtonPage<buttons::MenuButton> menus_;
    buttons::ButtonPage<buttons::KindButton> kinds_;
    buttons::ButtonPage<buttons::GoodsButton> goods_;
    buttons::ButtonPage<buttons::SecondMenuButton> secondMenus_;
    buttons::ButtonPage<buttons::SecondGoodsButton> secondItems_;
    qint64 pvxkno_ = 0, pvxgno_ = 0;
    db::RowSet* header_ = nullptr;
    db::RowSet* lines_ = nullptr;
};

} // namespace deruriro::touch::testing
