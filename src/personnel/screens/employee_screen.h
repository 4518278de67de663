// `sales`, the employee screen "員工資料建立系統": a record screen over SALES_V, one employee at a
// time, with its five kinds of lines (SAITEM_V, SACOM_V, SAFAM_V, SATRAN_V, SADOC_V) saved, reverted
// and queried again with the employee row. The header and nine pages are the form employee_screen.ui
// (a box's width in characters is its `boxChars`, a coded list's stored values its `storedValues`);
// the rules they follow are in personnel/employee_rules.h and personnel/employee_lines.h.
//
// What the screen computes as it shows an employee (the days of service, the computed seniority,
// the names of the two other attendance categories) is shown only; it goes into the record while
// adding or editing (the start date left, the save), so browsing never leaves a changed row.
#pragma once
#include "core/messages.h"
#include "framework/screens/line_grid.h"
#include "framework/screens/screen_catalogue.h"
#include "framework/screens/record_screen.h"
#include "personnel/employee_lines.h"
#include "personnel/employee_rules.h"

#include <QTabWidget>

#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <vector>

class QAbstractButton;
class QLabel;
class QLineEdit;
class QToolButton;

namespace deruriro::output {
class PhotoInput;
}

namespace Ui {
class EmployeeScreen;
}

namespace deruriro::personnel {

class CodeListBox;

class EmployeeScreen : public framework::RecordScreen {
    Q_OBJECT
    Q_PROPERTY(QString cSalesno MEMBER cSalesno)
public:
    explicit EmployeeScreen(framework::ScreenHost& host, QWidget* parent = nullptr);
    ~EmployeeScreen() override;

    db::RowSet& header() const { return *header_; }
    const EmployeeLines& lines() const { return lines_; }
    QTabWidget* pages() const { return pages_; }
    // The grid of page 3, 5, 6, 7 or 9; null for another page.
    framework::LineGrid* lineGrid(int page) const;
    // The input a field is shown in (the text box of a labelled input, a check box or a list).
    QWidget* inputOf(const QString& field) const;
    QLabel* captionOf(const QString& field) const;
    QToolButton* addressButton(int which) const; // 1 add1, 2 add2
    QWidget* recalcButton() const;
    // Page 3's button that appends a salary structure's items; enabled while adding or editing.
    QAbstractButton* structureButton() const;
    output::PhotoInput* photo() const { return photo_; }
    // The boxes of the computed seniority (years, months, days).
    QLineEdit* seniorityBox(int which) const;

    // -- the toolbar's actions
    void newAction() override;
    void editAction() override;
    void undoAction() override;
    void queryAction() override;
    void browseAction() override;
    void printAction() override;
    void deleteAction() override;
    // "帶人才": an applicant copied into the employee being added or edited.
    void takeApplicantAction();
    // "重新計算": the attendance totals reset or summed from the payroll day rows of a period.
    void recalculateTotals();

    // The "身份證號" box left holding a value.
    void checkIdNumber();
    // The attachment line's "瀏灠" button.
    void openAttachment(int row);
    // A double-click on an attachment line's file name.
    void chooseAttachmentFile(int row);
    void openEnlargedPhoto();
    // The photo's browse button.
    void browsePhoto();
    void runAddressInput(int which);
    // The calendar button beside a date field.
    void chooseDate(const QString& field);

    // The address input: an address text, nothing when it was quit. Unset, the run's pick window
    // `getaddr` opens; without one the address buttons say so.
    std::function<std::optional<QString>(QWidget* parent)> addressInput;
    // The attachment file dialog (prompt, button): the chosen path, empty when cancelled.
    std::function<QString(const QString& prompt, const QString& accept)> chooseFile;

    // The answer of the search dialog and the browse list.
    QString cSalesno;

protected:
    void init(std::optional<framework::MenuPosition> position) override;
    void refresh() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The save's own steps: the number may not be blank; the record date, what the screen computes
    // and the line views' stamps go into the changed record.
    bool prepareSave() override;
    void afterSave(db::SaveWord word) override;

private:
    struct Choice;
    // The salary structure dialog over the employee's pay-item lines, while adding or editing.
    void openStructureDialog();
    // The form's inputs found by field, sized, filled and wired.
    void takeForm();
    void takeChoices();
    void wireInputs();
    void setUpGrid(framework::LineGrid* grid, const QStringList& fields, const QStringList& captions,
                   const QString& mask);
    void setUpGrids();
    void applySettings();
    void showComputed();
    void showChoices();
    void setAddressButtons(bool enabled);
    void cellEntered(db::RowSet* rows, int row, int column);
    void showMessage(const core::Message& message);
    bool editable() const;
    // Writes what the screen computes into the edited record (the save's step).
    void writeComputed();
    // The focus into a field's input, on its page.
    void focusField(const QString& field);

    std::unique_ptr<Ui::EmployeeScreen> ui_;
    db::RowSet* header_ = nullptr;
    EmployeeLines lines_;
    db::RowSet* sitem_ = nullptr;
    QTabWidget* pages_ = nullptr;
    std::map<int, framework::LineGrid*> grids_;
    std::map<QString, QWidget*> inputs_;
    std::map<QString, QLabel*> captions_;
    std::vector<std::unique_ptr<Choice>> choices_;
    QToolButton* address_[2] = {nullptr, nullptr};
    QWidget* recalc_ = nullptr;
    output::PhotoInput* photo_ = nullptr;
    QLineEdit* seniority_[3] = {nullptr, nullptr, nullptr};
    QLineEdit* other_[2] = {nullptr, nullptr};
    QLineEdit* deptName_ = nullptr;
    QLineEdit* bankName_ = nullptr;
    CodeListBox* departments_ = nullptr;
    CodeListBox* banks_ = nullptr;
    QLabel* lateCaption_ = nullptr;
    QLabel* earlyCaption_ = nullptr;
    QWidget* documentCells_ = nullptr; // the attachment grid's cells
    QString dayMask_;
    bool showingChoices_ = false;
};

// Adds `sales` to the catalogue the menu opens screens from.
void registerEmployeeScreens(framework::ScreenHost& host, framework::ScreenCatalogue& catalogue);

} // namespace deruriro::personnel
