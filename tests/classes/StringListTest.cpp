// TStrings and TStringList: text forms, access, sorting and change events.
#include "Classes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Copies the entries into a plain vector, which can be compared in one step and which gtest prints
// entry by entry when a check fails.
std::vector<std::string> Entries(const TStrings& s)
{
    std::vector<std::string> out;
    for (int i = 0; i < s.Count(); ++i) out.push_back(s[i]);
    return out;
}

using Lines = std::vector<std::string>;

TEST(StringList, SetTextMakesOneEntryPerLine)
{
    struct Row {
        const char* text;
        Lines entries;
    };
    // A break ends an entry and does not begin another, so "a" and "a\n" give the same list. A CR
    // LF pair is one break: "\r\r\n\n" splits into \r, \r\n and \n, hence three empty entries. In
    // the other order the two are separate, so "x\n\ry" has an empty entry in the middle.
    const Row rows[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\n", {"a"}},
        {"a\nb", {"a", "b"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\n\nb", {"a", "", "b"}},
        {"\n", {""}},
        {"a\r\n\r\n", {"a", ""}},
        {"\r\r\n\n", {"", "", ""}},
        {"x\n\ry", {"x", "", "y"}},
    };
    // One list serves all rows and starts with an entry, so each SetText must also remove what was
    // there before.
    TStringList list;
    list.Add("old");
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::PrintToString(std::string(r.text)));
        list.SetText(r.text);
        EXPECT_EQ(Entries(list), r.entries);
    }
}

TEST(StringList, GetTextEndsEveryEntryWithALineBreak)
{
    struct Row {
        Lines entries;
        const char* text;
    };
    // No entries and one empty entry have different texts, "" and "\n"; without that the way back
    // below could not tell them apart.
    const Row rows[] = {{{}, ""}, {{""}, "\n"}, {{"a", "b"}, "a\nb\n"}, {{"a", "", "c"}, "a\n\nc\n"}};
    for (const Row& r : rows) {
        TStringList list;
        for (const std::string& e : r.entries) list.Add(e);
        EXPECT_EQ(list.GetText(), r.text);
        TStringList back;
        back.SetText(list.GetText());
        EXPECT_EQ(Entries(back), r.entries);
    }
}

