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
// threw>"; one message either way, and the command stays. The items hold no reference to their wizards: a
// wizard is looked up by its ID string when its item is chosen, so that
// unloading a package leaves nothing of it behind. The anchor is shown only
// while there are commands below it.
#pragma once

#include "Menus.h"
#include "WizardServices.h"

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
    TInterfacePtr<IOTAMenuWizard> WizardOf(const TMenuItem* item) const;

    TMenuItem* FAnchor = nullptr;
    TInterfacePtr<TWizardServices> FServices;
    std::vector<TMenuItem*> FItems;
    std::vector<AnsiString> FIds;  // the wizard of each item, by ID string
};
