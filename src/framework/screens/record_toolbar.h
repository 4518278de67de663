// The record toolbar `cmdmenu` and the record navigator `fpointer` as widgets: rows of picture
// buttons that paint what the state machine says and report which button was pressed. A button a
// right hides stays hidden for the life of the screen, whatever later switches enable. The data
// properties a screen's form sets on them (`ptablename`, `pitemtable` …) are Qt properties.
#pragma once
#include "framework/record_actions.h"
#include "framework/record_navigator.h"

#include <QToolButton>
#include <QWidget>

#include <array>

namespace deruriro::framework {

// A button whose right is '0' is hidden for good: no later switch shows or enables it again.
void hideForGood(QAbstractButton* button);
bool hiddenForGood(const QAbstractButton* button);
// The rights position a button tests (2 to 7), 0 for none.
int rightPosition(const QAbstractButton* button);

class ButtonRow : public QWidget {
    Q_OBJECT
protected:
    explicit ButtonRow(QWidget* parent);
    QToolButton* addButton(const char* objectName, int rightPosition);
    void paintEnabled(QToolButton* button, bool enabled);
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
    void setUp(bool english, bool adjustHidden);
    void paint(const ToolbarButtons& buttons);
    QToolButton* button(ToolbarButton b) const { return buttons_[size_t(b)]; }
    RecordToolbarConfig config() const;

signals:
    void pressed(deruriro::framework::ToolbarButton button);

private:
    std::array<QToolButton*, kToolbarButtons> buttons_{};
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
    void setUp(bool english, bool browseHidden);
    void paint(const NavigatorButtons& buttons);
    QToolButton* button(NavigatorButton b) const { return buttons_[size_t(b)]; }
    // The navigator's properties; its line views are the toolbar's.
    NavigatorConfig config(const QStringList& lineViews) const;

signals:
    void pressed(deruriro::framework::NavigatorButton button);

private:
    std::array<QToolButton*, kNavigatorButtons> buttons_{};

public:
    QString ptablename = u"outp_v"_qs;
    QString pmainkey = u"ctmno"_qs;
    bool pviewdbf = false;
    bool potom = false;
};

} // namespace deruriro::framework
