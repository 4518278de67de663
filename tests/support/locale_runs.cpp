/*
 * Starts this same executable again as a child process under another locale and judges from its
 * exit and its output whether the named test passed. localeInstalled is the check to make first,
 * because a locale the machine lacks would not take effect in the child.
 */
#include "support/locale_runs.h"

#include <QCoreApplication>
#include <QProcess>

#include <clocale>
#include <locale.h>

namespace deruriro::testing {

bool localeInstalled(const char* locale)
{
    const locale_t l = newlocale(LC_ALL_MASK, locale, locale_t(nullptr));
    if (!l)
        return false;
    freelocale(l);
    return true;
}

std::optional<QString> failureInLocale(const char* locale, const QString& testName)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(u"LANG"_qs, QString::fromLatin1(locale));
    environment.insert(u"LC_ALL"_qs, QString::fromLatin1(locale));
    // LANGUAGE outranks LC_ALL and LANG when the language of messages is chosen, so an inherited
    // value would survive the switch.
    environment.remove(u"LANGUAGE"_qs);
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter="_qs + testName});
    if (!child.waitForFinished(120000)) {
        child.kill();
        // Reaps the killed child before its QProcess goes out of scope.
        child.waitForFinished();
        return u"the run in %1 did not end"_qs.arg(QString::fromLatin1(locale));
    }
    const QString said = QString::fromUtf8(child.readAll());
    // A skipped or missing test also ends with 0, so the passed test is looked for by name.
    if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 && said.contains(u"[       OK ] "_qs + testName))
        return std::nullopt;
    return said;
}

} // namespace deruriro::testing
