// Builds a small dialog like the About box and checks that it really draws:
// the picture of the window shows the panel, the label's colours and the image.
#include "VclTest.h"

#include "ExtCtrls.h"
#include "StdCtrls.h"

#include <gtest/gtest.h>

namespace {

TEST(Screenshot, ADialogDrawsItsControls)
{
    TForm dialog(nullptr);
    dialog.SetBorderStyle(bsDialog);
    dialog.SetCaption("About QTV IDE Quillex Expert ");
    dialog.SetClientWidth(375);
    dialog.SetClientHeight(140);
    dialog.Font()->SetColor(clBlack);

    auto* panel = new TPanel(&dialog);
    panel->SetParent(&dialog);
    panel->SetBounds(3, 6, 368, 100);
    panel->SetBevelInner(bvRaised);
    panel->SetBevelOuter(bvLowered);

    auto* image = new TImage(&dialog);
    image->SetParent(panel);
    image->SetBounds(8, 10, 150, 76);
    image->Picture()->LoadFromFile(":/vcltests/Block.png");
    image->SetTransparent(true);
    image->SetAutoSize(true);
    EXPECT_EQ(image->Width(), 8) << "sized to the picture";

    auto* name = new TLabel(&dialog);
    name->SetParent(panel);
    name->SetAutoSize(false);
    name->SetBounds(164, 12, 200, 35);
    name->SetAlignment(taCenter);
    name->SetCaption("QTV IDE Quillex Expert \r\nv 1.21b");
    name->Font()->SetColor(clNavy);
    name->Font()->SetSize(10);
    name->Font()->SetStyle(TFontStyles{fsBold});
    name->SetColor(clYellow);

    auto* mail = new TLabel(&dialog);
    mail->SetParent(panel);
    mail->SetBounds(222, 68, 10, 10);
    mail->SetCaption("someone@example.org");
    mail->Font()->SetColor(clBlue);
    mail->Font()->SetStyle(TFontStyles{fsUnderline});
    mail->SetTransparent(true);
    EXPECT_GT(mail->Width(), 60) << "AutoSize fits the text";

    auto* ok = new TButton(&dialog);
    ok->SetParent(&dialog);
    ok->SetBounds(155, 111, 75, 24);
    ok->SetCaption("OK");

    const QImage shot = dialog.Grab();
    ASSERT_TRUE(dialog.SaveImage(VCL_TEST_OUTPUT_DIR "/AboutLike.png"));
    EXPECT_EQ(shot.size(), QSize(375, 140));
    auto at = [&](int x, int y) { return QColor(shot.pixel(x, y)); };
    auto rgb = [](TColor c) { return QColor(ColorToQColor(c).rgb()); };
    // Panel face, the label's own background, the picture's blue block where the
    // picture is opaque and the panel face where it is transparent.
    EXPECT_EQ(at(200, 3), rgb(clBtnFace));
    EXPECT_EQ(at(3 + 164 + 1, 6 + 12 + 33), QColor(255, 255, 0));
    EXPECT_EQ(at(3 + 8 + 3, 6 + 10 + 2), QColor(0, 0, 255));
    EXPECT_EQ(at(3 + 8 + 0, 6 + 10 + 5), rgb(clBtnFace));
    // Some navy text inside the name label, and blue text in the mail label.
    auto contains = [&](QRect r, QColor c) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (at(x, y) == c) return true;
        return false;
    };
    EXPECT_TRUE(contains(QRect(3 + 164, 6 + 12, 200, 35), QColor(0, 0, 128)));
    EXPECT_TRUE(contains(QRect(3 + 222, 6 + 68, mail->Width(), mail->Height()), QColor(0, 0, 255)));
    // The panel's lowered outer bevel: shadow on top, highlight at the bottom.
    EXPECT_EQ(at(3 + 100, 6), rgb(clBtnShadow));
    EXPECT_EQ(at(3 + 100, 6 + 99), rgb(clBtnHighlight));
}

} // namespace
