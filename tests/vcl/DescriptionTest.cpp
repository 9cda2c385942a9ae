// Forms built from their window descriptions: properties, nesting, layout,
// events bound to the form's published methods, fields set by name.
#include "VclTest.h"

#include "ClassBuilder.h"
#include "ExtCtrls.h"
#include "Filer.h"
#include "StdCtrls.h"

#include <QPlainTextEdit>

#include <gtest/gtest.h>

// The description is the unit's, ":/DescribedForm.dfm".
class TDescribedForm : public TForm {
    DECLARE_CLASS(TDescribedForm, TForm)
public:
    // The description is read in the constructor's body, after the fields below got their null
    // defaults; read any earlier, those defaults would wipe out the controls it stored.
    explicit TDescribedForm(TComponent* owner) : TForm(owner) { ReadFormDescription(); }

    // The reader sets these by the names registered in IMPLEMENT_CLASS below. One that stays null
    // was not matched.
    TMemo* Memo1 = nullptr;
    TPanel* Panel1 = nullptr;
    TLabel* Label1 = nullptr;
    TImage* Image1 = nullptr;
    TButton* Button1 = nullptr;
    int Created = 0, Activated = 0, Clicks = 0, LabelDoubleClicks = 0;

    void FormCreate(TObject*) { ++Created; }
    void FormActivate(TObject*) { ++Activated; }
    // Counts a click only if it comes from the very button the field points to, so the count
    // checks the field and the sender together.
    void Button1Click(TObject* sender) { Clicks += sender == Button1; }
    void Label1DblClick(TObject* sender) { LabelDoubleClicks += sender == Label1; }
};

IMPLEMENT_CLASS(TDescribedForm, DescribedForm)
{
    // The strings are what the description's names are matched against; a renamed member still
    // works, a changed string does not.
    p.Field("Memo1", &TDescribedForm::Memo1);
    p.Field("Panel1", &TDescribedForm::Panel1);
    p.Field("Label1", &TDescribedForm::Label1);
    p.Field("Image1", &TDescribedForm::Image1);
    p.Field("Button1", &TDescribedForm::Button1);
    p.Method<&TDescribedForm::FormCreate>("FormCreate");
    p.Method<&TDescribedForm::FormActivate>("FormActivate");
    p.Method<&TDescribedForm::Button1Click>("Button1Click");
    p.Method<&TDescribedForm::Label1DblClick>("Label1DblClick");
}

class TBrokenForm : public TForm {
    DECLARE_CLASS(TBrokenForm, TForm)
public:
    // The file is named here because this class belongs to the unit DescriptionTest, not to one
    // called after the description. Reading it throws, so no object of this class is ever
    // completed.
    explicit TBrokenForm(TComponent* owner) : TForm(owner) { ReadFormDescription("BrokenForm.dfm"); }
};

IMPLEMENT_CLASS(TBrokenForm, DescriptionTest) {}

