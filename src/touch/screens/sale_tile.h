// `thobj` and the seven-child sales tiles built like it: a goods picture `Image1`, the word-wrapped
// name `Slabel1`, the price band `Shape1` with the disabled price box `Stextbox1`, the name band
// `Shape2` with the disabled name box `Stextbox2`, and over the whole tile the touch surface
// `Shape3`. The host sets the properties and calls refresh(); each tile class is this widget with its
// touch rule.
#pragma once
#include "framework/screens/plain_controls.h"
#include "framework/screens/text_inputs.h"
#include "framework/screens/unused_tiles.h"
#include "touch/tiles/sale_tile_look.h"
#include "touch/tiles/tile_hosts.h"

#include <QFrame>
#include <QLabel>

namespace deruriro::touch::screens {

class SaleTile : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString pgoodno MEMBER pgoodno)
    Q_PROPERTY(QString pgoodname MEMBER pgoodname)
    Q_PROPERTY(QString ppath MEMBER ppath)
    Q_PROPERTY(double pprice MEMBER pprice)
    Q_PROPERTY(bool pshowpic MEMBER pshowpic)
    Q_PROPERTY(bool pshowpri MEMBER pshowpri)
    Q_PROPERTY(bool pshowname MEMBER pshowname)
public:
    explicit SaleTile(QWidget* parent = nullptr);

    // The host's switches and price mask; refresh() reads them.
    void setHost(tiles::TileHost* host) { host_ = host; }
    void refresh();

    QLabel* image() const { return image_; }
    framework::SLabel* label() const { return label_; }
    QFrame* priceBand() const { return priceBand_; }
    framework::STextBox* priceBox() const { return priceBox_; }
    QFrame* nameBand() const { return nameBand_; }
    framework::STextBox* nameBox() const { return nameBox_; }
    framework::TileShape* shape() const { return shape_; }

    QString pgoodno, pgoodname, ppath;
    double pprice = 0;
    bool pshowpic = false, pshowpri = false, pshowname = false;

signals:
    void touched();

protected:
    void resizeEvent(QResizeEvent* event) override;
    tiles::TileHost* host() const { return host_; }

private:
    void placeChildren();

    tiles::TileHost* host_ = nullptr;
    QLabel* image_;
    framework::SLabel* label_;
    QFrame* priceBand_;
    framework::STextBox* priceBox_;
    QFrame* nameBand_;
    framework::STextBox* nameBox_;
    framework::TileShape* shape_;
};

// `thobj`: a touch adds or raises the goods' line on its sales host's order.
class GoodsSaleTile : public SaleTile {
    Q_OBJECT
public:
    explicit GoodsSaleTile(QWidget* parent = nullptr);
    void setSalesHost(tiles::SalesHost* host)
    {
        sales_ = host;
        setHost(host);
    }

private:
    tiles::SalesHost* sales_ = nullptr;
};

} // namespace deruriro::touch::screens