TEST(StringList, CommaTextQuotesWhatNeedsItAndReadsItBack)
{
    struct Row {
        const char* text;
        Lines entries;
    };
    // A space separates just as a comma does, unless it is inside quotes, and spaces around a
    // comma add nothing. Two commas in a row enclose an empty entry, yet a comma at the very end
    // adds none.
    const Row reads[] = {
        {"a,b c", {"a", "b", "c"}},
        {"\"x y\",z", {"x y", "z"}},
        {"\"say \"\"hi\"\"\"", {"say \"hi\""}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a"}},
        {"  a , b  ", {"a", "b"}},
        {"", {}},
    };
    TStringList list;
    for (const Row& r : reads) {
        SCOPED_TRACE(r.text);
        list.SetCommaText(r.text);
        EXPECT_EQ(Entries(list), r.entries);
    }
    // An entry with a space, comma or quote is put in quotes, and a quote inside is doubled: q"
    // becomes "q""". A single empty entry is written as a pair of quotes, to differ from an empty
    // list.
    const Row writes[] = {
        {"a,\"b c\",\"q\"\"\",\"x,y\"", {"a", "b c", "q\"", "x,y"}},
        {"\"\"", {""}},
        {"", {}},
    };
    for (const Row& r : writes) {
        list.Clear();
        for (const std::string& e : r.entries) list.Add(e);
        EXPECT_EQ(list.GetCommaText(), r.text);
        TStringList back;
        back.SetCommaText(list.GetCommaText());
        EXPECT_EQ(Entries(back), r.entries);
    }
}

TEST(StringList, EntriesAndObjectsByIndex)
{
    TStringList list;
    // The tags merely supply two distinct addresses; they live on the stack, so the list must not
    // free them.
    TStringList tagA, tagB;
    EXPECT_EQ(list.Add("one"), 0);
    EXPECT_EQ(list.AddObject("three", &tagA), 1);
    list.Insert(1, "two");
    // Inserting at 0 moves the others up by one: "one" goes to 1 and "three", with its object, to
    // 3.
    list.InsertObject(0, "zero", &tagB);
    EXPECT_EQ(Entries(list), (Lines{"zero", "one", "two", "three"}));
    EXPECT_EQ(list.Objects(0), &tagB);
    EXPECT_EQ(list.Objects(3), &tagA);
    EXPECT_EQ(list.Objects(1), nullptr);
    list.Put(3, "drei");
    EXPECT_EQ(list.Strings(3), "drei");
    EXPECT_EQ(list.Objects(3), &tagA);  // Put keeps the object
    list.Delete(0);
    EXPECT_EQ(Entries(list), (Lines{"one", "two", "drei"}));
    // The search ignores case, so "TWO" finds "two".
    EXPECT_EQ(list.IndexOf("TWO"), 1);
    EXPECT_EQ(list.IndexOf("four"), -1);
    EXPECT_EQ(list.IndexOfObject(&tagA), 2);
    // Move takes the entry out first and then puts it at the final index: "one" leaves 0 and ends
    // up at 2, while the other two move down.
    list.Move(0, 2);
    EXPECT_EQ(Entries(list), (Lines{"two", "drei", "one"}));
    list.Exchange(0, 1);
    EXPECT_EQ(Entries(list), (Lines{"drei", "two", "one"}));
    // Objects travel with their entries: tagA was put in with "three", now "drei", and follows it
    // through Move and Exchange.
    EXPECT_EQ(list.Objects(0), &tagA);
    list.SetText("Size=10\nName=x=y");
    // The name is matched without regard to case and ends at the first =, so the value may contain
    // another one. An unknown name gives an empty string, not an error.
    EXPECT_EQ(list.Values("name"), "x=y");
    EXPECT_EQ(list.Names(0), "Size");
    EXPECT_EQ(list.Values("Colour"), "");
}

TEST(StringList, OutOfRangeRaisesEStringListError)
{
    TStringList list;
    list.Add("only");
    // With one entry, 0 is the sole valid index for access, but Insert also takes 1, the position
    // after the last entry.
    EXPECT_THROW(list.Get(1), EStringListError);
    EXPECT_THROW(list.Get(-1), EStringListError);
    EXPECT_THROW(list.Put(1, "x"), EStringListError);
    EXPECT_THROW(list.Objects(1), EStringListError);
    EXPECT_THROW(list.PutObject(-1, nullptr), EStringListError);
    EXPECT_THROW(list.Delete(1), EStringListError);
    EXPECT_THROW(list.Insert(2, "x"), EStringListError);
    EXPECT_THROW(list.Insert(-1, "x"), EStringListError);
    try {
        list.Get(5);
    } catch (const EListError& e) {  // one of the list errors
        EXPECT_EQ(e.Message(), "List index out of bounds (5)");
    }
    list.Insert(1, "end");  // inserting at the end is in range
    EXPECT_EQ(Entries(list), (Lines{"only", "end"}));
}

TEST(StringList, SortedListsKeepOrderAndHandleDuplicates)
{
    TStringList list;
    list.SetCommaText("pear,Apple,fig");
    // Turning sorting on sorts the entries already there. From then on Add chooses the position
    // and returns it, as with "banana" at 1.
    list.SetSorted(true);
    EXPECT_EQ(Entries(list), (Lines{"Apple", "fig", "pear"}));
    EXPECT_EQ(list.Add("banana"), 1);
    int index = -1;
    EXPECT_TRUE(list.Find("FIG", index));
    EXPECT_EQ(index, 2);
    // On a miss, Find still sets the index, to where the entry would go: "cherry" belongs after
    // "banana" at 1, so 2.
    EXPECT_FALSE(list.Find("cherry", index));
    EXPECT_EQ(index, 2);
    EXPECT_EQ(list.IndexOf("PEAR"), 3);

    EXPECT_EQ(list.Add("apple"), 0);  // dupIgnore: the one there
    EXPECT_EQ(list.Count(), 4);
    list.SetDuplicates(dupAccept);
    // With duplicates accepted, the new entry goes behind the equal one, at 1.
    EXPECT_EQ(list.Add("apple"), 1);
    EXPECT_EQ(Entries(list), (Lines{"Apple", "apple", "banana", "fig", "pear"}));
    list.SetDuplicates(dupError);
    // "Fig" counts as a duplicate of "fig", since sorting and comparing ignore case.
    EXPECT_THROW(list.Add("Fig"), EStringListError);
    // Neither text is a duplicate; Insert and Put are refused because a chosen index could break
    // the sort order.
    EXPECT_THROW(list.Insert(0, "aaa"), EStringListError);
    EXPECT_THROW(list.Put(0, "zzz"), EStringListError);
    list.SetSorted(false);
    list.Insert(0, "zzz");
    EXPECT_EQ(list[0], "zzz");
}

TEST(StringList, OnChangeFiresPerChangeOrOncePerUpdate)
{
    // Derived from TObject so that its methods can be bound as event handlers.
    struct TCounter : TObject {
        int Changes = 0, Changings = 0;
        TObject* Sender = nullptr;
        void Changed(TObject* s) { ++Changes, Sender = s; }
        void Changing(TObject*) { ++Changings; }
    } counter;
    TStringList list;
    list.OnChange = MakeClosure<&TCounter::Changed>(&counter);
    list.OnChanging = MakeClosure<&TCounter::Changing>(&counter);

    list.Add("a");
    EXPECT_EQ(counter.Changes, 1);
    EXPECT_EQ(counter.Changings, 1);
    EXPECT_EQ(counter.Sender, &list);

    // Updates nest: the two changes inside are reported once, when the last open update ends.
    list.BeginUpdate();
    list.BeginUpdate();
    list.Add("b");
    list.Delete(0);
    list.EndUpdate();
    EXPECT_EQ(counter.Changes, 1);  // still inside the outer update
    list.EndUpdate();
    EXPECT_EQ(counter.Changes, 2);
    // Changing is reported once for the whole update too, not once for each of the two changes in
    // it.
    EXPECT_EQ(counter.Changings, 2);

    list.BeginUpdate();
    list.EndUpdate();  // nothing changed, nothing told
    EXPECT_EQ(counter.Changes, 2);

    list.SetText("x\ny\nz");
    // SetText removes two entries' worth of old content and adds three, yet reports a single
    // change.
    EXPECT_EQ(counter.Changes, 3);
    EXPECT_EQ(Entries(list), (Lines{"x", "y", "z"}));
}

TEST(StringList, AssignCopiesEntriesAndObjects)
{
    TStringList source, target;
    TStringList tag;
    source.AddObject("a", &tag);
    source.Add("b");
    target.Add("old");
    target.Assign(&source);
    EXPECT_EQ(Entries(target), (Lines{"a", "b"}));
    EXPECT_EQ(target.Objects(0), &tag);
    EXPECT_TRUE(target.Equals(source));
    // Assigning a list to itself must leave it intact; clearing the target before copying would
    // empty the source as well.
    target.Assign(&target);
    EXPECT_EQ(Entries(target), (Lines{"a", "b"}));
    // Here the source grows while it is read, so the number of entries to add has to be fixed at
    // the start: two become four.
    target.AddStrings(target);
    EXPECT_EQ(Entries(target), (Lines{"a", "b", "a", "b"}));
    // A component is no string list, so there is nothing to copy and the conversion error is
    // raised.
    TComponent notAList(nullptr);
    EXPECT_THROW(target.Assign(&notAList), EConvertError);
}

} // namespace
