// Status bars: a strip along the bottom of a form with one line of text.
//
// With AutoHint (the default) the bar shows the application's hint: the long
// hint of the menu item, tool button or control under the mouse or
// highlighted in an open menu, and nothing otherwise. Only the bars of the
// active form and of the main form show it. The text shows on a
// simple panel (SimplePanel); a bar without it shows no text, as the class
// library's bar without panels does.
#pragma once

#include "Controls.h"

class TStatusBar : public TCustomControl {
    DECLARE_CLASS(TStatusBar, TCustomControl)
public:
    // Along the bottom, 19 pixels high, listening to the application's hint.
    explicit TStatusBar(TComponent* AOwner);
    ~TStatusBar() override;

    bool SimplePanel() const { return FSimplePanel; }
    void SetSimplePanel(bool simple);
    const AnsiString& SimpleText() const { return FSimpleText; }
    void SetSimpleText(const AnsiString& text);
    bool AutoHint() const { return FAutoHint; }
    void SetAutoHint(bool autoHint) { FAutoHint = autoHint; }

protected:
    void Paint() override;

private:
    bool FSimplePanel = false;
    AnsiString FSimpleText;
    bool FAutoHint = true;
};
