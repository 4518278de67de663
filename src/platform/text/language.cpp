#include "platform/text/language.h"

#include <QCoreApplication>
#include <QTranslator>

namespace deruriro::text {
namespace {

QTranslator& english()
{
    static QTranslator translator;
    return translator;
}

bool& installed()
{
    static bool on = false;
    return on;
}

} // namespace

bool installEnglish(bool on)
{
    QTranslator& translator = english();
    if (!on) {
        if (installed())
            QCoreApplication::removeTranslator(&translator);
        installed() = false;
        return true;
    }
    if (installed())
        return true;
    if (translator.isEmpty() && !translator.load(QStringLiteral(":/i18n/deruriro_en.qm")))
        return false;
    installed() = QCoreApplication::installTranslator(&translator);
    return installed();
}

bool englishInstalled() { return installed(); }

} // namespace deruriro::text
