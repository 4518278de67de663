// `brcard`, the punch record documents "刷卡記錄管理系統": a document screen over the headers
// (`BRCARD_V`, one row at a time) and their punch lines (`BRCITEM_V`, as a whole). It numbers new
// documents from the counter `bcrseqno` or takes typed numbers, fills a document's lines from a
// clock file or the download program (punches/punch_document.h) and keeps lines typed by hand.
//
// The grid's cells are entered and left as the current cell moves or the grid takes or loses the
// focus; the rules of the cell left and of the cell entered run once the grid has settled.
#pragma once
#include "framework/screens/get_key.h"
#include "framework/screens/grid_cell_follower.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/record_screen.h"
#include "platform/db/document.h"
#include "punches/punch_document.h"

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class BrcardScreen;
}

namespace deruriro::punches {

// The header date: the working date when it is entered while empty.
class PunchDateKey : public framework::GetKey {
    Q_OBJECT
public:
    explicit PunchDateKey(QWidget* parent = nullptr) : GetKey(parent) {}
    void entered() override;
};

class BrcardScreen : public framework::RecordScreen {
    Q_OBJECT
    Q_PROPERTY(QString cBrcno MEMBER cBrcno)
public:
    // The grid's columns, numbered from 1.
    enum Column {
        kLineNoColumn = 1,
        kCardColumn,
        kEmployeeColumn,
        kNameColumn,
        kDateColumn,
        kTimeColumn,
        kLeaveTypeColumn,
        kLeaveHoursColumn,
        kOutsideHoursColumn,
        kEndColumn,
        kLeaveNumberColumn,
        kOutsideNumberColumn,
        kPositionColumn,
    };

    explicit BrcardScreen(framework::ScreenHost& host, QWidget* parent = nullptr);
    ~BrcardScreen() override;

    framework::LineGrid* lineGrid() const;
    db::RowSet& header() const { return *header_; }
    db::RowSet& lineRows() const { return *lineRows_; }
    QWidget* importButton() const;

    void newAction() override;
    void queryAction() override;
    void undoAction() override;
    // Opens `pbrcard` over the document shown.
    void printAction() override;
    // "資料匯入": the punch import, in the adding and editing states only.
    void importPunches();
    // The calendar button: the document date chosen in the month calendar.
    void chooseDate();

    // The clock file of an import (nullopt: cancelled); tests put their own.
    std::function<std::optional<QString>()> chooseFile;
    // The one second of the download wait; tests put one that returns at once.
    Pause pause;

    QString cBrcno; // the answer of the search dialog

protected:
    void refresh() override;
    bool prepareSave() override;
    db::SaveWord writeSave() override;
    void afterSave(db::SaveWord word) override;

private:
    using Cell = framework::GridCell;
    void setUpGrid();
    void leaveCell(const Cell& cell);
    // The end time of the line's leave or outside stretch, worked out on leaving either hours cell.
    void leaveHoursCell(const Cell& cell);
    // The punch document saved with the leave and outside-work documents its lines make, in one
    // transaction; nullopt when a number could not be taken (said, nothing written).
    std::optional<db::SaveOutcome> saveWithConversion();
    void enterCell(const Cell& cell);
    void showMessage(const core::Message& message);
    QString numberInBox() const;
    std::optional<QString> askForFile();

    std::unique_ptr<Ui::BrcardScreen> ui_;
    PunchDocumentOptions options_;
    db::RowSet* header_ = nullptr;
    db::RowSet* lineRows_ = nullptr;
    QString pendingDownload_; // read by an import, erased (1:288) once the document is saved
};

} // namespace deruriro::punches
