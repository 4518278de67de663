// The weighing-entry test host of `thobje`: an entry screen (adding while it stands) whose fields a
// touch fills.
#pragma once
#include "framework/screens/std_screen.h"
#include "host_kit.h"

#include <QLineEdit>

#include <memory>

namespace Ui {
// Answers a weighing tile's questions and shows its results during a test. Settings, decimals,
// readers and the scale come from the shared kit, while the clock, messages, database and
// temporary names come from the screen's own services. What the tile sets goes as text into the
// form's line edits, found by their object paths, with numbers formatted on the way.
class WeighingHost;
}

namespace deruriro::touch::testing {

class WeighingTestHost : public framework::StdScreen, public tiles::WeighingHost {
public:
    WeighingTestHost(framework::ScreenHost& host, HostKit& kit);
    ~WeighingTestHost() override;

    // TileHost
    const core::Settings& settings() const override { return kit_.settings; }
    const tiles::SaleDecimals& decimals() const override { return kit_.decimals; }
    QDate today() const override { return kit_.today; }
    const core::Clock& clock() const override { return services().clock; }
    core::MessageService& messages() override { return services().messages; }
    // The local reader is dereferenced here, so the kit must hold one before this is called; the
    // server reader goes out as a plain pointer.
    posdata::PosReads& localReads() override { return *kit_.localReads; }
    posdata::PosReads* serverReads() override { return kit_.serverReads; }
    db::Database& database() override { return services().database; }
    core::TempNames& tempNames() override { return services().tempNames; }
    core::SqlPassThrough* passThrough() override { return kit_.passThrough; }
    bool showPictures() const override { return kit_.showPictures; }
    bool showPrices() const override { return kit_.showPrices; }

    // WeighingHost
    void setGoodsNumber(const QString& goodno) override { text(u"form1.fgetkey2.text1")->setText(goodno); }
    void setGoodsName(const QString& name) override { text(u"form1.getkey4.text1")->setText(name); }
    void setSpecification(const QString& spec) override { text(u"form1.getkey1.text1")->setText(spec); }
    void setUnit(const QString& unit) override { text(u"form1.getkey3.text1")->setText(unit); }
    void setWeightUnit(const QString& unit) override { text(u"form1.getkey5.text1")->setText(unit); }
    void setWeightPrice(double price) override { number(u"form1.getkey8.text1", price, kit_.decimals.price); }
    void setQuantity(double quantity) override { number(u"form1.getkey7.text1", quantity, kit_.decimals.quantity); }
    // Price and quantity follow the kit's decimals, but a weight keeps three places whatever the
    // kit says.
    void setWeight(double weight) override { number(u"form1.getkey6.text1", weight, kWeightDecimals); }
    void focusEntryBox() override;
    void setEntryMode(const QString& mode) override { text(u"form1.stextbox5")->setText(mode); }
    os::WeighingScale& scale() override { return kit_.scale; }

protected:
    void init(std::optional<framework::MenuPosition> position) override;

private:
    static constexpr int kWeightDecimals = 3;
    // The path must name a QLineEdit: the cast gives null for another type, and the setters call
    // through the result at once.
    QLineEdit* text(QStringView path) { return qobject_cast<QLineEdit*>(object(path)); }
    void number(QStringView path, double value, int decimals)
    {
        // Fixed notation keeps trailing zeros: a weight of 1.5 is shown as "1.500".
        text(path)->setText(QString::number(value, 'f', decimals));
    }

    HostKit& kit_;
    // The form type is only declared in this header, so the destructor has to be defined where
    // that type is complete.
    std::unique_ptr<Ui::WeighingHost> ui_;
};

} // namespace deruriro::touch::testing
