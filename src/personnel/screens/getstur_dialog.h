// `getstur`, the salary structure dialog: a structure code (its pick window `seekpayex`), OK
// appending the structure's items to the employee's pay-item lines, cancel closing with nothing
// changed. Modal, in the editing state; it answers an empty text either way.
#pragma once
#include "framework/screens/std_screen.h"
#include "platform/db/row_set.h"

#include <memory>

namespace Ui {
class GetsturDialog;
}

class QAbstractButton;
class QLineEdit;

namespace deruriro::personnel {

class GetsturDialog : public framework::StdScreen {
    Q_OBJECT
public:
    // `payItems`: the employee screen's open pay-item lines, which it saves with the employee.
    GetsturDialog(framework::ScreenHost& host, db::RowSet& payItems);
    ~GetsturDialog() override;

    QLineEdit* codeBox() const;
    QAbstractButton* okButton() const;
    QAbstractButton* cancelButton() const;
    QString answer() const override { return {}; }

    // The lines appended; none for a code no structure has. The dialog closes.
    int confirm();

private:
    std::unique_ptr<Ui::GetsturDialog> ui_;
    db::RowSet& payItems_;
};

} // namespace deruriro::personnel
