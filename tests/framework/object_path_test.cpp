// Object paths from a screen down, names compared without regard to case, through the unnamed
// objects layouts and page frames put in between; and the property read of isSenabled.
#include "framework/object_path.h"

#include <gtest/gtest.h>

namespace deruriro::framework {
namespace {

QObject* named(const char* name, QObject* parent)
{
    auto* o = new QObject(parent);
    o->setObjectName(QString::fromLatin1(name));
    return o;
}

class ObjectPath : public ::testing::Test {
protected:
    QObject screen;
    QObject* form = named("Form1", &screen);
    QObject* fgetkey = named("fgetkey1", form);
    QObject* text1 = named("text1", fgetkey);
    QObject* page = named("page1", named("qt_tabwidget_stackedwidget", named("pageframe1", form)));
    QObject* deep = named("text9", named("", page));
    QObject* cmdmenu = named("cmdmenu1", form);
    QObject* newbtn = named("newbtn", cmdmenu);
};

TEST_F(ObjectPath, ResolvesDottedNamesInAnyCase)
{
    screen.setObjectName(u"witem"_qs);
    const struct {
        const char* path;
        QObject* expected;
    } cases[] = {
        {"Form1.fgetkey1.text1", text1},
        {"form1.FGETKEY1.Text1", text1},
        {"witem.Form1.fgetkey1", fgetkey}, // the screen's own name first
        {"Form1.pageframe1.page1", page},  // through the page frame's inner stack
        {"Form1.pageframe1.page1.text9", deep},
        {"Form1.text1", nullptr},           // a name is looked for below its named parent only
        {"Form1.fgetkey1.text2", nullptr},
        {"Form2", nullptr},
        {"", nullptr},
        {"Form1..text1", nullptr},
    };
    for (const auto& c : cases)
        EXPECT_EQ(resolveObjectPath(&screen, QString::fromLatin1(c.path)), c.expected) << c.path;
}

TEST_F(ObjectPath, IsSenabledReadsThePropertyAtTheEndOfThePath)
{
    newbtn->setProperty("Enabled", false);
    form->setProperty("pCondflag", 2);
    EXPECT_EQ(propertyAtPath(&screen, u"Form1.cmdmenu1.newbtn.enabled"), QVariant(false));
    EXPECT_EQ(propertyAtPath(&screen, u"Form1.pcondflag"), QVariant(2));
    EXPECT_EQ(propertyAtPath(&screen, u"Form1.cmdmenu1.newbtn.objectName"), QVariant(u"newbtn"_qs));
    EXPECT_FALSE(propertyAtPath(&screen, u"Form1.cmdmenu2.newbtn.enabled"));
    EXPECT_FALSE(propertyAtPath(&screen, u"Form1.cmdmenu1.newbtn.nosuch"));
    EXPECT_FALSE(propertyAtPath(nullptr, u"Form1"));
}

} // namespace
} // namespace deruriro::framework
