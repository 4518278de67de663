// A button container of a host screen (`menuctn`, `kindctn`, `goodctn`, `menuctno` …): N buttons
// named by the container's prefix and their number (`mbtn1` … `mbtnN`) and its one pager `point1`,
// which stands over the N-th button (a paged page never fills that one). The form sets N and the
// number of columns; the host makes the buttons of its container's class once its form is set up.
#pragma once
#include "framework/screens/unused_tiles.h"
#include "touch/screens/button_pager.h"

#include <QFrame>
#include <QGridLayout>

#include <algorithm>
#include <vector>

namespace deruriro::touch::screens {

class ButtonPanel : public QFrame {
    Q_OBJECT
    Q_PROPERTY(int pbuttons MEMBER pbuttons)
    Q_PROPERTY(int pcolumns MEMBER pcolumns)
public:
    explicit ButtonPanel(QWidget* parent = nullptr);

    template <class Tile>
    void build(const QString& prefix, PagerClass pagerClass)
    {
        auto* grid = new QGridLayout(this);
        grid->setContentsMargins(2, 2, 2, 2);
        grid->setSpacing(3);
        const int columns = std::max(pcolumns, 1);
        for (int k = 1; k <= pbuttons; ++k) {
            auto* tile = new Tile(this);
            tile->setObjectName(prefix + QString::number(k));
            grid->addWidget(tile, (k - 1) / columns, (k - 1) % columns);
            connect(tile, &framework::CaptionTile::touched, this, [this, k] { emit touched(k); });
            tiles_.push_back(tile);
        }
        pager_ = new ButtonPager(pagerClass, this);
        const int last = std::max(pbuttons, 1) - 1;
        grid->addWidget(pager_, last / columns, last % columns);
        pager_->hide();
    }

    int size() const { return int(tiles_.size()); } // N
    template <class Tile = framework::CaptionTile>
    Tile* tile(int number) const
    {
        return qobject_cast<Tile*>(tiles_.at(size_t(number - 1)));
    }
    ButtonPager* pager() const { return pager_; }

    int pbuttons = 2;
    int pcolumns = 1;

signals:
    void touched(int number);

private:
    std::vector<framework::CaptionTile*> tiles_;
    ButtonPager* pager_ = nullptr;
};

} // namespace deruriro::touch::screens
