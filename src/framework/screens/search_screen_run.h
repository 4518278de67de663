#pragma once
// Runs a search screen modally and gives back the answer it held when it was released; a screen
// closed without releasing (the window's close box) answers Cancelled.

#include "framework/screens/screen_windows.h"
#include "framework/screens/std_screen.h"
#include "framework/search_answer.h"

namespace deruriro::framework {

template <typename Search>
SearchAnswer execSearchScreen(Search* search, QWidget* parent)
{
    SearchAnswer answer;
    QObject::connect(search, &StdScreen::released, search, [search, &answer] { answer = search->result(); });
    execModalScreen(search, parent);
    return answer;
}

} // namespace deruriro::framework
