// Every screen of the catalogue opened on the sample company: each input that names a view field
// finds that view open and the field in it, and the inputs that show a field are bound to it.
#include "sample_company.h"

#include "framework/screens/field_binder.h"
#include "schedules/screens/bulk_fill_window.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace deruriro::app::testing {
namespace {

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

    // Makes the screen (a refused source throws as the form is bound), shows it, checks it, closes it.
    void check(const QString& name, const std::function<framework::StdScreen*()>& make,
               std::optional<framework::MenuPosition> position)
    {
        SCOPED_TRACE(name.toStdString());
        framework::StdScreen* screen = nullptr;
        try {
            screen = make();
        } catch (const std::exception& e) {
            ADD_FAILURE() << e.what();
            return;
        }
        ASSERT_TRUE(screen);
        framework::showMainScreen(screen, position, true);
        settle();
        EXPECT_EQ(unboundInputs(*screen), QStringList());
        screen->release();
        settle();
        messages.reset();
    }
};

TEST_F(ScreenCatalogueTest, EveryScreenOpensOnTheSampleCompanyWithEveryInputOnItsField)
{
    const QStringList screens = catalogue.mainScreens();
    ASSERT_FALSE(screens.isEmpty());
    for (const QString& name : screens) {
        const std::vector<int> values = menuValues(name);
        check(name, [&] { return catalogue.make(host, name, values); }, positionOf(values));
    }
    for (const QString& name : catalogue.dialogNames())
        check(name, [&] { return catalogue.makeDialog(host, name, {}); }, std::nullopt);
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
