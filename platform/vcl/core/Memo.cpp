#include "StdCtrls.h"

#include "ClassBuilder.h"
#include "FlagScope.h"
#include "Guard.h"
#include "QtDeliveries.h"

#include <QFontMetricsF>
#include <QPlainTextEdit>

IMPLEMENT_CLASS(TMemo, StdCtrls)
{
    p.Property("Alignment", &TMemo::Alignment, &TMemo::SetAlignment).Default(taLeftJustify);
    p.Property("Lines", &TMemo::Lines, &TMemo::SetLines);
    p.Property("ReadOnly", &TMemo::ReadOnly, &TMemo::SetReadOnly).Default(0);
    p.Property("ScrollBars", &TMemo::ScrollBars, &TMemo::SetScrollBars).Default(ssNone);
    p.Property("WantReturns", &TMemo::WantReturns, &TMemo::SetWantReturns).Default(1);
    p.Property("WantTabs", &TMemo::WantTabs, &TMemo::SetWantTabs).Default(0);
    p.Property("WordWrap", &TMemo::WordWrap, &TMemo::SetWordWrap).Default(1);
    p.Property("OnChange", &TMemo::OnChange);
}

TMemo::TMemo(TComponent* AOwner) : TWinControl(AOwner), FLines(std::make_unique<TStringList>())
{
    FLines->OnChange = MakeClosure<&TMemo::LinesChanged>(this);
    SetBounds(0, 0, 185, 89);
    SetTabStop(true);
    SetColor(clWindow);
}

TMemo::~TMemo() { BeginDestroy(); }

QPlainTextEdit* TMemo::Editor() const { return static_cast<QPlainTextEdit*>(ExistingWidget()); }

QWidget* TMemo::CreateWidget(QWidget* parent)
{
    auto* editor = new QPlainTextEdit(parent);
    // Typing changes the text from inside the editor's key handling, which
    // goes on with the editor once OnChange (which may free the memo) is done.
    QObject::connect(editor, &QPlainTextEdit::textChanged, editor, [this, editor] {
        const TQtDelivery delivering(editor);
        if (!Destroying()) Guarded([this] { EditorChanged(); }, this);
    });
    return editor;
}

void TMemo::UpdateWidget()
{
    inherited::UpdateWidget();
    HookWidgetEvents(Editor()->viewport());
    SetReadOnly(FReadOnly);
    SetScrollBars(FScrollBars);
    SetWordWrap(FWordWrap);
    SetWantTabs(FWantTabs);
}

// The lines, joined without a break after the last.
void TMemo::LinesChanged(TObject*)
{
    if (FSyncing) return;
    AnsiString text;
    for (int i = 0; i < FLines->Count(); ++i) {
        if (i) text += '\n';
        text += FLines->Get(i);
    }
    const TFlagScope busy(FSyncing);
    SetText(text);
}

// Text set by the program goes to the editor; text typed there comes back
// through EditorChanged. Either way the lines follow, then OnChange.
void TMemo::TextChanged()
{
    if (!FSyncing) {
        const TFlagScope syncing(FSyncing);
        FLines->SetText(Text());
    }
    if (QPlainTextEdit* editor = Editor(); editor && !FPushing) {
        const QString text = QString::fromStdString(Text());
        if (editor->toPlainText() != text) {
            const TFlagScope pushing(FPushing);
            editor->setPlainText(text);
        }
    }
    if (!WidgetUpdating()) OnChange(this);
}

void TMemo::EditorChanged()
{
    if (FPushing) return;
    // OnChange runs inside and may free the memo.
    const TFlagScope busy(*this, FPushing);
    SetText(Editor()->toPlainText().toStdString());
}

// Tab stops every eight average characters of the memo's font, as the
// system's edit controls set them: text laid out with tabs (the property-info
// report) keeps its columns at the font's scale.
void TMemo::FontChanged()
{
    inherited::FontChanged();
    if (QPlainTextEdit* editor = Editor())
        editor->setTabStopDistance(8 * QFontMetricsF(Font()->ToQFont()).averageCharWidth());
}

void TMemo::ColorChanged()
{
    inherited::ColorChanged();
    if (QPlainTextEdit* editor = Editor()) {
        QPalette pal = editor->palette();
        const QColor color = ColorToQColor(Color());
        if (color.isValid()) pal.setColor(QPalette::Base, color);
        editor->setPalette(pal);
    }
}

void TMemo::SetReadOnly(bool value)
{
    FReadOnly = value;
    if (QPlainTextEdit* editor = Editor()) editor->setReadOnly(value);
}

void TMemo::SetScrollBars(TScrollStyle value)
{
    FScrollBars = value;
    if (QPlainTextEdit* editor = Editor()) {
        const bool h = value == ssHorizontal || value == ssBoth, v = value == ssVertical || value == ssBoth;
        // Without a vertical bar of its own the memo still shows one while
        // lines are hidden below: otherwise nothing tells that they are there.
        editor->setHorizontalScrollBarPolicy(h ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
        editor->setVerticalScrollBarPolicy(v ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAsNeeded);
        // A horizontal scroll bar means long lines are not wrapped.
        editor->setLineWrapMode(FWordWrap && !h ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    }
}

void TMemo::SetWordWrap(bool value)
{
    FWordWrap = value;
    SetScrollBars(FScrollBars);
}

void TMemo::SetWantTabs(bool value)
{
    FWantTabs = value;
    if (QPlainTextEdit* editor = Editor()) editor->setTabChangesFocus(!value);
}

void TMemo::SetAlignment(TAlignment value) { FAlignment = value; }

bool TMemo::WantsKey(TShortCut key) const
{
    if (key == TShortCut(VK_RETURN)) return FWantReturns;
    if (key == TShortCut(VK_TAB)) return FWantTabs;
    return false;
}
