// `gendbc`, the database maintenance panel: the warning texts, the key box `Getkey1` (a getkey, so
// the screen carrying it stays in state 3), the percentage box with the progress bar over it, and
// the buttons "執行維護", "結構更新" and "離     開". The two working buttons run the panel's own
// one-database handlers over a target, unless the screen replaces them. A run that completes, and
// the exit button, emit finished(): the screen releases itself then.
#pragma once
#include "core/message_service.h"
#include "framework/maintenance.h"

#include <QFrame>

#include <functional>

class QLabel;
class QPushButton;

namespace deruriro::framework {

class GetKey;
class STextBox;

class Gendbc : public QFrame {
    Q_OBJECT
public:
    explicit Gendbc(QWidget* parent = nullptr);

    // The texts of the language; English only when `english` (setting 0:97 '!').
    void setTexts(bool english);

    // What the panel's own handlers work on and tell their messages through.
    void setTarget(MaintenanceTarget* target, core::MessageService* messages, bool english);
    // A screen's own handler of "執行維護" / "結構更新" in place of the panel's.
    void setMaintainHandler(std::function<void()> handler) { maintain_ = std::move(handler); }
    void setUpdateHandler(std::function<void()> handler) { update_ = std::move(handler); }

    // The key box's value, trimmed.
    QString key() const;
    // The bar and box after `done` of `total` tables; showFull() at the end of a run.
    void showProgress(int done, int total);
    void showFull();

    GetKey* keyBox() const { return key_; }
    STextBox* percentBox() const { return percent_; }
    QFrame* bar() const { return bar_; }
    QPushButton* maintainButton() const { return maintainButton_; }
    QPushButton* updateButton() const { return updateButton_; }
    QPushButton* exitButton() const { return exitButton_; }

    // The panel's own handlers over the target.
    void runMaintenance();
    void runStructureUpdate();

signals:
    void finished();

private:
    void say(const QString& chinese, const QString& english);
    void refuseOpen();
    void stopOn(const QString& table, const db::Error& error);

    QLabel* labels_[4];
    GetKey* key_;
    STextBox* percent_;
    QFrame* bar_;
    QPushButton* maintainButton_;
    QPushButton* updateButton_;
    QPushButton* exitButton_;
    std::function<void()> maintain_;
    std::function<void()> update_;
    MaintenanceTarget* target_ = nullptr;
    core::MessageService* messages_ = nullptr;
    bool english_ = false;
};

// The messages of the maintenance runs, Chinese and English as the panel shows them.
QString commandDoneText(const QString& command, bool english);
inline const QString kOpenRefusal = QStringLiteral("W本系統目前有使用使用中,請使用者離線後,再執行");
inline const QString kOpenRefusalEnglish = QStringLiteral("WThis system users, the user is offline, and then perform");

} // namespace deruriro::framework
