// A container PH of one table with a picture field, for the photo panel: PHOTO (empno, gphoto) and
// its view PHOTO_V, attached to a test connection.
#pragma once
#include "platform/db/db_fixture.h"

namespace deruriro::framework::testing {

inline void attachPhotos(db::Database& db, const QString& folder)
{
    using db::testing::chr;
    db::TableDef photo{"PHOTO", {chr("empno", 10), {"gphoto", db::FieldType::General, 0, 0}}, {}};
    db::ViewDef view;
    view.name = "PHOTO_V";
    view.baseTable = "PHOTO";
    view.columns = {{"empno", "empno", true, true, std::nullopt}, {"gphoto", "gphoto", false, true, std::nullopt}};
    view.sendsChanges = true;
    db::ContainerDef container;
    container.name = "PH";
    container.tables = {photo};
    container.views = {view};
    if (db::Status s = db.attach(container, folder + "/PH.db"); !s)
        throw std::runtime_error(s.error().message.toStdString());
    if (db::Status s = db.createTable("PH", photo); !s)
        throw std::runtime_error(s.error().message.toStdString());
}

} // namespace deruriro::framework::testing
