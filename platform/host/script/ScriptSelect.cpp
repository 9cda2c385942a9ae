// select TREE PATH | #N, select LIST CAPTION | #N, select TABS CAPTION | #N.
#include "ScriptCommands.h"
#include "ScriptEvents.h"
#include "ScriptModality.h"

#include "ListViews.h"
#include "TabControls.h"
#include "TreeViews.h"

#include <charconv>
#include <optional>

namespace {

// "#12" -> 12.
std::optional<int> IndexArgument(std::string_view text)
{
    if (text.size() < 2 || text[0] != '#') return std::nullopt;
    int index = 0;
    const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), index);
    // The number must fill the whole text: "#3 > A" or a number too large for int is no index, and
    // the callers then take it as a caption or path.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return index;
}

// Of siblings with equal text the first wins; a later one can be selected by its "#N". A null
// first, as for a node without children, finds nothing.
TTreeNode* ChildByText(TTreeNode* first, std::string_view text)
{
    for (TTreeNode* node = first; node; node = node->getNextSibling())
        if (node->Text() == text) return node;
    return nullptr;
}

TTreeNode* FindNode(const TCustomTreeView& tree, std::string_view path)
{
    const TTreeNodes& nodes = *tree.Items();
    if (const auto index = IndexArgument(path)) {
        // Indexes count from 0, so a tree of 5 nodes takes #0 to #4.
        if (*index >= nodes.Count()) throw EScriptError("the tree has no node #" + IntToStr(*index));
        return nodes.GetNodeFromIndex(*index);
    }
    TTreeNode* node = nullptr;
    AnsiString walked;
    constexpr std::string_view Separator = " > ";
    // For "A > B" the first pass finds A among the top-level nodes, and the second finds B among
    // A's children and returns it. If B is missing, walked makes the error "no node 'B' under
    // 'A'". The separator includes its blanks, so "A>B" is the text of a single node.
    for (;;) {
        const std::size_t end = path.find(Separator);
        const std::string_view text = path.substr(0, end);
        TTreeNode* next = ChildByText(node ? node->getFirstChild() : nodes.GetFirstNode(), text);
        if (!next)
            throw EScriptError("no node '" + AnsiString(text) + "'" + (walked.empty() ? "" : " under '" + walked + "'"));
        node = next;
        walked += (walked.empty() ? "" : " > ") + AnsiString(text);
        if (end == std::string_view::npos) return node;
        path.remove_prefix(end + Separator.size());
    }
}

TListItem* FindRow(const TCustomListView& list, std::string_view caption)
{
    const TListItems& rows = *list.Items();
    // An index is tried before captions, so a row whose caption is itself "#2" can't be named by
    // that caption.
    if (const auto index = IndexArgument(caption)) {
        if (*index >= rows.Count()) throw EScriptError("the list has no row #" + IntToStr(*index));
        return rows.Item(*index);
    }
    for (int i = 0; i < rows.Count(); ++i)
        if (rows.Item(i)->Caption() == caption) return rows.Item(i);
    throw EScriptError("no row '" + AnsiString(caption) + "'");
}

// A person's click on the tab, which runs OnChange.
void ClickTab(TTabControl& tabs, std::string_view caption)
{
    std::optional<int> index = IndexArgument(caption);
    // Runs when no index was given and stops at the first tab whose caption matches. An index past
    // the last tab ends in the same error as an unknown caption.
    for (int i = 0; !index && i < tabs.Tabs()->Count(); ++i)
        if (tabs.Tabs()->Get(i) == caption) index = i;
    if (!index || *index >= tabs.Tabs()->Count()) throw EScriptError("no tab '" + AnsiString(caption) + "'");
    const TRect r = tabs.TabRect(*index);
    // The click goes to the middle of the tab's rectangle, so the tab needs a width and its
    // control must be showing.
    if (r.Width() <= 0 || !tabs.Showing()) throw EScriptError("the tab '" + AnsiString(caption) + "' is not shown");
    SendClick(tabs.Widget(), QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2));
}

} // namespace

// The parser gives select exactly two arguments, a word and the rest of the line, so both can be
// read unchecked. The modal check comes before any selection changes. Trees and lists have their
// selection set directly, while a tab is clicked through its widget.
void RunSelectCommand(const TScriptCommand& command, TScriptContext& context)
{
    TComponent* component = context.Lookup.Component(command.Args[0]);
    CheckNotBlocked(component, command.Args[0]);
    if (auto* tree = dynamic_cast<TCustomTreeView*>(component)) {
        tree->SetSelected(FindNode(*tree, command.Args[1]));
    } else if (auto* list = dynamic_cast<TCustomListView*>(component)) {
        list->SetSelected(FindRow(*list, command.Args[1]));
    } else if (auto* tabs = dynamic_cast<TTabControl*>(component)) {
        ClickTab(*tabs, command.Args[1]);
    } else {
        throw EScriptError(command.Args[0] + " is not a tree view, a list view or a tab control");
    }
}
