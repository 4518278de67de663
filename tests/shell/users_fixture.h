// The services of a run over the users' tables as the program has them (USERMARK and USERITEM in
// VK, the employees SALES in RZ, with their views), users stored with the rights rows a test gives,
// and the stored rows read back in a form a test compares at a glance.
#pragma once
#include "framework/record_fixture.h"
#include "schema/schema_parser.h"
#include "shell/password.h"

#include <gtest/gtest.h>

namespace deruriro::shell::testing {

struct UsersFixture : framework::testing::ServicesFixture {
    UsersFixture()
    {
        use(schema::vkSchema(), {"USERMARK", "USERITEM"});
        use(schema::rzSchema(), {"SALES"});
    }

    // The container's own description in place of the test document's, with only these tables.
    void use(const db::ContainerDef& def, std::initializer_list<const char*> tables)
    {
        ASSERT_TRUE(db->detach(def.name).ok());
        ASSERT_TRUE(db->attach(def, folder.file(def.name + u"-users.db"_qs)).ok());
        for (const char* t : tables)
            ASSERT_TRUE(db->createTable(def.name, *def.table(QString::fromLatin1(t))).ok());
    }

    // A user and its rights rows, each "funno:ticks" ("01.01:1111111111"); the password as its verifier.
    void storeUser(const char* logno, const char* logname, const char* password, std::initializer_list<const char*> rows)
    {
        exec(u"INSERT INTO VK.USERMARK (logno, logname, logid) VALUES ('%1', '%2', '%3')"_qs.arg(
            QString::fromUtf8(logno), QString::fromUtf8(logname), *hashPassword(QString::fromUtf8(password), HashCost::Least)));
        for (const char* row : rows) {
            const QStringList parts = QString::fromLatin1(row).split(u':');
            QString oks;
            for (QChar c : parts[1])
                oks += c == u'1' ? u", 1"_qs : u", 0"_qs;
            exec(u"INSERT INTO VK.USERITEM (logno, funno, funname, usright, ok0, ok1, ok2, ok3, ok4, ok5, ok6, ok7, ok8, ok9) "
                 "VALUES ('%1', '%2', 'name %2', '%3'%4)"_qs.arg(QString::fromUtf8(logno), parts[0], parts[1], oks));
        }
    }

    // The stored rights rows of a user: "funno:usright", by function number.
    QStringList storedRights(const char* logno)
    {
        return db::testing::texts(*db, u"SELECT funno || ':' || usright FROM VK.USERITEM WHERE logno = '%1' ORDER BY funno"_qs.arg(
                                           QString::fromUtf8(logno)));
    }
    QString storedText(const QString& sql)
    {
        const QStringList t = db::testing::texts(*db, sql);
        return t.isEmpty() ? u"(none)"_qs : t.first();
    }
};

} // namespace deruriro::shell::testing
