// The text order of a tree's levels: kept as nodes come and texts change,
// lazily inside updates (a level waits for its sort until its order is read
// or the update ends), and AlphaSort.
#include "TreeViews.h"

#include "TreeModel.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

namespace {

bool TextBefore(const TTreeNode* a, const TTreeNode* b)
{
    return CompareText(a->TextView(), b->TextView()) < 0;
}

// The first bytes of a text as CompareText sees them (a to z folded to
// upper case), zeros after its end, as numbers in the bytes' order, and
// where its node stood. Two keys whose numbers differ are in the texts'
// order; only texts whose first bytes agree need comparing whole.
struct TTextKey {
    static constexpr std::size_t Words = 3;
    static constexpr std::size_t Bytes = Words * sizeof(std::uint64_t);
    std::array<std::uint64_t, Words> Prefix;
    std::uint32_t Position;
};

// The bytes a to z of word in upper case, eight at once: a byte's high bit
// marks what lies in the range, bytes at and above 0x80 left out.
std::uint64_t Folded(std::uint64_t word)
{
    constexpr std::uint64_t Ones = 0x0101010101010101;
    constexpr std::uint64_t High = 0x8080808080808080;
    const std::uint64_t low = word & ~High;
    const std::uint64_t fromA = low + Ones * (0x80 - 'a');
    const std::uint64_t pastZ = low + Ones * (0x80 - 'z' - 1);
    const std::uint64_t lower = fromA & ~pastZ & ~word & High;
    return word - (lower >> 2);  // 0x20 off each of them
}

TTextKey KeyOf(std::string_view text, std::uint32_t position)
{
    std::array<unsigned char, TTextKey::Bytes> bytes{};
    if (!text.empty()) std::memcpy(bytes.data(), text.data(), std::min(text.size(), TTextKey::Bytes));
    TTextKey key{{}, position};
    for (std::size_t w = 0; w < TTextKey::Words; ++w) {
        std::uint64_t word;
        std::memcpy(&word, bytes.data() + w * sizeof word, sizeof word);
        word = Folded(word);
        // The first byte the most significant.
        if constexpr (std::endian::native == std::endian::little) word = __builtin_bswap64(word);
        key.Prefix[w] = word;
    }
    return key;
}

// A large level is sorted by keys that lie side by side, where comparing the
// nodes themselves would fetch two nodes and their texts, scattered over the
// heap, for every comparison. The keys stand on the stack where they are
// few: most levels sorted by keys hold tens of nodes.
void SortByKeys(TNodeChildren& children)
{
    constexpr std::size_t OnTheStack = 128;
    std::array<TTextKey, OnTheStack> stackKeys;
    std::vector<TTextKey> heapKeys;
    std::span<TTextKey> keys(stackKeys.data(), children.size());
    if (children.size() > OnTheStack) {
        try {
            heapKeys.resize(children.size());
        } catch (const std::bad_alloc&) {
            std::stable_sort(children.begin(), children.end(), TextBefore);
            return;
        }
        keys = heapKeys;
    }
    for (std::size_t i = 0; i < children.size(); ++i) keys[i] = KeyOf(children[i]->TextView(), std::uint32_t(i));
    std::sort(keys.begin(), keys.end(), [&](const TTextKey& a, const TTextKey& b) {
        for (std::size_t w = 0; w < TTextKey::Words; ++w)
            if (a.Prefix[w] != b.Prefix[w]) return a.Prefix[w] < b.Prefix[w];
        if (const int c = CompareText(children[a.Position]->TextView(), children[b.Position]->TextView())) return c < 0;
        return a.Position < b.Position;  // equal texts keep their order
    });
    // The nodes in their new order take the keys' first words, which the
    // sort no longer needs, before they go back to the level.
    for (TTextKey& key : keys) key.Prefix[0] = std::bit_cast<std::uint64_t>(children[key.Position]);
    for (std::size_t i = 0; i < keys.size(); ++i) children.begin()[i] = std::bit_cast<TTreeNode*>(keys[i].Prefix[0]);
}

// Puts children in text order, equal texts keeping theirs. Most levels hold
// a handful of nodes: those are sorted in place, without a buffer.
void SortByText(TNodeChildren& children)
{
    constexpr std::size_t SmallLevel = 16;
    if (children.size() > SmallLevel) {
        SortByKeys(children);
        return;
    }
    for (auto i = children.begin() + (children.empty() ? 0 : 1); i < children.end(); ++i) {
        TTreeNode* node = *i;
        auto j = i;
        for (; j != children.begin() && TextBefore(node, *(j - 1)); --j) *j = *(j - 1);
        *j = node;
    }
}

} // namespace

