/*
 * Reads and edits choice memos as plain strings. Each quantity function finds the key first,
 * converts its place to a Big5 byte position from 1, and counts widths from there, because a
 * Chinese character is one QChar but two bytes.
 */
#include "framework/choice_memo.h"

#include "core/utilities.h"
#include "platform/text/big5_width.h"

#include <algorithm>

namespace deruriro::framework {
namespace {

// The quantity must fit the width, or later entries would no longer be found where the widths put
// them.
QString quantityField(int quantity) { return text::padLeftToWidth(QString::number(quantity), kChoiceQuantityWidth); }

// The byte position (from 1) of the key's first occurrence, or 0.
int bytePositionOf(QStringView memo, QStringView key)
{
    const qsizetype at = memo.indexOf(key);
    return at < 0 ? 0 : text::big5Width(memo.left(at)) + 1;
}

} // namespace

bool memoHolds(QStringView memo, QStringView key) { return !memo.isEmpty() && !key.isEmpty() && memo.contains(key); }

double memoQuantity(QStringView memo, QStringView key)
{
    const int at = memoHolds(memo, key) ? bytePositionOf(memo, key) : 0;
    if (at == 0)
        return 0;
    // For the first entry the key is at 2, so the quantity is read from 2 + 30 = 32 through 36.
    return core::leadingNumber(text::midByWidth(memo, at + text::big5Width(key), kChoiceQuantityWidth));
}

QString withOption(const QString& memo, const QString& key)
{
    return memoHolds(memo, key) ? memo : memo + u',' + key;
}

QString withoutOption(const QString& memo, const QString& key)
{
    QString out = memo;
    // Taking the comma along keeps the remaining entries each led by exactly one.
    return out.remove(u',' + key);
}

QString withSetMealQuantity(const QString& memo, const QString& key, int quantity)
{
    const int at = memoHolds(memo, key) ? bytePositionOf(memo, key) : 0;
    if (at == 0)
        return memo + u',' + key + quantityField(quantity);
    return text::replaceByWidth(memo, at + text::big5Width(key), kChoiceQuantityWidth, quantityField(quantity));
}

QString withoutSetMealItem(const QString& memo, const QString& key)
{
    const int at = memoHolds(memo, key) ? bytePositionOf(memo, key) : 0;
    if (at == 0)
        return memo;
    // The character before the key is its entry's comma; the quantity follows the key.
    const int entryEnd = at + text::big5Width(key) + kChoiceQuantityWidth;
    const int width = text::big5Width(memo);
    // With two 36-byte entries, removing the first gives at 2 and entryEnd 37: nothing is kept
    // before it and 72 - 37 + 1 = 36 bytes after.
    return text::midByWidth(memo, 1, std::max(at - 2, 0)) + text::midByWidth(memo, entryEnd, width - entryEnd + 1);
}

} // namespace deruriro::framework
