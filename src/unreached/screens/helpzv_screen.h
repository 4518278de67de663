// `helpzv` ("操作說明建立管理系統"), the help topic editor: one topic at a time in number order over
// the help file loaded into the run (unreached/help_topics.h), row-buffered and saved by the record
// toolbar; each committed save or delete writes the file back whole, and a file another workstation
// wrote since it was loaded refuses the save and is loaded again. Its query is `helpsfmt`, its print
// `phelpzv`.
#pragma once
#include "framework/screens/record_screen.h"
#include "unreached/help_topics.h"

#include <memory>

namespace Ui {
class HelpzvScreen;
}

namespace deruriro::framework {
class FGetKey;
}

namespace deruriro::unreached {

class HelpzvScreen : public framework::RecordScreen {
    Q_OBJECT
public:
    explicit HelpzvScreen(framework::ScreenHost& host);
    ~HelpzvScreen() override;

    db::RowSet* topics() const { return topics_; }
    framework::FGetKey* numberInput() const;
    const QString& helpFile() const { return helpFile_; }

    void queryAction() override;
    void printAction() override;
    void deleteAction() override;

protected:
    db::SaveWord writeSave() override;
    void afterSave(db::SaveWord word) override;

private:
    // The file as it stands now, in place of what the run holds; the editor on the topic it showed.
    void reload();
    // A file changed elsewhere since the load: said as a failed save, and loaded again.
    bool changedElsewhere();
    void writeBack();

    std::unique_ptr<Ui::HelpzvScreen> ui_;
    db::RowSet* topics_ = nullptr;
    QString helpFile_;
    HelpFileStamp stamp_;
};

} // namespace deruriro::unreached