// The last position that keeps parent's children in text order, equal texts
// first: a new node goes after its equals.
int TTreeNodes::SortedPosition(const TTreeNode* parent, std::string_view text) const
{
    const auto& c = parent->FChildren;
    const auto at = std::upper_bound(c.begin(), c.end(), text, [](std::string_view t, const TTreeNode* n) {
        return CompareText(t, n->TextView()) < 0;
    });
    return int(at - c.begin());
}

void TTreeNodes::NodeTextChanged(TTreeNode* node)
{
    TTreeNode* parent = node->FParent;
    if (Updating()) {
        MarkUnsorted(parent);
        FUpdates.ResetNeeded();
        return;
    }
    // The siblings are in order: the node's place is after every other
    // sibling whose text does not sort after its own.
    auto& c = parent->FChildren;
    const int from = node->FIndex;
    int to = 0;
    for (const auto& s : c)
        if (s != node && CompareText(s->TextView(), node->TextView()) <= 0) ++to;
    if (to != from) {
        Reorder([&] {
            const auto at = c.begin();
            if (to > from)
                std::rotate(at + from, at + from + 1, at + to + 1);
            else
                std::rotate(at + to, at + from, at + from + 1);
            ChildrenRenumbered(parent, std::min(from, to));
        });
    }
    NodeChanged(node);
}

template <class F> void TTreeNodes::Reorder(F&& change)
{
    if (Updating()) {
        change();
        FUpdates.ResetNeeded();
    } else {
        FOwner->FModel->BeginReorder();
        change();
        FOwner->FModel->EndReorder();
    }
    FOrderValid = false;
}

void TTreeNodes::SortChildren(TTreeNode* parent, bool recurse)
{
    // A level of a tree kept in text order is in order but for its pending
    // sort: a level sorted as soon as it is complete is sorted while its
    // nodes are still in the caches, and the other levels wait on.
    if (!recurse && SortedByText()) {
        FlushSortOf(parent);
        return;
    }
    FlushSort();
    Reorder([&] {
        // Only nodes with children are visited; a level already in order
        // costs one pass over it.
        std::vector<TTreeNode*> parents{parent};
        while (!parents.empty()) {
            TTreeNode* p = parents.back();
            parents.pop_back();
            auto& c = p->FChildren;
            if (c.size() > 1 && !std::is_sorted(c.begin(), c.end(), TextBefore)) {
                SortByText(c);
                ChildrenRenumbered(p, 0);
            }
            if (!recurse) continue;
            for (const auto& child : c)
                if (child->HasChildren()) parents.push_back(child);
        }
    });
}

void TTreeNodes::MarkUnsorted(TTreeNode* parent)
{
    if (parent->FSortPending) return;
    if (!parent->FSortListed) {
        FUnsorted.push_back(parent);
        parent->FSortListed = true;
    }
    parent->FSortPending = true;
}

// Lazy sorting happens inside updates only, where Qt is told nothing until
// the model is reset; so bringing the order up to date needs no announcement.
void TTreeNodes::FlushSort() const
{
    if (FUnsorted.empty()) return;
    for (TTreeNode* p : FUnsorted) {
        SortPending(p);
        p->FSortListed = false;
    }
    FUnsorted.clear();
}

void TTreeNodes::SortPending(TTreeNode* parent) const
{
    if (!parent->FSortPending) return;
    SortByText(parent->FChildren);
    ChildrenRenumbered(parent, 0);
    parent->FSortPending = false;
    FOrderValid = false;
}

void TTreeNodes::FlushSortOf(TTreeNode* parent)
{
    if (!parent->FSortPending) return;
    SortPending(parent);
    // Levels sorted as they are completed, the deepest first, leave the list
    // from its end; one found further up stays listed until the next flush.
    constexpr std::ptrdiff_t Near = 4;
    const auto from = FUnsorted.end() - std::min<std::ptrdiff_t>(Near, std::ssize(FUnsorted));
    if (const auto it = std::find(from, FUnsorted.end(), parent); it != FUnsorted.end()) {
        FUnsorted.erase(it);
        parent->FSortListed = false;
    }
}
