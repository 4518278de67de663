// The four-child tile of the timed-goods tile `thobjmt` and the points tile `thobjmp`: the
// word-wrapped name `Slabel1`, the disabled price box `Stextbox2`, the touch surface `Shape1` over
// the whole tile, and the disabled box `Stextbox1` of the tile's own figure (unit time or points),
// made in that order. The host sets the properties and calls refresh(), which also sets the font
// of the label of the container holding the tiles; each tile class is this widget with its figure
// and its touch.
#pragma once
#include "framework/screens/plain_controls.h"
#include "framework/screens/text_inputs.h"
#include "framework/screens/unused_tiles.h"
#include "touch/tiles/goods_touch.h"
#include "touch/tiles/small_tile_look.h"
#include "touch/tiles/tile_hosts.h"

#include <QFrame>

namespace deruriro::touch::screens {

class SmallSaleTile : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString pgoodno MEMBER pgoodno)
    Q_PROPERTY(QString pgoodname MEMBER pgoodname)
    Q_PROPERTY(double pprice MEMBER pprice)
public:
    // The figure box takes the host's price mask as the tile meets its host.
    void setSalesHost(tiles::SalesHost* host);
    void refresh();
    tiles::TouchOutcome lastOutcome() const { return last_; }

    framework::SLabel* label() const { return label_; }
    framework::STextBox* priceBox() const { return priceBox_; }
    framework::TileShape* shape() const { return shape_; }
    framework::STextBox* figureBox() const { return figureBox_; }

    QString pgoodno, pgoodname;
    double pprice = 0;

protected:
    explicit SmallSaleTile(QWidget* parent);
    virtual tiles::SmallTileLook look(const tiles::SaleDecimals& decimals) const = 0;
    virtual tiles::TouchOutcome touch(tiles::SalesHost& host) = 0;
    void resizeEvent(QResizeEvent* event) override;

private:
    void showLook(const tiles::SmallTileLook& look);

    tiles::SalesHost* host_ = nullptr;
    tiles::TouchOutcome last_;
    framework::SLabel* label_;
    framework::STextBox* priceBox_;
    framework::TileShape* shape_;
    framework::STextBox* figureBox_;
};

// `thobjmt`: the figure is the unit time `ptunitqty`; a touch adds one line of the goods' time.
class TimedGoodsTile : public SmallSaleTile {
    Q_OBJECT
    Q_PROPERTY(double ptunitqty MEMBER ptunitqty)
public:
    explicit TimedGoodsTile(QWidget* parent = nullptr) : SmallSaleTile(parent) {}
    double ptunitqty = 0;

protected:
    tiles::SmallTileLook look(const tiles::SaleDecimals& decimals) const override;
    tiles::TouchOutcome touch(tiles::SalesHost& host) override;
};

// `thobjmp`: the figure is the points `ppoint`; a touch adds one line with the goods' signed points.
class PointsGoodsTile : public SmallSaleTile {
    Q_OBJECT
    Q_PROPERTY(double ppoint MEMBER ppoint)
public:
    explicit PointsGoodsTile(QWidget* parent = nullptr) : SmallSaleTile(parent) {}
    double ppoint = 0;

protected:
    tiles::SmallTileLook look(const tiles::SaleDecimals& decimals) const override;
    tiles::TouchOutcome touch(tiles::SalesHost& host) override;
};

} // namespace deruriro::touch::screens
