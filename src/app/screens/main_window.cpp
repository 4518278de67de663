#include "app/screens/main_window.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QMdiArea>
#include <QMenuBar>
#include <QPixmap>
#include <QStatusBar>

namespace deruriro::app {

MainWindow::MainWindow()
    : mdi_(new QMdiArea(this))
{
    setObjectName(u"mainWindow"_qs);
    mdi_->setObjectName(u"mdiArea"_qs);
    plainBackground_ = mdi_->background();
    setCentralWidget(mdi_);
    statusBar()->hide();
}

void MainWindow::setStatusBarShown(bool shown)
{
    statusBar()->setVisible(shown);
}

void MainWindow::present(const QString& title, const QString& iconPath, const QString& backgroundPath)
{
    setWindowTitle(title);
    // The pictures of the tools folder may be missing: the platform's icon and a plain area then.
    if (QFileInfo::exists(iconPath))
        setWindowIcon(QIcon(iconPath));
    if (const QPixmap picture(backgroundPath); !picture.isNull())
        mdi_->setBackground(picture);
    // Without the close button; window managers that draw one anyway meet closeEvent's refusal.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowMinMaxButtonsHint);
    showMaximized();
}

void MainWindow::clear()
{
    menuBar()->clear();
    setWindowTitle({});
    setWindowIcon({});
    mdi_->setBackground(plainBackground_);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (ending_)
        event->accept();
    else
        event->ignore();
}

} // namespace deruriro::app
