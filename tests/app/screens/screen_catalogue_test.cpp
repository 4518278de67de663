// Every screen of the catalogue opened on the sample company, in Chinese and in English mode: each
// input that names a view field finds that view open and the field in it, the inputs that show a
// field are bound to it, and in English mode a caption the translation file gives in English shows
// that English.
#include "sample_company.h"

#include "framework/screens/field_binder.h"
#include "schedules/screens/bulk_fill_window.h"
#include "support/english_texts.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QMultiHash>
#include <QPlainTextEdit>
#include <QXmlStreamReader>

namespace deruriro::app::testing {
namespace {

// The English of every finished entry of the translation file, by its Chinese source.
QMultiHash<QString, QString> finishedEnglish()
{
    QFile file(QStringLiteral(DERURIRO_TRANSLATIONS));
    if (!file.open(QIODevice::ReadOnly))
        throw std::runtime_error("the translation file cannot be read");
    QMultiHash<QString, QString> english;
    QXmlStreamReader xml(&file);
    QString source;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == u"source") {
            source = xml.readElementText();
        } else if (xml.name() == u"translation") {
            const bool finished = xml.attributes().value(u"type"_qs).isEmpty();
            const QString text = xml.readElementText();
            if (finished && !text.isEmpty())
                english.insert(source, text);
        }
    }
    return english;
}

class ScreenCatalogueTest : public SampleCompany {
protected:
    // What is wrong with the screen's inputs, one line each; empty when nothing is.
    static QStringList unboundInputs(const framework::StdScreen& screen)
    {
        const QList<framework::FieldBinder*> binders = screen.findChildren<framework::FieldBinder*>();
        QStringList wrong;
        for (const QWidget* input : screen.findChildren<QWidget*>()) {
            const QString source = input->property("controlSource").toString().trimmed();
            if (source.indexOf(u'.') <= 0)
                continue; // a variable, no view field
            bool exists = false, bound = false;
            for (const framework::FieldBinder* b : binders) {
                exists = exists || b->sourceExists(source);
                bound = bound || b->binds(input);
            }
            const bool shows = qobject_cast<const QLineEdit*>(input) || qobject_cast<const QCheckBox*>(input)
                               || qobject_cast<const QPlainTextEdit*>(input);
            if (!exists)
                wrong << input->objectName() + u' ' + source + u": no such open view or field"_qs;
            else if (shows && !bound)
                wrong << input->objectName() + u' ' + source + u": not bound"_qs;
        }
        return wrong;
    }

    // Makes the screen (a refused source throws as the form is bound), shows it, checks it, closes
    // it; its caption, empty when it could not be made.
    QString check(const QString& name, const std::function<framework::StdScreen*()>& make,
                  std::optional<framework::MenuPosition> position)
    {
        SCOPED_TRACE(name.toStdString());
        framework::StdScreen* screen = nullptr;
        try {
            screen = make();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            return {};
        }
        if (!screen) {
            ADD_FAILURE() << "no screen";
            return {};
        }
        framework::showMainScreen(screen, position, true);
        settle();
        EXPECT_EQ(unboundInputs(*screen), QStringList());
        const QString caption = screen->caption();
        screen->release();
        settle();
        messages.reset();
        return caption;
    }

    // Every screen of the menu and every dialog, checked; their captions by name.
    QHash<QString, QString> checkAll()
    {
        QHash<QString, QString> captions;
        const QStringList screens = catalogue.mainScreens();
        EXPECT_FALSE(screens.isEmpty());
        for (const QString& name : screens) {
            const std::vector<int> values = menuValues(name);
            captions.insert(name, check(name, [&] { return catalogue.make(host, name, values); }, positionOf(values)));
        }
        for (const QString& name : catalogue.dialogNames())
            captions.insert(u"dialog "_qs + name, check(name, [&] { return catalogue.makeDialog(host, name, {}); }, std::nullopt));
        return captions;
    }
};

TEST_F(ScreenCatalogueTest, EveryScreenOpensOnTheSampleCompanyWithEveryInputOnItsField)
{
    checkAll();
}

TEST_F(ScreenCatalogueTest, EveryScreenOpensInEnglishModeWithItsEnglishCaption)
{
    const QMultiHash<QString, QString> english = finishedEnglish();
    ASSERT_FALSE(english.isEmpty());
    const QHash<QString, QString> chinese = checkAll();
    deruriro::testing::setEnglishMark(settings, true);
    const deruriro::testing::EnglishTexts language;
    const QHash<QString, QString> shown = checkAll();
    bool anyEnglish = false;
    for (auto it = chinese.cbegin(); it != chinese.cend(); ++it) {
        if (!english.contains(it.value()))
            continue; // a caption the file leaves in Chinese
        anyEnglish = true;
        EXPECT_TRUE(english.values(it.value()).contains(shown.value(it.key())))
            << it.key().toStdString() << ": " << shown.value(it.key()).toStdString();
    }
    EXPECT_TRUE(anyEnglish) << "no caption of the catalogue has its English in the file";
}

// A form's group boxes stay unnamed, so the inputs inside keep the paths sites' programs use.
TEST_F(ScreenCatalogueTest, FormsKeepTheObjectPathsOfTheirInputs)
{
    const struct {
        const char* screen;
        const char* path;
    } cases[] = {
        {"witem", "Form1.chk_chklate"}, {"witem", "Form1.spn_lateno"}, {"witem", "Form1.txt_sttime"},
        {"witem", "Form1.textget1"},    {"settime", "Form1.chkbox1"},  {"rstday", "Form1.fgetkey2.text1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.screen) + ' ' + c.path);
        framework::StdScreen* screen = catalogue.make(host, QString::fromLatin1(c.screen), menuValues(QString::fromLatin1(c.screen)));
        ASSERT_TRUE(screen);
        EXPECT_TRUE(screen->object(QString::fromLatin1(c.path)));
        delete screen;
    }
    auto* fill = new schedules::BulkFillWindow(host);
    EXPECT_TRUE(fill->object(u"Form1.option3"));
    delete fill;
}

} // namespace
} // namespace deruriro::app::testing
