// The flavour buttons as widgets: `tamenubtn` (border 3) of the ordering screen's `menuctn` in its
// flavour use, and `gflavbtn` (no border) of the flavour-choice screen. Each is a
// framework::CaptionTile with the six flavour properties as Qt properties and its members under
// their names; a touch on its shape is only signalled, what it does is touch/buttons/flavour_touch's.
// refresh() draws what buttons::flavourLook decides from the properties.
#pragma once
#include "framework/screens/text_inputs.h"
#include "framework/screens/unused_tiles.h"
#include "touch/buttons/flavour_buttons.h"

namespace deruriro::touch::screens {

class FlavourTileBase : public framework::CaptionTile {
    Q_OBJECT
    Q_PROPERTY(double paddprice MEMBER paddprice)
    Q_PROPERTY(bool pselect MEMBER pselect)
    Q_PROPERTY(QString pshowname MEMBER pshowname)
    Q_PROPERTY(QString ptasteno MEMBER ptasteno)
    Q_PROPERTY(bool pimgmk MEMBER pimgmk)
    Q_PROPERTY(bool pselmk MEMBER pselmk)
public:
    framework::STextBox* gprice() const { return gprice_; }
    QLabel* selimg() const { return selimg_; }
    // Draws the properties with the host's price digits, in the language installed now.
    void refresh(int priceDecimals);
    // The button's data written onto it, then drawn.
    void showButton(const buttons::FlavourButton& b, int priceDecimals);

    double paddprice = 0;
    bool pselect = false;
    QString pshowname, ptasteno;
    bool pimgmk = false, pselmk = false;

protected:
    FlavourTileBase(buttons::FlavourClass kind, int border, const QString& shapeName, QWidget* parent);
    virtual void showImage() {}
    // A touch on the caption only redraws the button: the choice stays.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The mark lies in the top right corner, over the caption's row, so showing it moves nothing.
    void resizeEvent(QResizeEvent* event) override;

private:
    buttons::FlavourClass kind_;
    int priceDecimals_ = 0;
    framework::STextBox* gprice_;
    QLabel* selimg_;
};

// `tamenubtn`: Image1 (hidden, no picture of its own), gprice (initially "NT$10000"), gname,
// selimg and Shape1.
class FlavourMenuTile : public FlavourTileBase {
    Q_OBJECT
public:
    explicit FlavourMenuTile(QWidget* parent = nullptr);
    QLabel* image1() const { return image1_; }

protected:
    void showImage() override;

private:
    QLabel* image1_;
};

// `gflavbtn`: selimg (the selection mark, stretched), gname, gprice and Shape3. Its price is
// written with the host's price digits, which its price mask `cPripic` stands for.
class FlavourChoiceTile : public FlavourTileBase {
    Q_OBJECT
public:
    explicit FlavourChoiceTile(QWidget* parent = nullptr);
};

class ButtonPanel;

// A flavour page written onto its container's tiles (of either class), with its pager.
void showFlavourPage(ButtonPanel& panel, const buttons::ButtonPage<buttons::FlavourButton>& page, int priceDecimals);

} // namespace deruriro::touch::screens
