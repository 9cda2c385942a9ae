#include "StdCtrls.h"

#include "ActionClient.h"
#include "ClassBuilder.h"
#include "Forms.h"
#include "Guard.h"
#include "QtDeliveries.h"

#include <QPushButton>

IMPLEMENT_CLASS(TButton, StdCtrls)
{
    p.Property("Action", &TButton::Action, &TButton::SetAction);
    p.Property("Cancel", &TButton::Cancel, &TButton::SetCancel).Default(0);
    p.Property("Caption", &TControl::Caption, &TControl::SetCaption);
    p.Property("Default", &TButton::Default, &TButton::SetDefault).Default(0);
    p.Property("ModalResult", &TButton::ModalResult, &TButton::SetModalResult).Default(0);
}

// A button follows each property of its action while it still shows the
// action's value of it.
template <> struct TActionShows<TButton> {
    static constexpr TShows Caption{&TControl::Caption, &TControl::SetCaption};
    static constexpr TShows Enabled{&TControl::Enabled, &TControl::SetEnabled};
    static constexpr TShows Hint{&TControl::Hint, &TControl::SetHint};
    static constexpr TShows Visible{&TControl::Visible, &TControl::SetVisible};
};

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
}

TButton::~TButton()
{
    BeginDestroy();
    FActionLink.reset();
}

QWidget* TButton::CreateWidget(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this, button] {
        if (Destroying()) return;
        // The button reads itself once clicked returns: the handler may free
        // this control, and its widget goes later.
        const TQtDelivery delivering(button);
        Guarded([this] { Click(); }, this);
    });
    return button;
}

TBasicAction* TButton::Action() const { return FActionLink ? FActionLink->Action() : nullptr; }

void TButton::SetAction(TBasicAction* action)
{
    if (JoinAction(*this, FActionLink, action)) ActionChange(action, ComponentState().Contains(csLoading));
}

void TButton::ActionChange(TBasicAction* sender, bool checkDefaults)
{
    TakeFromAction(*this, sender, checkDefaults);
}

void TButton::UpdateWidget()
{
    inherited::UpdateWidget();
    static_cast<QPushButton*>(ExistingWidget())->setDefault(FDefault);
}

void TButton::TextChanged()
{
    if (auto* button = static_cast<QPushButton*>(ExistingWidget())) button->setText(QString::fromStdString(Caption()));
}

void TButton::SetDefault(bool value)
{
    FDefault = value;
    if (auto* button = static_cast<QPushButton*>(ExistingWidget())) button->setDefault(value);
}

// The form learns the button's modal result before OnClick runs; a modal
// form's loop ends once the click has been handled.
void TButton::Click()
{
    if (TCustomForm* form = GetParentForm(this)) form->SetModalResult(FModalResult);
    if (OnClick || !FActionLink)
        inherited::Click();
    else
        FActionLink->Execute();
}
