// The screen base `stdforms`: every screen of the program is one. It holds the main form `Form1`, on
// which a screen with fields places its controls through its Designer form (`<name>.ui` beside
// `<name>.cpp`, the form's class the screen's), and carries what all screens share: the state
// `pCondflag` (its RecordStateMachine), the rights string loaded from the menu position it was
// opened with, the object paths by which toolbars and keys find each other, the start of the form
// (colour, the site's start program, the entry row of the change log, placement), the rights pass
// that hides forbidden buttons on every activation, and the right-click menu.
#pragma once
#include "core/services.h"
#include "framework/open_screens.h"
#include "framework/pick_windows.h"
#include "framework/record_states.h"
#include "framework/screen_rights.h"
#include "framework/screens/char_units.h"
#include "platform/db/result.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLineEdit;
class QMdiArea;

namespace deruriro::framework {

class InputGate;
class ScreenCatalogue;

// Runs a site's program text against a screen: its start program, or the command of a right-click
// entry. The answer is the error to report, nothing when it ran.
class ScreenScripts {
public:
    virtual ~ScreenScripts() = default;
    virtual std::optional<QString> runStartProgram(const QString& file, QObject* screen) = 0;
    virtual std::optional<QString> runCommand(const QString& command, QObject* screen) = 0;
    // The editors' check of a program: its syntax error with the line, nothing when it parses.
    virtual std::optional<QString> check(const QString& source, const QString& fileName) = 0;
};

// What every screen of a run shares besides the services.
struct ScreenHost {
    core::Services& services;
    OpenScreens& openScreens;
    ScreenScripts* scripts = nullptr; // null: no start program runs
    QMdiArea* workspace = nullptr;    // the main window's area: modeless screens show there
    PickWindows* pickWindows = nullptr; // the pick windows inputs open by name; null: none
    const ScreenCatalogue* catalogue = nullptr; // the screens opened by name (adjustment windows); null: none
};

class StdScreen : public QWidget {
    Q_OBJECT
    Q_PROPERTY(int pCondflag READ condflag WRITE setCondflag)
    Q_PROPERTY(bool pNewflag MEMBER pNewflag)
    Q_PROPERTY(QString pUserright MEMBER pUserright)
    Q_PROPERTY(QString pKeyvalue MEMBER pKeyvalue)
    Q_PROPERTY(QString pkeyvalue2 MEMBER pkeyvalue2)
    Q_PROPERTY(QString pgetkey MEMBER pgetkey)
    Q_PROPERTY(QString ppointer MEMBER ppointer)
    Q_PROPERTY(QString pcmdmenu MEMBER pcmdmenu)
    Q_PROPERTY(QString pfocus_f5 MEMBER pfocus_f5)
    Q_PROPERTY(QString pfocus_f6 MEMBER pfocus_f6)
    Q_PROPERTY(QString pfocus_f7 MEMBER pfocus_f7)
    Q_PROPERTY(QString pfocus_f8 MEMBER pfocus_f8)
    Q_PROPERTY(QString pfocus_f9 MEMBER pfocus_f9)
    Q_PROPERTY(QString pfocus_f10 MEMBER pfocus_f10)
    Q_PROPERTY(QString pfocus_f11 MEMBER pfocus_f11)
    Q_PROPERTY(QString pfocus_f12 MEMBER pfocus_f12)
    Q_PROPERTY(QString pFuture1 MEMBER pFuture1)
    Q_PROPERTY(QString pFuture2 MEMBER pFuture2)
    Q_PROPERTY(bool pShowmark MEMBER pShowmark)
    Q_PROPERTY(int psetbackcolor MEMBER psetbackcolor)
    Q_PROPERTY(QString pscrprg MEMBER pscrprg)
    Q_PROPERTY(QString pshortcut1 MEMBER pshortcut1)
    Q_PROPERTY(QString pshortcut2 MEMBER pshortcut2)
    Q_PROPERTY(QString pshortcut3 MEMBER pshortcut3)
    Q_PROPERTY(QString pshortcut4 MEMBER pshortcut4)
    Q_PROPERTY(QString pshortcut5 MEMBER pshortcut5)
    Q_PROPERTY(int pxytype MEMBER pxytype)
    Q_PROPERTY(QString peoffile MEMBER peoffile)
    Q_PROPERTY(QString ptopic MEMBER ptopic)
    Q_PROPERTY(int pscroget MEMBER pscroget)
    Q_PROPERTY(int pscroloop MEMBER pscroloop)
    Q_PROPERTY(QString pscromsg MEMBER pscromsg)
    Q_PROPERTY(int pscroorder MEMBER pscroorder)
    Q_PROPERTY(int pscrotime MEMBER pscrotime)

public:
    // `name` is the screen's own name ("witem"): it names the start program and the open screen.
    StdScreen(ScreenHost& host, const QString& name, QWidget* parent = nullptr);
    ~StdScreen() override;

