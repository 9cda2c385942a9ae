#include "WizardMenu.h"

#include "ClassBuilder.h"
#include "ClassRegistry.h"
#include "FailureText.h"
#include "Forms.h"
#include "Guard.h"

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
    Application->AddIdleHook(this, [this] { Refresh(); });
}

TWizardMenu::~TWizardMenu()
{
    Application->RemoveIdleHook(this);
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
    const auto item = std::find(FItems.begin(), FItems.end(), component);
    if (item != FItems.end()) {
        FIds.erase(FIds.begin() + (item - FItems.begin()));
        FItems.erase(item);
    }
}

void TWizardMenu::SetServices(TWizardServices* services)
{
    if (FServices) FServices->OnChange = nullptr;
    FServices = services;
    if (FServices) FServices->OnChange = [this] { Rebuild(); };
    Rebuild();
}

void TWizardMenu::Rebuild()
{
    if (!FAnchor || !FAnchor->Parent()) return;
    std::vector<TInterfacePtr<IOTAMenuWizard>> wizards;
    if (FServices) wizards = FServices->MenuWizards();
    // Items are kept and reused, never freed here: the one being chosen may
    // be running while the wizards change.
    while (FItems.size() < wizards.size()) {
        auto* item = new TMenuItem(Owner());
        item->OnClick = MakeClosure<&TWizardMenu::ItemClick>(this);
        item->FreeNotification(this);
        FAnchor->Parent()->Insert(FAnchor->MenuIndex() + 1 + int(FItems.size()), item);
        FItems.push_back(item);
        FIds.emplace_back();
    }
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        FIds[i] = i < wizards.size() ? wizards[i]->GetIDString() : AnsiString();
        FItems[i]->SetVisible(i < wizards.size());
    }
    Refresh();
}

void TWizardMenu::Refresh()
{
    bool any = false;
    for (std::size_t i = 0; i < FItems.size(); ++i) {
        TMenuItem* item = FItems[i];
        const TInterfacePtr<IOTAMenuWizard> wizard = WizardOf(item);
        if (!wizard) {
            item->SetVisible(false);
            continue;
        }
        Guarded([&] {
            const TWizardState state = wizard->GetState();
            item->SetCaption(wizard->GetMenuText());
            item->SetEnabled(state.Contains(wsEnabled));
            item->SetChecked(state.Contains(wsChecked));
        }, this);
        any = any || item->Visible();
    }
    if (FAnchor) FAnchor->SetVisible(any);
}

TInterfacePtr<IOTAMenuWizard> TWizardMenu::WizardOf(const TMenuItem* item) const
{
    const auto found = std::find(FItems.begin(), FItems.end(), item);
    if (!FServices || found == FItems.end()) return {};
    const AnsiString& id = FIds[std::size_t(found - FItems.begin())];
    if (id.empty()) return {};
    for (auto& wizard : FServices->MenuWizards())
        if (wizard->GetIDString() == id) return wizard;
    return {};
}

void TWizardMenu::ItemClick(TObject* Sender)
{
    const auto* item = dynamic_cast<TMenuItem*>(Sender);
    const TInterfacePtr<IOTAMenuWizard> wizard = WizardOf(item);
    if (!wizard) return;
    Guarded([&] {
        try {
            if (wizard->GetState().Contains(wsEnabled)) wizard->Execute();
        } catch (const Exception&) {
            throw;  // its Message is the wizard's own account, shown as it is
        } catch (...) {
            // The application's handler knows nothing of what else a wizard
            // throws; say which command failed and what it threw.
            throw Exception("The command '" + item->Caption() + "' failed: " + FailureText(std::current_exception()));
        }
    }, this);
}
