// Every text of the browser's windows fits the control that shows it, drawn
// in the faces scripts/setup installs: the sizes their window descriptions
// give hold as designed.
#include "BrowserTestKit.h"

#include "ClassInharitanceForm.h"
#include "ExtCtrls.h"
#include "ListViews.h"
#include "StdCtrls.h"
#include "ViewTextForm.h"
#include "about.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include <sstream>

namespace {

using namespace browser_test;

std::vector<AnsiString> LinesOf(const AnsiString& text)
{
    std::vector<AnsiString> lines(1);
    for (const char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += c;
    }
    return lines;
}

int TextWidthIn(const TControl& control, const AnsiString& text)
{
    TCanvas measure;
    measure.SetFont(control.Font());
    int widest = 0;
    for (const AnsiString& line : LinesOf(text)) widest = std::max(widest, measure.TextWidth(line));
    return widest;
}

int TextHeightIn(const TControl& control, const AnsiString& text)
{
    TCanvas measure;
    measure.SetFont(control.Font());
    return measure.TextHeight(text) * int(LinesOf(text).size());
}

// The room a push button's frame leaves its caption, on either side.
constexpr int ButtonMargin = 4;

// A line for each text of parent (and the controls inside it) that does not
// fit: too wide or too tall for its control, running under the next label of
// its line, or a memo line wrapped or hidden.
void CollectMisfits(TWinControl& parent, std::vector<std::string>& misfits)
{
    std::vector<const TLabel*> labels;
    for (int i = 0; i < parent.ControlCount(); ++i) {
        TControl* control = parent.Controls(i);
        std::ostringstream misfit;
        const auto tooBig = [&](const AnsiString& text, int roomX, int roomY) {
            const int w = TextWidthIn(*control, text), h = TextHeightIn(*control, text);
            if (w > roomX || h > roomY)
                misfit << control->Name() << ": \"" << text << "\" takes " << w << " x " << h << " in " << roomX
                       << " x " << roomY;
        };
        if (const auto* label = dynamic_cast<const TLabel*>(control)) {
            labels.push_back(label);
            tooBig(label->Caption(), label->Width(), label->Height());
        } else if (const auto* button = dynamic_cast<const TButton*>(control)) {
            tooBig(button->Caption(), button->Width() - 2 * ButtonMargin, button->Height() - 2 * ButtonMargin);
        } else if (auto* memo = dynamic_cast<TMemo*>(control)) {
            const auto* editor = qobject_cast<const QPlainTextEdit*>(memo->Widget());
            for (QTextBlock b = editor->document()->begin(); b.isValid(); b = b.next())
                if (b.layout() && b.layout()->lineCount() > 1)
                    misfits.push_back(memo->Name() + ": \"" + b.text().toStdString() + "\" wraps");
            if (editor->verticalScrollBar()->maximum() > 0) misfit << memo->Name() << ": lines are hidden";
        } else if (const auto* list = dynamic_cast<const TListView*>(control)) {
            for (int c = 0; c < list->Columns()->Count(); ++c) {
                const TListColumn* column = list->Columns()->Items(c);
                if (TextWidthIn(*list, column->Caption()) + 2 * ButtonMargin > column->Width())
                    misfit << list->Name() << ": column \"" << column->Caption() << "\"";
            }
        }
        if (!misfit.str().empty()) misfits.push_back(misfit.str());
        if (auto* inner = dynamic_cast<TWinControl*>(control)) CollectMisfits(*inner, misfits);
    }
    // Labels side by side: a text ends before the next one's begins.
    for (const TLabel* a : labels)
        for (const TLabel* b : labels) {
            const bool sameLine = a->Top() < b->Top() + b->Height() && b->Top() < a->Top() + a->Height();
            if (a == b || !sameLine || a->Left() >= b->Left()) continue;
            if (a->Left() + TextWidthIn(*a, a->Caption()) > b->Left())
                misfits.push_back(a->Name() + ": \"" + a->Caption() + "\" runs under " + b->Name());
        }
}

std::vector<std::string> Misfits(TCustomForm& window)
{
    window.Grab();  // laid out and painted as the user sees it
    std::vector<std::string> misfits;
    CollectMisfits(window, misfits);
    return misfits;
}

class TextsFit : public TBrowserTest {
protected:
    std::unique_ptr<TComponent> Root = std::make_unique<TComponent>(nullptr);

    void SetUp() override
    {
        Root->SetName("Root");
        Open(Root.get());
    }

    // Chooses item and gives the misfits of the modal window it opens.
    std::vector<std::string> MisfitsOfWindow(TMenuItem* item, int& windows)
    {
        std::vector<std::string> misfits;
        TModalAnswer answer([&](TCustomForm& form) {
            misfits = Misfits(form);
            PressKey(form, Qt::Key_Escape);
        });
        Choose(item);
        windows = answer.Count();
        return misfits;
    }
};

TEST_F(TextsFit, InTheBrowserAndEveryWindowItOpens)
{
    EXPECT_EQ(Misfits(*View), std::vector<std::string>{}) << "the browser";

    // The hierarchy of the tree's object, the report of its Name row.
    const struct {
        const char* Window;
        TMenuItem* Item;
        bool RowSelected;
    } cases[] = {
        {"the class hierarchy", View->Classhierarchy1, false},
        {"the property-info window, its nine-line report", View->ViewPropInfo1, true},
        {"the About box", View->About1, true},
    };
    for (const auto& c : cases) {
        Click(View->RootNode);
        if (c.RowSelected) Click(Row("Name"));
        int windows = 0;
        EXPECT_EQ(MisfitsOfWindow(c.Item, windows), std::vector<std::string>{}) << c.Window;
        EXPECT_EQ(windows, 1) << c.Window;
    }
}

} // namespace
