// The lookup inputs: `fgetkey`, the labelled one (`Label1` and `Text1`, the key input of every
// screen with a record toolbar among them), and `bgetkey`, a bare text box for grid cells and range
// selectors. A code typed into one must exist in its table `pshowselect` under `pshowkey` (or, on a
// record's own key while adding, must not): the check runs as the input is left and a refused value
// keeps the focus (lookup_rules.h). F2 or a double-click opens the pick window `pshowform` with
// (value, `pshowrow`, `pshowcol`) and takes its answer unless it was cancelled. With setting 1:80 '1'
// letters are typed in upper case.
#pragma once
#include "framework/lookup_rules.h"
#include "framework/screens/get_key.h"

#include <QCoreApplication>
#include <QLineEdit>

#include <memory>

namespace deruriro::framework {

// What the two classes share: the check as the input is left and the opening of the pick window.
class LookupProtocol {
    Q_DECLARE_TR_FUNCTIONS(framework::LookupProtocol)
public:
    struct Properties {
        QString pshowform;
        QString pshowselect;
        QString pshowkey;
        QString pexitcond;
        bool pmainkey = false;
        double pshowrow = 5;
        double pshowcol = 20;
    };

    explicit LookupProtocol(bool labelled) : labelled_(labelled) {}

    // The tooltip of the language and upper-case typing, on the box the person types into.
    void attach(StdScreen& screen, QLineEdit* box);
    std::optional<Refusal> leaveCheck(QLineEdit* box, const Properties& properties);
    // `gridRows`: the row set of the grid whose cell the box edits, which stands on the same row
    // again after the window.
    void pick(QLineEdit* box, const Properties& properties, db::RowSet* gridRows);

private:
    bool labelled_;
    QPointer<StdScreen> screen_;
    std::unique_ptr<LookupSource> source_;
};

class FGetKey : public GetKey {
    Q_OBJECT
    Q_PROPERTY(QString pshowselect MEMBER pshowselect)
    Q_PROPERTY(QString pshowkey MEMBER pshowkey)
    Q_PROPERTY(QString pshoworder MEMBER pshoworder)
    Q_PROPERTY(QString pexitcond MEMBER pexitcond)
    Q_PROPERTY(bool pmainkey MEMBER pmainkey)
    Q_PROPERTY(bool psqlview MEMBER psqlview)
public:
    explicit FGetKey(QWidget* parent = nullptr);

    // FrameworkInput
    bool mayEnter(ScreenState state) const override { return framework::mayEnter(state, pmainkey); }
    bool isLookup() const override { return true; }
    void attached(StdScreen& screen) override;
    std::optional<Refusal> leaveCheck() override { return protocol_.leaveCheck(textBox(), properties()); }
    void pick() override { protocol_.pick(textBox(), properties(), nullptr); }
    bool doubleClicked() override
    {
        pick();
        return true;
    }

    QString pshowselect = u"ctm"_qs;
    QString pshowkey = u"ctmno"_qs;
    QString pshoworder = u"ctmn"_qs; // read only by the index search of `bgetkey`
    QString pexitcond = u"('.f.')"_qs;
    bool pmainkey = false;
    bool psqlview = false; // the server-view mode: no screen of this system switches it on

private:
    LookupProtocol::Properties properties() const;
    LookupProtocol protocol_{true};
};

class BGetKey : public QLineEdit, public FrameworkInput {
    Q_OBJECT
    Q_PROPERTY(QString controlSource MEMBER controlSource)
    Q_PROPERTY(QString pshowform MEMBER pshowform)
    Q_PROPERTY(QString pshowselect MEMBER pshowselect)
    Q_PROPERTY(QString pshowkey MEMBER pshowkey)
    Q_PROPERTY(QString pshoworder MEMBER pshoworder)
    Q_PROPERTY(double pshowrow MEMBER pshowrow)
    Q_PROPERTY(double pshowcol MEMBER pshowcol)
    Q_PROPERTY(QString pexitcond MEMBER pexitcond)
    Q_PROPERTY(bool pmainkey MEMBER pmainkey)
    Q_PROPERTY(int pdispvalue MEMBER pdispvalue)
    Q_PROPERTY(bool psqlview MEMBER psqlview)
public:
    explicit BGetKey(QWidget* parent = nullptr) : QLineEdit(parent) {}

    // The view field the input shows (`FieldBinder`).
    QString controlSource;
    // The rows of the grid whose cell this box edits: the pick puts them back on their row.
    void setGridRows(db::RowSet* rows) { gridRows_ = rows; }

    // FrameworkInput
    QWidget* inputWidget() override { return this; }
    bool mayEnter(ScreenState state) const override { return framework::mayEnter(state, pmainkey); }
    bool isLookup() const override { return true; }
    void attached(StdScreen& screen) override { protocol_.attach(screen, this); }
    std::optional<Refusal> leaveCheck() override { return protocol_.leaveCheck(this, properties()); }
    void pick() override { protocol_.pick(this, properties(), gridRows_); }
    bool doubleClicked() override
    {
        pick();
        return true;
    }

    QString pshowform = u"seekctm"_qs;
    QString pshowselect = u"ctm"_qs;
    QString pshowkey = u"ctmno"_qs;
    QString pshoworder = u"ctmn"_qs;
    double pshowrow = 5;
    double pshowcol = 5;
    QString pexitcond = u"('.f.')"_qs;
    bool pmainkey = false;
    int pdispvalue = 0; // a range selector's start value: 0 none, 1 the smallest, 2 the largest key
    bool psqlview = false;

protected:
    bool event(QEvent* event) override;

private:
    LookupProtocol::Properties properties() const;
    LookupProtocol protocol_{false};
    db::RowSet* gridRows_ = nullptr;
};

} // namespace deruriro::framework
