// The windows that find a help topic for the help topic editor: the search dialog `helpsfmt`, its
// topic list `lookhelp` and the pick window `seekhelp` of every help number box.
#pragma once
#include "framework/search_answer.h"
#include "framework/screens/search_screen.h"
#include "personnel/screens/choice_list.h"
#include "personnel/screens/seek_windows.h"
#include "platform/db/data_session.h"

#include <QLineEdit>

#include <memory>

namespace Ui {
class HelpSearch;
}

namespace deruriro::unreached {

// "Orvane操作說明查詢視窗": a typed help number is the answer; else a typed topic part lists the
// topics holding it in `lookhelp`, whose choice is the answer (its quit: nothing found).
class HelpSearch : public framework::SearchScreen {
    Q_OBJECT
public:
    explicit HelpSearch(framework::ScreenHost& host);
    ~HelpSearch() override;

    void ok() override;

    QLineEdit* numberBox() const;
    QLineEdit* topicBox() const;

private:
    std::unique_ptr<Ui::HelpSearch> ui_;
    db::DataSession session_;
};

framework::SearchAnswer openHelpSearch(framework::ScreenHost& host, QWidget* parent);

personnel::ChoiceListConfig helpTopicListConfig();
personnel::SeekWindowConfig helpPickConfig();

// Adds `seekhelp` to the run's pick windows.
void registerHelpPick(framework::ScreenHost& host);

} // namespace deruriro::unreached
