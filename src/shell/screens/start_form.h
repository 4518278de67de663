// The start form `fmenuv5`: the desktop under the menu bar, kept behind every screen. Its home page
// holds the bulletin board; three flow-chart pages hold the screen buttons of the daily work, each
// guarded by the user's rights; beside them the date box, the user box, the company and version,
// six launchers of sibling programs, the exits; under them the ticker.
#pragma once
#include "framework/screens/screen_catalogue.h"
#include "framework/screens/std_screen.h"
#include "shell/ticker.h"

#include <QPointer>
#include <QTimer>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QTabWidget;
class QToolButton;

namespace Ui {
class StartForm;
}

namespace deruriro::shell {

// Starts a sibling program in its folder without waiting; false when it could not be started.
using ProgramStarter = std::function<bool(const QString& program, const QString& folder)>;

class StartForm : public framework::StdScreen {
    Q_OBJECT
    Q_PROPERTY(QString psys01exe MEMBER psys01exe)
    Q_PROPERTY(QString psys02exe MEMBER psys02exe)
    Q_PROPERTY(QString psys03exe MEMBER psys03exe)
    Q_PROPERTY(QString psys04exe MEMBER psys04exe)
    Q_PROPERTY(QString psys05exe MEMBER psys05exe)
    Q_PROPERTY(QString psys06exe MEMBER psys06exe)
    Q_PROPERTY(QString psys01path MEMBER psys01path)
    Q_PROPERTY(QString psys02path MEMBER psys02path)
    Q_PROPERTY(QString psys03path MEMBER psys03path)
    Q_PROPERTY(QString psys04path MEMBER psys04path)
    Q_PROPERTY(QString psys05path MEMBER psys05path)
    Q_PROPERTY(QString psys06path MEMBER psys06path)
    Q_PROPERTY(QString pcmd1 MEMBER pcmd1)

public:
    StartForm(framework::ScreenHost& host, const framework::ScreenCatalogue& catalogue, ProgramStarter start,
              std::function<void()> endRun, QWidget* parent = nullptr);
    ~StartForm() override;

    // The form's own creation (it replaces the screen base's): the bulletin board loaded, the form
    // colour, the start program, the window positions handed to screens.
    void create();

    // A screen button: the screen opens with its pair unless a right or the approval module refuses.
    void pressScreenButton(const QString& screen, int pad, int item, bool needsApproval);
    void pressLauncher(int number);
    void pressExit(int number);
    void openBoardLine(int line);
    // One ticker step (the timer calls it every 200 ms).
    void tickerStep();

    QTabWidget* pages() const { return pages_; }
    QLineEdit* tickerBox() const { return ticker_; }
    const TickerState& tickerState() const { return tickerState_; }

    QString psys01exe, psys02exe, psys03exe, psys04exe, psys05exe, psys06exe;
    QString psys01path, psys02path, psys03path, psys04path, psys05path, psys06path;
    QString pcmd1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildForm();
    void buildBoard();
    // The screen buttons of a flow page, from the table of flow buttons.
    void fillFlowPage(int page);
    void fillDateBox();
    void fillUserBox();
    void fillSide();
    void loadBoard();
    void markChosenTab(int index);
    void pressAdjust();
    void pressCommand();

    std::unique_ptr<Ui::StartForm> ui_;
    const framework::ScreenCatalogue& catalogue_;
    ProgramStarter start_;
    std::function<void()> endRun_;
    QTabWidget* pages_ = nullptr;
    QLineEdit* ticker_ = nullptr;
    std::array<QLabel*, 15> boardLines_{};
    std::array<QToolButton*, 15> bullets_{};
    std::array<qint64, 15> boardKeys_{};
    TickerState tickerState_;
    QTimer timer_;
};

// Closes the start form at once, not at the next return to the event loop: the re-index and
// payroll-link items run a modal window next, whose loop never deletes a form left for later.
void closeStartForm(QPointer<StartForm>& form);

} // namespace deruriro::shell
