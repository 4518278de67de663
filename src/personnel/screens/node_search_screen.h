// `dorgsfmt` ("部門組織結構查詢"), the organisation chart's search dialog of the query button: one
// node code looked up in DEPTORG (F2 or a double-click opens `seekdorg`), OK and cancel.
#pragma once
#include "framework/screens/lookup_inputs.h"
#include "framework/screens/std_screen.h"

#include <QToolButton>

#include <memory>

namespace Ui {
class NodeSearchScreen;
}

namespace deruriro::personnel {

class NodeSearchScreen : public framework::StdScreen {
    Q_OBJECT
public:
    explicit NodeSearchScreen(framework::ScreenHost& host);
    ~NodeSearchScreen() override;

    framework::FGetKey* codeInput() const;
    QToolButton* okButton() const;
    QToolButton* cancelButton() const;

    // OK: the code typed, padded or cut to 10 (a code the lookup refuses stops it); cancel "NOSHOW".
    void ok();
    void cancel();
    QString answer() const override { return cOrgno_; }

protected:
    void load() override;

private:
    std::unique_ptr<Ui::NodeSearchScreen> ui_;
    QString cOrgno_ = u"NOSHOW"_qs;
};

} // namespace deruriro::personnel
