/*
 * Builds a list of strings, each with an object pointer beside it, in two layers: the base
 * composes larger operations from a few virtual primitives, and TStringList keeps the entries in a
 * vector, sorted on request. An edit of that vector runs Changing, the edit, then Changed, and the
 * update count kept by the base decides whether the events fire at once or are folded into one
 * pair. Text, comma text, Assign and stream reading replace the whole content inside such an
 * update. In a sorted list new entries come in through Add, which finds their place by binary
 * search, while Put and Insert raise.
 */
#include "StringList.h"

#include "ClassBuilder.h"
#include "Filer.h"

#include <algorithm>

IMPLEMENT_CLASS(EStringListError, Classes) {}

namespace {

// Calls f for each line of text: a line ends at "\r\n", "\r" or "\n", and
// what follows the last break is a line unless it is empty.
template <class F> void ForEachLine(std::string_view text, F&& f)
{
    // start marks the beginning of the current line. For "a\r\n\nb" the calls get "a", an empty
    // line and "b".
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\r' && text[at] != '\n') continue;
        f(text.substr(start, at - start));
        // Steps onto the "\n" of a "\r\n" pair, so that the pair counts as one break and not as an
        // extra empty line.
        if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') ++at;
        start = at + 1;
    }
    if (start < text.size()) f(text.substr(start));
}

} // namespace

// ---------------------------------------------------------------------------
// TStrings

IMPLEMENT_CLASS(TStrings, Classes) {}

TStrings::~TStrings() = default;

void TStrings::Error(std::string_view message, int index) { throw EStringListError(Format(message, index)); }

// Replaces by deleting and inserting, for descendants with no cheaper way. The object is fetched
// first because Delete drops it, and the update makes both steps one change to whoever listens.
void TStrings::Put(int index, const AnsiString& s)
{
    TObject* const object = GetObject(index);
    BeginUpdate();
    Delete(index);
    InsertObject(index, s, object);
    EndUpdate();
}

// For lists that keep no objects: the index is still checked, and the answer is null.
TObject* TStrings::GetObject(int index) const
{
    if (index < 0 || index >= GetCount()) Error("List index out of bounds (%d)", index);
    return nullptr;
}

void TStrings::PutObject(int, TObject*) {}

int TStrings::Add(const AnsiString& s)
{
    const int index = GetCount();
    Insert(index, s);
    return index;
}

// Uses the index Add returns, not the end of the list, since a sorted list may place the entry
// anywhere. When Add ignores a duplicate, the index is that of the entry already there, whose
// object is replaced.
int TStrings::AddObject(const AnsiString& s, TObject* object)
{
    const int index = Add(s);
    PutObject(index, object);
    return index;
}

void TStrings::AddStrings(const TStrings& strings)
{
    BeginUpdate();
    const int count = strings.GetCount();  // fixed first: strings may be this list
    for (int i = 0; i < count; ++i) AddObject(strings.Get(i), strings.GetObject(i));
    EndUpdate();
}

void TStrings::InsertObject(int index, const AnsiString& s, TObject* object)
{
    Insert(index, s);
    PutObject(index, object);
}

// The target index counts in the list after the removal: with A, B, C, Move(0, 2) leaves B, C and
// inserts A at 2, giving B, C, A. String and object are read before Delete discards them.
void TStrings::Move(int from, int to)
{
    if (from == to) return;
    const AnsiString s = Get(from);
    TObject* const object = GetObject(from);
    BeginUpdate();
    Delete(from);
    InsertObject(to, s, object);
    EndUpdate();
}

// Reads both entries completely before writing either, because the first Put already overwrites
// what the second needs.
void TStrings::Exchange(int index1, int index2)
{
    const AnsiString s1 = Get(index1);
    TObject* const o1 = GetObject(index1);
    const AnsiString s2 = Get(index2);
    TObject* const o2 = GetObject(index2);
    BeginUpdate();
    Put(index1, s2);
    PutObject(index1, o2);
    Put(index2, s1);
    PutObject(index2, o1);
    EndUpdate();
}

