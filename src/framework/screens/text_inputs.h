// `textget`, the memo input (an edit box with a vertical scroll bar, writable only while its screen
// adds or edits), and `stextbox`, the bare text box (also the two boxes of a range selector, whose
// start values `pdispvalue`, `pdispkey` and `pdispselect` describe). Both take the focus through
// the input gate, offer the four edit commands on a right click and append a chosen phrase on a
// double-click where `penablephrase` is on; the text box selects an empty value whole on entry.
#pragma once
#include "framework/screens/input_gate.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace deruriro::framework {

class TextGet : public QPlainTextEdit, public FrameworkInput {
    Q_OBJECT
    Q_PROPERTY(QString controlSource MEMBER controlSource)
    Q_PROPERTY(QString pshowform MEMBER pshowform)
    Q_PROPERTY(QString plookform MEMBER plookform)
    Q_PROPERTY(double pshowrow MEMBER pshowrow)
    Q_PROPERTY(double pshowcol MEMBER pshowcol)
    Q_PROPERTY(bool penablephrase MEMBER penablephrase)
    Q_PROPERTY(QString pphrasefilter MEMBER pphrasefilter)
    Q_PROPERTY(bool psqlquery MEMBER psqlquery)
    Q_PROPERTY(bool pimemode7 MEMBER pimemode7)
    Q_PROPERTY(QString pphrasetable MEMBER pphrasetable)
public:
    explicit TextGet(QWidget* parent = nullptr);

    // The view field the input shows (`FieldBinder`).
    QString controlSource;

    // FrameworkInput
    QWidget* inputWidget() override { return this; }
    bool hasEditMenu() const override { return true; }
    void attached(StdScreen& screen) override { screen_ = &screen; }
    void entered() override;
    void left() override;
    bool doubleClicked() override;

    QString pshowform = u"seekphra"_qs;
    QString plookform = u"lookphrase"_qs;
    double pshowrow = 5;
    double pshowcol = 20;
    bool penablephrase = false;
    QString pphrasefilter = u"備註片語"_qs;
    bool psqlquery = false;
    bool pimemode7 = false;
    QString pphrasetable;

protected:
    bool event(QEvent* event) override;

private:
    QPointer<StdScreen> screen_;
};

class STextBox : public QLineEdit, public FrameworkInput {
    Q_OBJECT
    Q_PROPERTY(QString controlSource MEMBER controlSource)
    Q_PROPERTY(QString pshowform MEMBER pshowform)
    Q_PROPERTY(QString plookform MEMBER plookform)
    Q_PROPERTY(QString pcalenform MEMBER pcalenform)
    Q_PROPERTY(double pshowrow MEMBER pshowrow)
    Q_PROPERTY(double pshowcol MEMBER pshowcol)
    Q_PROPERTY(bool penablephrase MEMBER penablephrase)
    Q_PROPERTY(bool penablecalendar MEMBER penablecalendar)
    Q_PROPERTY(QString pselectcap MEMBER pselectcap)
    Q_PROPERTY(bool psqlquery MEMBER psqlquery)
    Q_PROPERTY(bool pimemode7 MEMBER pimemode7)
    Q_PROPERTY(QString pphrasetable MEMBER pphrasetable)
    Q_PROPERTY(int pdispvalue MEMBER pdispvalue)
    Q_PROPERTY(QString pdispkey MEMBER pdispkey)
    Q_PROPERTY(QString pdispselect MEMBER pdispselect)
public:
    explicit STextBox(QWidget* parent = nullptr);

    // The view field the input shows (`FieldBinder`).
    QString controlSource;

    // FrameworkInput
    QWidget* inputWidget() override { return this; }
    bool hasEditMenu() const override { return true; }
    void attached(StdScreen& screen) override;
    void entered() override;
    void left() override;
    bool doubleClicked() override;

    QString pshowform = u"seekphra"_qs;
    QString plookform = u"lookphrase"_qs;
    QString pcalenform = u"zvcalendar"_qs;
    double pshowrow = 5;
    double pshowcol = 20;
    bool penablephrase = false;
    bool penablecalendar = false;
    QString pselectcap = tr("共用片語");
    bool psqlquery = false;
    bool pimemode7 = false;
    QString pphrasetable;
    int pdispvalue = 0;
    QString pdispkey = u"datadate"_qs;
    QString pdispselect = u"outp"_qs;

protected:
    bool event(QEvent* event) override;

private:
    QPointer<StdScreen> screen_;
};

} // namespace deruriro::framework
