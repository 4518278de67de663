// The windows screens show in: a main screen in the main window's workspace, a pick window or dialog
// as a modal dialog. Neither has a close box, and neither closes but through the screen's own
// release (its close or exit button, a pick, a cancel), which takes the screen with it.
#pragma once
#include "framework/screens/std_screen.h"

#include <QDialog>
#include <QMdiSubWindow>

#include <memory>

namespace deruriro::framework {

class ScreenSubWindow : public QMdiSubWindow {
    Q_OBJECT
public:
    explicit ScreenSubWindow(StdScreen* screen);
    StdScreen* screen() const { return screen_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    StdScreen* screen_;
};

class ScreenDialog : public QDialog {
    Q_OBJECT
public:
    ScreenDialog(StdScreen* screen, QWidget* parent);
    StdScreen* screen() const { return screen_; }
    // Escape and the window manager's close do nothing: a screen is left through its own buttons.
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    StdScreen* screen_;
};

// Opens a main screen in the workspace (modeless). A screen of that name already open is brought
// to the front instead, and the new one is discarded, unless `secondCopy` (the start form's buttons
// may open a second copy).
StdScreen* showMainScreen(StdScreen* screen, std::optional<MenuPosition> position = std::nullopt, bool secondCopy = false);

// Opens a screen as a modal dialog over `parent` and returns its answer once it is released.
QString execModalScreen(StdScreen* screen, QWidget* parent, std::optional<MenuPosition> position = std::nullopt);
// The dialog execModalScreen runs, with the screen open in it, sized (at least as wide as its
// title needs) and placed; not yet run.
std::unique_ptr<ScreenDialog> openModalWindow(StdScreen* screen, QWidget* parent,
                                              std::optional<MenuPosition> position = std::nullopt);

} // namespace deruriro::framework
