// The preview window `zvpreview` and its toolbar `tbrpreviewer`. The window is modal and opens
// maximised over the main window (restored, it takes the main window's place less a title bar and
// two frames); it shows the report of its job, and the toolbar floats over it: the pages and the
// zoom, the text search, printing with a page range, opening a saved report file, the conversions
// and the mail button. What the buttons do is PreviewActions'; the window only asks and shows.
#pragma once
#include "output/preview_actions.h"
#include "output/screens/output_dialogs.h"

#include <QDialog>
#include <QToolBar>

class QDockWidget;
class QLineEdit;
class QMainWindow;
class QToolButton;

namespace deruriro::output {

class PageBrowser;
class PageControls;

class PreviewToolbar : public QToolBar {
    Q_OBJECT
public:
    PreviewToolbar(PageBrowser* browser, QWidget* parent = nullptr);

    PageControls* pages() const { return pages_; }
    QLineEdit* findText() const { return findText_; }
    // A button by its object name ("cmdPrint", "Command5" ...).
    QToolButton* button(const QString& objectName) const;

private:
    PageControls* pages_;
    QLineEdit* findText_;
};

class PreviewWindow : public QDialog, private PreviewQuestions {
    Q_OBJECT
    Q_PROPERTY(QString preportname READ reportName)
    Q_PROPERTY(QString pworkalias READ workAlias)

public:
    // `mainWindow` is the program's main window (or null); the window is placed over it.
    PreviewWindow(const OutputContext& context, const ReportJob& job, OutputDialogs& dialogs, mail::ComposeWindow& mail,
                  QWidget* mainWindow = nullptr);

    QString reportName() const;
    QString workAlias() const;

    // Renders the report and shows it, placed and maximised, with the toolbar floating; a report that
    // cannot be rendered is said and leaves the window empty.
    void start();

    PreviewActions& actions() { return actions_; }
    PageBrowser* browser() const { return browser_; }
    PreviewToolbar* toolbar() const { return toolbar_; }
    QDockWidget* toolDock() const { return dock_; }

    // `cmdOpen`: a saved report file shown in place of the report.
    void cmdOpen();
    // `cmdExport`: the opened file converted to the target.
    bool cmdExport(const QString& target) { return actions_.exportOpened(target); }
    // `cmdFind`: the next text holding the search text, framed on its page.
    void find();

private:
    QString pageScope() override;
    void conversionOptions(ConversionOptions& options, const QString& hint) override;
    std::optional<QString> saveFile(const QString& proposed) override;
    std::optional<QString> reportFile() override;

    void showDocument(const report::Document* document);

    const OutputContext& context_;
    const ReportJob& job_;
    OutputDialogs& dialogs_;
    QWidget* mainWindow_;
    PreviewActions actions_;
    QMainWindow* frame_;
    PageBrowser* browser_;
    PreviewToolbar* toolbar_;
    QDockWidget* dock_;
    std::optional<TextHit> lastHit_;
    QString lastSearch_;
};

// The window's caption, and its toolbar's once it floats.
QString previewCaption();

} // namespace deruriro::output