namespace {

TEST(Description, BuildsTheFormWithItsControlsInPlace)
{
    TDescribedForm form(nullptr);
    EXPECT_EQ(form.Name(), "DescribedForm");
    EXPECT_EQ(form.Created, 1) << "OnCreate runs once the form is built";
    ASSERT_NE(form.Memo1, nullptr);
    ASSERT_NE(form.Button1, nullptr);
    EXPECT_EQ(form.Caption(), "Described");
    EXPECT_EQ(form.BorderStyle(), bsDialog);
    EXPECT_EQ(form.Position(), poOwnerFormCenter);
    EXPECT_EQ(form.ClientWidth(), 327);
    EXPECT_EQ(form.ClientHeight(), 178);
    EXPECT_EQ(form.Color(), clBtnFace);

    EXPECT_EQ(form.Button1->Parent(), form.Panel1);
    EXPECT_EQ(form.Panel1->Parent(), &form);
    // Memo and panel share the client area without a gap: 137 rows above and 41 below make the 178
    // of the client height.
    EXPECT_EQ(form.Memo1->BoundsRect(), Bounds(0, 0, 327, 137));
    EXPECT_EQ(form.Panel1->BoundsRect(), Bounds(0, 137, 327, 41));
    EXPECT_EQ(form.Button1->BoundsRect(), Bounds(247, 6, 75, 25));
    EXPECT_TRUE(form.Button1->Default() && form.Button1->Cancel());
    EXPECT_EQ(form.Button1->ModalResult(), mrCancel);

    // Lines and text are one.
    EXPECT_EQ(form.Memo1->Lines()->Count(), 2);
    EXPECT_EQ(form.Memo1->Text(), "first line\nsecond line");
    EXPECT_EQ(static_cast<QPlainTextEdit*>(form.Memo1->Widget())->toPlainText(), "first line\nsecond line");
    // Breaks of two characters become single ones, and the closing break adds no empty fourth
    // line.
    form.Memo1->Lines()->SetText("one\r\ntwo\r\nthree\r\n");
    EXPECT_EQ(static_cast<QPlainTextEdit*>(form.Memo1->Widget())->toPlainText(), "one\ntwo\nthree");

    // The label keeps a font of its own and sizes itself to its text once read.
    EXPECT_FALSE(form.Label1->ParentFont());
    EXPECT_EQ(form.Label1->Font()->Color(), clNavy);
    EXPECT_TRUE(form.Label1->Font()->Style().Contains(fsUnderline));
    // A canvas with the label's own font gives the expected size, so the test does not depend on
    // the metrics of one font. The width may differ by 2 pixels, the height must match.
    TCanvas measure;
    measure.SetFont(form.Label1->Font());
    EXPECT_NEAR(form.Label1->Width(), measure.TextWidth("someone@example.org"), 2);
    EXPECT_EQ(form.Label1->Height(), measure.TextHeight("someone@example.org"));
    EXPECT_EQ(form.Image1->BoundsRect(), Bounds(180, 4, 8, 6)) << "AutoSize fits the picture";
    EXPECT_TRUE(form.Image1->Picture()->Graphic()->Transparent());
    // A child that takes its parent's font follows the form's.
    EXPECT_TRUE(form.Memo1->ParentFont());
    EXPECT_EQ(form.Memo1->Font()->Height(), -11);
}

TEST(Description, EventsAreBoundToThePublishedMethods)
{
    TDescribedForm form(nullptr);
    // Has to be arranged before ShowModal, which blocks until the form closes. The label comes
    // first, since the click on the button ends the modal loop with the button's mrCancel.
    WhenModal([&] {
        QTest::mouseDClick(form.Label1->Widget(), Qt::LeftButton);
        QTest::mouseClick(form.Button1->Widget(), Qt::LeftButton);
    });
    EXPECT_EQ(form.ShowModal(), mrCancel);
    EXPECT_EQ(form.Clicks, 1);
    EXPECT_EQ(form.LabelDoubleClicks, 1);
    // Only a lower bound: the window system may activate the form more than once.
    EXPECT_GE(form.Activated, 1);

    // The same form is shown modally again. Esc must run the button's click handler as well as
    // close the form, which takes Clicks from 1 to 2.
    WhenModal([&] { QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape); });
    EXPECT_EQ(form.ShowModal(), mrCancel) << "Esc reaches the Cancel button";
    EXPECT_EQ(form.Clicks, 2);
}

TEST(Description, AFaultyDescriptionLeavesNoFormBehind)
{
    // Other forms may exist already, so the count is compared with this one and not with zero.
    const std::size_t forms = AllForms().size();
    try {
        TBrokenForm form(nullptr);
        // Reached only if the constructor did not throw. FAIL leaves the test at once, so the
        // final count is not checked then.
        FAIL() << "the description names a property that does not exist";
    } catch (const EReadError& e) {
        EXPECT_NE(e.Message().find("BrokenForm.dfm"), AnsiString::npos) << e.Message();
        // The misspelling is intended: the message must quote the property's name as the
        // description has it, beside the name of the file.
        EXPECT_NE(e.Message().find("Defualt"), AnsiString::npos) << e.Message();
    }
    // The base form was complete when the reading failed, so its destructor ran and must have
    // taken it off the list.
    EXPECT_EQ(AllForms().size(), forms);
}

} // namespace
