// The program: runs in its program folder (the current folder) from the start to the end.
#include "app/program.h"

#include <QApplication>
#include <QDir>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    // The run ends only through the ways the start and the menu give, never by a closed window.
    QApplication::setQuitOnLastWindowClosed(false);
    return deruriro::app::runProgram(QDir::currentPath());
}
