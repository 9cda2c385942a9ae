// Shared pieces of the browser's behaviour tests: the browser shown over a
// small object graph, real clicks and keys on its tree, list, menus and tool
// bar, modal windows answered from inside their loops, and the colours read
// off the painted views.
#pragma once

#include "PropViewMain.h"

#include "Forms.h"
#include "Guard.h"
#include "Prompts.h"
#include "ToolBars.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QTreeView>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace browser_test {

// ---------------------------------------------------------------------------
// Pixels

// The picture of a view as painted, and counts of its pixels by colour.
struct TShot {
    QImage Image;

    template <class P> int Count(QRect r, P&& pred) const
    {
        int n = 0;
        r = r.intersected(Image.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (pred(QColor(Image.pixel(x, y)))) ++n;
        return n;
    }
    // Navy text and its anti-aliased edges on a light ground: clearly blue,
    // red and green alike.
    int Navy(QRect r) const
    {
        return Count(r, [](QColor c) { return c.blue() - c.red() > 40 && std::abs(c.red() - c.green()) < 24; });
    }
    int OfColour(QRect r, QColor colour) const
    {
        return Count(r, [&](QColor c) { return c.rgb() == colour.rgb(); });
    }
    // Text drawn in colour: its stems may be anti-aliased everywhere (the
    // smooth faces at small sizes), so a pixel counts within a few steps.
    int TextOf(QRect r, QColor colour) const
    {
        return Count(r, [&](QColor c) {
            return std::abs(c.red() - colour.red()) + std::abs(c.green() - colour.green()) +
                       std::abs(c.blue() - colour.blue()) <= 24;
        });
    }
};

inline QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }
inline QColor QtColor(TColor c) { return QColor(ColorToQColor(c).rgb()); }

// ---------------------------------------------------------------------------
// Modal windows

// Answers every modal form that opens while it lives, once, from inside the
// form's own loop (the browser's windows are modal).
class TModalAnswer {
public:
    using TAnswer = std::function<void(TCustomForm&)>;

    explicit TModalAnswer(TAnswer answer) : FAnswer(std::move(answer))
    {
        QObject::connect(&FTimer, &QTimer::timeout, [this] { Poll(); });
        FTimer.start(5);
    }
    TModalAnswer(const TModalAnswer&) = delete;
    TModalAnswer& operator=(const TModalAnswer&) = delete;

    // How many modal forms were answered.
    int Count() const { return FCount; }

private:
    void Poll()
    {
        TCustomForm* modal = nullptr;
        for (TCustomForm* form : AllForms())
            if (form->Modal()) modal = form;
        if (modal == FAnswering) return;
        FAnswering = modal;
        if (!modal) return;
        ++FCount;
        Guarded([&] {
            if (!QTest::qWaitForWindowActive(modal->Widget())) ADD_FAILURE() << "the modal window never became active";
            FAnswer(*modal);
        });
    }

    TAnswer FAnswer;
    QTimer FTimer;
    TCustomForm* FAnswering = nullptr;
    int FCount = 0;
};

// The focused widget, or the form's window when nothing in it has the focus.
inline QWidget* KeyTarget(TCustomForm& form)
{
    QWidget* focus = QApplication::focusWidget();
    return focus && focus->window() == form.Widget()->window() ? focus : form.Widget();
}

inline void PressKey(TCustomForm& form, Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(KeyTarget(form), key, modifiers);
}

// The components of owner that are of class T.
template <class T> std::vector<T*> OwnedOf(const TComponent& owner)
{
    std::vector<T*> found;
    for (int i = 0; i < owner.GetComponentCount(); ++i)
        if (auto* c = dynamic_cast<T*>(owner.GetComponent(i))) found.push_back(c);
    return found;
}

// Every live form of class T.
template <class T> int FormsOf()
{
    int n = 0;
    for (TCustomForm* form : AllForms())
        if (dynamic_cast<T*>(form)) ++n;
    return n;
}

// ---------------------------------------------------------------------------
// The browser

// The tree in index order, one line per node: a dot per level, its text.
inline std::vector<std::string> Outline(const TTreeNodes& nodes)
{
    std::vector<std::string> lines;
    for (int i = 0; i < nodes.Count(); ++i) {
        const TTreeNode* n = nodes.GetNodeFromIndex(i);
        lines.push_back(std::string(std::size_t(n->Level()), '.') + n->Text());
    }
    return lines;
}

class TBrowserTest : public testing::Test {
protected:
    // Message boxes and shell requests are recorded, never shown.
    TPromptRecorder Prompts;
    std::unique_ptr<TPropsView> View = std::make_unique<TPropsView>(nullptr);

    // The browser goes before the objects it shows.
    void TearDown() override { View.reset(); }

    // Shows the browser over root and waits until it is the active window.
    // The window is shown modelessly, so the test goes on while it is open.
    void Open(TComponent* root)
    {
        if (!View->Visible()) View->Show();
        View->ShowFor(root);
        ASSERT_TRUE(QTest::qWaitForWindowActive(View->Widget()));
        View->RootNode->Expand(true);
    }

    TTreeNodes& Nodes() const { return *View->TreeView1->Items(); }
    QTreeView& TreeWidget() const { return *qobject_cast<QTreeView*>(View->TreeView1->Widget()); }
    QTableView& ListWidget() const { return *qobject_cast<QTableView*>(View->ListView1->Widget()); }

