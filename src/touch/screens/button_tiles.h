// The restaurant buttons as widgets: `mmenubtn` (border 1), `kmenubtn` and `gmenubtn` (border 3)
// of the first layout's containers, and `gmenubtns`, the choice button of the choice screens. Each
// is a framework::CaptionTile with its class's properties as Qt properties and its members under
// their names; a touch on its shape is only signalled (CaptionTile::touched): what it does is the
// host's, through touch/buttons. The host writes the button's data onto it (button_views.h).
#pragma once
#include "framework/screens/choice_inputs.h"
#include "framework/screens/text_inputs.h"
#include "framework/screens/unused_tiles.h"

namespace deruriro::touch::screens {

// `mmenubtn`, a menu.
class MenuButtonTile : public framework::CaptionTile {
    Q_OBJECT
    Q_PROPERTY(QString pvxmenuno MEMBER pvxmenuno)
public:
    explicit MenuButtonTile(QWidget* parent = nullptr) : CaptionTile(1, parent) {}
    QString pvxmenuno;
};

// `kmenubtn`, a kind of a menu.
class KindButtonTile : public framework::CaptionTile {
    Q_OBJECT
    Q_PROPERTY(QString pvxmenuno MEMBER pvxmenuno)
    Q_PROPERTY(double pvxkno MEMBER pvxkno)
public:
    explicit KindButtonTile(QWidget* parent = nullptr) : CaptionTile(3, parent) {}
    QString pvxmenuno;
    double pvxkno = 0;
};

// `gmenubtn`, a menu item: its caption, the disabled boxes `gnote` and `gprice`, and `Shape3`.
class GoodsButtonTile : public framework::CaptionTile {
    Q_OBJECT
    Q_PROPERTY(QString pgoodno MEMBER pgoodno)
    Q_PROPERTY(QString pgoodname MEMBER pgoodname)
    Q_PROPERTY(double pprice MEMBER pprice)
    Q_PROPERTY(QString pvxmenuno MEMBER pvxmenuno)
    Q_PROPERTY(double pvxkno MEMBER pvxkno)
    Q_PROPERTY(double pvxgno MEMBER pvxgno)
    Q_PROPERTY(QString ppath MEMBER ppath)
    Q_PROPERTY(bool pshowname MEMBER pshowname)
    Q_PROPERTY(bool pshowpic MEMBER pshowpic)
    Q_PROPERTY(bool pshowpri MEMBER pshowpri)
public:
    explicit GoodsButtonTile(QWidget* parent = nullptr);
    framework::STextBox* gnote() const { return gnote_; }
    framework::STextBox* gprice() const { return gprice_; }

    QString pgoodno, pgoodname;
    double pprice = 0;
    QString pvxmenuno;
    double pvxkno = 0, pvxgno = 0;
    QString ppath; // carried
    bool pshowname = false, pshowpic = false, pshowpri = false;

private:
    framework::STextBox* gnote_;
    framework::STextBox* gprice_;
};

// `gmenubtns`, a size, option item or set-meal item: the check mark `Chkbox1`, its caption, the
// boxes `gnote` (the quantity) and `gprice` (the price), and `Shape3`.
class ChoiceButtonTile : public framework::CaptionTile {
    Q_OBJECT
    Q_PROPERTY(QString pgoodno MEMBER pgoodno)
    Q_PROPERTY(QString pgoodname MEMBER pgoodname)
    Q_PROPERTY(double pprice MEMBER pprice)
    Q_PROPERTY(int pmode MEMBER pmode)
    Q_PROPERTY(bool pselect MEMBER pselect)
    Q_PROPERTY(double ppkno MEMBER ppkno)
    Q_PROPERTY(double pqty MEMBER pqty)
public:
    explicit ChoiceButtonTile(QWidget* parent = nullptr);
    framework::ChkBox* chkbox1() const { return chkbox1_; }
    framework::STextBox* gnote() const { return gnote_; }
    framework::STextBox* gprice() const { return gprice_; }

    QString pgoodno, pgoodname;
    double pprice = 0;
    int pmode = 0; // 0 size, 1 option item, 2 set-meal item
    bool pselect = false;
    double ppkno = 0;
    double pqty = 0;

private:
    framework::ChkBox* chkbox1_;
    framework::STextBox* gnote_;
    framework::STextBox* gprice_;
};

} // namespace deruriro::touch::screens
