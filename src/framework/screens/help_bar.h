// `fhelp`, the help bar beside a screen's toolbar: the calculator (`cacul`, `Image1`), the screen's
// help topic `ptopic` (`zvhelp`, `Image3`) and the month calendar (`cale`, `Image2`). It keeps no
// data and does the same in every screen state; what it needs of the run it takes from the screen
// it stands on.
#pragma once
#include "framework/help_rules.h"
#include "framework/help_table.h"

#include <QDialog>
#include <QFrame>
#include <QLabel>
#include <QStringList>
#include <QToolButton>

namespace deruriro::framework {

class StdScreen;

// The screen a control stands on, or null for a control outside any screen.
StdScreen* screenHolding(const QObject* control);

// A picture that does what a button does when it is clicked.
class ClickablePicture : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void clicked();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
};

// The window a help topic shows in: its title, then its text, read-only.
class HelpTopicWindow : public QDialog {
    Q_OBJECT
public:
    HelpTopicWindow(const HelpTopic& topic, QWidget* parent);
};

class HelpBar : public QFrame {
    Q_OBJECT
    Q_PROPERTY(QString ptopic MEMBER ptopic)
public:
    explicit HelpBar(QWidget* parent = nullptr);

    QToolButton* button(HelpTool tool) const;
    ClickablePicture* picture(HelpTool tool) const;

    // The six clicks come here.
    void use(HelpTool tool);
    void startCalculator();
    // The topic `ptopic` in the help window, modal; nothing when it is blank.
    void showTopic();
    // The month calendar in a modal window; nothing is returned or stored.
    void showCalendar();

    // The help topic of the screen; blank for none.
    QString ptopic;
    // Where the calculator is looked for; empty: PATH.
    QStringList calculatorPaths;

private:
    QToolButton* buttons_[3] = {};
    ClickablePicture* pictures_[3] = {};
};

} // namespace deruriro::framework
