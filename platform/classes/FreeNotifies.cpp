/*
 * Keeps an ordered list of component pointers that is searched while short and gains a hash table
 * of positions once it grows. Append puts links at the end, and TakeLast hands them back from
 * there. While the table exists, Remove only empties a slot, so the positions stored for the other
 * links stay valid. Compact later closes those holes and either renumbers the table or drops it.
 */
#include "FreeNotifies.h"

#include <algorithm>

TFreeNotifies::TFreeNotifies() = default;

TFreeNotifies::~TFreeNotifies() = default;

std::size_t TFreeNotifies::Find(const TComponent* component) const
{
    if (!component) return NotFound;
    if (FTable) {
        const auto it = FTable->find(component);
        return it == FTable->end() ? NotFound : it->second;
    }
    const auto it = std::find(FItems.begin(), FItems.end(), component);
    return it == FItems.end() ? NotFound : std::size_t(it - FItems.begin());
}

void TFreeNotifies::Append(TComponent* component)
{
    FItems.push_back(component);
    FLatest = component;
    ++FLive;
    // The 17th link builds the table, which then already covers the entry pushed above.
    if (FTable)
        FTable->emplace(component, FItems.size() - 1);
    else if (FLive > SearchedUpTo)
        BuildTable();
}

void TFreeNotifies::Remove(const TComponent* component)
{
    const std::size_t at = Find(component);
    if (at == NotFound) return;
    // Contains trusts this pointer without a search, so it must not outlive the link; no earlier
    // link takes its place.
    if (component == FLatest) FLatest = nullptr;
    --FLive;
    if (!FTable) {
        FItems.erase(FItems.begin() + std::ptrdiff_t(at));
        return;
    }
    FTable->erase(component);
    FItems[at] = nullptr;
    DropTrailingHoles();
    // Holes may not outnumber live links. If 20 links lose 11 but keep the last, 11 holes face 9
    // live, and the list shrinks to 9 and drops its table.
    if (FItems.size() - FLive > FLive) Compact();
}

std::vector<TComponent*> TFreeNotifies::Linked() const
{
    std::vector<TComponent*> linked;
    linked.reserve(FLive);
    for (TComponent* c : FItems)
        if (c) linked.push_back(c);
    return linked;
}

TComponent* TFreeNotifies::TakeLast()
{
    DropTrailingHoles();
    TComponent* last = FItems.back();
    FItems.pop_back();
    if (last == FLatest) FLatest = nullptr;
    --FLive;
    if (FTable) {
        FTable->erase(last);
        // Popping may expose older holes at the end, which go before the holes are counted.
        DropTrailingHoles();
        if (FItems.size() - FLive > FLive) Compact();
    }
    return last;
}

void TFreeNotifies::DropTrailingHoles()
{
    while (!FItems.empty() && !FItems.back()) FItems.pop_back();
}

void TFreeNotifies::Compact()
{
    std::erase(FItems, nullptr);
    if (FItems.size() <= SearchedUpTo) {
        FTable.reset();
        return;
    }
    BuildTable();
}

void TFreeNotifies::BuildTable()
{
    if (!FTable) FTable = std::make_unique<std::unordered_map<const TComponent*, std::size_t>>();
    FTable->clear();
    FTable->reserve(FItems.size());
    for (std::size_t i = 0; i < FItems.size(); ++i)
        if (FItems[i]) FTable->emplace(FItems[i], i);
}
