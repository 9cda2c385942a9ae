/*
 * Wraps a QPushButton that may come later than the control: caption and default flag live in the
 * control and are copied to the widget once it exists. A click in Qt travels back through a
 * guarded lambda to Click, which gives the parent form the modal result before the click event
 * runs.
 */
#include "StdCtrls.h"

#include "ClassBuilder.h"
#include "Forms.h"
#include "Guard.h"

#include <QPushButton>

IMPLEMENT_CLASS(TButton, StdCtrls)
{
    p.Property("Cancel", &TButton::Cancel, &TButton::SetCancel).Default(0);
    p.Property("Caption", &TControl::Caption, &TControl::SetCaption);
    p.Property("Default", &TButton::Default, &TButton::SetDefault).Default(0);
    p.Property("ModalResult", &TButton::ModalResult, &TButton::SetModalResult).Default(0);
}

TButton::TButton(TComponent* AOwner) : TWinControl(AOwner)
{
    SetBounds(0, 0, 75, 25);
    SetTabStop(true);
}

TButton::~TButton() { BeginDestroy(); }

QWidget* TButton::CreateWidget(QWidget* parent)
{
    auto* button = new QPushButton(parent);
    // Qt makes buttons inside a dialog auto-default, so a focused one would take over Enter;
    // FDefault alone is to decide that.
    button->setAutoDefault(false);
    QObject::connect(button, &QPushButton::clicked, button, [this] {
        if (!Destroying()) Guarded([this] { Click(); }, this);
    });
    return button;
}

void TButton::UpdateWidget()
{
    inherited::UpdateWidget();
    static_cast<QPushButton*>(ExistingWidget())->setDefault(FDefault);
}

void TButton::TextChanged()
{
    // Without a widget there is nothing to update here.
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
    inherited::Click();
}
