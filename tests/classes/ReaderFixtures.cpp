/*
 * Publishes the fixture classes to the class system: the IMPLEMENT_CLASS bodies name the
 * properties, fields and methods that a description text can address. The widget's setter and the
 * Loaded overrides also record the state they found when they ran, so a test can check the order
 * of loading afterwards. RegisterReaderFixtures has to run before a description is read, because
 * it registers the classes and colour names that the text refers to by name.
 */
#include "ReaderFixtures.h"

#include "ClassBuilder.h"

IMPLEMENT_CLASS(TFixtureFont, ReaderFixtures)
{
    p.Property("Name", &TFixtureFont::FName);
    p.Property("Size", &TFixtureFont::FSize);
    p.Property("Color", &TFixtureFont::FColor);
}

IMPLEMENT_CLASS(TFixtureColumn, ReaderFixtures)
{
    p.Property("Caption", &TFixtureColumn::FCaption);
    p.Property("Width", &TFixtureColumn::FWidth);
    p.Property("Buddy", &TFixtureColumn::FBuddy);
}

IMPLEMENT_CLASS(TFixtureColumns, ReaderFixtures) {}

IMPLEMENT_CLASS(TFixtureItemData, ReaderFixtures) {}

void TFixtureItemData::DefineProperties(TFiler* filer)
{
    TPersistent::DefineProperties(filer);
    // The handler assigns rather than appends, so a second value for the same property replaces
    // the bytes of the first.
    filer->DefineBinaryProperty("Data", [this](std::span<const std::uint8_t> data) { Data.assign(data.begin(), data.end()); });
}

IMPLEMENT_CLASS(TFixtureComponent, ReaderFixtures) {}

void TFixtureComponent::Loaded()
{
    // Taken before the inherited call, which ends the loading state; one line later the flag would
    // already be gone.
    LoadingAtLoaded = ComponentState().Contains(csLoading);
    TComponent::Loaded();
    ++LoadedCalls;
    // Thrown last, so a component that fails here has still been counted and has left the loading
    // state.
    if (FailInLoaded) throw Exception("Loaded failed on purpose");
}

IMPLEMENT_CLASS(TFixtureMenu, ReaderFixtures) {}

TFixtureWidget::TFixtureWidget(TComponent* owner) : TFixtureComponent(owner) {}

void TFixtureWidget::SetCaption(const AnsiString& caption)
{
    FCaption = caption;
    LoadingWhenCaptionSet = ComponentState().Contains(csLoading);
}

void TFixtureWidget::SetPopupMenu(TFixtureMenu* menu) { FPopupMenu = menu; }

void TFixtureWidget::Loaded()
{
    // Noted before anything else runs: true means that references were resolved before Loaded was
    // called, even for a menu that comes later in the text.
    PopupSetBeforeLoaded = FPopupMenu != nullptr;
    TFixtureComponent::Loaded();
}

IMPLEMENT_CLASS(TFixtureWidget, ReaderFixtures)
{
    p.Property("Left", &TFixtureWidget::FLeft);
    p.Property("Caption", &TFixtureWidget::GetCaption, &TFixtureWidget::SetCaption);
    // With a getter and no setter, the font object itself is never replaced; a name such as
    // Font.Size changes it in place.
    p.Property("Font", &TFixtureWidget::GetFont);
    p.Property("Color", &TFixtureWidget::FColor);
    p.Property("Anchors", &TFixtureWidget::FAnchors);
    p.Property("Align", &TFixtureWidget::FAlign);
    p.Property("Visible", &TFixtureWidget::FVisible);
    p.Property("Scale", &TFixtureWidget::FScale);
    p.Property("Ratio", &TFixtureWidget::FRatio);
    p.Property("Hint", &TFixtureWidget::FHint);
    p.Property("Letter", &TFixtureWidget::FLetter);
    p.Property("Symbol", &TFixtureWidget::FSymbol);
    p.Property("Small", &TFixtureWidget::FSmall);
    p.Property("Big", &TFixtureWidget::FBig);
    p.Property("Value", &TFixtureWidget::FValue);
    p.Property("Wide", &TFixtureWidget::FWide);
    p.Property("Short", &TFixtureWidget::FShort);
    p.Property("Buddy", &TFixtureWidget::FBuddy);
    p.Property("PopupMenu", &TFixtureWidget::GetPopupMenu, &TFixtureWidget::SetPopupMenu);
    p.Property("Lines", &TFixtureWidget::GetLines, &TFixtureWidget::SetLines);
    p.Property("Columns", &TFixtureWidget::GetColumns);
    p.Property("Items", &TFixtureWidget::GetItems);
    p.Property("Spot", &TFixtureWidget::FSpot);
    // FailInLoaded is declared in the base class, so its member pointer has the base's type; the
    // accessors belong to the widget itself.
    p.Property("FailInLoaded", &TFixtureWidget::GetFailInLoaded, &TFixtureWidget::SetFailInLoaded);
    p.Property("OnClick", &TFixtureWidget::FOnClick);
    p.Property("OnMouse", &TFixtureWidget::FOnMouse);
}

IMPLEMENT_CLASS(TFixtureRoot, ReaderFixtures)
{
    p.Property("Caption", &TFixtureRoot::FCaption);
    // The field names match the component names in the text, which is how Widget1 gets its
    // pointer.
    p.Field("Widget1", &TFixtureRoot::Widget1);
    p.Field("Child1", &TFixtureRoot::Child1);
    p.Field("Menu1", &TFixtureRoot::Menu1);
    p.Method<&TFixtureRoot::WidgetClick>("WidgetClick");
    p.Method<&TFixtureRoot::MouseMoved>("MouseMoved");
}

void RegisterReaderFixtures()
{
    static const TIdentMapEntry colorNames[] = {{clFixtureRed, "clFixtureRed"}, {clFixtureFace, "clFixtureFace"}};
    RegisterIntegerConsts(TypeInfo<TFixtureColor>(), colorNames);
    // The column, collection and item data classes are not listed, because the widget creates its
    // own collection and data, and the collection is told its item class.
    RegisterClasses({__classid<TFixtureWidget>(), __classid<TFixtureMenu>(), __classid<TFixtureRoot>(),
                     __classid<TFixtureFont>()});
}
