// What a control takes from its parent unless it is given its own: whether
// it shows hints (ParentShowHint), its font (ParentFont) and its colour
// (ParentColor); and how the font reaches its widget.
#include "Controls.h"

#include "FlagScope.h"

#include <QWidget>

void TControl::SetShowHint(bool show)
{
    // Setting the value always ends following the parent, even when it equals the current one and
    // nothing else changes.
    FParentShowHint = false;
    if (show == FShowHint) return;
    FShowHint = show;
    ApplyToolTip();
    // Only a windowed control has children. Each child checks its own FParentShowHint, so one with
    // a setting of its own ignores the call and shields everything below it.
    if (auto* self = dynamic_cast<TWinControl*>(this))
        for (TControl* c : self->FControls) c->ParentShowHintChanged();
}

void TControl::SetParentShowHint(bool parent)
{
    if (parent == FParentShowHint) return;
    FParentShowHint = parent;
    if (parent) ParentShowHintChanged();
}

void TControl::ParentShowHintChanged()
{
    if (!FParentShowHint || !FParent) return;
    const bool parentShow = FParent->FShowHint;
    // An unchanged value ends the walk here, so the tooltips and children below are touched only
    // when there is something new to pass on.
    if (parentShow != FShowHint) {
        FShowHint = parentShow;
        ApplyToolTip();
        if (auto* self = dynamic_cast<TWinControl*>(this))
            for (TControl* c : self->FControls) c->ParentShowHintChanged();
    }
}

void TControl::ApplyToolTip()
{
    if (!FWidget) return;
    FWidget->setToolTip(FShowHint && !FHint.empty() ? QString::fromStdString(GetShortHint(FHint)) : QString());
}

// The hint that stands for the control: its own, or its nearest parent's.
AnsiString TControl::EffectiveHint() const
{
    for (const TControl* c = this; c; c = c->FParent)
        if (!c->FHint.empty()) return c->FHint;
    return {};
}

void TControl::FontChangedEvent(TObject*)
{
    // ParentFontChanged raises FSettingParentFont while it copies the parent's font, so that copy
    // doesn't count as a font of the control's own. A change at another time does, and ends
    // ParentFont.
    if (!FSettingParentFont) FParentFont = false;
    FontChanged();
}

void TControl::FontChanged()
{
    if (!FWidget) return;
    FWidget->setFont(FFont->ToQFont());
    QPalette pal = FWidget->palette();
    const QColor text = ColorToQColor(FFont->Color());
    // A colour that has no valid Qt counterpart leaves the widget's palette as it was.
    if (text.isValid()) {
        pal.setColor(QPalette::WindowText, text);
        pal.setColor(QPalette::Text, text);
        pal.setColor(QPalette::ButtonText, text);
        FWidget->setPalette(pal);
    }
}

void TControl::SetParentFont(bool parent)
{
    if (parent == FParentFont) return;
    FParentFont = parent;
    if (parent) ParentFontChanged();
}

void TControl::ParentFontChanged()
{
    if (!FParentFont || !FParent) return;
    // Must be up before Assign: the change event of the copy would otherwise clear FParentFont,
    // and the control would follow its parent only once.
    const TFlagScope setting(FSettingParentFont);
    FFont->Assign(FParent->Font());
}

void TControl::SetColor(TColor color)
{
    FParentColor = false;
    if (color == FColor) return;
    FColor = color;
    ColorChanged();
}

void TControl::SetParentColor(bool parent)
{
    if (parent == FParentColor) return;
    FParentColor = parent;
    if (parent) ParentColorChanged();
}

void TControl::ParentColorChanged()
{
    // An equal colour returns early, which spares ColorChanged.
    if (!FParentColor || !FParent || FParent->Color() == FColor) return;
    FColor = FParent->Color();
    ColorChanged();
}

void TControl::ColorChanged() {}
