// The framework's plain label `slabel` and page frame `stdpage`, and the one way a control finds
// the screen it stands on.
#pragma once
#include <QLabel>
#include <QTabWidget>

namespace deruriro::framework {

class StdScreen;

// The screen a control stands on, or null while it stands on none.
StdScreen* owningScreen(const QWidget* control);

// `slabel`: a label; every screen sets its own caption over the class's "欄位說明".
class SLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString caption READ text WRITE setText)
public:
    explicit SLabel(QWidget* parent = nullptr);
};

// `stdpage`: a page frame whose tabs keep their own width. It has the pages its form gives it, or
// "Page1" and "Page2" when the form gives none. Every page is painted in the colour of the screen's
// form (`_xformrgb`, as the screen base paints it). Screens that refresh a page's controls when it
// becomes active do so on QTabWidget::currentChanged.
class StdPage : public QTabWidget {
    Q_OBJECT
public:
    explicit StdPage(QWidget* parent = nullptr);

protected:
    void showEvent(QShowEvent* event) override;
    void tabInserted(int index) override;

private:
    void paintPage(int index);

    bool started_ = false;
};

} // namespace deruriro::framework
