// The inputs of the chart screen that do more than the framework's: the node code, which tells the
// screen each time a code passes its check; the date, which takes the working date as it is
// entered empty; the level, shown and never entered; and, in the lines grid, the department cell,
// whose typed code must name a department deeper than the node, and the name column beside it.
//
// A grid closes its cell editor on Tab, Enter and the arrows before the input gate sees the focus
// go, so the department cell runs its own check on those keys (a refused code keeps the editor
// open and is said), and hands the grid only a code the check takes: left any other way (another
// cell clicked), a refused code never reaches the line.
#pragma once
#include "core/messages.h"
#include "framework/screens/get_key.h"
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/name_column_delegate.h"
#include "platform/db/database.h"

#include <QHash>
#include <QLineEdit>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

namespace deruriro::personnel {

class NodeKeyInput : public framework::FGetKey {
    Q_OBJECT
public:
    explicit NodeKeyInput(QWidget* parent = nullptr) : FGetKey(parent) {}

    // Called with the code once its lookup check has passed.
    std::function<void(const QString& code)> validated;

    std::optional<framework::Refusal> leaveCheck() override;
};

class NodeDateKey : public framework::GetKey {
    Q_OBJECT
public:
    explicit NodeDateKey(QWidget* parent = nullptr) : GetKey(parent) {}
    void entered() override;
};

class ShownKey : public framework::GetKey {
    Q_OBJECT
public:
    explicit ShownKey(QWidget* parent = nullptr) : GetKey(parent) {}
    bool mayEnter(framework::ScreenState) const override { return false; }
};

// The department cell's editor. `check` says why a typed code is refused (nothing when it is
// taken); `pick` runs the department list for the box, which suspends the check while it is open.
class DepartmentCellBox : public QLineEdit, public framework::FrameworkInput {
    Q_OBJECT
    Q_PROPERTY(QString cellValue READ cellValue WRITE setCellValue USER true)
public:
    using Check = std::function<std::optional<core::Message>(const QString& typed)>;
    using Pick = std::function<void(DepartmentCellBox* box)>;

    DepartmentCellBox(QWidget* parent, Check check, Pick pick);

    // What the grid writes: the text when the check takes it, else the code the cell was opened with.
    QString cellValue() const;
    void setCellValue(const QString& value);
    void setPicking(bool picking) { picking_ = picking; }

    // FrameworkInput
    QWidget* inputWidget() override { return this; }
    void attached(framework::StdScreen& screen) override { screen_ = &screen; }
    std::optional<framework::Refusal> leaveCheck() override;
    bool doubleClicked() override;

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Check check_;
    Pick pick_;
    QPointer<framework::StdScreen> screen_;
    QString opened_;
    bool picking_ = false;
    bool telling_ = false;
};

// The name column of the lines: the name of the department the column's field holds (the first of
// that number), blank for a number no department has. Names are read once per number until the
// lines are read again.
class DepartmentNameDelegate : public framework::NameColumnDelegate {
public:
    DepartmentNameDelegate(db::Database& db, QObject* parent);
};

} // namespace deruriro::personnel
