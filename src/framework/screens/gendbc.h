// `gendbc`, the database maintenance panel: the warning texts, the key box `Getkey1` (a getkey, so
// the screen carrying it stays in state 3), the percentage box with the progress bar over it, and
// the buttons "執行維護", "結構更新" and "離     開". The two working buttons run the panel's own
// one-database handlers over a target, unless the screen replaces them. A run that completes, and
// the exit button, emit finished(): the screen releases itself then.
#pragma once
#include "core/messages.h"
#include "framework/maintenance.h"

#include <QFrame>

#include <functional>
#include <memory>

class QPushButton;

namespace Ui {
class Gendbc;
}

namespace deruriro::framework {

class GetKey;
class STextBox;

class Gendbc : public QFrame {
    Q_OBJECT
public:
    explicit Gendbc(QWidget* parent = nullptr);
    ~Gendbc() override;

    // The texts of the language installed now.
    void setTexts();

    // What the panel's own handlers work on and tell their messages through.
    void setTarget(MaintenanceTarget* target, core::MessageService* messages);
    // A screen's own handler of "執行維護" / "結構更新" in place of the panel's.
    void setMaintainHandler(std::function<void()> handler) { maintain_ = std::move(handler); }
    void setUpdateHandler(std::function<void()> handler) { update_ = std::move(handler); }

    // The key box's value, trimmed.
    QString key() const;
    // The bar and box after `done` of `total` tables; showFull() at the end of a run.
    void showProgress(int done, int total);
    void showFull();

    GetKey* keyBox() const;
    STextBox* percentBox() const;
    QFrame* bar() const { return bar_; }
    QPushButton* maintainButton() const;
    QPushButton* updateButton() const;
    QPushButton* exitButton() const;

    // The panel's own handlers over the target.
    void runMaintenance();
    void runStructureUpdate();

signals:
    void finished();

private:
    void say(const core::Message& message);
    void say(core::MessageKind kind, const QString& text);
    void refuseOpen();
    void stopOn(const QString& table, const db::Error& error);

    std::unique_ptr<Ui::Gendbc> ui_;
    QFrame* bar_;
    std::function<void()> maintain_;
    std::function<void()> update_;
    MaintenanceTarget* target_ = nullptr;
    core::MessageService* messages_ = nullptr;
};

// The messages of the maintenance runs.
core::Message commandDoneText(const QString& command);
core::Message openRefusal();

} // namespace deruriro::framework
