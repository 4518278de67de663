// The record toolbar `cmdmenu` and the record navigator `fpointer` as widgets: rows of picture
// buttons that paint what the state machine says and report which button was pressed. A button a
// right hides stays hidden for the life of the screen, whatever later switches enable. The data
// properties a screen's form sets on them (`ptablename`, `pitemtable` …) are Qt properties.
#pragma once
#include "framework/record_actions.h"
#include "framework/button_captions.h"
#include "framework/record_navigator.h"

#include <QToolButton>
#include <QWidget>

#include <array>
#include <vector>

namespace deruriro::framework {

// A button whose right is '0' is hidden for good: no later switch shows or enables it again.
void hideForGood(QAbstractButton* button);
bool hiddenForGood(const QAbstractButton* button);
// The rights position a button tests (2 to 7), 0 for none.
int rightPosition(const QAbstractButton* button);

// A row of picture buttons with captions of both languages, which the two bars below share.
class ButtonRow : public QWidget {
    Q_OBJECT
protected:
    using CaptionOf = const ButtonCaption& (*)(int index);
    ButtonRow(QWidget* parent, int count, CaptionOf captionOf);
    // In the language installed now.
    void setCaptions();
    // Each button enabled as its flag says, unless it is hidden for good.
    template <size_t N>
    void paintEnabled(const std::array<bool, N>& enabled)
    {
        for (size_t i = 0; i < N; ++i)
            buttons_[i]->setEnabled(enabled[i] && !hiddenForGood(buttons_[i]));
    }
    QToolButton* at(int index) const { return buttons_[size_t(index)]; }
    int count() const { return int(buttons_.size()); }

private:
    CaptionOf captionOf_;
    std::vector<QToolButton*> buttons_;
};

class RecordToolbar : public ButtonRow {
    Q_OBJECT
    Q_PROPERTY(QString ptablename MEMBER ptablename)
    Q_PROPERTY(QString pitemtable MEMBER pitemtable)
    Q_PROPERTY(QString pitemtable2 MEMBER pitemtable2)
    Q_PROPERTY(QString pitemtable3 MEMBER pitemtable3)
    Q_PROPERTY(QString pitemtable4 MEMBER pitemtable4)
    Q_PROPERTY(QString pitemtable5 MEMBER pitemtable5)
    Q_PROPERTY(QString pitemtable6 MEMBER pitemtable6)
    Q_PROPERTY(QString pitemtable7 MEMBER pitemtable7)
    Q_PROPERTY(QString pitemtable8 MEMBER pitemtable8)
    Q_PROPERTY(QString pitemtable9 MEMBER pitemtable9)
    Q_PROPERTY(QString pitemtablea MEMBER pitemtablea)
    Q_PROPERTY(QString pmainfield MEMBER pmainfield)
    Q_PROPERTY(bool pdelask MEMBER pdelask)
    Q_PROPERTY(bool potom MEMBER potom)
    Q_PROPERTY(bool pviewdbf MEMBER pviewdbf)
public:
    explicit RecordToolbar(QWidget* parent = nullptr);

    // Captions of the language; the adjust button hidden for good when `adjustHidden` (1:111 '1').
    void setUp(bool adjustHidden);
    void paint(const ToolbarButtons& buttons) { paintEnabled(buttons.enabled); }
    QToolButton* button(ToolbarButton b) const { return at(int(b)); }
    RecordToolbarConfig config() const;

signals:
    void pressed(deruriro::framework::ToolbarButton button);

private:
    RecordToolbarConfig defaults_;

public:
    QString ptablename = defaults_.ptablename;
    QString pitemtable = defaults_.pitemtables.value(0);
    QString pitemtable2, pitemtable3, pitemtable4, pitemtable5, pitemtable6, pitemtable7, pitemtable8, pitemtable9,
        pitemtablea;
    QString pmainfield = defaults_.pmainfield;
    bool pdelask = true;
    bool potom = false;
    bool pviewdbf = false;
};

class NavigatorBar : public ButtonRow {
    Q_OBJECT
    Q_PROPERTY(QString ptablename MEMBER ptablename)
    Q_PROPERTY(QString pmainkey MEMBER pmainkey)
    Q_PROPERTY(bool pviewdbf MEMBER pviewdbf)
    Q_PROPERTY(bool potom MEMBER potom)
public:
    explicit NavigatorBar(QWidget* parent = nullptr);

    // Captions of the language; the browse button hidden for good when `browseHidden` (1:29 '!').
    void setUp(bool browseHidden);
    void paint(const NavigatorButtons& buttons) { paintEnabled(buttons.enabled); }
    QToolButton* button(NavigatorButton b) const { return at(int(b)); }
    // The navigator's properties; its line views are the toolbar's.
    NavigatorConfig config(const QStringList& lineViews) const;

signals:
    void pressed(deruriro::framework::NavigatorButton button);

public:
    QString ptablename = u"outp_v"_qs;
    QString pmainkey = u"ctmno"_qs;
    bool pviewdbf = false;
    bool potom = false;
};

} // namespace deruriro::framework
