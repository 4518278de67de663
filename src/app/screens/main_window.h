// The main window: the frame of every screen (a QMainWindow around one QMdiArea), dressed by the
// start with its title and pictures. It has no close box and refuses to close while the run goes
// on, so the program is left only through the ways the run itself ends.
#pragma once
#include "core/start_sequence.h"

#include <QBrush>
#include <QMainWindow>

class QMdiArea;

namespace deruriro::app {

class MainWindow final : public QMainWindow, public core::StartWindow {
    Q_OBJECT
public:
    MainWindow();

    QMdiArea* mdiArea() const { return mdi_; }
    // The status bar follows setting 1:38; the start switches it off first.
    void setStatusBarShown(bool shown);
    // The run is over: from now on the window may close.
    void allowClose() { ending_ = true; }

    void present(const QString& title, const QString& iconPath, const QString& backgroundPath) override;
    void clear() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QMdiArea* mdi_;
    QBrush plainBackground_;
    bool ending_ = false;
};

} // namespace deruriro::app
