/*
 * Walks a menu by captions and chooses the item found. RunMenuCommand finds the main or context
 * menu, OpenMenuPath opens each level down to the last caption, and ChooseMenuItem updates, checks
 * and clicks that item. Handlers run through Guarded, and action updates come before the state
 * they affect is tested.
 */
#include "ScriptMenus.h"

#include "Guard.h"
#include "ScriptCommands.h"
#include "ScriptModality.h"

void UpdateMenuItems(TMenuItem* parent)
{
    for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem* item = parent->Items(i);
        Guarded([item] { item->InitiateAction(); }, item);
    }
}

namespace {

AnsiString ItemPath(const TMenuItem* item)
{
    AnsiString path;
    // Stops at the item without a parent, so the menu's root adds nothing and ItemPath of a root
    // is empty.
    for (; item && item->Parent(); item = item->Parent())
        path = StripHotkey(item->Caption()) + (path.empty() ? "" : "/") + path;
    return path;
}

TMenuItem* ChildByCaption(const TMenuItem* parent, std::string_view caption)
{
    for (int i = 0; i < parent->Count(); ++i) {
        TMenuItem* item = parent->Items(i);
        // Separators and hidden items are passed over; of equal captions the first visible one
        // wins.
        if (!item->IsLine() && item->Visible() && StripHotkey(item->Caption()) == caption) return item;
    }
    return nullptr;
}

} // namespace

TMenuItem* OpenMenuPath(TMenuItem* root, std::string_view path)
{
    const std::vector<AnsiString> captions = SplitMenuPath(path);
    TMenuItem* item = root;
    UpdateMenuItems(root);
    // Needs no end test: SplitMenuPath gives at least one caption, and the last one returns. That
    // item is neither clicked nor tested for being enabled here, which is left to ChooseMenuItem.
    for (std::size_t i = 0;; ++i) {
        TMenuItem* next = ChildByCaption(item, captions[i]);
        if (!next) {
            const AnsiString where = ItemPath(item);
            throw EScriptError("no menu item '" + captions[i] + "'" + (where.empty() ? "" : " in " + where));
        }
        item = next;
        if (i + 1 == captions.size()) return item;
        if (!item->Enabled()) throw EScriptError("menu item '" + ItemPath(item) + "' is disabled");
        // Only an item with items opens; a person cannot open any other.
        if (item->Count() == 0) throw EScriptError("menu item '" + ItemPath(item) + "' opens no submenu");
        // Opening a submenu clicks its item, then brings its items up to date.
        Guarded([item] { item->Click(); }, item);
        // Has to follow the click, whose handler may change the items that the next round
        // searches.
        UpdateMenuItems(item);
    }
}

void ChooseMenuItem(TMenuItem* item)
{
    // The update may enable or disable the item, so it comes before the test.
    Guarded([item] { item->InitiateAction(); }, item);
    if (!item->Enabled()) throw EScriptError("menu item '" + ItemPath(item) + "' is disabled");
    if (item->Count() > 0) throw EScriptError("menu item '" + ItemPath(item) + "' opens a submenu");
    Guarded([item] { item->Click(); }, item);
}

void RunMenuCommand(const TScriptCommand& command, TScriptContext& context)
{
    if (command.Verb == "menu") {
        TCustomForm* form = context.Lookup.Form("@");
        CheckNotBlocked(form, form->Name());
        if (!form->Menu()) throw EScriptError(form->Name() + " has no main menu");
        ChooseMenuItem(OpenMenuPath(form->Menu()->Items(), command.Args[0]));
        return;
    }
    auto* control = context.Lookup.As<TControl>(command.Args[0], "a control");
    CheckNotBlocked(control, command.Args[0]);
    TPopupMenu* menu = control->PopupMenu();
    if (!menu) throw EScriptError(command.Args[0] + " has no context menu");
    // Set before OnPopup so that the handler can tell which control the menu is for. The path is
    // searched only afterwards, since the handler may change the items.
    menu->SetPopupComponent(control);
    Guarded([menu] { menu->OnPopup(menu); }, menu);
    ChooseMenuItem(OpenMenuPath(menu->Items(), command.Args[1]));
}
