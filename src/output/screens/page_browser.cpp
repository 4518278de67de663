/*
 * Shows one page of a report in a scroll area, can frame one of its texts, and keeps a toolbar's
 * page and zoom controls in step. A control calls the browser, the browser changes the view and
 * emits pageChanged, and follow() then sets the controls from the page the view holds. The signal
 * carries only a page index, so after setDocument() a caller must also call documentChanged() for
 * the total and the number range. The scroll area does not size the view, so a zoom change is
 * followed by a resize to its new size hint.
 */
#include "output/screens/page_browser.h"

#include "framework/screens/icons.h"

#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>
#include <QSpinBox>
#include <QToolBar>
#include <QToolButton>

namespace deruriro::output {

void FramedPageView::setFrame(std::optional<QRectF> frame)
{
    frame_ = frame;
    update();
}

QRect FramedPageView::onView(const QRectF& mm) const
{
    // Millimetres become pixels through the inch: at 96 dpi and zoom 1.0, 50.8 mm gives 192
    // pixels. The rounding goes outward, so the result never cuts into the text.
    const double scale = logicalDpiX() / 25.4 * zoom();
    return QRectF(mm.x() * scale, mm.y() * scale, mm.width() * scale, mm.height() * scale).toAlignedRect();
}

void FramedPageView::paintEvent(QPaintEvent* event)
{
    // The page is painted first; the frame's half-transparent fill then tints the text instead of
    // being covered by the page.
    PageView::paintEvent(event);
    if (!frame_)
        return;
    QPainter p(this);
    p.setPen(QPen(QColor(220, 0, 0), 2));
    p.setBrush(QColor(255, 230, 0, 70));
    p.drawRect(onView(*frame_).adjusted(-2, -2, 2, 2));
}

PageBrowser::PageBrowser(QWidget* parent) : QScrollArea(parent), view_(new FramedPageView)
{
    setObjectName(u"previewcontainer"_qs);
    setAlignment(Qt::AlignCenter);
    setBackgroundRole(QPalette::Dark);
    setWidgetResizable(false);
    setWidget(view_);
    view_->resize(view_->sizeHint());
}

void PageBrowser::setDocument(const report::Document* document)
{
    view_->setDocument(document);
    view_->setFrame(std::nullopt);
    applyFit();
    // applyFit() returns early when no fit is set or there is no document, so the view is sized
    // here for those cases too.
    view_->resize(view_->sizeHint());
    emit pageChanged(view_->page());
}

int PageBrowser::pageCount() const { return document() ? document()->pageTotal() : 0; }

void PageBrowser::setPage(int index)
{
    const int before = view_->page();
    view_->setPage(index);
    view_->setFrame(std::nullopt);
    // Only a real page change scrolls back to the top. The signal below is sent either way, with
    // the page read back from the view, so the controls show what the view holds.
    if (view_->page() != before)
        verticalScrollBar()->setValue(0);
    emit pageChanged(view_->page());
}

void PageBrowser::setZoom(double zoom)
{
    // A fixed zoom ends the fit; otherwise the next resize would replace it.
    fit_ = Fit::None;
    view_->setZoom(zoom);
    view_->resize(view_->sizeHint());
}

void PageBrowser::setFit(Fit fit)
{
    fit_ = fit;
    applyFit();
}

void PageBrowser::applyFit()
{
    if (fit_ == Fit::None || !document())
        return;
    const QSizeF paper = document()->paper;
    const double dotsPerMm = view_->logicalDpiX() / 25.4;
    // The viewport is measured as if no scroll bars were shown, and the bar's width is always
    // taken off. The zoom therefore does not depend on whether a bar is showing, which could make
    // it flip back and forth.
    const QSize room = maximumViewportSize() - QSize(verticalScrollBar()->sizeHint().width() + 8, 8);
    const double across = room.width() / (paper.width() * dotsPerMm);
    const double down = room.height() / (paper.height() * dotsPerMm);
    // The smaller factor makes both sides fit: with 1.2 across and 0.8 down the whole page gets
    // 0.8, the page width 1.2.
    view_->setZoom(fit_ == Fit::PageWidth ? across : std::min(across, down));
    view_->resize(view_->sizeHint());
}

void PageBrowser::frameItem(int item)
{
    const report::Document* doc = document();
    if (!doc || item < 0 || view_->page() >= doc->pageTotal()) {
        view_->setFrame(std::nullopt);
        return;
    }
    const auto& items = doc->pages[size_t(view_->page())].items;
    // An index past the end and an item that is not text both give null here, and so remove the
    // frame.
    const auto* text = item < int(items.size()) ? std::get_if<report::TextItem>(&items[size_t(item)]) : nullptr;
    if (!text) {
        view_->setFrame(std::nullopt);
        return;
    }
    view_->setFrame(text->rect);
    const QRect r = view_->onView(text->rect);
    // The margins are half the text's size plus 40 pixels, so the whole text comes into sight with
    // some page around it, not just its centre.
    ensureVisible(r.center().x(), r.center().y(), r.width() / 2 + 40, r.height() / 2 + 40);
}

void PageBrowser::resizeEvent(QResizeEvent* event)
{
    QScrollArea::resizeEvent(event);
    applyFit();
}

QToolButton* addToolButton(QToolBar* toolbar, const char* objectName, const QString& toolTip, const char* themeIcon,
                           const char* picture)
{
    auto* button = new QToolButton(toolbar);
    button->setObjectName(QString::fromLatin1(objectName));
    button->setToolTip(toolTip);
    button->setAutoRaise(true);
    button->setIcon(framework::buttonIcon(themeIcon, picture));
    toolbar->addWidget(button);
    return button;
}

PageControls::PageControls(QToolBar* toolbar, PageBrowser* browser) : QObject(toolbar), browser_(browser)
{
    first_ = addToolButton(toolbar, "cmdFirst", tr("第一頁"), "go-first", "zvtop.bmp");
    previous_ = addToolButton(toolbar, "cmdPrevious", tr("上一頁"), "go-previous", "zvback.bmp");
    pageBox_ = new QSpinBox(toolbar);
    pageBox_->setObjectName(u"pageno"_qs);
    pageBox_->setToolTip(tr("頁次"));
    pageBox_->setRange(1, 1);
    pageBox_->setButtonSymbols(QAbstractSpinBox::NoButtons);
    pageBox_->setAlignment(Qt::AlignRight);
    pageBox_->setMinimumWidth(pageBox_->fontMetrics().horizontalAdvance(u"00000"_qs) + 10);
    toolbar->addWidget(pageBox_);
    total_ = new QLabel(toolbar);
    total_->setObjectName(u"pagetotal"_qs);
    toolbar->addWidget(total_);
    next_ = addToolButton(toolbar, "cmdNext", tr("下一頁"), "go-next", "zvnext.bmp");
    last_ = addToolButton(toolbar, "cmdLast", tr("最後一頁"), "go-last", "zvend.bmp");
    toolbar->addSeparator();
    zoom_ = new QComboBox(toolbar);
    zoom_->setObjectName(u"zoom"_qs);
    zoom_->setToolTip(tr("縮放"));
    // The item data is the zoom factor, 0.75 for 75%. The two fits below carry negative markers,
    // which the handler tells apart by sign.
    for (int percent : {50, 75, 100, 125, 150, 200})
        zoom_->addItem(u"%1%"_qs.arg(percent), percent / 100.0);
    zoom_->addItem(tr("整頁"), -1.0);
    zoom_->addItem(tr("頁寬"), -2.0);
    // Set before the signal is connected, so building the list does not call the browser.
    zoom_->setCurrentIndex(2);
    toolbar->addWidget(zoom_);

    connect(first_, &QToolButton::clicked, browser, [browser] { browser->setPage(0); });
    connect(previous_, &QToolButton::clicked, browser, [browser] { browser->setPage(browser->page() - 1); });
    connect(next_, &QToolButton::clicked, browser, [browser] { browser->setPage(browser->page() + 1); });
    connect(last_, &QToolButton::clicked, browser, [browser] { browser->setPage(browser->pageCount() - 1); });
    connect(pageBox_, &QSpinBox::valueChanged, browser, [browser](int number) {
        if (number - 1 != browser->page())
            browser->setPage(number - 1);
    });
    connect(zoom_, &QComboBox::currentIndexChanged, browser, [this] {
        const double z = zoom_->currentData().toDouble();
        if (z > 0)
            browser_->setZoom(z);
        else
            browser_->setFit(z == -1.0 ? PageBrowser::Fit::WholePage : PageBrowser::Fit::PageWidth);
    });
    connect(browser, &PageBrowser::pageChanged, this, &PageControls::follow);
    documentChanged();
}

void PageControls::documentChanged()
{
    const int count = browser_->pageCount();
    // With no pages the range stays 1 to 1 rather than ending below its start.
    pageBox_->setRange(1, std::max(1, count));
    total_->setText(tr(" / 共 %1 頁 ").arg(count));
    follow(browser_->page());
}

void PageControls::follow(int index)
{
    const int count = browser_->pageCount();
    // Without the blocker, setting the number would send valueChanged back to the browser while it
    // is still reporting a page.
    const QSignalBlocker quiet(pageBox_);
    pageBox_->setValue(index + 1);
    first_->setEnabled(index > 0);
    previous_->setEnabled(index > 0);
    // With no pages count - 1 is -1, so both forward buttons are disabled at index 0.
    next_->setEnabled(index < count - 1);
    last_->setEnabled(index < count - 1);
}

} // namespace deruriro::output
