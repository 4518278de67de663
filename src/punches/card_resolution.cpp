/*
 * Resolves a card to an employee number through hashes filled once by the constructor, so each
 * punch costs a look-up instead of a scan. Blank cards are never indexed. An own card wins over a
 * lent one whatever the date.
 */
#include "punches/card_resolution.h"

#include "platform/text/big5_collation.h"
#include "platform/text/big5_width.h"

namespace deruriro::punches {

CardIndex::CardIndex(const std::vector<personnel::EmployeeRecord>& employees, std::vector<TemporaryCard> temporaryCards)
{
    for (const personnel::EmployeeRecord& e : employees) {
        const QString card = text::trimRight(e.incardno);
        if (card.isEmpty())
            continue;
        const QString number = text::trimRight(e.salesno);
        if (!firstOwner_.contains(card))
            firstOwner_.insert(card, number);
        // A card held by two employees, first "0030" and then "0012", gives "0030" in firstOwner_
        // and "0012" here.
        const auto lowest = lowestOwner_.find(card);
        if (lowest == lowestOwner_.end())
            lowestOwner_.insert(card, number);
        else if (text::compareBig5(number, *lowest) < 0)
            *lowest = number;
    }
    for (TemporaryCard& t : temporaryCards) {
        const QString card = text::trimRight(t.incardno);
        if (!card.isEmpty())
            lent_[card].push_back(std::move(t));
    }
}

QString CardIndex::resolve(QStringView card, const QDate& date, CardRule rule) const
{
    while (!card.isEmpty() && card.back() == u' ')
        card.chop(1);
    if (card.isEmpty())
        return {};
    // Only looked up, never kept: no copy of the card for each of a run's punches.
    const QString key = QString::fromRawData(card.data(), card.size());
    const QHash<QString, QString>& owners = rule == CardRule::FixedLayout ? lowestOwner_ : firstOwner_;
    if (const auto owner = owners.constFind(key); owner != owners.constEnd())
        return *owner;
    // Without a valid date no period can be tested, so only own cards count.
    if (rule == CardRule::FixedLayout || !date.isValid())
        return {};
    const auto lent = lent_.constFind(key);
    if (lent == lent_.constEnd())
        return {};
    for (const TemporaryCard& t : *lent) {
        // For a card lent from 10 to 20 May, a punch on 5 May resolves under SoftwareClock but not
        // under CustomLayout. A missing first day counts as started; a missing last day never
        // matches.
        const bool started = rule == CardRule::SoftwareClock || !t.busedate.isValid() || t.busedate <= date;
        const bool notEnded = t.eusedate.isValid() && t.eusedate >= date;
        if (started && notEnded)
            return text::trimRight(t.salesno);
    }
    return {};
}

} // namespace deruriro::punches
