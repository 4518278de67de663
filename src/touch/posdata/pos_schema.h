// The point-of-sale tables as data: the host's container with its order views, the same tables as a
// database server keeps them (under their server names), and the second screen's container. Each is
// parsed once from a reviewed definition compiled into the program; a fault in one is a build that
// must never ship (std::logic_error).
#pragma once
#include "platform/db/schema_def.h"

#include <QString>

namespace deruriro::touch::posdata {

// The host's container: the order tables (`outp`, `opitem`, `rent`, `rentitem`), the goods, customer,
// promotion and restaurant tables, and the views `outp_v`, `opitem_v`, `rent_v`, `rentitem_v`.
inline constexpr auto kPosContainer = "POS";
// The second screen's container, kept in its own working folder.
inline constexpr auto kSecondScreenContainer = "SCR2";
// The container a test server (or a site's server) keeps the server tables in.
inline constexpr auto kServerContainer = "POSHOST";

// Every table the host keeps locally, with the order views. The server-only quantity breaks
// (`goods2`) are not in it.
const db::ContainerDef& posSchema();
const db::ContainerDef& secondScreenSchema();

// The tables under their server names (`zq_goods`, `vx_promotion1` …, the personnel holidays as
// `rz_holitem`), without views: a server is only read and written by table. What is kept locally
// only (the order tables, `vxfset`) is not in it.
const db::ContainerDef& serverSchema();

// The server name of a table of the host's container (any letter case); empty for a table kept
// locally only.
QString serverTableName(const QString& localTable);

} // namespace deruriro::touch::posdata
