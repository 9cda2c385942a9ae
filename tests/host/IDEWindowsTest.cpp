// The IDE's own object graph: what the browser is there to show.
#include "IDEFixture.h"

#include "ActnList.h"
#include "AppBuilder.h"
#include "Forms.h"
#include "ImgList.h"
#include "Menus.h"

#include <functional>

namespace {

// Follows ownership, not the visual parents: each component is handed to f before those it owns.
// The starting owner itself is not passed.
void ForEachComponent(const TComponent* owner, const std::function<void(const TComponent*)>& f)
{
    for (int i = 0; i < owner->GetComponentCount(); ++i) {
        const TComponent* component = owner->GetComponent(i);
        f(component);
        ForEachComponent(component, f);
    }
}

// A component whose class-typed published property holds a component of
// another owner.
bool RefersToAnotherOwner(const TComponent* component)
{
    for (const PPropInfo prop : GetPropInfos(component->ClassInfo())) {
        // Only class-typed properties are read as objects; GetObjectProp is not called for the
        // others.
        if (PropKind(prop) != tkClass) continue;
        // The cast gives null for an empty property and for an object that is not a component,
        // such as a font.
        const auto* held = dynamic_cast<const TComponent*>(GetObjectProp(component, prop));
        // A component that refers to itself, to one with the same owner or to one it owns does not
        // count. An action on the same form as its button is therefore no cross reference, while
        // an image list on another form is.
        if (held && held != component && held->Owner() != component->Owner() && held->Owner() != component)
            return true;
    }
    return false;
}

TEST_F(IDETest, TheApplicationHoldsARealIDEsObjectGraph)
{
    // The kinds overlap: a form is counted as a control too. Only controls and nonVisual divide
    // the components between them.
    int components = 0, unnamed = 0, controls = 0, nonVisual = 0, forms = 0, menus = 0, actionLists = 0,
        imageLists = 0, crossReferences = 0;
    ForEachComponent(Application, [&](const TComponent* c) {
        ++components;
        if (c->Name().empty()) ++unnamed;
        if (dynamic_cast<const TControl*>(c)) ++controls;
        else ++nonVisual;
        if (dynamic_cast<const TCustomForm*>(c)) ++forms;
        if (dynamic_cast<const TMenu*>(c)) ++menus;
        if (dynamic_cast<const TCustomActionList*>(c)) ++actionLists;
        if (dynamic_cast<const TCustomImageList*>(c)) ++imageLists;
        if (RefersToAnotherOwner(c)) ++crossReferences;
    });
    // Lower bounds rather than exact numbers, so that adding components to a window does not break
    // the test. Those against 0 only ask that the kind occurs at all.
    EXPECT_GE(components, 150);
    EXPECT_GT(unnamed, 0);
    EXPECT_GT(controls, 0);
    EXPECT_GT(nonVisual, 0);
    EXPECT_GE(forms, 3);
    EXPECT_GE(menus, 3);
    EXPECT_GE(actionLists, 2);
    EXPECT_GE(imageLists, 2);
    EXPECT_GT(crossReferences, 0);
}

TEST_F(IDETest, EveryFormOfTheIDEIsTheApplications)
{
    // Found by name among the components that Application owns, so a form made with another owner
    // would already fail the lookup.
    for (const char* name : {"AppBuilder", "PropertyInspector", "EditWindow_0", "ProjectManager", "Form1", "Form2",
                             "InstallPackagesDlg", "AboutBox"}) {
        const auto* form = dynamic_cast<TCustomForm*>(Application->FindComponent(name));
        ASSERT_TRUE(form) << name;
        EXPECT_EQ(form->Owner(), Application) << name;
    }
    // The cast brings both sides to the same pointer type before they are compared.
    EXPECT_EQ(Application->MainForm(), static_cast<TCustomForm*>(IDE().MainWindow()));
}

TEST_F(IDETest, TheMainWindowOffersTheMenusOfAnIDE)
{
    const TScriptResult r = Run("dump-menu AppBuilder\n");
    ASSERT_EQ(r.Status, 0) << r;
    std::vector<std::string> top;
    // The dump indents the items below a top menu, so a line that does not begin with a space is a
    // top menu. The "&" marks the access key and is part of the caption.
    for (const auto& line : r.Lines)
        if (!line.starts_with(" ")) top.push_back(line);
    EXPECT_EQ(top, (std::vector<std::string>{"&File", "&Edit", "&Search", "&View", "&Project", "&Run", "&Component",
                                             "&Tools", "&Help"}));
}

} // namespace
