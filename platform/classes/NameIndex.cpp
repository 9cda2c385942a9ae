#include "NameIndex.h"

#include "Component.h"

namespace {

char Upper(char c) { return c >= 'a' && c <= 'z' ? char(c - 32) : c; }

bool SameName(std::string_view a, std::string_view b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (Upper(a[i]) != Upper(b[i])) return false;
    return true;
}

} // namespace

// FNV-1a over the upper-case letters, mixed at the end so that the low
// bits, which pick the slot, depend on every byte.
std::uint64_t TNameIndex::HashOf(std::string_view name)
{
    std::uint64_t h = 14695981039346656037ull;
    for (const char c : name) h = (h ^ std::uint8_t(Upper(c))) * 1099511628211ull;
    h ^= h >> 33;
    h *= 0xff51afd7ed558ccdull;
    h ^= h >> 33;
    return h;
}

TComponent* TNameIndex::Find(std::string_view name) const
{
    if (name.empty() || FCount == 0) return nullptr;
    const std::uint64_t hash = HashOf(name);
    const std::size_t mask = FSlots.size() - 1;
    for (std::size_t at = Home(hash);; at = (at + 1) & mask) {
        const TSlot& slot = FSlots[at];
        if (!slot.Component) return nullptr;
        if (slot.Hash == hash && SameName(slot.Component->Name(), name)) return slot.Component;
    }
}

void TNameIndex::Add(TComponent* component)
{
    if ((FCount + 1) * 2 > FSlots.size()) Grow();
    const std::uint64_t hash = HashOf(component->Name());
    const std::size_t mask = FSlots.size() - 1;
    std::size_t at = Home(hash);
    while (FSlots[at].Component) at = (at + 1) & mask;
    FSlots[at] = {hash, component};
    ++FCount;
}

// The slots after the removed one move back where their probe run allows,
// so that no run has a gap and no slot needs a mark of removal.
void TNameIndex::Remove(const TComponent* component)
{
    if (FCount == 0 || component->Name().empty()) return;
    const std::size_t mask = FSlots.size() - 1;
    std::size_t at = Home(HashOf(component->Name()));
    while (FSlots[at].Component != component) {
        if (!FSlots[at].Component) return;
        at = (at + 1) & mask;
    }
    std::size_t gap = at;
    for (std::size_t next = (gap + 1) & mask; FSlots[next].Component; next = (next + 1) & mask) {
        // next may fill the gap when its home is not in (gap, next].
        const std::size_t home = Home(FSlots[next].Hash);
        if (((next - home) & mask) >= ((next - gap) & mask)) {
            FSlots[gap] = FSlots[next];
            gap = next;
        }
    }
    FSlots[gap] = {};
    --FCount;
}

void TNameIndex::Grow()
{
    std::vector<TSlot> old(FSlots.empty() ? 8 : FSlots.size() * 2);
    old.swap(FSlots);
    const std::size_t mask = FSlots.size() - 1;
    for (const TSlot& slot : old) {
        if (!slot.Component) continue;
        std::size_t at = Home(slot.Hash);
        while (FSlots[at].Component) at = (at + 1) & mask;
        FSlots[at] = slot;
    }
}
