// The browser's own window description, read into a form of the same class
// name: every menu, action, tool bar and status bar property it gives
// exists, and the window comes out with the commands the browser relies on.
#include "CommandTest.h"

#include "ClassBuilder.h"
#include "DescriptionParser.h"
#include "Reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

// Records the senders of the description's handlers.
class TPropsView : public TForm {
    DECLARE_CLASS(TPropsView, TForm)
public:
    using TForm::TForm;
    // The calls in the order they came. The names are string literals passed by the handlers
    // below, so keeping the bare pointers is enough; compare them by content, not by address.
    std::vector<std::pair<const char*, TObject*>> Calls;

    void Record(const char* handler, TObject* sender) { Calls.emplace_back(handler, sender); }
    void FormActivate(TObject* sender) { Record("FormActivate", sender); }
    void UnknownActionExecute(TObject* sender)
    {
        Record("UnknownActionExecute", sender);
        auto* action = static_cast<TCustomAction*>(sender);
        // Toggles the action, as a filter command would, so that a test can see the change on the
        // tool button tied to it. The cast relies on the description binding this handler to
        // actions only.
        action->SetChecked(!action->Checked());
    }
    void ViewControlsActionExecute(TObject* sender) { Record("ViewControlsActionExecute", sender); }
    void CloseMenuItemClick(TObject* sender) { Record("CloseMenuItemClick", sender); }
    void Ignore(TObject*) {}
    // These handlers have longer parameter lists than a plain notification, so Ignore cannot stand
    // in for them and each needs a method of its own shape.
    void TreeView1Change(TObject*, TTreeNode*) {}
    void TreeView1AdvancedCustomDrawItem(TCustomTreeView*, TTreeNode*, TCustomDrawState, TCustomDrawStage, bool&, bool&) {}
    void ListView1AdvancedCustomDrawItem(TCustomListView*, TListItem*, TCustomDrawState, TCustomDrawStage, bool&) {}
};