int TStrings::IndexOf(std::string_view s) const
{
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (SameText(Get(i), s)) return i;
    return -1;
}

int TStrings::IndexOfObject(const TObject* object) const
{
    for (int i = 0, n = GetCount(); i < n; ++i)
        if (GetObject(i) == object) return i;
    return -1;
}

int TStrings::IndexOfName(std::string_view name) const
{
    for (int i = 0, n = GetCount(); i < n; ++i) {
        const AnsiString s = Get(i);
        // Only the first '=' separates, so "path=a=b" has the name "path" and the value "a=b".
        // Entries without '=' never match, not even an empty name.
        const auto eq = s.find('=');
        if (eq != AnsiString::npos && SameText(std::string_view(s).substr(0, eq), name)) return i;
    }
    return -1;
}

AnsiString TStrings::Names(int index) const
{
    const AnsiString s = Get(index);
    const auto eq = s.find('=');
    return eq == AnsiString::npos ? AnsiString() : s.substr(0, eq);
}

// Returns an empty string both for a name that is not there and for one with an empty value;
// IndexOfName tells the two apart. The find below cannot fail, as IndexOfName matches only entries
// with '='.
AnsiString TStrings::Values(std::string_view name) const
{
    const int i = IndexOfName(name);
    if (i < 0) return {};
    const AnsiString s = Get(i);
    return s.substr(s.find('=') + 1);
}

AnsiString TStrings::GetText() const
{
    AnsiString text;
    for (int i = 0, n = GetCount(); i < n; ++i) {
        text += Get(i);
        text += '\n';
    }
    return text;
}

void TStrings::SetText(std::string_view text)
{
    BeginUpdate();
    Clear();
    ForEachLine(text, [&](std::string_view line) { Add(AnsiString(line)); });
    EndUpdate();
}

AnsiString TStrings::GetCommaText() const
{
    const int count = GetCount();
    // A single empty entry would otherwise come out as empty text, just like a list with no
    // entries.
    if (count == 1 && Get(0).empty()) return "\"\"";
    AnsiString text;
    for (int i = 0; i < count; ++i) {
        if (i) text += ',';
        const AnsiString s = Get(i);
        // Control characters count as blanks here. The entries a b, c"d and e are written as "a
        // b","c""d",e.
        const bool quote = std::any_of(s.begin(), s.end(), [](char c) {
            return static_cast<unsigned char>(c) <= ' ' || c == '"' || c == ',';
        });
        if (!quote) {
            text += s;
            continue;
        }
        text += '"';
        for (char c : s) {
            if (c == '"') text += '"';
            text += c;
        }
        text += '"';
    }
    return text;
}

void TStrings::SetCommaText(std::string_view text)
{
    // NUL is an ordinary character when reading, unlike the other characters up to the space,
    // which separate entries.
    auto blank = [](char c) { return c != '\0' && static_cast<unsigned char>(c) <= ' '; };
    BeginUpdate();
    Clear();
    std::size_t p = 0;
    const std::size_t n = text.size();
    while (p < n && blank(text[p])) ++p;
    // Each round reads one entry, then skips blanks and at most one comma. The text a, "b c",,d
    // gives a, then b c, then an empty entry for the second of the two commas, then d.
    while (p < n) {
        AnsiString s;
        if (text[p] == '"') {
            ++p;
            while (p < n) {
                if (text[p] == '"') {
                    // Two double quotes inside a quoted entry stand for one; a single one ends it.
                    // A quoted entry that is never closed runs to the end of the text.
                    if (p + 1 < n && text[p + 1] == '"') {
                        s += '"';
                        p += 2;
                        continue;
                    }
                    ++p;
                    break;
                }
                s += text[p++];
            }
        } else {
            const std::size_t start = p;
            while (p < n && !blank(text[p]) && text[p] != ',') ++p;
            s.assign(text.substr(start, p - start));
        }
        Add(s);
        while (p < n && blank(text[p])) ++p;
        if (p < n && text[p] == ',') {
            do
                ++p;
            while (p < n && blank(text[p]));
        }
    }
    EndUpdate();
}

