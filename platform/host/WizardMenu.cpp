/*
 * Keeps a run of menu items behind an anchor item in step with the wizard register and runs a
 * wizard when its item is clicked. Rebuild decides which register index each item serves, Refresh
 * asks those wizards for their caption and state, and ItemClick executes one. FItems and FIndices
 * run in parallel and have to change together. A wizard that fails while being asked lands in
 * FWithdrawn, which keeps its command hidden until SetServices empties the set.
 */
#include "WizardMenu.h"

#include "ClassBuilder.h"
#include "Dialogs.h"
#include "ClassRegistry.h"
#include "FailureText.h"
#include "Forms.h"
#include "Guard.h"
#include "OutsideText.h"

#include <algorithm>

IMPLEMENT_CLASS(TWizardMenu, WizardMenu)
{
    p.Property("Anchor", &TWizardMenu::Anchor, &TWizardMenu::SetAnchor);
    p.Method<&TWizardMenu::ItemClick>("ItemClick");
}

namespace {
// Window descriptions name it.
const bool Registered = [] {
    RegisterClass(__classid<TWizardMenu>());
    return true;
}();
} // namespace

TWizardMenu::TWizardMenu(TComponent* AOwner) : TComponent(AOwner)
{
    // The hook captures this and is filed under this, so the destructor has to take it out before
    // the menu is gone.
    Application->AddIdleHook(this, [this] { Refresh(); });
}

TWizardMenu::~TWizardMenu()
{
    Application->RemoveIdleHook(this);
    // The register is shared and may outlive the menu, and its OnChange captures this as well.
    if (FServices) FServices->OnChange = nullptr;
    if (FAnchor) FAnchor->RemoveFreeNotification(this);
}

void TWizardMenu::SetAnchor(TMenuItem* anchor)
{
    if (anchor == FAnchor) return;
    if (FAnchor) FAnchor->RemoveFreeNotification(this);
    FAnchor = anchor;
    if (FAnchor) FAnchor->FreeNotification(this);
    Rebuild();
}

void TWizardMenu::Notification(TComponent* component, TOperation operation)
{
    TComponent::Notification(component, operation);
    if (operation != opRemove) return;
    if (component == FAnchor) FAnchor = nullptr;
    // An item may be freed from elsewhere, as the window owns it. Its index is erased first
    // because the position is computed from the iterator, which erasing from FItems would
    // invalidate.
    const auto item = std::find(FItems.begin(), FItems.end(), component);
    if (item != FItems.end()) {
        FIndices.erase(FIndices.begin() + (item - FItems.begin()));
        FItems.erase(item);
    }
}

void TWizardMenu::SetServices(TWizardServices* services)
{
    if (FServices) FServices->OnChange = nullptr;
    FServices = services;
    // Withdrawals are indices into one register and mean nothing in the next.
    FWithdrawn.clear();
    if (FServices) FServices->OnChange = [this] { Rebuild(); };
    Rebuild();
}

void TWizardMenu::Rebuild()
{
    // The anchor and the register may be set in either order; the call that finds the anchor in a
    // menu does the work. With no register the list stays empty and Refresh hides the anchor.
    if (!FAnchor || !FAnchor->Parent()) return;
    std::vector<int> wizards;
    for (int i = 0; FServices && i < FServices->Count(); ++i)
        if (const auto* entry = FServices->Entry(i); entry && entry->Menu && !FWithdrawn.contains(i))
            wizards.push_back(i);
    // Items are kept and reused, never freed here: the one being chosen may
    // be running while the wizards change.
    while (FItems.size() < wizards.size()) {
        auto* item = new TMenuItem(Owner());
        item->OnClick = MakeClosure<&TWizardMenu::ItemClick>(this);
        item->FreeNotification(this);
        // New items follow those already made: with the anchor at position 4 and two items
        // present, the third goes in at 7.
        FAnchor->Parent()->Insert(FAnchor->MenuIndex() + 1 + int(FItems.size()), item);
        FItems.push_back(item);
        FIndices.push_back(-1);
    }
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        // If entry 1 has no menu wizard and entry 2 is withdrawn, entries 0 to 3 give wizards {0,
        // 3}; three items then get the indices {0, 3, -1} and the third is hidden.
        FIndices[i] = i < wizards.size() ? wizards[i] : -1;
        FItems[i]->SetVisible(i < wizards.size());
    }
    Refresh();
}

