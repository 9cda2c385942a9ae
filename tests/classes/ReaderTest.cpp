// The window-description reader builds a tree of components from one
// description that uses every form of value.
#include "ReaderFixtures.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A second window that dotted references reach through FindGlobalComponent.
TFixtureRoot* OtherWindow = nullptr;

// Answers null both for a strange name and while no test has set a window. SameText ignores case,
// so "other1" finds Other1 as well.
TComponent* FindOtherWindow(std::string_view name)
{
    return OtherWindow && SameText(name, OtherWindow->Name()) ? OtherWindow : nullptr;
}

// The order matters: Widget1 refers to Menu1 before Menu1 is described, which forces a reference
// to be held back until later. Some values are split on purpose, such as strings joined with + and
// binary data over two lines. Menu1's Left 16 and Top 56 have no published property and are
// expected packed into one number, 56 * 65536 + 16 = 3670032.
constexpr const char* EveryValueForm = R"(object Root1: TFixtureRoot
  Caption = 'It''s a form'#13#10'line two'
  object Widget1: TFixtureWidget
    Left = -12
    Caption = 'first part, ' +
      'second part'
    Font.Name = 'MS Sans Serif'
    Font.Size = 8
    Font.Color = clFixtureRed
    Color = $FF
    Anchors = [faLeft, faBottom]
    Align = falClient
    Visible = False
    Scale = 1.5
    Ratio = -2.5E-1
    Hint = 'short|long'
    Letter = #65
    Symbol = #$3A9
    Small = 255
    Big = 9000000000
    Value = 'text'
    Wide = 'caf'#233
    Short = 'short'
    OnClick = WidgetClick
    PopupMenu = Menu1
    Buddy = Other1.Part1
    Lines.Strings = (
      'first'
      'second' + ' half'
      '')
    Columns = <
      item
        Caption = 'Name'
        Width = 170
      end
      item
        Caption = 'Value'
      end>
    Items.Data = {
      0A0B
      0C}
    object Child1: TFixtureWidget
      Left = 8
      Color = clFixtureFace
      Buddy = Root1
      PopupMenu = nil
    end
  end
  object Menu1: TFixtureMenu
    Left = 16
    Top = 56
  end
end
)";

// A new Reader is made for each test, so the other window and its part start fresh every time.
class Reader : public ::testing::Test {
protected:
    void SetUp() override
    {
        RegisterReaderFixtures();
        // These two names are what makes the text's Other1.Part1 resolvable: the first is found by
        // FindOtherWindow, the second among that window's components.
        FOther.SetName("Other1");
        (new TFixtureMenu(&FOther))->SetName("Part1");
        OtherWindow = &FOther;
        RegisterFindGlobalComponentProc(&FindOtherWindow);
    }
    void TearDown() override
    {
        // FOther is destroyed after TearDown, so the lookup is withdrawn and the pointer cleared
        // while the window still exists.
        UnRegisterFindGlobalComponentProc(&FindOtherWindow);
        OtherWindow = nullptr;
    }

    // Has no owner, so it lives and dies with the test object and frees Part1, which it owns.
    TFixtureRoot FOther{nullptr};
};

