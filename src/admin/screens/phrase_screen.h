// `phrase` ("片語資料建立"): the grid of every phrase over PHRASE_V, query and print hidden; the
// toolbar's purge drops the rows whose text is blank before the save, and a blank "項次" entered
// while editing takes the row's position (admin/phrases.h). `seekphra`, the phrase pick window of
// every phrase-enabled input, lists PHRASE_SV at the top and left it is given and answers the text.
#pragma once
#include "framework/screens/grid_toolbar_screen.h"
#include "framework/screens/line_grid.h"
#include "personnel/screens/seek_windows.h"

#include <memory>

namespace Ui {
class PhraseScreen;
}

namespace deruriro::admin {

class PhraseScreen : public framework::GridTableScreen {
    Q_OBJECT
public:
    explicit PhraseScreen(framework::ScreenHost& host, QWidget* parent = nullptr);
    ~PhraseScreen() override;
    framework::LineGrid* lineGrid() const;

private:
    void enterCell(int row, int column);

    std::unique_ptr<Ui::PhraseScreen> ui_;
};

personnel::SeekWindowConfig seekphraConfig();
void registerPhraseWindow(framework::ScreenHost& host, framework::PickWindows& windows);

} // namespace deruriro::admin