    ScreenHost& host() const { return host_; }
    core::Services& services() const { return host_.services; }
    const QString& screenName() const { return name_; }
    // `Form1`, the form the screen's controls sit on.
    QWidget* form() const { return form_; }
    // The caption of Form1, which names the screen in the change log.
    QString caption() const;
    // The date typed in a box, in the date format in force (the blank date for an empty box);
    // nothing once a message box has said why it is no date and the focus is back in the box.
    std::optional<QDate> typedDate(QLineEdit* box);
    CharUnits units() const { return CharUnits(form_->font()); }

    RecordStateMachine& machine() { return machine_; }
    int condflag() const { return int(machine_.state()); }
    // The state as a screen's own code or start program sets it; the inputs follow at once.
    void setCondflag(int state);
    // The gate through which the focus enters and leaves the screen's inputs.
    InputGate* inputGate() const { return gate_; }

    // The object a path names from this screen down ("Form1.fgetkey1.text1"), or null.
    QObject* object(QStringView path);

    // Opens the screen in the platform's order: the screen's load(), Form1's start (colour, start
    // program, entry log), the screen's init() with the menu position (which loads the rights),
    // then the first rights pass. The screen must be in its window already. The inputs its form
    // holds are put behind the input gate first.
    void open(std::optional<MenuPosition> position = std::nullopt);
    // Places the screen's window by `pxytype`: 1 to 4 at the position the start form handed out,
    // 5 centred, over the workspace (its own coordinates for a window inside it, the desktop's for
    // a dialog over it). Called once the window has its size, which the window gets only after
    // the screen is open.
    virtual void place();
    // The window the screen shows in: its subwindow in the workspace, or its dialog (window() of a
    // screen in the workspace is the main window).
    QWidget* frame() const;
    // Releases the screen with its window; the only way a screen closes.
    void release();
    bool releasing() const { return releasing_; }
    // The answer a modal screen hands back when it closes: `pKeyvalue`, unless a screen says otherwise.
    virtual QString answer() const { return pKeyvalue; }

    // The rights pass: while rights are controlled, every toolbar and report button whose right is
    // '0' is hidden for the rest of the screen's life.
    void applyRights();

    // The right-click menu's entries as they would be offered now (captions only), for the form.
    QStringList formMenuTexts() const;

    // Property defaults of the screen base.
    bool pNewflag = false;
    QString pUserright = QString(10, u' ');
    QString pKeyvalue;
    QString pkeyvalue2;
    QString pgetkey = u"Form1.fgetkey1.text1"_qs;
    QString ppointer = u"Form1.fpointer1"_qs;
    QString pcmdmenu = u"Form1.cmdmenu1"_qs;
    QString pfocus_f5 = u"Form1.fgetkey1"_qs;
    QString pfocus_f6 = u"Form1.xbrowse1.grid1"_qs;
    QString pfocus_f7 = u"Form1.getkey1"_qs;
    QString pfocus_f8, pfocus_f9, pfocus_f10, pfocus_f11, pfocus_f12;
    QString pFuture1;
    QString pFuture2;
    bool pShowmark = false;
    int psetbackcolor = 1;
    QString pscrprg;
    QString pshortcut1, pshortcut2, pshortcut3, pshortcut4, pshortcut5;
    int pxytype = 0;
    QString peoffile = u"@"_qs;
    QString ptopic;
    int pscroget = 1;
    int pscroloop = 1;
    QString pscromsg = tr("歡迎使用本系統");
    int pscroorder = 1;
    int pscrotime = 0;

signals:
    void released();

protected:
    // The screen's Load: before its form starts.
    virtual void load() {}
    // The screen's Init: the base loads the rights string of the menu position.
    virtual void init(std::optional<MenuPosition> position);
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // The site's start program of the screen, reported when it fails (the screen opens all the same).
    void runStartProgram();

    // For a screen whose views cannot be opened: the reason is said once its init() has run, and
    // the screen closes again, so a half-built screen is never used.
    void refuseOpening(const db::Error& failure) { openFailure_ = failure; }
    bool openingRefused() const { return openFailure_.has_value(); }

    // Form1's start: its colour, the site's start program and the change log's entry row. A
    // screen with a start of its own replaces it.
    virtual void startForm();

private:
    void writeEntryLog();
    void showFormMenu(const QPoint& globalPosition);

    ScreenHost& host_;
    QString name_;
    QWidget* form_;
    RecordStateMachine machine_;
    InputGate* gate_;
    bool releasing_ = false;
    std::optional<db::Error> openFailure_;
};

// The name of a screen's start program and adjustment window: `pscrprg`, or "Scr_" + the screen's
// name when that is blank. Its file is `prg/<name>.js`, found without regard to case.
QString startProgramName(const StdScreen& screen);
// The file of the site's program `name` in the prg folder (`<name>.js`, in any case); empty when
// there is none. A screen's start finds its start program here, the adjustment windows the programs
// they edit.
QString siteProgramFile(const core::Services& services, const QString& name);

} // namespace deruriro::framework
