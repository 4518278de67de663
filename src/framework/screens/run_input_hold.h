// The input that arrives while a run lets the events through between two of its steps: keys are
// taken (handed to `onKey`, typing nothing into the screen), and no click, wheel or shortcut reaches
// a button that would start another run or close the screen under it. Held while the object lives.
#pragma once
#include <QObject>

#include <functional>

namespace deruriro::framework {

class RunInputHold : public QObject {
public:
    explicit RunInputHold(std::function<void(int key)> onKey);
    ~RunInputHold() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void(int key)> onKey_;
};

} // namespace deruriro::framework
