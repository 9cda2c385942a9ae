// The components one component is linked with by free notification: each
// is told when the other goes. A list in the order the links were made,
// without duplicates; a long one (a browser watching every component of a
// large form) keeps a table of positions, so that adding, finding and
// removing a link stay constant time however long it grows.
//
// Why this is not a TEndWatcher (ObjectLife.h) per component, though both
// tell of an object's end: the two are told at other moments and in another
// order, and TComponent's notices depend on both.
// - When. A component tells its links from ~TComponent: after the derived
//   destructors have run (a windowed control has freed the controls inside
//   it, so those are told of first), with csDestroying set, and before it
//   frees what it owns and leaves its owner, so that whoever is told may
//   still read it and take its link back. An end watcher is told before any
//   destructor runs when the object is deleted, and from ~TObject, after
//   ~TComponent, when it ends otherwise (a member, a local): then neither
//   the component nor its side of the links would be there any more.
// - Order. The links are told latest made first, also after some were
//   removed; an object's record of watches fills a removed watch's place
//   with its last one, which is what keeps it small and constant time.
#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

class TComponent;

class TFreeNotifies {
public:
    TFreeNotifies();
    ~TFreeNotifies();
    TFreeNotifies(const TFreeNotifies&) = delete;
    TFreeNotifies& operator=(const TFreeNotifies&) = delete;

    bool Empty() const { return FLive == 0; }
    std::size_t Count() const { return FLive; }
    bool Contains(const TComponent* component) const
    {
        return (component && component == FLatest) || Find(component) != NotFound;
    }

    // Adds component, which is not there, at the end.
    void Append(TComponent* component);
    // Removes component; nothing when it is not there.
    void Remove(const TComponent* component);
    // Removes and returns the last one added of those still there; the list
    // must not be empty.
    TComponent* TakeLast();
    // Those there, in the order the links were made.
    std::vector<TComponent*> Linked() const;

private:
    static constexpr std::size_t NotFound = std::size_t(-1);
    // Up to this many links a list is searched; beyond, it keeps its table.
    static constexpr std::size_t SearchedUpTo = 16;

    std::size_t Find(const TComponent* component) const;
    void DropTrailingHoles();
    // Closes the holes removals left and renumbers the table, or drops it
    // when the list is short again.
    void Compact();
    void BuildTable();

    // In order; with a table, removals leave holes (none) that Compact closes.
    std::vector<TComponent*> FItems;
    std::size_t FLive = 0;
    std::unique_ptr<std::unordered_map<const TComponent*, std::size_t>> FTable;
    // The link made last, while it lasts: asked for again (a view rebuilt
    // over the same components), it is found here, in the component itself,
    // without a look at the list.
    const TComponent* FLatest = nullptr;
};
