// The one builder of database containers: new storage (a file, or a part of the server's database)
// with every table in order, its tags and the catalogue of its views, made from the container's
// description. It is built aside and put in place only once complete, so a failed build leaves the
// old container as it was, attached again if it was attached, and nothing half-built attached or
// lying about.
#pragma once
#include "core/date_format.h"
#include "platform/db/database.h"
#include "schema/status_sink.h"

#include <QHash>
#include <QString>

#include <optional>

namespace deruriro::schema {

// The file that holds a container in a folder of files: the container's name and ".db" ("VK.db").
QString containerFileName(const QString& container);
QString containerPath(const QString& folder, const QString& container);

// The internal table of a built container that lists its views in builder order, one row each
// (`position`, `name`, `base`, `definition`), so that two builds can be compared. It is no table of
// the container's description and no view reads it.
inline constexpr auto kViewCatalogue = "_VIEWS";

// The internal table of a built container that records the fields of its tables as built (`tablename`,
// `position`, `name`, `definition` as fieldDefinitionText gives it), so that a later rebuild knows
// which fields keep their definition.
inline constexpr auto kFieldCatalogue = "_FIELDS";

// A field's type and size as the field catalogue records it: "C(10)", "N(14,4)", "D".
QString fieldDefinitionText(const db::FieldDef& field);
// The definitions the field catalogue of an attached container records for a table (found in any
// letter case), by upper-case field name; none when the container has no catalogue.
db::Result<QHash<QString, QString>> recordedFieldDefinitions(db::Database& db, const QString& container,
                                                             const QString& table);

// The status texts of a build, exactly as they are shown.
QString creatingDatabaseText();
QString creatingTableText(const QString& table);
QString creatingViewText(const QString& view);
QString finishedText();

// An SQL expression of the database's dialect giving the display text of a stored date (a D column:
// 'YYYYMMDD' or '') in `format`, character for character as core::formatDate shows it, ten blanks
// for the blank date. Deterministic, so an index may use it and every connection can write the
// table. `column` is the column as the SQL names it (quoted).
QString dateDisplaySql(const db::Database& db, const QString& column, core::DateFormat format);

// The text that the view catalogue keeps for a view: source, columns with their flags, filter,
// order, key and whether it sends changes.
QString viewDefinitionText(const db::ViewDef& view);

// Builds `container` with the others of `folder` (which must exist), replacing the one there, and
// leaves it attached with its description. Shows "Creating database...", "Creating table <T>..." per table,
// "Creating view <V>..." per view and "Finished." through `status`. Each view is checked against the
// built tables: its tables, the fields it reads and orders by, and its parameters must be there, and
// it must open as a screen opens it (its select prepared, each declared type one its field can take).
// No two tables, tags and the view catalogue may take one name. A failure stops the run; its error
// names the step. No transaction may be open (a programming error: std::logic_error).
// A date-display tag part follows `dateFormat`; after a change of the format, rebuildTags brings
// the tags to the new one (a search by display text finds every row meanwhile, only slower).
db::Status buildContainer(db::Database& db, const db::ContainerDef& container, const QString& folder,
                          StatusSink& status, core::DateFormat dateFormat);

// Builds the attached container anew where it is, inside the open transaction `tx` of `db`: every
// table its storage holds is dropped, then its tables, tags and catalogues are made and its views
// checked as buildContainer does. Nothing of it is stored unless `tx` commits, so several
// containers are replaced together by one commit. The description recorded for the container
// takes the built tables (and the catalogues); attach it again after the transaction to hold
// exactly its description.
db::Status buildInPlace(db::Database& db, const db::ContainerDef& container, StatusSink& status,
                        core::DateFormat dateFormat, db::Transaction& tx);

// Drops and creates again every tag of an attached container, date-display parts in `dateFormat`.
// One transaction; none may be open.
db::Status rebuildTags(db::Database& db, const QString& container, core::DateFormat dateFormat);
// The same for one table of it (found in any letter case), in a transaction of its own.
db::Status rebuildTableTags(db::Database& db, const QString& container, const QString& table,
                            core::DateFormat dateFormat);

// A container being built aside: attached under its name at storage beside the container's own,
// with the container previously attached under that name detached. Destroyed without place(), it
// detaches and removes what it built and attaches the previous container again.
class StagedContainer {
public:
    // Shows the texts up to the last "Creating view <V>..."; "Finished." is the caller's to show.
    static db::Result<StagedContainer> build(db::Database& db, const db::ContainerDef& container,
                                             const QString& folder, StatusSink& status,
                                             core::DateFormat dateFormat);

    StagedContainer(StagedContainer&& other) noexcept;
    StagedContainer& operator=(StagedContainer&&) = delete;
    StagedContainer(const StagedContainer&) = delete;
    ~StagedContainer();

    const db::ContainerDef& container() const { return container_; }
    const QString& targetPath() const { return target_; }

    // Detaches the built storage, puts it in place of the container's and attaches it there.
    db::Status place();
    // What destruction does, now.
    void discard();

private:
    struct Previous {
        db::ContainerDef container;
        QString path;
    };
    StagedContainer(db::Database& db, db::ContainerDef container, QString staging, QString target,
                    std::optional<Previous> previous)
        : db_(&db), container_(std::move(container)), staging_(std::move(staging)), target_(std::move(target)),
          previous_(std::move(previous))
    {
    }

    db::Database* db_; // null once placed, discarded or moved from
    db::ContainerDef container_;
    QString staging_;
    QString target_;
    std::optional<Previous> previous_;
};

// The error of a failed step: "<step>" and the cause, in both languages.
db::Error stepFailure(const QString& container, const QString& step, const db::Error& cause);

} // namespace deruriro::schema
