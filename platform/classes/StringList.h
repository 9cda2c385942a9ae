// TStrings, the library's list of strings with an object beside each, and
// TStringList, the list that keeps its own entries.
#pragma once

#include "Component.h"
#include "NotifyEvent.h"

#include <string_view>
#include <vector>

DECLARE_EXCEPTION(EStringListError, EListError)

class TReader;

// Descendants store the entries; TStrings builds everything else on
// GetCount, Get, Put, Insert, Delete and Clear (and on GetObject/PutObject
// for lists that keep objects).
class TStrings : public TPersistent {
    DECLARE_CLASS(TStrings, TPersistent)
public:
    TStrings() = default;
    ~TStrings() override;

    virtual int GetCount() const = 0;
    int Count() const { return GetCount(); }
    // Raise EStringListError when index is out of range.
    virtual AnsiString Get(int index) const = 0;
    virtual void Put(int index, const AnsiString& s);
    virtual TObject* GetObject(int index) const;
    virtual void PutObject(int index, TObject* object);
    AnsiString Strings(int index) const { return Get(index); }
    AnsiString operator[](int index) const { return Get(index); }
    TObject* Objects(int index) const { return GetObject(index); }

    // Add returns the index of the new entry.
    virtual int Add(const AnsiString& s);
    int AddObject(const AnsiString& s, TObject* object);
    void AddStrings(const TStrings& strings);
    virtual void Insert(int index, const AnsiString& s) = 0;
    void InsertObject(int index, const AnsiString& s, TObject* object);
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;
    void Move(int from, int to);
    void Exchange(int index1, int index2);

    // The first entry equal to s, letter case ignored; -1 when there is none.
    virtual int IndexOf(std::string_view s) const;
    int IndexOfObject(const TObject* object) const;
    // Entries of the form "name=value".
    int IndexOfName(std::string_view name) const;
    AnsiString Names(int index) const;
    AnsiString Values(std::string_view name) const;

    // One entry per line, "\n", "\r\n" and "\r" each ending a line; a final
    // line break adds no empty entry. GetText ends every entry with "\n".
    virtual AnsiString GetText() const;
    virtual void SetText(std::string_view text);
    // Entries separated by commas (or blanks); an entry with a blank, a comma
    // or a double quote is written in double quotes, quotes doubled.
    AnsiString GetCommaText() const;
    void SetCommaText(std::string_view text);

    // Between BeginUpdate and the matching EndUpdate the list tells nobody
    // about its changes.
    void BeginUpdate();
    void EndUpdate();
    int UpdateCount() const { return FUpdateCount; }

    void Assign(const TPersistent* source) override;
    bool Equals(const TStrings& other) const;

    // `Strings = ('first' 'second')` in a window description.
    void DefineProperties(TFiler* filer) override;

protected:
    // Called with true when the first BeginUpdate starts and false when the
    // last EndUpdate ends.
    virtual void SetUpdateState(bool updating);
    [[noreturn]] static void Error(std::string_view message, int index);

private:
    void ReadData(TReader& reader);

    int FUpdateCount = 0;
};

DECLARE_ENUM(TDuplicates, dupIgnore, dupAccept, dupError)

class TStringList : public TStrings {
    DECLARE_CLASS(TStringList, TStrings)
public:
    TStringList() = default;
    ~TStringList() override;

    int GetCount() const override { return int(FItems.size()); }
    AnsiString Get(int index) const override;
    void Put(int index, const AnsiString& s) override;
    TObject* GetObject(int index) const override;
    void PutObject(int index, TObject* object) override;
    int Add(const AnsiString& s) override;
    void Insert(int index, const AnsiString& s) override;
    void Delete(int index) override;
    void Clear() override;
    int IndexOf(std::string_view s) const override;
    // Makes room for all of text's lines at once.
    void SetText(std::string_view text) override;

    // In a sorted list: whether s is there, and where it is or would go.
    bool Find(std::string_view s, int& index) const;
    void Sort();
    bool Sorted() const { return FSorted; }
    void SetSorted(bool sorted);
    // What Add does with an entry a sorted list holds already.
    TDuplicates Duplicates() const { return FDuplicates; }
    void SetDuplicates(TDuplicates duplicates) { FDuplicates = duplicates; }

    // After each change, or once at the end of an update that changed the list.
    TNotifyEvent OnChange;
    // Before each change, or once before the first change of an update.
    TNotifyEvent OnChanging;

protected:
    void SetUpdateState(bool updating) override;
    void Changing();
    void Changed();

private:
    struct TItem {
        AnsiString String;
        TObject* Object = nullptr;
    };
    void CheckIndex(int index, bool allowEnd = false) const;
    void CheckUnsorted(const char* operation) const;
    void InsertItem(int index, const AnsiString& s);

    std::vector<TItem> FItems;
    bool FSorted = false;
    TDuplicates FDuplicates = dupIgnore;
    bool FChangedInUpdate = false;
    bool FChangingInUpdate = false;
};
