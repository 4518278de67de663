/*
 * Switches the application-wide English translator on and off and fills numbered places in texts.
 * One translator and one flag, both function statics, carry the state between calls.
 */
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
    // Loaded on the first install only: removal leaves the translator filled, so a later install
    // reuses it.
    if (translator.isEmpty() && !translator.load(u":/i18n/deruriro_en.qm"_qs))
        return false;
    installed() = QCoreApplication::installTranslator(&translator);
    return installed();
}

bool englishInstalled() { return installed(); }

QString fillIn(const QString& text, const QStringList& values)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        // Only one digit is read, so "%10" is %1 followed by "0"; with a single value given, "%2"
        // stays in the text as written.
        if (c == u'%' && i + 1 < text.size() && text.at(i + 1) >= u'1' && text.at(i + 1) <= u'9') {
            const qsizetype index = text.at(i + 1).unicode() - u'1';
            if (index < values.size()) {
                out += values.at(index);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

} // namespace deruriro::text
