// The controls that draw themselves, windowed or not, paint the same way: on
// their canvas, bound for the paint, with their own font.
#include "VclTest.h"

#include "Controls.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// What Paint saw of the canvas, and a red square drawn on it.
struct TPaintSeen {
    int Paints = 0;
    bool Painting = false;
    int FontSize = 0;
};

// One Paint body is compiled into both base classes, so a difference in what the test sees can
// only come from the base.
template <class Base> class TSquare : public Base {
public:
    // The record is held by reference, so it has to live as long as the control can still paint.
    explicit TSquare(TComponent* owner, TPaintSeen& seen) : Base(owner), FSeen(seen) {}

protected:
    void Paint() override
    {
        // The base depends on the template parameter, so Canvas is only found through this.
        TCanvas* canvas = this->Canvas();
        ++FSeen.Paints;
        // Painting and FontSize are overwritten by each paint, so the test reads the state of the
        // latest one.
        FSeen.Painting = canvas->Painting();
        FSeen.FontSize = canvas->Font()->Size();
        canvas->Brush()->SetColor(clRed);
        canvas->FillRect(Rect(0, 0, 10, 10));
    }

private:
    TPaintSeen& FSeen;
};

struct TPaintCase {
    const char* Name;
    TControl* (*Make)(TComponent* owner, TPaintSeen& seen);
};

class SelfPaintedControls : public testing::TestWithParam<TPaintCase> {};

TEST_P(SelfPaintedControls, PaintOnTheirBoundCanvasWithTheirFont)
{
    auto form = MakeForm(200, 100);
    TPaintSeen seen;
    TControl* control = GetParam().Make(form.get(), seen);
    control->SetParent(form.get());
    control->SetBounds(10, 10, 40, 30);
    // The font stops following the form's before the size is set, so 17 is the control's own
    // value.
    control->SetParentFont(false);
    control->Font()->SetSize(17);
    ASSERT_TRUE(ShowActive(*form));

    const QImage shot = control->Widget()->grab().toImage();
    // Showing the form may already have painted the control before the grab, so the count has only
    // a lower bound.
    EXPECT_GE(seen.Paints, 1);
    EXPECT_TRUE(seen.Painting);
    EXPECT_EQ(seen.FontSize, 17);
    // Pixel (5, 5) lies well inside the 10 x 10 square.
    EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(255, 0, 0));

    // Without a fresh paint that takes the font again, FontSize would still read 17.
    control->Font()->SetSize(9);
    control->Widget()->grab();
    EXPECT_EQ(seen.FontSize, 9) << "each paint takes the control's font as it is";
}

INSTANTIATE_TEST_SUITE_P(Paint, SelfPaintedControls,
                         testing::Values(TPaintCase{"graphic_control",
                                                    [](TComponent* owner, TPaintSeen& seen) -> TControl* {
                                                        return new TSquare<TGraphicControl>(owner, seen);
                                                    }},
                                         TPaintCase{"custom_control",
                                                    [](TComponent* owner, TPaintSeen& seen) -> TControl* {
                                                        return new TSquare<TCustomControl>(owner, seen);
                                                    }}),
                         [](const auto& info) { return std::string(info.param.Name); });

} // namespace
