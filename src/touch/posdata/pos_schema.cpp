/*
 * Turns the definitions compiled into the program into the containers other code opens, and maps
 * local table names to server names. The host's and the server's containers both start from one
 * parsed definition: the first drops what only a server keeps, the second takes the tables that
 * have a server name and renames them. Each result sits in a function's static, built on first
 * use; if the building throws, nothing is kept and the next call tries again.
 */
#include "touch/posdata/pos_schema.h"

#include "schema/schema_parser.h"

#include <QFile>

#include <stdexcept>

namespace deruriro::touch::posdata {
namespace {

db::ContainerDef loadCompiledIn(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw std::logic_error("schema resource missing: " + path.toStdString());
    schema::ParseResult r = schema::parseSchema(QString::fromUtf8(file.readAll()));
    if (!r.ok())
        throw std::logic_error("schema resource " + path.toStdString() + " is faulty:\n" + r.errorText().toStdString());
    return std::move(r.container);
}

// The full definition, server-only tables included. Callers copy from it and never change it, so a
// field altered there reaches the host's tables and the server's alike.
const db::ContainerDef& definitionFile()
{
    static const db::ContainerDef def = loadCompiledIn(u":/touch/posdata/pos.schema"_qs);
    return def;
}

// The server's prefix by family: goods, customers, stop-sale, bills of materials (process rows
// among them), open orders, areas and dining tables take `zq_`; menus, options, set meals,
// flavours, promotions, users and the area records `vx_`. The order tables and the flavour sets stay local.
struct ServerName {
    const char* local;
    const char* server; // null: local only
};
// A server name can't be built by adding a prefix: `vxtable` is `zq_vxtable`, while `vx_vxtable`
// belongs to `vxarearec`. A table without an entry counts as local only, just as one with null
// does, so a new table has to be listed here before `serverSchema` includes it.
constexpr ServerName kServerNames[] = {
    {"outp", nullptr},           {"opitem", nullptr},         {"rent", nullptr},
    {"rentitem", nullptr},       {"toutp", "zq_toutp"},       {"goods", "zq_goods"},
    {"goods2", "zq_goods2"},     {"ctm", "zq_ctm"},           {"cgitem", "zq_cgitem"},
    {"endsales", "zq_endsales"}, {"bom", "zq_bom"},           {"bitem", "zq_bitem"},
    {"prbitem", "zq_prbitem"},   {"makei", "zq_makei"},       {"promotion1", "vx_promotion1"},
    {"promotion2", "vx_promotion2"}, {"promotion3", "vx_promotion3"}, {"promotion4", "vx_promotion4"},
    {"promotion5", "vx_promotion5"}, {"vxmenu", "vx_vxmenu"}, {"vxmenui", "vx_vxmenui"},
    {"vxmmk", "vx_vxmmk"},       {"vxmmg", "vx_vxmmg"},       {"vxmmkt", "vx_vxmmkt"},
    {"vxmmgt", "vx_vxmmgt"},     {"vxmmgp", "vx_vxmmgp"},     {"vxmmgs", "vx_vxmmgs"},
    {"vxtst", "vx_vxtst"},       {"vxtstm", "vx_vxtstm"},     {"vxtstg", "vx_vxtstg"},
    {"vxtstgi", "vx_vxtstgi"},   {"vxfset", nullptr},         {"taste", "vx_taste"},
    {"vxtable", "zq_vxtable"},   {"vxarea", "zq_vxarea"},     {"jhusermark", "vx_usermark"},
    {"vxarearec", "vx_vxtable"},
    {"holitem", "rz_holitem"}, // the personnel's holidays, on the server only
};

bool serverOnly(const QString& table) { return table.compare(u"goods2", Qt::CaseInsensitive) == 0; }

db::TableDef renamed(db::TableDef table, const QString& name)
{
    table.name = name;
    return table;
}

} // namespace

const db::ContainerDef& posSchema()
{
    static const db::ContainerDef def = [] {
        db::ContainerDef local = definitionFile();
        // Works on a copy: `serverSchema` still needs `goods2` from the shared definition to make
        // `zq_goods2`.
        std::erase_if(local.tables, [](const db::TableDef& t) { return serverOnly(t.name); });
        return local;
    }();
    return def;
}

const db::ContainerDef& secondScreenSchema()
{
    static const db::ContainerDef def = loadCompiledIn(u":/touch/posdata/scr2.schema"_qs);
    return def;
}

QString serverTableName(const QString& localTable)
{
    for (const ServerName& n : kServerNames)
        if (localTable.compare(QLatin1String(n.local), Qt::CaseInsensitive) == 0)
            return n.server ? QString::fromLatin1(n.server) : QString();
    return {};
}

const db::ContainerDef& serverSchema()
{
    static const db::ContainerDef def = [] {
        db::ContainerDef server;
        server.name = QString::fromLatin1(kServerContainer);
        for (const db::TableDef& t : definitionFile().tables) {
            const QString name = serverTableName(t.name);
            if (!name.isEmpty())
                server.tables.push_back(renamed(t, name));
        }
        // The holidays' fields come from the personnel schema; their entry in `kServerNames` lets
        // `serverTableName` lead to the table added here.
        const db::TableDef* holidays = schema::rzSchema().table(u"HOLITEM"_qs);
        if (!holidays)
            throw std::logic_error("the personnel schema has no HOLITEM");
        server.tables.push_back(renamed(*holidays, u"rz_holitem"_qs));
        return server;
    }();
    return def;
}

} // namespace deruriro::touch::posdata
