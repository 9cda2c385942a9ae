/*
 * Checks where controls end up inside a parent: aligned to its sides, held at a distance by
 * anchors, or narrowed in by bevels, borders, a window frame and a menu bar. A test builds a form,
 * gives it panels through AddPanel, changes a size or a property and compares the bounds with
 * numbers worked out by hand. The panels belong to the parent they are placed in, so no test frees
 * one. The tests that show the form also cover the way back, where the Qt window's size has to
 * reach the form and its children.
 */
#include "VclTest.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>

namespace {

// The bounds go in before the parent and the alignment, so the first layout already finds them:
// the size across the side is kept, and the position decides the order among panels of one side.
TPanel* AddPanel(TWinControl* parent, TAlign align, TRect bounds)
{
    auto* panel = new TPanel(parent);
    panel->SetBoundsRect(bounds);
    panel->SetParent(parent);
    panel->SetAlign(align);
    return panel;
}

// One control per side and one for the rest, each told a size it keeps
// across the aligned direction.
struct TSides {
    TPanel *Top, *Bottom, *Left, *Right, *Client;
};

// The sides are added in the reverse of the order in which they claim room. A layout that followed
// creation order would give the right panel the full height of 300 instead of 250.
TSides AddSides(TWinControl* parent, bool clientFirst)
{
    TSides s{};
    if (clientFirst) s.Client = AddPanel(parent, alClient, Bounds(0, 0, 10, 10));
    s.Right = AddPanel(parent, alRight, Bounds(0, 0, 60, 10));
    s.Left = AddPanel(parent, alLeft, Bounds(0, 0, 50, 10));
    s.Bottom = AddPanel(parent, alBottom, Bounds(0, 0, 10, 20));
    s.Top = AddPanel(parent, alTop, Bounds(0, 0, 10, 30));
    if (!clientFirst) s.Client = AddPanel(parent, alClient, Bounds(0, 0, 10, 10));
    return s;
}

TEST(Layout, AlignedControlsShareTheClientAreaTopBottomLeftRightClient)
{
    for (const bool clientFirst : {false, true}) {
        SCOPED_TRACE(clientFirst ? "client created first" : "client created last");
        auto form = MakeForm(400, 300);
        const TSides s = AddSides(form.get(), clientFirst);
        // Top and bottom take the whole width; left and right what is between them.
        EXPECT_EQ(s.Top->BoundsRect(), Bounds(0, 0, 400, 30));
        EXPECT_EQ(s.Bottom->BoundsRect(), Bounds(0, 280, 400, 20));
        // Of the 300 down, 30 and 20 go to the top and bottom panels, which leaves 250. Across,
        // the client panel gets 400 - 50 - 60 = 290.
        EXPECT_EQ(s.Left->BoundsRect(), Bounds(0, 30, 50, 250));
        EXPECT_EQ(s.Right->BoundsRect(), Bounds(340, 30, 60, 250));
        EXPECT_EQ(s.Client->BoundsRect(), Bounds(50, 30, 290, 250));

        // Width and height change one after the other, and the panels have to follow both: the
        // right one moves to 500 - 60 = 440, and the middle becomes 200 - 30 - 20 = 150 high.
        form->SetClientWidth(500);
        form->SetClientHeight(200);
        EXPECT_EQ(s.Top->BoundsRect(), Bounds(0, 0, 500, 30));
        EXPECT_EQ(s.Bottom->BoundsRect(), Bounds(0, 180, 500, 20));
        EXPECT_EQ(s.Right->BoundsRect(), Bounds(440, 30, 60, 150));
        EXPECT_EQ(s.Client->BoundsRect(), Bounds(50, 30, 390, 150));
    }
}

TEST(Layout, ControlsOfOneSideStackInTheOrderOfTheirPositions)
{
    auto form = MakeForm(400, 300);
    TPanel* lower = AddPanel(form.get(), alTop, Bounds(0, 50, 10, 20));
    TPanel* upper = AddPanel(form.get(), alTop, Bounds(0, 0, 10, 30));
    EXPECT_EQ(upper->Top(), 0);
    EXPECT_EQ(lower->Top(), 30);

    // A hidden control gives its room back, and takes it again when shown.
    upper->Hide();
    EXPECT_EQ(lower->Top(), 0);
    // The lower panel has moved up to 0 by now, yet the upper one must come back above it, so
    // hiding may not lose a panel's place in the order.
    upper->Show();
    EXPECT_EQ(lower->Top(), 30);
    // Growing one moves the next.
    upper->SetHeight(45);
    EXPECT_EQ(lower->Top(), 45);
}

TEST(Layout, AnchorsKeepDistancesWhenTheParentResizes)
{
    struct TCase {
        TAnchors Anchors;
        TRect After;  // for a parent grown from 200 x 100 to 300 x 160
    };
    // The button starts at 20, 10 with 50 x 30, and the parent grows by 100 and 60. Anchored right
    // and bottom only, it moves by the whole growth, to 120, 70. Anchored to two opposite edges it
    // stretches instead, 50 + 100 = 150 wide or 30 + 60 = 90 high. With no anchors it moves by
    // half the growth, to 20 + 50 = 70 and 10 + 30 = 40.
    const TCase cases[] = {
        {TAnchors{akLeft, akTop}, Bounds(20, 10, 50, 30)},
        {TAnchors{akRight, akBottom}, Bounds(120, 70, 50, 30)},
        {TAnchors{akLeft, akRight, akTop}, Bounds(20, 10, 150, 30)},
        {TAnchors{akLeft, akTop, akBottom}, Bounds(20, 10, 50, 90)},
        {TAnchors{}, Bounds(70, 40, 50, 30)},  // neither edge: stays centred
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(SetToString(TypeInfo<TAnchors>(), c.Anchors.Bits(), true));
        auto form = MakeForm(200, 100);
        auto* button = new TButton(form.get());
        button->SetParent(form.get());
        button->SetBounds(20, 10, 50, 30);
        button->SetAnchors(c.Anchors);
        form->SetClientWidth(300);
        form->SetClientHeight(160);
        EXPECT_EQ(button->BoundsRect(), c.After);
        form->SetClientWidth(200);
        form->SetClientHeight(100);
        EXPECT_EQ(button->BoundsRect(), Bounds(20, 10, 50, 30)) << "shrinking back restores the start";
    }
}

TEST(Layout, AnchorsFollowAParentThatAlignmentResizes)
{
    // A bottom panel with a button anchored to its right and bottom edges, as
    // the small windows of the browser have.
    auto form = MakeForm(327, 178);
    auto* memo = new TMemo(form.get());
    memo->SetParent(form.get());
    memo->SetAlign(alClient);
    TPanel* panel = AddPanel(form.get(), alBottom, Bounds(0, 137, 327, 41));
    panel->SetBevelOuter(bvNone);
    auto* button = new TButton(form.get());
    button->SetParent(panel);
    button->SetBounds(247, 6, 75, 25);
    button->SetAnchors(TAnchors{akRight, akBottom});
    EXPECT_EQ(memo->BoundsRect(), Bounds(0, 0, 327, 137));

    // The button is 5 from the panel's right edge (327 - 247 - 75), so 100 more in width moves it
    // to 347. The panel keeps its height of 41, so the button's top stays at 6 although the form
    // got taller.
    form->SetClientWidth(427);
    form->SetClientHeight(278);
    EXPECT_EQ(panel->BoundsRect(), Bounds(0, 237, 427, 41));
    EXPECT_EQ(memo->BoundsRect(), Bounds(0, 0, 427, 237));
    EXPECT_EQ(button->BoundsRect(), Bounds(347, 6, 75, 25));
    EXPECT_EQ(button->Widget()->geometry(), QRect(347, 6, 75, 25)) << "the widget shows the control's bounds";
}

TEST(Layout, BevelsAndBorderNarrowTheAreaOfAlignedChildren)
{
    auto form = MakeForm(200, 100);
    TPanel* panel = AddPanel(form.get(), alClient, Bounds(0, 0, 10, 10));
    panel->SetBevelOuter(bvRaised);
    panel->SetBevelInner(bvLowered);
    panel->SetBevelWidth(2);
    panel->SetBorderWidth(3);
    TPanel* inner = AddPanel(panel, alClient, Bounds(0, 0, 10, 10));
    // Two bevels of 2 and a border of 3 make 7 on each side: 200 - 14 = 186 and 100 - 14 = 86.
    // Without the inner bevel 5 remain.
    EXPECT_EQ(inner->BoundsRect(), Bounds(7, 7, 186, 86));
    panel->SetBevelInner(bvNone);
    EXPECT_EQ(inner->BoundsRect(), Bounds(5, 5, 190, 90));
}

TEST(Layout, FormSizeIsTheWindowWithFrameAndMenuBar)
{
    TForm form(nullptr);
    form.SetBounds(60, 75, 901, 623);
    EXPECT_EQ(form.ClientWidth(), 893);
    EXPECT_EQ(form.ClientHeight(), 596);
    TPanel* bar = AddPanel(&form, alTop, Bounds(0, 0, 10, 24));
    TPanel* rest = AddPanel(&form, alClient, Bounds(0, 0, 10, 10));

    QWidget menuBar;  // the menus unit's bar stands here
    form.SetMenuBarWidget(&menuBar);
    EXPECT_EQ(form.Width(), 901) << "the window keeps its size";
    // The bar's 596 - 577 = 19 pixels come out of the client area, and the client panel below the
    // 24 high one shrinks to 553.
    EXPECT_EQ(form.ClientHeight(), 577);
    EXPECT_EQ(bar->Width(), 893);
    EXPECT_EQ(rest->BoundsRect(), Bounds(0, 24, 893, 553));
    EXPECT_EQ(menuBar.geometry(), QRect(0, 0, 893, MenuBarHeight));
    form.SetMenuBarWidget(nullptr);
    EXPECT_EQ(form.ClientHeight(), 596);
    EXPECT_EQ(rest->Height(), 572);

    // A dialog frame is thinner; changing the frame keeps the client area.
    form.SetBorderStyle(bsDialog);
    // The frame now takes 899 - 893 = 6 across where it took 8 before, so the window gets narrower
    // around the same client area.
    EXPECT_EQ(form.ClientWidth(), 893);
    EXPECT_EQ(form.Width(), 899);
    form.SetClientHeight(178);
    EXPECT_EQ(form.Height(), 178 + 25);
}

TEST(Layout, ShownWindowTakesTheSizeTheWindowSystemGivesIt)
{
    auto form = MakeForm(300, 200);
    TPanel* rest = AddPanel(form.get(), alClient, Bounds(0, 0, 10, 10));
    ASSERT_TRUE(ShowActive(*form));
    form->Widget()->resize(350, 260);  // as a user dragging the frame
    // The resize reaches the form through Qt's events, so the width is waited for; the height and
    // the panel must then be right without another wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return form->ClientWidth() == 350; }));
    EXPECT_EQ(form->ClientHeight(), 260);
    EXPECT_EQ(rest->BoundsRect(), Bounds(0, 0, 350, 260));
}

} // namespace

