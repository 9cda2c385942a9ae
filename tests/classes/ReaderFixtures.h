// Small component classes the reader tests build trees of. Every fixture
// component counts itself, so a test can tell that a failed read freed all
// it made.
#pragma once

#include "Classes.h"

#include <cstdint>
#include <memory>
#include <vector>

DECLARE_ENUM(TFixtureAnchor, faLeft, faTop, faRight, faBottom)
DECLARE_SET(TFixtureAnchors, TFixtureAnchor)
DECLARE_ENUM(TFixtureAlign, falNone, falTop, falClient)
DECLARE_INTEGER_TYPE(TFixtureColor, std::int32_t)
DECLARE_EVENT(TFixtureMouseEvent, TObject* Sender, int X, int Y)

constexpr TFixtureColor clFixtureRed = TFixtureColor(0x0000FF);
// 0x8000000F is 2147483663, beyond the 32-bit signed range, so the cast wraps it to -2147483633.
// This makes it a test of a named colour with a negative value.
constexpr TFixtureColor clFixtureFace = TFixtureColor(std::int32_t(0x8000000F));

class TFixtureFont : public TPersistent {
    DECLARE_CLASS(TFixtureFont, TPersistent)
public:
    AnsiString FName = "Default";
    int FSize = 10;
    TFixtureColor FColor = TFixtureColor(0);
};

class TFixtureColumn : public TCollectionItem {
    DECLARE_CLASS(TFixtureColumn, TCollectionItem)
public:
    using TCollectionItem::TCollectionItem;
    AnsiString FCaption;
    // An item whose text gives no Width keeps 50, so a test can tell an omitted value from one
    // that was read.
    int FWidth = 50;
    TComponent* FBuddy = nullptr;
};

class TFixtureColumns : public TCollection {
    DECLARE_CLASS(TFixtureColumns, TCollection)
public:
    // The base class is told which class its items have, and the cast in Column relies on that.
    TFixtureColumns() : TCollection(__classid<TFixtureColumn>()) {}
    // The cast is unchecked: it holds as long as the items are of the class given to the
    // constructor.
    TFixtureColumn* Column(int i) const { return static_cast<TFixtureColumn*>(Items(i)); }
};

// Keeps binary data given as `Data = {..}`.
class TFixtureItemData : public TPersistent {
    DECLARE_CLASS(TFixtureItemData, TPersistent)
public:
    std::vector<std::uint8_t> Data;
    void DefineProperties(TFiler* filer) override;
};

class TFixtureComponent : public TComponent {
    DECLARE_CLASS(TFixtureComponent, TComponent)
public:
    explicit TFixtureComponent(TComponent* owner) : TComponent(owner) { ++Live; }
    ~TFixtureComponent() override { --Live; }

    // One counter is shared by the derived classes too: a root with one widget and one menu adds
    // 3. Compare it with its value before the read, since other fixtures may be alive.
    static inline int Live = 0;

    // The parent is a plain pointer, separate from the owner: a nested widget has the outer widget
    // as parent while the root owns it.
    void SetParentComponent(TComponent* parent) override { FParent = parent; }
    TComponent* GetParentComponent() const override { return FParent; }
    void Loaded() override;

    int LoadedCalls = 0;
    // Holds what Loaded saw on entry, not the present state, which ComponentState tells.
    bool LoadingAtLoaded = false;
    bool FailInLoaded = false;

private:
    TComponent* FParent = nullptr;
};

// Publishes no properties of its own, so Left and Top in a description have to end up in its
// design position.
class TFixtureMenu : public TFixtureComponent {
    DECLARE_CLASS(TFixtureMenu, TFixtureComponent)
public:
    using TFixtureComponent::TFixtureComponent;
};

class TFixtureWidget : public TFixtureComponent {
    DECLARE_CLASS(TFixtureWidget, TFixtureComponent)
public:
    explicit TFixtureWidget(TComponent* owner);

    const AnsiString& GetCaption() const { return FCaption; }
    void SetCaption(const AnsiString& caption);
    // The getters for font, lines, columns and items hand out objects the widget keeps owning; a
    // caller must not delete them or use them after the widget is gone.
    TFixtureFont* GetFont() const { return FFont.get(); }
    TStrings* GetLines() const { return FLines.get(); }
    // Copies the entries into the widget's own list, so the caller keeps its list and the pointer
    // from GetLines stays the same.
    void SetLines(TStrings* lines) { FLines->Assign(lines); }
    TFixtureColumns* GetColumns() const { return FColumns.get(); }
    TFixtureItemData* GetItems() const { return FItems.get(); }
    TFixtureMenu* GetPopupMenu() const { return FPopupMenu; }
    void SetPopupMenu(TFixtureMenu* menu);
    bool GetFailInLoaded() const { return FailInLoaded; }
    void SetFailInLoaded(bool fail) { FailInLoaded = fail; }

    int FLeft = 0;
    TFixtureColor FColor = TFixtureColor(0);
    TFixtureAnchors FAnchors;
    TFixtureAlign FAlign = falNone;
    bool FVisible = true;
    double FScale = 1;
    float FRatio = 0;
    AnsiString FHint;
    char FLetter = ' ';
    wchar_t FSymbol = L' ';
    unsigned char FSmall = 0;
    std::int64_t FBig = 0;
    Variant FValue;
    WideString FWide;
    ShortString FShort;
    TComponent* FBuddy = nullptr;
    TNotifyEvent FOnClick;
    TFixtureMouseEvent FOnMouse;
    struct TSpot {
        static constexpr bool IsRecord = true;
        int X = 0;
    } FSpot;

    bool LoadingWhenCaptionSet = false;
    bool PopupSetBeforeLoaded = false;

    void Loaded() override;

private:
    AnsiString FCaption;
    // These four are made with the widget, so their getters never give null, and they are freed
    // with it.
    std::unique_ptr<TFixtureFont> FFont = std::make_unique<TFixtureFont>();
    std::unique_ptr<TStringList> FLines = std::make_unique<TStringList>();
    std::unique_ptr<TFixtureColumns> FColumns = std::make_unique<TFixtureColumns>();
    std::unique_ptr<TFixtureItemData> FItems = std::make_unique<TFixtureItemData>();
    // Not owned here: the menu belongs to its own owner, and this stays null until SetPopupMenu is
    // called.
    TFixtureMenu* FPopupMenu = nullptr;
};

class TFixtureRoot : public TFixtureComponent {
    DECLARE_CLASS(TFixtureRoot, TFixtureComponent)
public:
    using TFixtureComponent::TFixtureComponent;

    // Null until a component of the same name is read. The pointers carry no ownership; the root
    // owns these components as their Owner.
    TFixtureWidget* Widget1 = nullptr;
    TFixtureWidget* Child1 = nullptr;
    TFixtureMenu* Menu1 = nullptr;

    AnsiString FCaption;
    TObject* ClickedBy = nullptr;
    void WidgetClick(TObject* sender) { ClickedBy = sender; }
    // Does nothing on purpose of its own; it offers a published method with the signature of
    // TFixtureMouseEvent.
    void MouseMoved(TObject*, int, int) {}
};

// Registers the fixture component classes (again harmlessly).
void RegisterReaderFixtures();
