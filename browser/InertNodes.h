// The ids of a tree's inert nodes (ObjectTree.h), until they are removed:
// in the order they went inert, and in an open-addressed table for the
// test of one node, made when a node is first tested. Adding costs no
// allocation per node and a test one probe run; the nodes come back in the
// order they were added, which is the order of the records that named them
// (ShownObjects.h), close to that of the nodes' memory.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class TInertNodes {
public:
    bool Empty() const { return FOrder.empty(); }
    bool Contains(std::uint64_t id) const;
    // id, which is not there yet.
    void Add(std::uint64_t id);
    // In the order they were added.
    const std::vector<std::uint64_t>& Ids() const { return FOrder; }
    // Empties it and gives its memory back.
    void Clear();

private:
    static std::size_t Home(std::uint64_t id, std::size_t mask);
    // Puts the ids added since the last test in the table.
    void Index() const;

    std::vector<std::uint64_t> FOrder;
    // id + 1 in each used slot, 0 in a free one; a power of two long, at
    // most half full. Filled by the tests, which are const.
    mutable std::vector<std::uint64_t> FTable;
    mutable std::size_t FIndexed = 0;  // the ids of FOrder in the table
};
