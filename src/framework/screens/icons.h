// Button pictures: the desktop icon theme's picture by its freedesktop name, else the project's own
// drawn one of the same button (resource :/framework/icons/<picture>.png).
#pragma once
#include <QIcon>

namespace deruriro::framework {

// `picture` is the file name the button names ("zvadd.bmp"); its stem picks the fallback.
QIcon buttonIcon(const char* themeName, const char* picture);

} // namespace deruriro::framework