// Updates nest: only the step from 0 to 1 reaches SetUpdateState, and by then UpdateCount is
// already 1.
void TStrings::BeginUpdate()
{
    if (FUpdateCount++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate()
{
    // An EndUpdate without its BeginUpdate is ignored, which keeps the count from going negative.
    if (FUpdateCount == 0) return;
    // The count is 0 before SetUpdateState runs, so changes made by a handler called from there
    // are announced at once.
    if (--FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

void TStrings::Assign(const TPersistent* source)
{
    if (const auto* strings = dynamic_cast<const TStrings*>(source)) {
        // Without this test Clear would empty the source before it is copied.
        if (strings == this) return;
        BeginUpdate();
        Clear();
        AddStrings(*strings);
        EndUpdate();
        return;
    }
    TPersistent::Assign(source);
}

// Compares the strings alone, with their own inequality rather than SameText as IndexOf does; the
// objects play no part.
bool TStrings::Equals(const TStrings& other) const
{
    const int count = GetCount();
    if (count != other.GetCount()) return false;
    for (int i = 0; i < count; ++i)
        if (Get(i) != other.Get(i)) return false;
    return true;
}

void TStrings::DefineProperties(TFiler* filer)
{
    TPersistent::DefineProperties(filer);
    filer->DefineProperty("Strings", [this](TReader& reader) { ReadData(reader); });
}

void TStrings::ReadData(TReader& reader)
{
    reader.ReadListBegin();
    BeginUpdate();
    Clear();
    // The update must end even when a value cannot be read, or the list would stay silent from
    // then on. The entries read before the fault remain.
    try {
        while (!reader.EndOfList()) Add(reader.ReadString());
    } catch (...) {
        EndUpdate();
        throw;
    }
    EndUpdate();
    reader.ReadListEnd();
}

// ---------------------------------------------------------------------------
// TStringList

IMPLEMENT_CLASS(TStringList, Classes) {}

TStringList::~TStringList() = default;

// allowEnd admits the position just past the last entry, where Insert may append: with 3 entries
// Insert takes 0 to 3, Get only 0 to 2.
void TStringList::CheckIndex(int index, bool allowEnd) const
{
    if (index < 0 || index > int(FItems.size()) || (!allowEnd && index == int(FItems.size())))
        Error("List index out of bounds (%d)", index);
}

void TStringList::CheckUnsorted(const char* operation) const
{
    if (FSorted) throw EStringListError(AnsiString("Operation not allowed on sorted string list: ") + operation);
}

// Must run before the vector is touched, so that the handler still sees the old content. Inside an
// update only the first call gets through; Changed merely leaves a mark there for SetUpdateState.
void TStringList::Changing()
{
    if (UpdateCount() == 0)
        OnChanging(this);
    else if (!FChangingInUpdate) {
        FChangingInUpdate = true;
        OnChanging(this);
    }
}

void TStringList::Changed()
{
    if (UpdateCount() == 0)
        OnChange(this);
    else
        FChangedInUpdate = true;
}

void TStringList::SetUpdateState(bool updating)
{
    if (updating) {
        FChangedInUpdate = false;
        FChangingInUpdate = false;
        return;
    }
    // The marks are cleared before OnChange is called, so a handler may start an update of its
    // own. An update that changed nothing calls no handler.
    const bool changed = FChangedInUpdate;
    FChangedInUpdate = false;
    FChangingInUpdate = false;
    if (changed) OnChange(this);
}

AnsiString TStringList::Get(int index) const
{
    CheckIndex(index);
    return FItems[std::size_t(index)].String;
}

void TStringList::Put(int index, const AnsiString& s)
{
    CheckUnsorted("Put");
    CheckIndex(index);
    Changing();
    FItems[std::size_t(index)].String = s;
    Changed();
}

TObject* TStringList::GetObject(int index) const
{
    CheckIndex(index);
    return FItems[std::size_t(index)].Object;
}

void TStringList::PutObject(int index, TObject* object)
{
    CheckIndex(index);
    Changing();
    FItems[std::size_t(index)].Object = object;
    Changed();
}

int TStringList::Add(const AnsiString& s)
{
    if (!FSorted) {
        InsertItem(int(FItems.size()), s);
        return int(FItems.size()) - 1;
    }
    int index = 0;
    // FDuplicates is consulted only here, for a sorted list. An ignored duplicate returns the
    // existing index and fires no event. When accepted, adding B to a, b, b, c finds index 1 and
    // moves on to 3.
    if (Find(s, index)) {
        if (FDuplicates == dupIgnore) return index;
        if (FDuplicates == dupError) throw EStringListError("String list does not allow duplicates");
        // Accepted duplicates go after their equals.
        while (index < int(FItems.size()) && CompareText(FItems[std::size_t(index)].String, s) == 0) ++index;
    }
    InsertItem(index, s);
    return index;
}

void TStringList::Insert(int index, const AnsiString& s)
{
    CheckUnsorted("Insert");
    CheckIndex(index, true);
    InsertItem(index, s);
}

// Does no checks: callers pass an index from 0 to the size, and in a sorted list one that keeps
// the order. The new entry starts without an object.
void TStringList::InsertItem(int index, const AnsiString& s)
{
    Changing();
    FItems.insert(FItems.begin() + index, TItem{s, nullptr});
    Changed();
}

// Drops only the pointer to the entry's object; the list does not own the objects and never frees
// them.
void TStringList::Delete(int index)
{
    CheckIndex(index);
    Changing();
    FItems.erase(FItems.begin() + index);
    Changed();
}

void TStringList::SetText(std::string_view text)
{
    std::size_t lines = 0;
    ForEachLine(text, [&](std::string_view) { ++lines; });
    // Counting first costs a second pass over the text but saves regrowing the vector. The room
    // survives the Clear in TStrings::SetText, as clearing a vector keeps its capacity.
    FItems.reserve(lines);
    TStrings::SetText(text);
}

void TStringList::Clear()
{
    if (FItems.empty()) return;
    Changing();
    FItems.clear();
    Changed();
}

// Binary search, valid only while the entries are in CompareText order. index is set even when
// nothing is found, and may then equal the size; among equal entries it is the first.
bool TStringList::Find(std::string_view s, int& index) const
{
    // The first position whose entry is not less than s.
    const auto it = std::lower_bound(FItems.begin(), FItems.end(), s,
                                     [](const TItem& item, std::string_view key) { return CompareText(item.String, key) < 0; });
    index = int(it - FItems.begin());
    return it != FItems.end() && CompareText(it->String, s) == 0;
}

int TStringList::IndexOf(std::string_view s) const
{
    if (!FSorted) return TStrings::IndexOf(s);
    int index = 0;
    return Find(s, index) ? index : -1;
}

void TStringList::Sort()
{
    if (FItems.size() < 2) return;
    Changing();
    // The stable sort leaves entries that compare equal in their former order, each with its
    // object.
    std::stable_sort(FItems.begin(), FItems.end(),
                     [](const TItem& a, const TItem& b) { return CompareText(a.String, b.String) < 0; });
    Changed();
}

void TStringList::SetSorted(bool sorted)
{
    if (sorted == FSorted) return;
    // Sorts before the flag goes up, because Find relies on the order as soon as FSorted is true.
    // Duplicates already in the list stay, and switching the flag off leaves the order as it is.
    if (sorted) Sort();
    FSorted = sorted;
}
