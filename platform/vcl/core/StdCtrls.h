// Standard controls: push buttons, labels and memos.
#pragma once

#include "Controls.h"
#include "Graphics.h"
#include "NotifyEvent.h"
#include "StringList.h"

#include <memory>

class QPlainTextEdit;
class TBasicAction;
template <class Client> class TClientActionLink;

// A push button. Default answers Enter and Cancel answers Esc anywhere in its
// form (see TCustomForm::DialogKey); clicking a button with a ModalResult sets
// its form's ModalResult, which ends the form's modal showing. A button linked
// to an action shows the action's caption, hint, enabled state and visibility,
// and runs it when clicked without an OnClick of its own (see ActnList.h).
class TButton : public TWinControl {
    DECLARE_CLASS(TButton, TWinControl)
public:
    explicit TButton(TComponent* AOwner);
    ~TButton() override;

    TBasicAction* Action() const;
    // Links the button to action (none unlinks it; the button keeps what it shows).
    void SetAction(TBasicAction* action);

    bool Default() const { return FDefault; }
    void SetDefault(bool value);
    bool Cancel() const { return FCancel; }
    void SetCancel(bool value) { FCancel = value; }
    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult result) { FModalResult = result; }

    void Click() override;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void UpdateWidget() override;
    void TextChanged() override;
    bool ClicksOnRelease() const override { return false; }
    // Takes over what the action shows; while loading, only what the button
    // has no value of its own for (checkDefaults).
    virtual void ActionChange(TBasicAction* sender, bool checkDefaults);

private:
    std::unique_ptr<TClientActionLink<TButton>> FActionLink;
    bool FDefault = false;
    bool FCancel = false;
    TModalResult FModalResult = mrNone;
};

DECLARE_ENUM(TTextLayout, tlTop, tlCenter, tlBottom)

// A line (or lines) of text. An ampersand marks the following letter as an
// access key and is not shown ("&&" shows one), unless ShowAccelChar is off.
class TLabel : public TGraphicControl {
    DECLARE_CLASS(TLabel, TGraphicControl)
public:
    explicit TLabel(TComponent* AOwner);
    ~TLabel() override;

    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment alignment);
    TTextLayout Layout() const { return FLayout; }
    void SetLayout(TTextLayout layout);
    // AutoSize fits the label to its text whenever text or font change.
    bool AutoSize() const { return FAutoSize; }
    void SetAutoSize(bool value);
    // A transparent label shows its parent through; otherwise it fills with Color.
    bool Transparent() const { return FTransparent; }
    void SetTransparent(bool value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    bool ShowAccelChar() const { return FShowAccelChar; }
    void SetShowAccelChar(bool value);

    // The caption as shown: access-key ampersands taken out.
    AnsiString DisplayText() const;

protected:
    void Paint() override;
    void TextChanged() override;
    void FontChanged() override;
    void Loaded() override;

private:
    void AdjustBounds();

    TAlignment FAlignment = taLeftJustify;
    TTextLayout FLayout = tlTop;
    bool FAutoSize = true;
    bool FTransparent = false;
    bool FWordWrap = false;
    bool FShowAccelChar = true;
};

DECLARE_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth)

// A multi-line text editor. The text the user types is taken over at once.
// Lines and Text are two views of one text: changing either changes both.
class TMemo : public TWinControl {
    DECLARE_CLASS(TMemo, TWinControl)
public:
    explicit TMemo(TComponent* AOwner);
    ~TMemo() override;

    TStrings* Lines() const { return FLines.get(); }
    void SetLines(TStrings* lines) { FLines->Assign(lines); }
    // The whole text, lines separated by line breaks (no break after the last).
    const AnsiString& Text() const { return GetText(); }
    bool ReadOnly() const { return FReadOnly; }
    void SetReadOnly(bool value);
    TScrollStyle ScrollBars() const { return FScrollBars; }
    void SetScrollBars(TScrollStyle value);
    bool WordWrap() const { return FWordWrap; }
    void SetWordWrap(bool value);
    bool WantReturns() const { return FWantReturns; }
    void SetWantReturns(bool value) { FWantReturns = value; }
    bool WantTabs() const { return FWantTabs; }
    void SetWantTabs(bool value);
    TAlignment Alignment() const { return FAlignment; }
    void SetAlignment(TAlignment value);

    bool WantsKey(TShortCut key) const override;

    TNotifyEvent OnChange;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void UpdateWidget() override;
    void TextChanged() override;
    void FontChanged() override;
    void ColorChanged() override;

private:
    QPlainTextEdit* Editor() const;
    void EditorChanged();
    void LinesChanged(TObject* sender);

    std::unique_ptr<TStringList> FLines;
    bool FSyncing = false;
    bool FReadOnly = false;
    TScrollStyle FScrollBars = ssNone;
    bool FWordWrap = true;
    bool FWantReturns = true;
    bool FWantTabs = false;
    TAlignment FAlignment = taLeftJustify;
    bool FPushing = false;
};