namespace {

TEST(FormConstraints, AFormStaysWithinItsLeastAndMostSize)
{
    auto form = MakeForm(300, 200);
    TSizeConstraints* c = form->Constraints();
    c->SetMinWidth(250);
    c->SetMinHeight(150);
    c->SetMaxWidth(600);
    form->SetBounds(0, 0, 100, 80);
    EXPECT_EQ(form->Width(), 250);
    EXPECT_EQ(form->Height(), 150);
    form->SetWidth(900);
    EXPECT_EQ(form->Width(), 600);
    form->SetHeight(2000);
    EXPECT_EQ(form->Height(), 2000) << "no most height given";

    ASSERT_TRUE(ShowActive(*form));
    QWidget* window = form->Widget();
    // The constraints measure the whole window but Qt's limits measure the client area, so the
    // frame is taken off: 250 - 8 = 242 across and 150 - 8 - 19 = 123 down.
    EXPECT_EQ(window->minimumSize(), QSize(250 - 8, 150 - 8 - 19)) << "the client area's least size";
    EXPECT_EQ(window->maximumWidth(), 600 - 8);
    window->resize(50, 40);  // as the window system would, were it to ignore the least size
    EXPECT_GE(form->Width(), 250);

    c->SetMinWidth(400);
    EXPECT_EQ(form->Width(), 400) << "a new least size takes effect at once";
}

} // namespace
