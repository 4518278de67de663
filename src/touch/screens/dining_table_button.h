// `tablebtn` as a widget: the face `tableform`, the table number `tbname`, the disabled display boxes
// `tbintime`, `tbinpno`, `tbnowcond` and `tbnowlock`, the lights `notelight`, `prnlight` and
// `notelight2`, the time bar `timebar`, and over them the touch surface `execbtn`, whose border
// marks a selection. It shows a buttons::tables::TableButton as the rules left it and says when it
// is touched; the host runs the touch.
#pragma once
#include "framework/screens/plain_controls.h"
#include "framework/screens/text_inputs.h"
#include "framework/screens/unused_tiles.h"
#include "touch/buttons/tables/table_face.h"

#include <QFrame>
#include <QLabel>

namespace deruriro::touch::screens {

class DiningTableButton : public QFrame {
    Q_OBJECT
public:
    explicit DiningTableButton(QWidget* parent = nullptr);

    // The face as the data says: texts, colour, bar, lights and border; the size is the host's.
    void display(const buttons::tables::TableButton& button);

    QFrame* face() const { return tableform_; }
    framework::SLabel* name() const { return tbname_; }
    framework::STextBox* box(const char* name) const;
    QLabel* light(const char* name) const;
    QFrame* timeBar() const { return timebar_; }
    framework::TileShape* touchSurface() const { return execbtn_; }
    buttons::tables::Selection border() const { return border_; }

signals:
    void touched();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void placeChildren();

    QFrame* tableform_;
    framework::SLabel* tbname_;
    framework::STextBox* tbintime_;
    framework::STextBox* tbinpno_;
    framework::STextBox* tbnowcond_;
    QLabel* notelight_;
    QFrame* timebar_;
    QLabel* prnlight_;
    QLabel* notelight2_;
    framework::STextBox* tbnowlock_;
    framework::TileShape* execbtn_;
    buttons::tables::Selection border_ = buttons::tables::Selection::None;
    int barWidth_ = 0;
    int curvature_ = 0;
    bool compact_ = false;
    qint64 faceColour_ = 0;
};

} // namespace deruriro::touch::screens
