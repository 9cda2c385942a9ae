// The named components of one owner by name, letter case ignored, for
// FindComponent and the uniqueness of names. One open-addressed table of
// (hash, component) slots: adding, finding and removing a name cost one
// probe run in one array, with no allocation per name and no copy of it;
// a component is read only where the hash matches.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

class TComponent;

class TNameIndex {
public:
    // The component named name, none for an empty name or an unknown one.
    TComponent* Find(std::string_view name) const;
    // component, named, whose name is not there yet.
    void Add(TComponent* component);
    // component under its current name; nothing when it is not there.
    void Remove(const TComponent* component);

private:
    struct TSlot {
        std::uint64_t Hash = 0;
        TComponent* Component = nullptr;  // none: a free slot
    };
    static std::uint64_t HashOf(std::string_view name);
    std::size_t Home(std::uint64_t hash) const { return std::size_t(hash) & (FSlots.size() - 1); }
    void Grow();

    std::vector<TSlot> FSlots;  // a power of two long, at most half full
    std::size_t FCount = 0;
};
