// The shift screen `witem` and the windows around it: the explanation `witemex` and the browse
// list `lookwitembrs` (the print `pwform` is shift_print_screen.h). The screen edits the shift rows
// in code order one at a time through the maintenance view of WITEM, saved by the record toolbar;
// the rules it calls are shifts/shift_entry.h's. It stores what is typed: the shifts' readers compare the stored texts.
#pragma once
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/record_screen.h"
#include "framework/screens/sorted_browse_list.h"

#include <QCheckBox>
#include <QPushButton>
#include <QToolButton>

#include <map>

#include <memory>

namespace deruriro::framework {
class Spin;
}

namespace Ui {
class WitemScreen;
}

namespace deruriro::shifts {

class WitemScreen : public framework::RecordScreen {
    Q_OBJECT
public:
    explicit WitemScreen(framework::ScreenHost& host);
    ~WitemScreen() override;

    db::RowSet* shifts() const { return shifts_; }
    // The input of a field of WITEM: a text box, a tick box, a spinner or the remark.
    QWidget* input(const char* field) const;
    framework::FGetKey* codeInput() const { return code_; }
    QToolButton* explainButton() const { return explain_; }

    void queryAction() override;
    void browseAction() override;
    void printAction() override;
    void explainAction();

protected:
    void refresh() override;

private:
    bool editable();
    // A flag or a spinner's number into the row, while adding or editing.
    void writeNumber(const QString& field, double value);

    std::unique_ptr<Ui::WitemScreen> ui_;
    db::RowSet* shifts_ = nullptr;
    framework::FGetKey* code_ = nullptr;
    QToolButton* explain_ = nullptr;
    std::map<QString, QWidget*> inputs_;
    std::map<QString, framework::Spin*> spins_;
    std::map<QString, QCheckBox*> ticks_;
    int hourDecimals_ = 0;
    bool showing_ = false;
};

// `witemex` "出勤班別設定說明": the four texts and a close button.
class ShiftExplanation : public framework::StdScreen {
    Q_OBJECT
public:
    explicit ShiftExplanation(framework::ScreenHost& host);
    QPushButton* closeButton() const { return close_; }

private:
    QPushButton* close_;
};

// The four texts of `witemex`, in order (the second and fourth of two lines each).
QStringList shiftExplanationTexts();

// `lookwitembrs`: the browse list's columns and sort entries over the copy of every shift.
framework::SortedBrowseConfig shiftBrowseConfig();

} // namespace deruriro::shifts
