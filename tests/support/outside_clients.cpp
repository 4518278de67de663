/*
 * Runs command-line programs on files the tests made and hands back what came out: text, a page
 * count, a PDF or the program's own words. Programs are looked up on PATH, and the work goes
 * through run(), which waits for the child and folds a timeout, a crash and an exit code into one
 * Ran. Throwaway profiles and output files live in temporary folders that last until the function
 * returns.
 */
#include "support/outside_clients.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace deruriro::testing {

namespace {

struct Ran {
    bool finished = false;
    int exitCode = -1;
    QString output;
};

// Blocks until the program ends or the time is up. After a timeout the output is a fixed sentence,
// finished stays false and exitCode stays -1; a crash also leaves finished false, so callers test
// finished before they trust the code.
Ran run(const QString& program, const QStringList& arguments, int timeoutMs = 120000)
{
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    Ran ran;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        ran.output = u"%1 did not end"_qs.arg(program);
        return ran;
    }
    ran.finished = p.exitStatus() == QProcess::NormalExit;
    ran.exitCode = p.exitCode();
    ran.output = QString::fromUtf8(p.readAll());
    return ran;
}

bool installed(const char* program) { return !QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty(); }

} // namespace

bool popplerInstalled() { return installed("pdftotext") && installed("pdfinfo"); }

std::optional<QString> pdfText(const QString& pdf)
{
    if (!installed("pdftotext"))
        return std::nullopt;
    QTemporaryDir dir;
    const QString out = dir.filePath(u"text.txt"_qs);
    const Ran ran = run(u"pdftotext"_qs, {u"-enc"_qs, u"UTF-8"_qs, pdf, out});
    QFile f(out);
    // A failure comes back as text, not nullopt, so a caller does not mistake it for a missing
    // program.
    if (!ran.finished || ran.exitCode != 0 || !f.open(QIODevice::ReadOnly))
        return u"(pdftotext failed: %1)"_qs.arg(ran.output);
    return QString::fromUtf8(f.readAll());
}

int pdfPages(const QString& pdf)
{
    if (!installed("pdfinfo"))
        return -1;
    const Ran ran = run(u"pdfinfo"_qs, {pdf});
    // A line such as "Pages:          3" gives 3; an error message has no such line and gives 0.
    const QRegularExpressionMatch m = QRegularExpression(u"Pages:\\s+(\\d+)"_qs).match(ran.output);
    return m.hasMatch() ? m.captured(1).toInt() : 0;
}

QString headlessBrowser()
{
    // The first installed name wins, so the headless shell is preferred to the full browser.
    for (const char* name : {"chromium-headless-shell", "chromium"})
        if (installed(name))
            return QString::fromLatin1(name);
    return {};
}

std::optional<QString> printHtml(const QString& html, const QString& pdf)
{
    const QString browser = headlessBrowser();
    if (browser.isEmpty())
        return u"no headless browser is installed"_qs;
    QTemporaryDir profile;
    // The path is made absolute first, since a file URL built from a relative one would not lead
    // the browser to the file.
    const Ran ran = run(browser, {u"--headless"_qs, u"--no-sandbox"_qs, u"--disable-gpu"_qs, u"--no-pdf-header-footer"_qs,
                                  u"--user-data-dir="_qs + profile.path(), u"--print-to-pdf="_qs + pdf,
                                  QUrl::fromLocalFile(QFileInfo(html).absoluteFilePath()).toString()});
    if (!ran.finished || ran.exitCode != 0 || !QFileInfo::exists(pdf))
        return ran.output;
    return std::nullopt;
}

bool officeInstalled() { return installed("soffice"); }

Converted convertToPdf(const QString& document, const QString& folder)
{
    // A profile of its own, so conversions of tests that run at once do not wait for one another.
    QTemporaryDir profile;
    const Ran ran = run(u"soffice"_qs, {u"-env:UserInstallation="_qs + QUrl::fromLocalFile(profile.path()).toString(),
                                        u"--headless"_qs, u"--norestore"_qs, u"--convert-to"_qs, u"pdf"_qs,
                                        u"--outdir"_qs, folder, document});
    // The converter picks the file name itself: the document's name with its last suffix replaced,
    // so "a.b.xlsx" becomes "a.b.pdf".
    const QString pdf = QDir(folder).filePath(QFileInfo(document).completeBaseName() + u".pdf"_qs);
    if (!ran.finished || ran.exitCode != 0 || !QFileInfo::exists(pdf))
        return {{}, ran.output};
    return {pdf, {}};
}

} // namespace deruriro::testing
