// `getkey`: the labelled input, a caption `Label1` beside a text box `Text1`. The view field the box
// shows is the `controlSource` property (set on the container in a form, passed to the box), and
// the caption is `caption`. It takes the focus only while its screen adds or edits (the input
// gate), selects an empty value whole as it is entered, offers the four edit commands on a right
// click and, where `penablephrase` is on, appends a phrase chosen in the phrase picker on a
// double-click. The lookup input `fgetkey` builds on it.
#pragma once
#include "framework/screens/input_gate.h"

#include <QLabel>
#include <QLineEdit>
#include <QWidget>

namespace deruriro::framework {

class GetKey : public QWidget, public FrameworkInput {
    Q_OBJECT
    Q_PROPERTY(QString caption READ caption WRITE setCaption)
    Q_PROPERTY(QString controlSource READ controlSource WRITE setControlSource)
    Q_PROPERTY(QString pshowform MEMBER pshowform)
    Q_PROPERTY(QString plookform MEMBER plookform)
    Q_PROPERTY(QString pcalenform MEMBER pcalenform)
    Q_PROPERTY(QString pphotoform MEMBER pphotoform)
    Q_PROPERTY(double pshowrow MEMBER pshowrow)
    Q_PROPERTY(double pshowcol MEMBER pshowcol)
    Q_PROPERTY(bool penablephrase MEMBER penablephrase)
    Q_PROPERTY(bool penablecalendar MEMBER penablecalendar)
    Q_PROPERTY(bool penablephoto MEMBER penablephoto)
    Q_PROPERTY(int pphotostype MEMBER pphotostype)
    Q_PROPERTY(bool penableexcel MEMBER penableexcel)
    Q_PROPERTY(bool psqlquery MEMBER psqlquery)
    Q_PROPERTY(QString prefdata MEMBER prefdata)
    Q_PROPERTY(bool pimemode7 MEMBER pimemode7)
    Q_PROPERTY(QString pphrasetable MEMBER pphrasetable)
public:
    explicit GetKey(QWidget* parent = nullptr);

    QString caption() const { return label_->text(); }
    void setCaption(const QString& text) { label_->setText(text); }
    QString controlSource() const;
    void setControlSource(const QString& source);

    QLabel* label() const { return label_; }
    QLineEdit* textBox() const { return text_; }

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
    QString pphotoform = u"showphoto"_qs;
    double pshowrow = 5;
    double pshowcol = 20;
    bool penablephrase = false;
    bool penablecalendar = false;
    bool penablephoto = false;
    int pphotostype = 1;
    bool penableexcel = false;
    bool psqlquery = false;
    QString prefdata = u"NOT_USE"_qs;
    bool pimemode7 = false;
    QString pphrasetable;

protected:
    bool event(QEvent* event) override;
    StdScreen* screen() const { return screen_; }

private:
    QLabel* label_;
    QLineEdit* text_;
    QPointer<StdScreen> screen_;
};

// A key input made in code rather than in a form: its object name, caption and control source, its
// box at least wide enough for `chars` characters.
GetKey* captionedKey(QWidget* parent, const char* name, const QString& caption, const QString& source, int chars);

// What the text inputs share: the whole value selected on entry when it is empty for its type, the
// keyboard layouts switched on entry and on leaving, and the pickers of a double-click.
namespace text_input {

void selectIfEmpty(QLineEdit* box);
// A box bound to a number shows it at the right, as figures stand in a column.
void alignForField(QLineEdit* box);
void switchLayout(StdScreen* screen, bool pimemode7, bool entering);
// The phrase picker (`pshowform`, the phrase window) or the calendar (`pcalenform`): the first
// switched on decides. The photo and spreadsheet pickers serve no screen and open nothing. The
// text the input should hold afterwards, or nothing when it stays as it is.
std::optional<QString> pickFor(StdScreen* screen, const QString& text, const PickerSwitches& switches,
                               const QString& phraseWindow, const QString& calendarWindow, double row, double column,
                               bool keepPhrase);

} // namespace text_input

} // namespace deruriro::framework
