// A row of page tabs (the common controls' tab control): one tab per line of
// Tabs, TabIndex the chosen one. Clicking a tab chooses it and runs
// OnChange; setting TabIndex from the program does not.
//
//   tabs->Tabs()->Add("Standard");
//   tabs->Tabs()->Add("Additional");
//   tabs->SetTabIndex(0);
//   tabs->OnChange = MakeClosure<&TMyForm::PageChange>(this);
#pragma once

#include "Controls.h"
#include "NotifyEvent.h"

#include <memory>

class QTabBar;
class TStringList;
class TStrings;

class TTabControl : public TWinControl {
    DECLARE_CLASS(TTabControl, TWinControl)
public:
    explicit TTabControl(TComponent* AOwner);
    ~TTabControl() override;

    TStrings* Tabs() const;
    void SetTabs(TStrings* tabs);
    // -1 while no tab is chosen (there is none).
    int TabIndex() const { return FTabIndex; }
    void SetTabIndex(int index);
    // Where tab index is drawn, in client coordinates; empty without a window.
    TRect TabRect(int index) const;

    TNotifyEvent OnChange;

protected:
    QWidget* CreateWidget(QWidget* parent) override;
    void UpdateWidget() override;

private:
    QTabBar* Bar() const;
    void TabsChanged(TObject* sender);
    void BarChanged(int index);

    std::unique_ptr<TStringList> FTabs;
    int FTabIndex = -1;
    bool FPushing = false;
};
