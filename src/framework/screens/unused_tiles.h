// The touch-screen tiles of the framework as widgets: the goods tiles `gobj` and `gobjs` and the
// group tiles `gmenubtno` and `gmenubtnp`. Each carries its properties as Qt properties and a
// shape `Shape1` over the whole tile that takes the touch; what a touch does is decided in
// tile_rules.h, against the host the screen that places the tile hands it (no screen of this system
// does, so without a host a touch does nothing).
#pragma once
#include "framework/tile_rules.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <array>

namespace deruriro::framework {

// The shape covering a tile: takes its clicks and draws nothing.
class TileShape : public QWidget {
    Q_OBJECT
public:
    explicit TileShape(QWidget* parent);
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// `gobj`: four disabled boxes "貨號:", "貨名:", "會員:", "有效止日:" (Stextbox1 .. 4 under their
// captions Slabel1 .. 4) for one item of goods that can be lent to a member.
class GoodsTile : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString pgoodno MEMBER pgoodno)
    Q_PROPERTY(QString pgoodname MEMBER pgoodname)
    Q_PROPERTY(QString pctmno MEMBER pctmno)
    Q_PROPERTY(QString pctmname MEMBER pctmname)
    Q_PROPERTY(QString ptradeno MEMBER ptradeno)
    Q_PROPERTY(QString pbedate MEMBER pbedate)
    Q_PROPERTY(QString prgb MEMBER prgb)
    Q_PROPERTY(bool pgstatus MEMBER pgstatus)
    Q_PROPERTY(bool pshow MEMBER pshow)
public:
    explicit GoodsTile(QWidget* parent = nullptr) : GoodsTile(GoodsSource::LocalTables, parent) {}

    void setHost(GoodsTileHost* host) { host_ = host; }
    // Shows the properties as they stand.
    void refresh();
    // The touch: lends a free item, takes a lent one back.
    GoodsClick click();

    QLineEdit* box(int number) const { return boxes_[size_t(number - 1)]; }
    QLabel* caption(int number) const { return captions_[size_t(number - 1)]; }
    TileShape* shape() const { return shape_; }

    QString pgoodno, pgoodname, pctmno, pctmname, ptradeno, pbedate;
    QString prgb = u"255,255,255"_qs;
    bool pgstatus = false;
    bool pshow = false;

protected:
    GoodsTile(GoodsSource source, QWidget* parent);
    void resizeEvent(QResizeEvent* event) override;

private:
    GoodsTileProperties properties() const;
    void take(const GoodsTileProperties& tile);

    GoodsSource source_;
    GoodsTileHost* host_ = nullptr;
    std::array<QLineEdit*, kGoodsBoxes> boxes_{};
    std::array<QLabel*, kGoodsBoxes> captions_{};
    TileShape* shape_;
};

// `gobjs`: the same tile reading its goods and members over the SQL connection.
class GoodsTileSql : public GoodsTile {
    Q_OBJECT
public:
    explicit GoodsTileSql(QWidget* parent = nullptr) : GoodsTile(GoodsSource::SqlConnection, parent) {}
};

// A touch button of the ordering screens: a frame of its own border width, a word-wrapping caption
// `gname` and a shape over the whole button (`Shape1`, or the name the class gives it) that takes
// the touch. A click on the caption itself only draws the button sunken; the shape's click is the
// touch. Members a class adds lie under the shape, the caption over it.
class CaptionTile : public QFrame {
    Q_OBJECT
public:
    QLabel* gname() const { return gname_; }
    TileShape* shape() const { return shape_; }

signals:
    void touched();

protected:
    CaptionTile(int border, QWidget* parent, const QString& shapeName = u"Shape1"_qs);
    QVBoxLayout* tileLayout() const { return layout_; }
    // Once a class has added its members: the shape over them, the caption over the shape.
    void settleLayers();
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* gname_;
    TileShape* shape_;
    QVBoxLayout* layout_;
};

// The group tiles, with a 3-pixel border: a touch fills the host's page of item buttons with the
// tile's document `pvxgsno`.
class GroupTile : public CaptionTile {
    Q_OBJECT
    Q_PROPERTY(QString pvxgsno MEMBER pvxgsno)
    Q_PROPERTY(double pprice MEMBER pprice)
    Q_PROPERTY(QString pgoodno MEMBER pgoodno)
    Q_PROPERTY(QString pgoodname MEMBER pgoodname)
public:
    void setHost(GroupTileHost* host) { host_ = host; }
    // The touch on the shape; false when nothing was filled (no host, or the connection failed).
    bool touch();

    QString pvxgsno; // the document the tile stands for
    double pprice = 0;
    QString pgoodno, pgoodname;

protected:
    GroupTile(GroupKind kind, QWidget* parent);

private:
    GroupKind kind_;
    GroupTileHost* host_ = nullptr;
};

// `gmenubtno`: a flavour group of the ordering screen.
class FlavourGroupTile : public GroupTile {
    Q_OBJECT
    Q_PROPERTY(QString ppath MEMBER ppath)
    Q_PROPERTY(QString pvxkno MEMBER pvxkno)
    Q_PROPERTY(QString pvxmenuno MEMBER pvxmenuno)
    Q_PROPERTY(double pvxgno MEMBER pvxgno)
public:
    explicit FlavourGroupTile(QWidget* parent = nullptr) : GroupTile(GroupKind::Flavours, parent) {}
    QString ppath;     // picture path
    QString pvxkno;    // category
    QString pvxmenuno; // menu
    double pvxgno = 0; // goods sequence
};

// `gmenubtnp`: a set-meal group of the ordering screen.
class SetMealGroupTile : public GroupTile {
    Q_OBJECT
    Q_PROPERTY(double pvxkno MEMBER pvxkno)
    Q_PROPERTY(double pvxgno MEMBER pvxgno)
    Q_PROPERTY(double pvxgpno MEMBER pvxgpno)
public:
    explicit SetMealGroupTile(QWidget* parent = nullptr) : GroupTile(GroupKind::SetMeals, parent) {}
    double pvxkno = 0;  // category
    double pvxgno = 0;  // goods sequence
    double pvxgpno = 0; // set-meal sequence
};

} // namespace deruriro::framework
