// The screen target: one page of a rendered report on white paper, at a zoom. The preview window
// builds on it; the view holds no painted page, it paints from the display list each time.
#pragma once
#include "platform/report/display_list.h"
#include "platform/report/painter.h"

#include <QWidget>

#include <memory>

namespace deruriro::report {

class PageView : public QWidget {
    Q_OBJECT
public:
    explicit PageView(QWidget* parent = nullptr);

    // The document must outlive the view or be replaced first; nullptr shows nothing.
    void setDocument(const Document* document);
    const Document* document() const { return document_; }
    // The page shown, an index from 0; out of range is cut to the pages there are.
    void setPage(int index);
    int page() const { return page_; }
    // 1.0 shows the paper at its real size on the screen.
    void setZoom(double zoom);
    double zoom() const { return zoom_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double dotsPerMm() const;

    const Document* document_ = nullptr;
    std::unique_ptr<PagePainter> painter_;
    int page_ = 0;
    double zoom_ = 1.0;
};

} // namespace deruriro::report
