// The main window's commands that this IDE has no part for. Each tells the
// user so when it is chosen, rather than leaving everything as it was.
#include "AppBuilder.h"

#include "Dialogs.h"
#include "Menus.h"

namespace {

// The caption as the user reads it, without access keys or a closing "...".
AnsiString Shown(const AnsiString& caption)
{
    AnsiString shown = StripHotkey(caption);
    if (shown.size() >= 3 && shown.compare(shown.size() - 3, 3, "...") == 0) shown.resize(shown.size() - 3);
    return shown;
}

// "File > New": the item's path from its menu's top.
AnsiString MenuPath(const TMenuItem* item)
{
    AnsiString path = Shown(item->Caption());
    for (const TMenuItem* p = item->Parent(); p && p->Parent(); p = p->Parent())
        path = Shown(p->Caption()) + " > " + path;
    return path;
}

// A command has a part of its own: an item that opens items, a line, or
// anything with a handler or an action that has one.
bool HasPart(const TMenuItem& item) { return item.OnClick || item.Action() || item.Count() > 0 || item.IsLine(); }

} // namespace

void TAppBuilder::BindNotOffered(TComponent& window)
{
    for (int i = 0; i < window.ComponentCount(); ++i) {
        TComponent* c = window.GetComponent(i);
        if (auto* item = dynamic_cast<TMenuItem*>(c); item && !HasPart(*item))
            item->OnClick = MakeClosure<&TAppBuilder::NotOfferedClick>(this);
        else if (auto* action = dynamic_cast<TBasicAction*>(c); action && !action->OnExecute)
            action->OnExecute = MakeClosure<&TAppBuilder::NotOfferedClick>(this);
    }
}

void TAppBuilder::NotOfferedClick(TObject* Sender)
{
    AnsiString name;
    if (const auto* item = dynamic_cast<const TMenuItem*>(Sender)) {
        name = MenuPath(item);
    } else if (const auto* action = dynamic_cast<const TCustomAction*>(Sender)) {
        const auto* client = dynamic_cast<const TMenuItem*>(action->ActionComponent());
        name = client ? MenuPath(client) : Shown(action->Caption());
    }
    MessageDlg(name + " is not offered by this IDE.", mtInformation, TMsgDlgButtons{mbOK}, 0);
}
