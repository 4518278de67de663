// The second menu layout's buttons as widgets: `tmenubtn`, a menu (its picture `Image1`, the
// caption `gname` and the touch surface `Shape1`), and `tgmenubtn`, a menu item (`Image1`, `gname`,
// the disabled boxes `gnote` and `gprice`, and `Shape3`), both with a 3-pixel border. A touch on
// the surface is only signalled (CaptionTile::touched); a touch on the caption presses the button
// in. The host writes the buttons' data onto them (second_layout_views.h).
#pragma once
#include "framework/screens/text_inputs.h"
#include "framework/screens/unused_tiles.h"

#include <QLabel>

namespace deruriro::touch::screens {

class SecondMenuButtonTile : public framework::CaptionTile {
    Q_OBJECT
    Q_PROPERTY(QString pvxmenuno MEMBER pvxmenuno)
    Q_PROPERTY(bool pimgmk MEMBER pimgmk)
public:
    explicit SecondMenuButtonTile(QWidget* parent = nullptr);
    QLabel* image1() const { return image1_; }
    // Arial in English mode; the picture shown when `pimgmk` (never hidden here).
    void refresh();

    QString pvxmenuno;
    bool pimgmk = false;

private:
    QLabel* image1_;
};

// `pvxgno` is a number, as on every other button of the ordering screens.
class SecondGoodsButtonTile : public framework::CaptionTile {
    Q_OBJECT
    Q_PROPERTY(QString pgoodname MEMBER pgoodname)
    Q_PROPERTY(double pprice MEMBER pprice)
    Q_PROPERTY(QString pvxmenuno MEMBER pvxmenuno)
    Q_PROPERTY(double pvxgno MEMBER pvxgno)
    Q_PROPERTY(bool pimgmk MEMBER pimgmk)
public:
    explicit SecondGoodsButtonTile(QWidget* parent = nullptr);
    QLabel* image1() const { return image1_; }
    framework::STextBox* gnote() const { return gnote_; }
    framework::STextBox* gprice() const { return gprice_; }
    // The price text as the rules wrote it, Arial in English mode, the picture when `pimgmk`.
    void refresh(const QString& priceText);

    QString pgoodname;
    double pprice = 0;
    QString pvxmenuno;
    double pvxgno = 0;
    bool pimgmk = false;

private:
    QLabel* image1_;
    framework::STextBox* gnote_;
    framework::STextBox* gprice_;
};

} // namespace deruriro::touch::screens
