/*
 * Builds the preview window: a page browser with a toolbar in a floating dock, joined by signals.
 * Printing, converting, mailing and opening go to actions_, which is also where the report comes
 * from; the window itself handles searching and moving through the pages. start() must be called
 * to fetch the report and show the window. Each document passes through showDocument(), which
 * keeps the browser, the page controls and the search position together.
 */
#include "output/screens/preview_window.h"

#include "core/messages.h"
#include "output/screens/conversion_options_dialog.h"
#include "output/screens/page_browser.h"
#include "output/screens/page_range_dialog.h"

#include <QDockWidget>
#include <QLineEdit>
#include <QMainWindow>
#include <QShortcut>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace deruriro::output {

QString previewCaption() { return QCoreApplication::translate("output::preview_window", "報表預覽器 V1.0"); }

PreviewToolbar::PreviewToolbar(PageBrowser* browser, QWidget* parent) : QToolBar(parent)
{
    setObjectName(u"tbrpreviewer"_qs);
    setWindowTitle(u"Report Tool v1.0"_qs);
    setIconSize(QSize(24, 24));
    pages_ = new PageControls(this, browser);
    addSeparator();
    findText_ = new QLineEdit(this);
    findText_->setObjectName(u"findtext"_qs);
    findText_->setMaximumWidth(140);
    findText_->setClearButtonEnabled(true);
    addWidget(findText_);
    addToolButton(this, "cmdFind", u"Seek string data"_qs, "edit-find", "find.bmp");
    addSeparator();
    addToolButton(this, "cmdPrint", tr("列印文件"), "document-print", "zvprint.bmp");
    addToolButton(this, "Command1", {}, "document-open", "open.bmp");
    addSeparator();
    // One button for each entry of kConversions; the window later finds them again by the same
    // object names.
    for (Conversion c : kConversions) {
        const ConversionButton& b = conversionButton(c);
        addToolButton(this, b.objectName, b.toolTip, b.themeIcon, b.picture);
    }
    addSeparator();
    addToolButton(this, "zvmailbtn", tr("E-MAIL電子郵件"), "mail-message-new", "zvemail.ico");
    addToolButton(this, "cmdQuit", tr("結束"), "application-exit", "zvexit.bmp");
}

// Looks among the toolbar's own children only and gives null for an unknown name, so the names
// used for connecting must match those set in the constructor.
QToolButton* PreviewToolbar::button(const QString& objectName) const
{
    return findChild<QToolButton*>(objectName, Qt::FindDirectChildrenOnly);
}

PreviewWindow::PreviewWindow(const OutputContext& context, const ReportJob& job, OutputDialogs& dialogs,
                             mail::ComposeWindow& mail, QWidget* mainWindow)
    : QDialog(mainWindow, Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint),
      context_(context), job_(job), dialogs_(dialogs), mainWindow_(mainWindow),
      actions_(context, job, *this, mail)
{
    setObjectName(u"zvpreview"_qs);
    // start() uses show(), which unlike exec() does not make a dialog modal by itself.
    setModal(true);
    setWindowTitle(previewCaption());

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // A main window inside the dialog, so the toolbar can float over the pages and dock again.
    frame_ = new QMainWindow(this);
    frame_->setWindowFlags(Qt::Widget); // a main window is made a window of its own whatever it is given
    layout->addWidget(frame_);
    // The browser must exist before the toolbar, whose page controls read it and connect to it in
    // their constructor.
    browser_ = new PageBrowser(frame_);
    frame_->setCentralWidget(browser_);
    toolbar_ = new PreviewToolbar(browser_, frame_);
    dock_ = new QDockWidget(frame_);
    dock_->setObjectName(u"tbrdock"_qs);
    dock_->setWidget(toolbar_);
    // Closable is left out, so the user can move or float the toolbar but not close it.
    dock_->setFeatures(QDockWidget::DockWidgetMovable | QDockWidget::DockWidgetFloatable);
    dock_->setAllowedAreas(Qt::TopDockWidgetArea | Qt::BottomDockWidgetArea);
    frame_->addDockWidget(Qt::TopDockWidgetArea, dock_);

    connect(toolbar_->button(u"cmdPrint"_qs), &QToolButton::clicked, this, [this] { actions_.print(); });
    connect(toolbar_->button(u"cmdFind"_qs), &QToolButton::clicked, this, &PreviewWindow::find);
    connect(toolbar_->findText(), &QLineEdit::returnPressed, this, &PreviewWindow::find);
    connect(toolbar_->button(u"cmdQuit"_qs), &QToolButton::clicked, this, &QDialog::accept);
    connect(toolbar_->button(u"Command1"_qs), &QToolButton::clicked, this, &PreviewWindow::cmdOpen);
    connect(toolbar_->button(u"zvmailbtn"_qs), &QToolButton::clicked, this, [this] { actions_.mail(); });
    for (Conversion c : kConversions)
        connect(toolbar_->button(QString::fromLatin1(conversionButton(c).objectName)), &QToolButton::clicked, this,
                [this, c] { actions_.convert(c); });

    // Each shortcut belongs to the window. The page keys go through setPage() like the buttons, so
    // the page number follows through the same signal.
    auto key = [this](QKeySequence sequence, auto step) {
        connect(new QShortcut(sequence, this), &QShortcut::activated, this, step);
    };
    key(QKeySequence(Qt::Key_PageDown), [this] { browser_->setPage(browser_->page() + 1); });
    key(QKeySequence(Qt::Key_PageUp), [this] { browser_->setPage(browser_->page() - 1); });
    key(QKeySequence(Qt::CTRL | Qt::Key_Home), [this] { browser_->setPage(0); });
    key(QKeySequence(Qt::CTRL | Qt::Key_End), [this] { browser_->setPage(browser_->pageCount() - 1); });
    key(QKeySequence::Find, [this] { toolbar_->findText()->setFocus(); });
}