// The browser's window description, as the file holds it.
std::string DescriptionText()
{
    std::ifstream file(VCL_BROWSER_DESCRIPTION);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

// The handler names an object's events and those of its children bind to:
// every identifier given to an On... property.
void CollectHandlerNames(const std::vector<TDescProperty>& properties, std::set<std::string>& names)
{
    for (const TDescProperty& prop : properties) {
        const std::string_view path = prop.Path;
        // Takes the part of the path after the last dot. Without a dot rfind gives npos, and npos
        // + 1 wraps to 0, so the whole path is kept: Font.OnChange gives OnChange, and OnClick
        // stays OnClick.
        const std::string_view last = path.substr(path.rfind('.') + 1);
        if (last.starts_with("On") && prop.Value.Kind == TDescValueKind::Ident)
            names.insert(prop.Value.Text);
        // A property can hold a collection whose items have properties of their own, so handlers
        // named in there are collected as well.
        for (const TDescItem& item : prop.Value.Items) CollectHandlerNames(item.Properties, names);
    }
}

// Goes down the whole tree of objects. Since names is a set, a handler shared by several objects
// is collected once.
void CollectHandlerNames(const TDescObject& object, std::set<std::string>& names)
{
    CollectHandlerNames(object.Properties, names);
    for (const TDescObject& child : object.Children) CollectHandlerNames(child, names);
}

// The handlers above record or take their own parameters; every other name
// the description binds is taken from the description itself and ignores
// its sender. A description that cannot be parsed publishes none of them,
// and reading it then fails the test with the parser's message.
IMPLEMENT_CLASS(TPropsView, PropViewMain)
{
    p.Method<&TPropsView::FormActivate>("FormActivate");
    p.Method<&TPropsView::UnknownActionExecute>("UnknownActionExecute");
    p.Method<&TPropsView::ViewControlsActionExecute>("ViewControlsActionExecute");
    p.Method<&TPropsView::CloseMenuItemClick>("CloseMenuItemClick");
    p.Method<&TPropsView::TreeView1Change>("TreeView1Change");
    p.Method<&TPropsView::TreeView1AdvancedCustomDrawItem>("TreeView1AdvancedCustomDrawItem");
    p.Method<&TPropsView::ListView1AdvancedCustomDrawItem>("ListView1AdvancedCustomDrawItem");
    // Must list the same names as the Method calls above. A name left out here would be published
    // a second time below, bound to Ignore.
    const std::set<std::string> own = {"FormActivate",    "UnknownActionExecute", "ViewControlsActionExecute",
                                       "CloseMenuItemClick", "TreeView1Change",   "TreeView1AdvancedCustomDrawItem",
                                       "ListView1AdvancedCustomDrawItem"};
    std::set<std::string> names;
    try {
        // The names are collected only after the whole text has been parsed, so an error in the
        // text leaves the set empty rather than half filled.
        CollectHandlerNames(ParseDescription(DescriptionText(), "PropViewMain.dfm"), names);
    } catch (const Exception&) {
    }
    // Binds each remaining name to the one handler that does nothing, so a new plain event in the
    // description needs no change here.
    for (const std::string& name : names)
        if (!own.contains(name)) p.Method<&TPropsView::Ignore>(name);
}

// The window read from the description; a fault fails the test with the
// reader's message.
std::unique_ptr<TPropsView> ReadBrowser()
{
    auto form = std::make_unique<TPropsView>(nullptr);
    try {
        ReadWindowDescription(form.get(), DescriptionText(), "PropViewMain.dfm");
    } catch (const Exception& e) {
        ADD_FAILURE() << e.Message();
        // The failure is already recorded, and null tells the caller to stop; each test asserts on
        // it before using the form.
        return nullptr;
    }
    return form;
}

// Looks a component up by name and by type: the cast gives null for a component of another class
// too, so a wrong type fails just like a missing name, and the message says which one it was.
template <class T> T* Find(const TComponent& form, const char* name)
{
    auto* found = dynamic_cast<T*>(form.FindComponent(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
}

TEST(BrowserDescription, MenusActionsToolBarAndStatusBarComeOutAsWritten)
{
    const std::unique_ptr<TPropsView> form = ReadBrowser();
    ASSERT_NE(form, nullptr);
    const TPropsView& f = *form;

    auto* menu = Find<TMainMenu>(f, "MainMenu1");
    EXPECT_EQ(f.Menu(), menu);
    ASSERT_EQ(menu->Items()->Count(), 4);
    EXPECT_EQ(menu->Items()->Items(1)->Caption(), "Property &Filter");
    auto* filter = Find<TMenuItem>(f, "Properties1");
    EXPECT_EQ(filter->Count(), 18) << "Preset Filters..., 13 type filters and 4 separators";
    EXPECT_TRUE(Find<TMenuItem>(f, "N3")->IsLine());

    auto* integers = Find<TMenuItem>(f, "Integers1");
    // The item and the action are separate components, so the link is checked first and then what
    // the item shows.
    EXPECT_EQ(integers->Action(), f.FindComponent("IntegerAction"));
    EXPECT_EQ(integers->Caption(), "Integers");
    EXPECT_EQ(integers->ShortCut(), Ctrl('I'));
    EXPECT_EQ(integers->ImageIndex(), 1);
    EXPECT_EQ(Find<TMenuItem>(f, "Interfaces1")->ShortCut(), Ctrl('N')) << "the description's choice";
    // The way back from a key to its item, which is how a key press finds its command.
    EXPECT_EQ(menu->FindShortCut(Ctrl('I')), integers);
    EXPECT_EQ(Find<TMenuItem>(f, "Controls1")->Hint(), "Controls") << "the item's own hint";
    EXPECT_EQ(Find<TMenuItem>(f, "Objects1")->Hint(), "View Objects|View Objects");
    EXPECT_EQ(Find<TMenuItem>(f, "CloseMenuItem")->ShortCut(), TShortCut(VK_ESCAPE));
    EXPECT_TRUE(Find<TMenuItem>(f, "Strings1")->Checked());
    // Goto Object appears in the main menu, in a popup menu and as ToolButton18 on the tool bar,
    // and starts disabled in all three.
    EXPECT_FALSE(Find<TMenuItem>(f, "GotoObject1")->Enabled());
    EXPECT_FALSE(Find<TMenuItem>(f, "GotoObject2")->Enabled()) << "in PopupMenu1 as well";
    auto* common = Find<TMenuItem>(f, "CommonProperties1");
    EXPECT_TRUE(common->RadioItem());
    EXPECT_EQ(common->GroupIndex(), 1);
    EXPECT_FALSE(common->Checked());
    EXPECT_EQ(common->Parent(), f.FindComponent("PresetFilter1"));

    auto* list = Find<TActionList>(f, "ActionList1");
    EXPECT_EQ(list->ActionCount(), 22);
    EXPECT_EQ(list->Images(), f.FindComponent("ImageList1"));
    EXPECT_EQ(Find<TActionList>(f, "ActionList2")->ActionCount(), 4);
    EXPECT_EQ(Find<TAction>(f, "ViewHierarhyAction")->Category(), "Actions");

    auto* bar = Find<TToolBar>(f, "ToolBar1");
    EXPECT_EQ(bar->Align(), alTop);
    EXPECT_EQ(bar->Height(), 24);
    EXPECT_TRUE(bar->Flat());
    EXPECT_EQ(bar->PopupMenu(), f.FindComponent("PopupMenu2"));
    // The left edges that follow from the widths: a button takes 23 and a separator 8. Four
    // buttons reach 4 * 23 = 92, where ToolButton5 stands as a separator, so the next button
    // begins at 100. The other steps of 8 are at 169, 223, 323 and 377, which makes 18 buttons and
    // 5 separators.
    const int lefts[] = {0, 23, 46, 69, 92, 100, 123, 146, 169, 177, 200, 223,
                         231, 254, 277, 300, 323, 331, 354, 377, 385, 408, 431};
    ASSERT_EQ(bar->ButtonCount(), 23);
    for (int i = 0; i < 23; ++i) EXPECT_EQ(bar->Buttons(i)->Left(), lefts[i]) << bar->Buttons(i)->Name();
    EXPECT_EQ(Find<TToolButton>(f, "ToolButton5")->Width(), 8);
    EXPECT_EQ(Find<TToolButton>(f, "ToolButton1")->Widget()->toolTip(), "Integers");
    EXPECT_EQ(Find<TToolButton>(f, "ToolButton21")->Widget()->toolTip(), "View Objects");
    // The button has no state of its own here: it is down while its action is checked.
    EXPECT_TRUE(Find<TToolButton>(f, "ToolButton3")->Down()) << "Strings is on at start";
    EXPECT_FALSE(Find<TToolButton>(f, "ToolButton18")->Enabled()) << "Goto Object starts disabled";

    EXPECT_EQ(Find<TListView>(f, "ListView1")->PopupMenu(), f.FindComponent("PopupMenu1"));
    EXPECT_EQ(Find<TTreeView>(f, "TreeView1")->PopupMenu(), f.FindComponent("PopupMenu3"));
    EXPECT_EQ(Find<TPopupMenu>(f, "PopupMenu3")->Images(), f.FindComponent("ImageList1"));

    auto* status = Find<TStatusBar>(f, "StatusBar1");
    EXPECT_EQ(status->Align(), alBottom);
    EXPECT_EQ(status->Height(), 19);
    EXPECT_TRUE(status->SimplePanel());
    EXPECT_TRUE(status->AutoHint());
}

TEST(BrowserDescription, KeysAndTheViewHeaderReachTheirHandlers)
{
    std::unique_ptr<TPropsView> form = ReadBrowser();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(ShowActive(*form));
    form->Calls.clear();  // the activation
    QWidget* window = form->Widget();

    Find<TTreeView>(*form, "TreeView1")->SetFocus();
    // The key goes to whichever widget really has the focus inside the tree, so it has to find its
    // way from there to the form's commands.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    // Exactly one call: the key must not run the command again on its way through the parents. The
    // assertion also guards the index used next.
    ASSERT_EQ(form->Calls.size(), 1u);
    EXPECT_EQ(form->Calls[0].second, form->FindComponent("ArrayAction")) << "from the tree";
    Find<TListView>(*form, "ListView1")->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::ControlModifier);
    ASSERT_EQ(form->Calls.size(), 2u);
    EXPECT_EQ(form->Calls[1].second, form->FindComponent("IntegerAction")) << "from the list";
    // The handler toggled IntegerAction, and the button has to follow it.
    EXPECT_TRUE(Find<TToolButton>(*form, "ToolButton1")->Down());
    form->Calls.clear();

    RightClick(Rows(Find<TTreeView>(*form, "TreeView1")), QPoint(30, 30));
    EXPECT_TRUE(Find<TPopupMenu>(*form, "PopupMenu3")->IsOpen());
    // An open popup menu takes the keys and clicks meant for the window, so it is closed before
    // the next step.
    CloseMenus();

    // Opening the header's drop-down already counts as a click on it, so its handler runs before
    // any item inside is chosen.
    ASSERT_NE(OpenBarMenu(form->Menu(), Find<TMenuItem>(*form, "ObjectsView1")), nullptr);
    ASSERT_EQ(form->Calls.size(), 1u);
    EXPECT_STREQ(form->Calls[0].first, "ViewControlsActionExecute");
    EXPECT_EQ(form->Calls[0].second, form->FindComponent("ObjectsView1")) << "the header's own click handler";
    CloseMenus();

    // Escape is the shortcut of CloseMenuItem, but an open menu would take the key to close
    // itself, hence CloseMenus first. Calls was not cleared after the header's click, so this call
    // is the second one.
    QTest::keyClick(window, Qt::Key_Escape);
    ASSERT_EQ(form->Calls.size(), 2u);
    EXPECT_STREQ(form->Calls[1].first, "CloseMenuItemClick");
}

// A look at the browser's command surfaces with their real pictures: the
// picture is written beside the test, and checked for the parts it shows.
TEST(BrowserDescription, TheWindowDrawsItsBarsWithAPressedButton)
{
    std::unique_ptr<TPropsView> form = ReadBrowser();
    ASSERT_NE(form, nullptr);
    form->SetClientHeight(200);
    auto* status = Find<TStatusBar>(*form, "StatusBar1");
    // With AutoHint on, the status bar shows the hint of whatever is under the mouse, which could
    // replace the text set next.
    status->SetAutoHint(false);
    status->SetSimpleText("Show/hide integer properties");
    ASSERT_TRUE(ShowActive(*form));
    // Lets the pending layout and painting run before the picture is taken.
    RunLoop(20);
    EXPECT_TRUE(form->SaveImage(VCL_TEST_OUTPUT_DIR "/browser-commands.png"));

    auto* bar = Find<TToolBar>(*form, "ToolBar1");
    EXPECT_EQ(bar->Widget()->mapTo(form->Widget(), QPoint(0, 0)).y(), MenuBarHeight) << "right below the menu bar";
    // ToolButton3 (Strings) is pressed; the same picture released looks different.
    auto* strings = Find<TToolButton>(*form, "ToolButton3");
    // Two pictures of the same button are compared instead of single colours, so the check does
    // not depend on how the style draws a pressed button.
    const QImage pressed = strings->Widget()->grab().toImage();
    // Only the action is changed. The picture can differ only if the button follows its action and
    // draws the new state.
    static_cast<TAction*>(strings->Action())->SetChecked(false);
    EXPECT_NE(strings->Widget()->grab().toImage(), pressed);
    const QImage withText = status->Widget()->grab().toImage();
    status->SetSimpleText("");
    EXPECT_NE(status->Widget()->grab().toImage(), withText) << "the status text is drawn";
}

} // namespace

namespace {

// At its least size the browser keeps both panes and every tool button.
TEST(BrowserDescription, TheWindowsLeastSizeKeepsBothPanesAndTheToolBar)
{
    const std::unique_ptr<TPropsView> form = ReadBrowser();
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(ShowActive(*form));
    // Asks for less than the description allows, so the form has to stop at its least width and
    // height. The checks on the panes and the tool bar below are made at that size.
    form->SetBounds(form->Left(), form->Top(), 200, 120);
    EXPECT_EQ(form->Width(), form->Constraints()->MinWidth());
    EXPECT_EQ(form->Height(), form->Constraints()->MinHeight());
    EXPECT_GT(form->Constraints()->MinWidth(), 0);
    EXPECT_GE(Find<TListView>(*form, "ListView1")->Width(), 150) << "the property list stays usable";
    EXPECT_GE(Find<TTreeView>(*form, "TreeView1")->Height(), 100);
    auto* bar = Find<TToolBar>(*form, "ToolBar1");
    // Buttons that do not fit the bar's width would be listed here, so an empty list means the
    // least width has room for the whole row.
    EXPECT_TRUE(bar->OverflowedButtons().empty()) << "every button shown";
    // The limit must also be set on the Qt window; the form's own check of SetBounds does not keep
    // a user from dragging the frame smaller.
    const QSize least = form->Widget()->minimumSize();
    EXPECT_GT(least.width(), 0) << "the window system keeps the window as large";
}

} // namespace
