// The option and set-meal group buttons of the choice screens and their pagers. A group tile
// (framework::FlavourGroupTile for the option groups, framework::SetMealGroupTile for the set-meal
// groups) meets its choice screen through ChoiceGroupTiles: its touch makes its group current
// (`pvxgsno`) and shows the group's first page of items, each chosen as the choice memo records
// it. The pagers `pointbtns` (1 sizes: nothing, 2 option groups, 3 option items) and `pointbtnp` (2
// set-meal groups, 3 set-meal items) turn the page of the container their `ppmode` names; any other
// mode only refreshes the screen.
#pragma once
#include "framework/tile_rules.h"
#include "touch/buttons/button_hosts.h"

namespace deruriro::touch::buttons {

// The group tiles' host on a choice screen: option groups (GroupKind::Flavours) fill `menuctnoi`
// from `vxtstm` by `lcOmemo`, set-meal groups `menuctnpi` from `vxtstgi` by `lcPmemo`; the page's P
// becomes the item container's and its C 1.
class ChoiceGroupTiles final : public framework::GroupTileHost {
public:
    ChoiceGroupTiles(ChoiceHost& host, framework::GroupKind kind) : host_(host), kind_(kind) {}

    int itemButtonCount() override;
    framework::HostButtonStyle defaultStyle() override;
    void setCurrentDocument(const QString& document) override;
    void rememberFirstRow(qint64 key) override;
    QString orderLineText() override;
    std::optional<int> countRows(framework::GroupKind kind, const QString& document) override;
    std::optional<std::vector<framework::GroupItemRow>> firstRows(framework::GroupKind kind,
                                                                  const QString& document, int count) override;
    void showPage(const framework::ItemPage& page) override;

private:
    ButtonPage<ChoiceButton>& items();
    std::optional<RowGroup<ChoiceItemRow>> rowsOf(const QString& document);

    ChoiceHost& host_;
    framework::GroupKind kind_;
};

// The host's first fills of `menuctno` and `menuctnp`: each group button given its caption (an
// option group's name from `vxtst`, a set-meal group's `pkname`) and `pvxgsno`, P counted, C = 1,
// the pager in `ppmode` 2 when the groups are paged.
bool showOptionGroups(ChoiceHost& host);
bool showSetMealGroups(ChoiceHost& host);

// `pointbtns` and `pointbtnp`: back and next.
bool turnOptionPage(ChoiceHost& host, int mode, Turn turn);
bool turnSetMealPage(ChoiceHost& host, int mode, Turn turn);

} // namespace deruriro::touch::buttons