TEST_F(Reader, BuildsTheTreeWithEveryValueForm)
{
    TFixtureRoot root(nullptr);
    // The last argument is just the name used in error messages; the text itself comes from the
    // second.
    ReadWindowDescription(&root, EveryValueForm, "Every.dfm");

    EXPECT_EQ(root.Name(), "Root1");
    // The doubled quote in the text stands for one quote, and #13#10 for a carriage return and a
    // line feed.
    EXPECT_EQ(root.FCaption, "It's a form\r\nline two");
    // Widget1, Child1 and Menu1: the nested child counts too, because the root owns it.
    ASSERT_EQ(root.ComponentCount(), 3);

    // Fields by name; nesting through SetParentComponent, ownership by the root.
    TFixtureWidget* w = root.Widget1;
    // These are ASSERTs because the lines below dereference the pointers; a failure has to stop
    // the test here.
    ASSERT_NE(w, nullptr);
    ASSERT_NE(root.Child1, nullptr);
    ASSERT_NE(root.Menu1, nullptr);
    EXPECT_EQ(w, root.FindComponent("Widget1"));
    EXPECT_EQ(root.Child1->Owner(), &root);
    EXPECT_EQ(w->GetParentComponent(), &root);
    EXPECT_EQ(root.Child1->GetParentComponent(), w);
    EXPECT_EQ(root.Menu1->GetParentComponent(), &root);

    EXPECT_EQ(w->FLeft, -12);
    EXPECT_EQ(w->GetCaption(), "first part, second part");
    EXPECT_EQ(w->GetFont()->FName, "MS Sans Serif");
    EXPECT_EQ(w->GetFont()->FSize, 8);
    EXPECT_EQ(w->GetFont()->FColor, clFixtureRed);
    // A colour may also be given as a plain number: $FF is hexadecimal for 255.
    EXPECT_EQ(w->FColor, 0xFF);
    EXPECT_EQ(w->FAnchors, TFixtureAnchors({faLeft, faBottom}));
    EXPECT_EQ(w->FAlign, falClient);
    EXPECT_FALSE(w->FVisible);
    EXPECT_EQ(w->FScale, 1.5);
    EXPECT_FLOAT_EQ(w->FRatio, -0.25f);
    EXPECT_EQ(w->FHint, "short|long");
    EXPECT_EQ(w->FLetter, 'A');
    // #$3A9 is a character code in hexadecimal, while #65 above is decimal and gives 'A'.
    EXPECT_EQ(w->FSymbol, L'\x3A9');
    EXPECT_EQ(w->FSmall, 255);
    EXPECT_EQ(w->FBig, 9000000000LL);
    EXPECT_EQ(w->FValue, Variant("text"));
    // #233 is 0xE9, so it is joined to the quoted part as the single character U+00E9.
    EXPECT_EQ(w->FWide, u"caf\u00E9");
    EXPECT_EQ(w->FShort, "short");
    // Three entries, each ended by a line break: the two halves were joined into one, and the
    // empty last entry accounts for the second break at the end.
    EXPECT_EQ(w->GetLines()->GetText(), "first\nsecond half\n\n");
    ASSERT_EQ(w->GetColumns()->Count(), 2);
    EXPECT_EQ(w->GetColumns()->Column(0)->FCaption, "Name");
    EXPECT_EQ(w->GetColumns()->Column(0)->FWidth, 170);
    EXPECT_EQ(w->GetColumns()->Column(1)->FCaption, "Value");
    // The second item gives no Width, so the constructor's default of 50 has to survive.
    EXPECT_EQ(w->GetColumns()->Column(1)->FWidth, 50);
    // Line breaks between the hexadecimal digits do not matter: 0A0B and 0C make three bytes.
    EXPECT_EQ(w->GetItems()->Data, (std::vector<std::uint8_t>{0x0A, 0x0B, 0x0C}));

    // References, resolved after reading (Menu1 comes later in the text).
    EXPECT_EQ(w->GetPopupMenu(), root.Menu1);
    EXPECT_EQ(w->FBuddy, FOther.FindComponent("Part1"));
    EXPECT_EQ(root.Child1->FBuddy, &root);
    EXPECT_EQ(root.Child1->GetPopupMenu(), nullptr);
    EXPECT_EQ(root.Child1->FColor, clFixtureFace);

    // The event is bound to the root's published method.
    EXPECT_EQ(root.MethodName(w->FOnClick.Method().Code), "WidgetClick");
    // Firing the event shows that it carries the right object as well as the right method: the
    // root records the sender.
    w->FOnClick(w);
    EXPECT_EQ(root.ClickedBy, w);

    // Left and Top of a component that publishes neither: its design position.
    EXPECT_EQ(root.Menu1->DesignInfo(), (56 << 16) | 16);
}

TEST_F(Reader, LoadsWhileReadingAndCallsLoadedOnceEverythingIsSet)
{
    TFixtureRoot root(nullptr);
    ReadWindowDescription(&root, EveryValueForm, "Every.dfm");
    // The casts bring three pointer types to one, which the braced list needs.
    for (TFixtureComponent* c : {static_cast<TFixtureComponent*>(&root), static_cast<TFixtureComponent*>(root.Widget1),
                                 static_cast<TFixtureComponent*>(root.Child1), static_cast<TFixtureComponent*>(root.Menu1)}) {
        SCOPED_TRACE(c->Name());
        EXPECT_EQ(c->LoadedCalls, 1);
        EXPECT_TRUE(c->LoadingAtLoaded);
        EXPECT_FALSE(c->ComponentState().Contains(csLoading));
    }
    // Caption was set while reading was still under way; the menu reference came afterwards but
    // before Loaded.
    EXPECT_TRUE(root.Widget1->LoadingWhenCaptionSet);
    EXPECT_TRUE(root.Widget1->PopupSetBeforeLoaded);
}

