// `usermark`, the users and rights editor: one user (USERMARK_V) as the header and the user's rights
// rows (USERITEM_V) as the lines, under the record toolbar and the navigator, saved in one
// transaction. 新增 builds the rows from the menu functions, 修改 brings them up to date when the
// functions changed, 查詢 asks for an id in `usermarksfmt`, 複製 takes the rights of the user chosen
// in `usermarkcopy`, 列印 opens `pusermark`. The password entry shows nothing: a typed password is
// saved as its verifier, a blank one keeps the stored password of an existing user. The steps are
// shell/user_editor.h's; this class binds them to the widgets.
#pragma once
#include "framework/screens/record_screen.h"
#include "output/output_services.h"
#include "shell/password.h"
#include "shell/user_rights.h"

#include <functional>
#include <memory>

namespace Ui {
class UsersScreen;
}

namespace deruriro::shell {

class UsersScreen : public framework::RecordScreen {
    Q_OBJECT
public:
    // The menu functions the rights rows are built from, read at each 新增 and 修改.
    using MenuFunctions = std::function<std::vector<MenuFunction>()>;

    UsersScreen(framework::ScreenHost& host, const output::OutputContext& output,
                MenuFunctions functions = shippedMenuFunctions, HashCost cost = HashCost::Interactive);
    ~UsersScreen() override;

    void newAction() override;
    void queryAction() override;
    void editAction() override;
    void printAction() override;
    // 複製: the rights rows of another user, while adding or editing.
    void copyAction();

protected:
    void refresh() override;
    // A new user's id may be neither blank nor taken; the rights rows and the password are made
    // ready, with the status window saying so until the save is over.
    bool prepareSave() override;
    void afterSave(db::SaveWord word) override;

private:
    class UsableWatch;

    db::RowSet& user() const { return *user_; }
    db::RowSet& lines() const { return *lines_; }
    bool editing() const;
    void say(core::MessageKind kind, const QString& text);
    void search();
    // The "可用" box of a row was clicked to `usable`.
    void usableClicked(int row);

    std::unique_ptr<Ui::UsersScreen> ui_;
    const output::OutputContext& output_;
    MenuFunctions functions_;
    HashCost cost_;
    db::RowSet* user_ = nullptr;
    db::RowSet* lines_ = nullptr;
    std::unique_ptr<UsableWatch> usableWatch_;
};

} // namespace deruriro::shell
