// The pages of a rendered report on the screen, as both previews show them: one page at a time on
// a grey ground, at a zoom (a percentage, the whole page or the page's width), with the text a
// search found framed; and the toolbar controls that move through the pages and set the zoom.
#pragma once
#include "platform/report/page_view.h"

#include <QScrollArea>

#include <optional>

class QComboBox;
class QLabel;
class QSpinBox;
class QToolBar;
class QToolButton;

namespace deruriro::output {

// A page that frames one of its texts.
class FramedPageView : public report::PageView {
    Q_OBJECT
public:
    using PageView::PageView;
    // The rectangle (mm from the paper's corner) framed on the page shown; nothing frames nothing.
    void setFrame(std::optional<QRectF> frame);
    // Where a rectangle of the page lies on the view.
    QRect onView(const QRectF& mm) const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QRectF> frame_;
};

class PageBrowser : public QScrollArea {
    Q_OBJECT
public:
    enum class Fit { None, WholePage, PageWidth };

    explicit PageBrowser(QWidget* parent = nullptr);

    // The document must outlive the browser or be replaced first; the first page shows.
    void setDocument(const report::Document* document);
    const report::Document* document() const { return view_->document(); }
    int pageCount() const;
    int page() const { return view_->page(); }
    void setPage(int index);
    void setZoom(double zoom);
    void setFit(Fit fit);
    double zoom() const { return view_->zoom(); }
    // Frames a text item of the page shown and scrolls it into sight; -1 frames nothing.
    void frameItem(int item);
    FramedPageView* view() const { return view_; }

signals:
    void pageChanged(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void applyFit();

    FramedPageView* view_;
    Fit fit_ = Fit::None;
};

// The page and zoom controls of a preview's toolbar: first, previous, the page number of the
// total, next, last, and the zoom list, kept in step with the browser.
class PageControls : public QObject {
    Q_OBJECT
public:
    PageControls(QToolBar* toolbar, PageBrowser* browser);

    // The browser's document changed: the page number's range and the total follow.
    void documentChanged();

    QToolButton* first() const { return first_; }
    QToolButton* previous() const { return previous_; }
    QToolButton* next() const { return next_; }
    QToolButton* last() const { return last_; }
    QSpinBox* pageBox() const { return pageBox_; }
    QLabel* total() const { return total_; }
    QComboBox* zoom() const { return zoom_; }

private:
    void follow(int index);

    PageBrowser* browser_;
    QToolButton* first_;
    QToolButton* previous_;
    QSpinBox* pageBox_;
    QLabel* total_;
    QToolButton* next_;
    QToolButton* last_;
    QComboBox* zoom_;
};

// A toolbar button: its object name, tool tip and picture (the icon theme's, else the drawn one).
QToolButton* addToolButton(QToolBar* toolbar, const char* objectName, const QString& toolTip, const char* themeIcon,
                           const char* picture);

} // namespace deruriro::output