// The second value of a collection replaces the first, items and all: a
// reference read into an item that is gone is not set (it would write into
// freed memory), while those of the new items are.
TEST_F(Reader, ACollectionReadAgainDropsTheReferencesOfItsOldItems)
{
    TFixtureRoot root(nullptr);
    // Menu1 is described after both values of Columns, so the two references of the first value
    // are still waiting when its items are replaced.
    ReadWindowDescription(&root,
                          "object Root1: TFixtureRoot\n"
                          "  object Widget1: TFixtureWidget\n"
                          "    Columns = <item Buddy = Menu1 end item Buddy = Menu1 end>\n"
                          "    Columns = <item Caption = 'kept' end item Buddy = Widget1 end>\n"
                          "  end\n"
                          "  object Menu1: TFixtureMenu\n"
                          "  end\n"
                          "end\n",
                          "Twice.dfm");
    ASSERT_NE(root.Widget1, nullptr);
    const TFixtureColumns* columns = root.Widget1->GetColumns();
    ASSERT_EQ(columns->Count(), 2);
    EXPECT_EQ(columns->Column(0)->FCaption, "kept");
    // The new first item has no Buddy of its own; a Menu1 here would mean that a reference of the
    // old first item had reached it.
    EXPECT_EQ(columns->Column(0)->FBuddy, nullptr);
    EXPECT_EQ(columns->Column(1)->FBuddy, root.Widget1);
}

// The text names TFixtureComponent, a base of the object given, and that is accepted. The menu
// already holds the name Window under the same owner, so the root becomes Window_1.
TEST_F(Reader, RootMayBeOfADerivedClassAndTakesAUniqueName)
{
    TComponent owner(nullptr);
    (new TFixtureMenu(&owner))->SetName("Window");
    // Belongs to owner, which frees it at the end of the test, so there is no delete.
    auto* root = new TFixtureRoot(&owner);
    ReadWindowDescription(root, "object Window: TFixtureComponent\nend\n", "Derived.dfm");
    EXPECT_EQ(root->Name(), "Window_1");
}

TEST_F(Reader, ComponentResourcesComeFromQtResourcesAndFiles)
{
    {
        TFixtureRoot root(nullptr);
        ReadComponentResource(&root, ":/fixtures/Small.dfm");
        ASSERT_NE(root.Widget1, nullptr);
        EXPECT_EQ(root.Widget1->GetCaption(), "from a resource");
    }
    {
        TFixtureRoot root(nullptr);
        ReadComponentResource(&root, "fixtures/Small.dfm");  // looked for as ":/fixtures/Small.dfm"
        EXPECT_NE(root.Widget1, nullptr);
    }
    {
        TFixtureRoot root(nullptr);
        try {
            ReadComponentResource(&root, ":/fixtures/Broken.dfm");
            FAIL() << "no EReadError";
        } catch (const EReadError& e) {
            // The message names the file without its path, then the line in brackets, then the
            // reason.
            EXPECT_EQ(e.Message(), "Broken.dfm(3): Property Captoin does not exist");
        }
    }
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("OnDisk.dfm");
    {
        // The inner block closes the file before it is read back, so all of the text is on disk by
        // then.
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("object Root1: TFixtureRoot\r\n  object Widget1: TFixtureWidget\r\n    Left = x\r\n  end\r\nend\r\n");
    }
    TFixtureRoot root(nullptr);
    try {
        ReadComponentResource(&root, path.toStdString());
        FAIL() << "no EReadError";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message().rfind("OnDisk.dfm(3): Property Left:", 0), 0u) << e.Message();
    }
    EXPECT_THROW(ReadComponentResource(&root, ":/fixtures/Missing.dfm"), EReadError);
}

// The store a floor above sets: the class floor reads what it gives, names
// the resource as it says, and without a store finds nothing.
bool FixtureStore(const AnsiString& resourceName, std::string& text, AnsiString& name)
{
    // A false answer is what becomes the "not found" error for other names further down.
    if (resourceName != "kept:Widget") return false;
    text = "object Root1: TFixtureRoot\n  object Widget1: TFixtureWidget\n    Captoin = 'x'\n  end\nend\n";
    name = "Kept.dfm";
    return true;
}

TEST_F(Reader, ComponentResourcesComeFromTheStoreThatIsSet)
{
    // Setting a store returns the one before it. The destructor puts that back however the test
    // ends, so later tests do not read from FixtureStore.
    struct Restore {
        TReadComponentResourceProc before;
        ~Restore() { SetComponentResourceProc(before); }
    } restore{SetComponentResourceProc(&FixtureStore)};
    TFixtureRoot root(nullptr);
    try {
        ReadComponentResource(&root, "kept:Widget");
        FAIL() << "no EReadError";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "Kept.dfm(3): Property Captoin does not exist");
    }
    // Widget1 had been started when its property failed, so it has to be gone from the root again.
    EXPECT_EQ(root.ComponentCount(), 0);
    try {
        ReadComponentResource(&root, ":/fixtures/Small.dfm");  // a Qt resource, but not in this store
        FAIL() << "no EReadError";
    } catch (const EReadError& e) {
        EXPECT_EQ(e.Message(), "Resource :/fixtures/Small.dfm not found");
    }
    // The returned value shows that FixtureStore was still in place; after null is set, the same
    // name no longer finds anything.
    EXPECT_EQ(SetComponentResourceProc(nullptr), &FixtureStore);
    EXPECT_THROW(ReadComponentResource(&root, "kept:Widget"), EReadError);
}

} // namespace
