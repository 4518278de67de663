/*
 * Fills the host's weighing-entry fields from the goods a tile names, then adds a weight. The
 * tile's text is first resolved to a goods number and the full row is read by that number, so a
 * barcode and a number end in the same lookup. Either read can fail, and both do so before any
 * field is touched.
 */
#include "touch/tiles/weighing_entry_touch.h"

#include "core/messages.h"
#include "platform/text/big5_width.h"
#include "touch/tiles/sale_pricing.h"
#include "touch/tiles/scale_read.h"
#include "touch/tiles/tile_settings.h"

namespace deruriro::touch::tiles {
namespace {

// True means only that the read worked; the optional row inside may still be empty and needs its
// own test.
template <class T>
bool take(WeighingHost& host, const db::Result<T>& r)
{
    if (r)
        return true;
    core::msgbox(host.messages(), core::Message{core::MessageKind::Information, r.error().message});
    return false;
}

} // namespace

EntryEnd touchWeighingEntryTile(WeighingHost& host, const QString& pgoodno)
{
    const QString tileNumber = text::trimBlanks(pgoodno);
    if (tileNumber.isEmpty())
        return EntryEnd::Nothing;
    posdata::GoodsReads& goods = host.localReads().goods();
    auto resolved = resolveGoods(goods, tileNumber, false, {});
    if (!take(host, resolved))
        return EntryEnd::Failed;
    auto found = goods.byNumber(resolved->goodno);
    if (!take(host, found))
        return EntryEnd::Failed;

    EntryEnd end = EntryEnd::NoGoods;
    if (*found) {
        const posdata::GoodsRow& g = **found;
        host.setGoodsNumber(g.goodno);
        host.setGoodsName(g.goodname);
        host.setSpecification(g.spec);
        host.setUnit(g.unit);
        host.setWeightUnit(g.wunit);
        host.setWeightPrice(g.wgprice);
        host.setQuantity(1);
        const ThobjeSettings s = thobjeSettings(host.settings());
        // Stands as the weight when the settings leave the scale unread.
        double weight = 1;
        end = EntryEnd::Filled;
        if (s.scale.read) {
            weight = readScale(host.scale(), s.scale, scaleTare(ScaleSite::Thobje, g));
            // The message does not end the touch: the 0 is still written to the weight field
            // below, replacing any earlier weight.
            if (weight == 0) {
                core::msgbox(host.messages(), core::parseMessage(zeroWeightText()));
                end = EntryEnd::NoWeight;
            }
        }
        host.setWeight(weight);
    }
    host.focusEntryBox();
    host.setEntryMode(goodsEntryMode());
    return end;
}

QString goodsEntryMode() { return u"商品"_qs; }

} // namespace deruriro::touch::tiles
