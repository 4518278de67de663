// The line viewers of the approval screens' "明細": `showrest` (the lines of a leave document) and
// `showout` (those of an outside-work document), modal and read-only, captioned with the
// employee's name, over a work table the caller made and keeps.
#pragma once
#include "approvals/approval_kinds.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/std_screen.h"

#include <QPushButton>

#include <memory>

namespace Ui {
class LineViewer;
}

namespace deruriro::approvals {

class LineViewer : public framework::StdScreen {
    Q_OBJECT
public:
    // `kind` is leave or outside work.
    LineViewer(framework::ScreenHost& host, DocumentKind kind, const QString& employeeName, db::RowSet& lines);
    ~LineViewer() override;

    framework::LineGrid* lineGrid() const;
    QPushButton* closeButton() const;

private:
    std::unique_ptr<Ui::LineViewer> ui_;
};

// Reads the document's lines and shows them in its viewer over `parent` until it is closed.
void showDocumentLines(framework::ScreenHost& host, QWidget* parent, DocumentKind kind, const db::Value& number,
                       const QString& salesno);

} // namespace deruriro::approvals
