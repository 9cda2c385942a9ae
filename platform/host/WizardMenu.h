// The menu wizards' commands in the IDE's Help menu.
//
// A window description places it and names the item after which the
// commands go:
//
//   object WizardMenu1: TWizardMenu
//     Anchor = HelpWizardsLine
//   end
//
// Once given the IDE's wizard services, it keeps one item per registered
// menu wizard, in registration order, captioned with GetMenuText and
// enabled and checked by GetState (asked again whenever the application is
// idle). Choosing an item calls the wizard's Execute inside the
// application's guard: an Exception it raises is shown with its Message,
// anything else it throws as "The command '<caption>' failed: <what it
// threw>"; one message either way, and the command stays.
//
// A wizard that cannot be asked (its AddRef, GetState, GetMenuText or
// Release throws) has its command withdrawn, with one message that names
// the wizard, the step and the failure; it is not asked again. The items
// hold no reference to their wizards: a wizard is found by its index in
// the register whenever it is asked, so that unloading a package leaves
// nothing of it behind. The anchor is shown only while there are commands
// below it.
#pragma once

#include "Menus.h"
#include "WizardCall.h"
#include "WizardServices.h"

#include <set>
#include <vector>

class TWizardMenu : public TComponent {
    DECLARE_CLASS(TWizardMenu, TComponent)
public:
    explicit TWizardMenu(TComponent* AOwner);
    ~TWizardMenu() override;

    TMenuItem* Anchor() const { return FAnchor; }
    void SetAnchor(TMenuItem* anchor);

    // Follows services from now on (none: no more wizards).
    void SetServices(TWizardServices* services);
    // Makes the items match the registered menu wizards.
    void Rebuild();
    // The command items, in order; hidden ones are spare.
    const std::vector<TMenuItem*>& Items() const { return FItems; }

    void ItemClick(TObject* Sender);

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    // Captions and states from the wizards.
    void Refresh();
    // The register's entry of the item's wizard, or none (no wizard, or withdrawn).
    const TWizardServices::TEntry* EntryOf(const TMenuItem* item) const;
    int IndexOf(const TMenuItem* item) const;
    // Withdraws the command of the wizard at index for good; the message
    // that says so, or "" when it was withdrawn already.
    AnsiString Withdraw(int index, const AnsiString& id, const TWizardCall& asking);

    TMenuItem* FAnchor = nullptr;
    TInterfacePtr<TWizardServices> FServices;
    std::vector<TMenuItem*> FItems;
    std::vector<int> FIndices;  // the wizard of each item, by its index in the register; -1 for none
    std::set<int> FWithdrawn;   // wizards whose command is withdrawn, by index
};
