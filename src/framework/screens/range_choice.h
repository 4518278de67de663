// `pchoice_x`, the plain range selector of report, import and dialog screens: "查詢範圍 從" `xbeginno`
// "至" `xendno`. Each input starts, when the screen opens, at the value its own properties ask for:
// `pdispvalue` (0 what the screen gives, 1 the smallest, 2 the largest value) of the field
// `pdispkey` in the table `pdispselect`. A right click on either caption or on `xendno` copies the
// start of the range into its end.
#pragma once
#include "core/date_format.h"
#include "framework/screens/plain_controls.h"
#include "framework/screens/range_row.h"
#include "framework/screens/text_inputs.h"
#include "platform/db/database.h"

#include <QLineEdit>
#include <QWidget>

namespace deruriro::framework {

class RangeChoice : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
public:
    explicit RangeChoice(QWidget* parent = nullptr);

    // The caption before the start ("查詢範圍 從" until the screen gives its own).
    QString caption() const { return label1_->text(); }
    void setCaption(const QString& text) { label1_->setText(text); }

    SLabel* beginLabel() const { return label1_; }
    SLabel* endLabel() const { return label2_; }
    QLineEdit* beginInput() const { return begin_; }
    QLineEdit* endInput() const { return end_; }

    // Gives each input its start value by its properties; an input with `pdispvalue` 0 keeps what
    // it holds, and one over an empty table is left empty. The first error (a table or field that
    // does not exist), with the inputs that could be filled filled.
    db::Status fillStartValues(db::Database& db, core::DateFormat format);
    void copyBeginToEnd() { row_->copyBeginToEnd(); }

protected:
    // The first time it shows: the start values, through the services of the screen it is on.
    void showEvent(QShowEvent* event) override;

private:
    SLabel* label1_;
    STextBox* begin_;
    SLabel* label2_;
    STextBox* end_;
    RangeRow* row_;
    bool started_ = false;
};

} // namespace deruriro::framework