void TWizardMenu::Refresh()
{
    std::vector<AnsiString> reports;
    // By index, each time looked at afresh: a wizard's answer may change
    // the register or the items.
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        TMenuItem* const item = FItems[i];
        const TWizardServices::TEntry* entry = EntryOf(item);
        if (!entry) {
            item->SetVisible(false);
            continue;
        }
        const int index = FIndices[i];
        // Copied now, since the wizard's answers may change the register and entry must not be
        // read after them.
        const AnsiString id = entry->Id;
        // Before the reference: what lets go of it counts as well.
        TWizardCall asking(entry->Menu);
        TInterfacePtr<IOTAMenuWizard> wizard;
        TWizardState state;
        AnsiString caption;
        asking.Try("AddRef", [&] { wizard = entry->Menu; });
        asking.Try("GetState", [&] { state = wizard->GetState(); });
        asking.Try("GetMenuText", [&] { caption = wizard->GetMenuText(); });
        // Released here rather than by the destructor, so that a throwing Release counts as this
        // wizard's failure.
        if (wizard) asking.Try("Release", [&] { wizard.Reset(); });
        if (asking.Failed()) {
            reports.push_back(Withdraw(index, id, asking));
            continue;
        }
        if (IndexOf(item) != index) continue;  // the item went or serves another wizard now
        item->SetCaption(caption);
        item->SetEnabled(state.Contains(wsEnabled));
        item->SetChecked(state.Contains(wsChecked));
    }
    bool any = false;
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        // Withdraw only marks the index; the item is hidden here, before the anchor's visibility
        // is settled and the messages appear.
        if (FIndices[i] >= 0 && FWithdrawn.contains(FIndices[i])) FItems[i]->SetVisible(false);
        any = any || FItems[i]->Visible();
    }
    if (FAnchor) FAnchor->SetVisible(any);
    for (const AnsiString& report : reports)
        if (!report.empty()) ShowMessage(report);
}

AnsiString TWizardMenu::Withdraw(int index, const AnsiString& id, const TWizardCall& asking)
{
    // A second failure of the same wizard yields "", which the callers take as nothing to show.
    if (!FWithdrawn.insert(index).second) return {};
    return "The command of wizard '" + PrintableText(id) + "' is withdrawn: " + asking.Account();
}

int TWizardMenu::IndexOf(const TMenuItem* item) const
{
    const auto found = std::find(FItems.begin(), FItems.end(), item);
    return found == FItems.end() ? -1 : FIndices[std::size_t(found - FItems.begin())];
}

const TWizardServices::TEntry* TWizardMenu::EntryOf(const TMenuItem* item) const
{
    const int index = IndexOf(item);
    if (!FServices || index < 0 || FWithdrawn.contains(index)) return nullptr;
    const TWizardServices::TEntry* entry = FServices->Entry(index);
    return entry && entry->Menu ? entry : nullptr;
}

void TWizardMenu::ItemClick(TObject* Sender)
{
    const auto* item = dynamic_cast<TMenuItem*>(Sender);
    const TWizardServices::TEntry* entry = EntryOf(item);
    if (!entry) return;
    const int index = IndexOf(item);
    const AnsiString id = entry->Id;
    const AnsiString caption = item->Caption();
    TWizardCall asking(entry->Menu);
    // Held while it runs: what it does may take it out of the register.
    TInterfacePtr<IOTAMenuWizard> wizard;
    bool enabled = false;
    asking.Try("AddRef", [&] { wizard = entry->Menu; });
    // Asked again at the click, as the state may have changed since the last idle refresh.
    asking.Try("GetState", [&] { enabled = wizard->GetState().Contains(wsEnabled); });
    if (!asking.Failed() && enabled) {
        // Execute runs outside asking, so a failing command is reported but not withdrawn.
        Guarded([&] {
            try {
                wizard->Execute();
            } catch (const Exception&) {
                throw;  // its Message is the wizard's own account, shown as it is
            } catch (...) {
                // The application's handler knows nothing of what else a wizard
                // throws; say which command failed and what it threw.
                throw Exception("The command '" + PrintableText(caption) + "' failed: " +
                                PrintableText(FailureText(std::current_exception())));
            }
        }, this);
    }
    if (wizard) asking.Try("Release", [&] { wizard.Reset(); });
    if (asking.Failed()) {
        const AnsiString report = Withdraw(index, id, asking);
        Rebuild();
        if (!report.empty()) ShowMessage(report);
    }
}
