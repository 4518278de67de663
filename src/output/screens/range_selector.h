// `pchoice_w`, the key range with lookups in front of most report runs: "查詢代號 從" `xbeginno` "至"
// `xendno`, two lookup text boxes that open their table's pick window and refuse a typed key their
// table does not hold. As the screen opens, each end takes its start value (`pdispvalue` 1 the first
// key, 2 the last, 0 none; the class starts its ends at 1 and 2, so an untouched range covers every
// row; see range_selector_start.h). A right click on either caption or on `xendno` makes the range
// one key: `xendno` takes `xbeginno`'s value. The screen reads both values when it runs and pads or
// cuts them to its key's width itself. The captions have no English twin.
#pragma once
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/plain_controls.h"
#include "framework/screens/range_row.h"
#include "platform/db/data_session.h"

#include <QWidget>

namespace deruriro::output {

class RangeSelector;

// A range end: the lookup text box, taking its start value as its screen takes it in.
class RangeKey : public framework::BGetKey {
    Q_OBJECT
public:
    explicit RangeKey(RangeSelector* selector);
    void attached(framework::StdScreen& screen) override;

private:
    RangeSelector* selector_;
};

class RangeSelector : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    // The lookup of both ends, as a form sets it once: table, its tag on the key, key field and
    // pick window.
    Q_PROPERTY(QString pshowselect READ pshowselect WRITE setPshowselect)
    Q_PROPERTY(QString pshoworder READ pshoworder WRITE setPshoworder)
    Q_PROPERTY(QString pshowkey READ pshowkey WRITE setPshowkey)
    Q_PROPERTY(QString pshowform READ pshowform WRITE setPshowform)
public:
    explicit RangeSelector(QWidget* parent = nullptr);

    QString caption() const { return label1_->text(); }
    void setCaption(const QString& text) { label1_->setText(text); }
    QString pshowselect() const { return begin_->pshowselect; }
    void setPshowselect(const QString& v) { begin_->pshowselect = end_->pshowselect = v; }
    QString pshoworder() const { return begin_->pshoworder; }
    void setPshoworder(const QString& v) { begin_->pshoworder = end_->pshoworder = v; }
    QString pshowkey() const { return begin_->pshowkey; }
    void setPshowkey(const QString& v) { begin_->pshowkey = end_->pshowkey = v; }
    QString pshowform() const { return begin_->pshowform; }
    void setPshowform(const QString& v) { begin_->pshowform = end_->pshowform = v; }

    framework::SLabel* beginLabel() const { return label1_; }
    framework::SLabel* endLabel() const { return label2_; }
    RangeKey* beginInput() const { return begin_; }
    RangeKey* endInput() const { return end_; }

    // The tables the screen holds open, where an end started without the query finds its lookup
    // table; unset, a record screen's own session.
    void setOpenTables(db::DataSession* session) { openTables_ = session; }

    void copyBeginToEnd() { row_->copyBeginToEnd(); }

private:
    friend class RangeKey;
    void fillStart(RangeKey* input, framework::StdScreen& screen);

    framework::SLabel* label1_;
    RangeKey* begin_;
    framework::SLabel* label2_;
    RangeKey* end_;
    framework::RangeRow* row_;
    db::DataSession* openTables_ = nullptr;
    QString startError_;
};

} // namespace deruriro::output