QString PreviewWindow::reportName() const { return job_.layoutName(); }

QString PreviewWindow::workAlias() const { return job_.table().table; }

void PreviewWindow::start()
{
    // The report may be null; the window then still opens, without pages and without a geometry
    // taken from the main window.
    const report::Document* document = actions_.report();
    showDocument(document);
    if (document && mainWindow_) {
        const int titleBar = style()->pixelMetric(QStyle::PM_TitleBarHeight);
        const int frame = style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
        // Set before the window is maximized, so this is the size and place it returns to when the
        // user restores it.
        setGeometry(restoredPreviewGeometry(mainWindow_->geometry(), titleBar, frame));
    }
    setWindowState(windowState() | Qt::WindowMaximized);
    QDialog::show();
    // Floating once the window stands, so it floats over the window's top left corner.
    dock_->setWindowTitle(previewCaption());
    dock_->setFloating(true);
    dock_->adjustSize();
    // A floating dock is a window of its own and is placed in screen coordinates, hence the
    // mapping from the frame.
    dock_->move(frame_->mapToGlobal(QPoint(24, 24)));
    dock_->show();
}

void PreviewWindow::showDocument(const report::Document* document)
{
    // The browser takes the document first, because documentChanged() reads the page count from
    // it. The last hit is dropped since its page and item numbers belong to the document before.
    browser_->setDocument(document);
    toolbar_->pages()->documentChanged();
    lastHit_.reset();
}

void PreviewWindow::cmdOpen()
{
    // When nothing is opened, the document shown and the search position stay as they are.
    if (const report::Document* document = actions_.open())
        showDocument(document);
}

void PreviewWindow::find()
{
    const QString text = toolbar_->findText()->text();
    const report::Document* document = browser_->document();
    if (text.isEmpty() || !document) {
        toolbar_->findText()->setFocus();
        return;
    }
    // The same search goes on after its last find; a new one starts at the top of the page shown.
    TextHit after{browser_->page(), -1};
    // After a hit at item 5 of page 2, the same text goes on behind item 5 while page 2 is still
    // shown. Another text, or a turn to page 4, starts before the first item of the page in view,
    // which is what -1 stands for.
    if (lastHit_ && lastSearch_ == text && lastHit_->page == browser_->page())
        after = *lastHit_;
    lastSearch_ = text;
    const std::optional<TextHit> hit = findText(*document, text, after);
    // A failed search clears the hit too, so pressing find again starts over from the top of the
    // page shown.
    lastHit_ = hit;
    if (!hit) {
        browser_->frameItem(-1);
        core::msgbox(context_.services.messages, core::MessageKind::Information, tr("找不到: %1").arg(text));
        return;
    }
    // The page must be set first: setPage() removes the frame, and frameItem() looks the item up
    // on the page then shown.
    browser_->setPage(hit->page);
    browser_->frameItem(hit->item);
}

QString PreviewWindow::pageScope()
{
    return askPageScope(tr("列印頁數選擇視窗"), this);
}

void PreviewWindow::conversionOptions(ConversionOptions& options, const QString& hint)
{
    // The options are passed on by reference, so whatever the dialog writes into them reaches the
    // caller.
    askConversionOptions(options, hint, this);
}

std::optional<QString> PreviewWindow::saveFile(const QString& proposed)
{
    // The preview is the parent, so the file dialog stands over it; a cancelled choice is passed
    // on as nothing.
    return dialogs_.saveFile(this, tr("轉檔處理視窗"), proposed);
}

std::optional<QString> PreviewWindow::reportFile() { return dialogs_.openReportFile(this); }

} // namespace deruriro::output