    // The node reached from the root through children with these texts;
    // nth picks among children of one text.
    TTreeNode* Path(const std::vector<std::string>& texts, int nth = 0) const
    {
        TTreeNode* node = Nodes().GetFirstNode();
        std::size_t level = 0;
        for (const std::string& text : texts) {
            if (!node) return nullptr;
            const bool last = ++level == texts.size();
            TTreeNode* found = nullptr;
            int seen = 0;
            for (TTreeNode* c = node->getFirstChild(); c && !found; c = c->getNextSibling())
                if (c->Text() == text && (!last || seen++ == nth)) found = c;
            node = found;
        }
        return node;
    }
    // Every node that carries object, in index order.
    std::vector<TTreeNode*> NodesOf(const TObject* object) const
    {
        std::vector<TTreeNode*> found;
        for (int i = 0; i < Nodes().Count(); ++i)
            if (Nodes().GetNodeFromIndex(i)->Data() == object) found.push_back(Nodes().GetNodeFromIndex(i));
        return found;
    }
    // node is one of the tree's nodes now.
    bool InTree(const TTreeNode* node) const
    {
        for (int i = 0; i < Nodes().Count(); ++i)
            if (Nodes().GetNodeFromIndex(i) == node) return true;
        return false;
    }

    // A click on the node's text.
    void Click(TTreeNode* node)
    {
        ASSERT_NE(node, nullptr);
        node->MakeVisible();
        const QRect r = ToQRect(node->DisplayRect(true));
        ASSERT_FALSE(r.isEmpty()) << node->Text() << " is not shown";
        QWidget* viewport = TreeWidget().viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, viewport->mapFrom(&TreeWidget(), r.center()));
    }

    // The pane's rows by caption.
    std::vector<std::string> RowNames() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < View->ListView1->Items()->Count(); ++i)
            names.push_back(View->ListView1->Items()->Item(i)->Caption());
        return names;
    }
    TListItem* Row(const std::string& caption) const
    {
        for (int i = 0; i < View->ListView1->Items()->Count(); ++i)
            if (View->ListView1->Items()->Item(i)->Caption() == caption) return View->ListView1->Items()->Item(i);
        return nullptr;
    }
    // The cell of a row in the list's viewport.
    QRect Cell(const TListItem* row, int column) const
    {
        return ListWidget().visualRect(ListWidget().model()->index(row->Index(), column));
    }
    // A click on the row's Value cell.
    void Click(const TListItem* row)
    {
        ASSERT_NE(row, nullptr);
        QTest::mouseClick(ListWidget().viewport(), Qt::LeftButton, {}, Cell(row, 1).center());
    }

    // A key as the user types it, to whatever has the focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = {}) { PressKey(*View, key, modifiers); }

    // Chooses a menu item as the user does: the main menu's items by
    // opening the bar's menu with the mouse (a submenu with the arrow key)
    // and clicking the entry; context menu items through their control: the
    // tool bar's by a right click, the tree's and the list's with the menu
    // key (the control takes the focus first).
    void Choose(TMenuItem* item)
    {
        OpenAndClick(item);
        while (QWidget* popup = QApplication::activePopupWidget()) popup->close();
        // A window the command opened is gone again: the browser is the
        // active window once more before the test goes on.
        if (View->Visible() && !View->Widget()->isActiveWindow()) {
            EXPECT_TRUE(QTest::qWaitForWindowActive(View->Widget()));
        }
    }

    void Click(TToolButton* button) { QTest::mouseClick(button->Widget(), Qt::LeftButton); }

    // The idle work of the event loop: every command's update handler.
    void Idle() const { Application->DoIdle(); }

    TShot ShotOfTree() const { return TShot{TreeWidget().grab().toImage()}; }
    TShot ShotOfList() const { return TShot{ListWidget().viewport()->grab().toImage()}; }
    // The text of node as painted.
    QRect TextRect(const TTreeNode* node) const { return ToQRect(node->DisplayRect(true)); }

    void Save(const char* name) const
    {
        EXPECT_TRUE(View->SaveImage(AnsiString(BROWSER_TEST_OUTPUT_DIR "/") + name));
    }

private:
    void OpenAndClick(TMenuItem* item)
    {
        ASSERT_NE(item, nullptr);
        std::vector<TMenuItem*> chain;  // the item, then its parents up to a top item
        for (TMenuItem* i = item; i->Parent() && i->Parent()->Parent(); i = i->Parent()) chain.push_back(i->Parent());
        chain.insert(chain.begin(), item);
        QMenu* menu = nullptr;
        if (item->GetParentMenu() == View->MainMenu1) {
            auto* bar = static_cast<QMenuBar*>(View->MainMenu1->BarWidget());
            QAction* title = bar->actions().value(chain.back()->MenuIndex());
            ASSERT_NE(title, nullptr);
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
            menu = title->menu();
            chain.pop_back();
        } else {
            auto* popup = static_cast<TPopupMenu*>(item->GetParentMenu());
            if (popup == View->PopupMenu2) {
                QWidget* bar = View->ToolBar1->Widget();
                QTest::mouseClick(bar->window()->windowHandle(), Qt::RightButton, {},
                                  bar->mapTo(bar->window(), QPoint(bar->width() - 10, bar->height() / 2)));
            } else {
                TWinControl* control = popup == View->PopupMenu1 ? static_cast<TWinControl*>(View->ListView1)
                                                                 : static_cast<TWinControl*>(View->TreeView1);
                control->SetFocus();
                Press(Qt::Key_Menu);
            }
            menu = static_cast<QMenu*>(popup->MenuWidget());
        }
        while (true) {
            TMenuItem* next = chain.back();
            chain.pop_back();
            ASSERT_NE(menu, nullptr) << next->Caption();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(menu)) << next->Caption();
            QAction* entry = menu->actions().value(next->MenuIndex());
            ASSERT_NE(entry, nullptr) << next->Caption();
            if (chain.empty()) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(entry).center());
                return;
            }
            menu->setActiveAction(entry);
            QTest::keyClick(menu, Qt::Key_Right);
            menu = entry->menu();
        }
    }
};

}  // namespace browser_test
