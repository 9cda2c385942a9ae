// Shared pieces of the browser's tests: showing the window modally with the
// test's steps run inside its loop, reading the tree and the menus as text,
// watching components go, and pressing keys where the focus is.
#pragma once

#include "CommandTest.h"
#include "FreeWatch.h"
#include "ScopedShot.h"

#include "PropViewMain.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

// Waits until form is the application's active form. (The window system's
// word is not enough: a hidden window can still pass for the focus window.)
inline bool WaitActive(TCustomForm& form)
{
    return QTest::qWaitFor([&] { return form.Active() && QApplication::activeWindow() == form.Widget(); });
}

// The IDE's main window, shown and active: the browser opens from it and
// hands the activation back to it when it closes, so that every showing of
// the browser is an activation of its own. (Without another window, the
// offscreen window system keeps a hidden window as its focus window and
// never activates it again when it is shown once more.)
class TIdeWindow {
public:
    TIdeWindow()
    {
        FForm->SetCaption("IDE");
        EXPECT_TRUE(ShowActive(*FForm));
    }
    TForm& Form() { return *FForm; }

private:
    std::unique_ptr<TForm> FForm = MakeForm(300, 200);
};

// Shows view for root (ShowFor, modally) and runs steps inside its loop once
// the window is the active one; the window is closed after the steps however
// they end, so a failed step cannot leave the loop running.
inline void WhileShown(TPropsView& view, TComponent* root, const std::function<void()>& steps)
{
    bool ran = false;
    const TScopedShot shot([&] {
        struct TCloser {
            TPropsView& View;
            ~TCloser()
            {
                if (View.Visible() && View.ModalResult() == mrNone) View.Close();
            }
        } closer{view};
        ran = true;
        EXPECT_TRUE(view.Visible()) << "ShowFor shows a hidden window";
        EXPECT_TRUE(WaitActive(view));
        steps();
    });
    try {
        view.ShowFor(root);
    } catch (const Exception& e) {
        ADD_FAILURE() << "ShowFor raised: " << e.Message();
    }
    EXPECT_TRUE(ran) << "the window was not shown modally";
    EXPECT_FALSE(view.Visible());
}

// One line per node, in index order: two blanks per level, the text, the
// image index, and the selected-image index where it differs.
inline std::string TreeDump(const TTreeView& tree)
{
    std::string dump;
    const TTreeNodes& nodes = *tree.Items();
    for (int i = 0; i < nodes.Count(); ++i) {
        const TTreeNode* node = nodes[i];
        dump += std::string(2 * std::size_t(node->Level()), ' ') + node->Text().c_str() + " " +
                std::to_string(node->ImageIndex());
        if (node->SelectedIndex() != node->ImageIndex()) dump += "/" + std::to_string(node->SelectedIndex());
        dump += "\n";
    }
    return dump;
}

// The texts of the expanded nodes, in index order.
inline std::vector<std::string> ExpandedNodes(const TTreeView& tree)
{
    std::vector<std::string> texts;
    for (int i = 0; i < tree.Items()->Count(); ++i)
        if (tree.Items()->Item(i)->Expanded()) texts.emplace_back(tree.Items()->Item(i)->Text().c_str());
    return texts;
}

// The first node with text, or none.
inline TTreeNode* NodeByText(const TTreeView& tree, const std::string& text)
{
    for (int i = 0; i < tree.Items()->Count(); ++i)
        if (tree.Items()->Item(i)->Text() == text) return tree.Items()->Item(i);
    return nullptr;
}

// A menu's items as text: two blanks per level, the caption, the linked
// command in angle brackets, the picture, the shortcut, an item's own hint
// where it differs from its command's, radio group, check mark and
// disabled state.
inline std::string MenuDump(const TMenuItem& parent, int level = 0)
{
    std::string dump;
    for (int i = 0; i < parent.Count(); ++i) {
        const TMenuItem& item = *parent.Items(i);
        std::string line = std::string(2 * std::size_t(level), ' ') + item.Caption().c_str();
        const auto* action = dynamic_cast<const TCustomAction*>(item.Action());
        if (action) line += " <" + std::string(action->Name().c_str()) + ">";
        if (item.ImageIndex() >= 0) line += " #" + std::to_string(item.ImageIndex());
        if (item.ShortCut() != TShortCut(0)) line += " [" + std::string(ShortCutToText(item.ShortCut()).c_str()) + "]";
        if (action ? item.Hint() != action->Hint() : !item.Hint().empty())
            line += " hint=\"" + std::string(item.Hint().c_str()) + "\"";
        if (item.RadioItem()) line += " radio " + std::to_string(item.GroupIndex());
        if (item.Checked()) line += " checked";
        if (!item.Enabled()) line += " disabled";
        dump += line + "\n" + MenuDump(item, level + 1);
    }
    return dump;
}

// Presses key with modifiers on the widget that has the focus.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr) << "nothing has the focus";
    QTest::keyClick(focus, key, modifiers);
}

// Clicks a tool button in its middle.
inline void ClickButton(TToolButton* button)
{
    QTest::mouseClick(button->Widget(), Qt::LeftButton, {}, button->Widget()->rect().center());
}

// Chooses item from the window's main menu by clicking through the menus
// from its top-level item down.
inline void ChooseFromMenu(TPropsView& view, TMenuItem* item)
{
    std::vector<TMenuItem*> path;
    for (TMenuItem* i = item; i && i->Parent(); i = i->Parent()) path.insert(path.begin(), i);
    ASSERT_FALSE(path.empty());
    QMenu* menu = OpenBarMenu(view.MainMenu1, path.front());
    ASSERT_NE(menu, nullptr) << path.front()->Caption();
    for (std::size_t i = 1; i + 1 < path.size(); ++i) {
        QAction* entry = QtAction(menu, path[i]);
        ASSERT_NE(entry, nullptr);
        menu->setActiveAction(entry);  // opens the submenu, as hovering does
        QMenu* sub = entry->menu();
        ASSERT_TRUE(sub && QTest::qWaitForWindowExposed(sub)) << path[i]->Caption();
        menu = sub;
    }
    if (path.size() > 1) ClickEntry(menu, path.back());
}

// Clicks the row of node in the tree.
inline void ClickNode(TTreeView* tree, const TTreeNode* node)
{
    const TRect r = node->DisplayRect(true);
    ASSERT_GT(r.Width(), 0) << node->Text() << " is not shown";
    QWidget* view = tree->Widget();
    QWidget* viewport = static_cast<QAbstractScrollArea*>(view)->viewport();
    const QPoint at((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(view, at));
}

// Clicks the row of item in the list.
inline void ClickRow(TListView* list, const TListItem* item)
{
    const TRect r = item->DisplayRect();
    ASSERT_GT(r.Width(), 0) << item->Caption() << " is not shown";
    QWidget* view = list->Widget();
    QWidget* viewport = static_cast<QAbstractScrollArea*>(view)->viewport();
    QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(view, QPoint(r.Left + 10, (r.Top + r.Bottom) / 2)));
}

// The row whose first column reads caption, or none.
inline TListItem* RowByCaption(const TListView& list, const std::string& caption)
{
    for (int i = 0; i < list.Items()->Count(); ++i)
        if (list.Items()->Item(i)->Caption() == caption) return list.Items()->Item(i);
    return nullptr;
}
