// `zvtablebtn` as a widget: the hidden pictures `Image2` and `Image1`, the face `tableform`, the table
// number `tbname`, the disabled display boxes `tbintime`, `tbinpno` and `tbnowcond`, the time bar
// `timebar`, and over them the touch surface `execbtn`, whose border marks a selection; no lights.
// It shows a buttons::tables::TableButton as the area-record rules left it and says when it is
// touched; the host runs the touch.
#pragma once
#include "framework/screens/plain_controls.h"
#include "framework/screens/text_inputs.h"
#include "framework/screens/unused_tiles.h"
#include "touch/buttons/tables/table_face.h"

#include <QFrame>
#include <QLabel>

namespace deruriro::touch::screens {

class AreaTableButton : public QFrame {
    Q_OBJECT
public:
    explicit AreaTableButton(QWidget* parent = nullptr);

    void display(const buttons::tables::TableButton& button);

    framework::SLabel* name() const { return tbname_; }
    framework::STextBox* box(const char* name) const;
    QFrame* timeBar() const { return timebar_; }
    framework::TileShape* touchSurface() const { return execbtn_; }
    buttons::tables::Selection border() const { return border_; }

signals:
    void touched();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A touch beside the surface: the status text turns green on a paid table.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void placeChildren();

    QLabel* image2_;
    QLabel* image1_;
    QFrame* tableform_;
    framework::SLabel* tbname_;
    framework::STextBox* tbintime_;
    framework::STextBox* tbinpno_;
    framework::STextBox* tbnowcond_;
    QFrame* timebar_;
    framework::TileShape* execbtn_;
    buttons::tables::Selection border_ = buttons::tables::Selection::None;
    int barWidth_ = 0;
    int curvature_ = 0;
};

} // namespace deruriro::touch::screens
