/*
 * A text control that draws its caption directly and can size itself to it. DisplayText prepares
 * the caption for both Paint and AdjustBounds, so the text measured is the text drawn. Changes
 * that affect the text's size, such as the font or word wrap, measure again and then repaint;
 * alignment, layout and transparency only repaint.
 */
#include "StdCtrls.h"

#include "ClassBuilder.h"

#include <QFontMetrics>
#include <QPainter>

IMPLEMENT_CLASS(TLabel, StdCtrls)
{
    p.Property("Alignment", &TLabel::Alignment, &TLabel::SetAlignment).Default(taLeftJustify);
    p.Property("AutoSize", &TLabel::AutoSize, &TLabel::SetAutoSize).Default(1);
    p.Property("Caption", &TControl::Caption, &TControl::SetCaption);
    p.Property("Layout", &TLabel::Layout, &TLabel::SetLayout).Default(tlTop);
    p.Property("ShowAccelChar", &TLabel::ShowAccelChar, &TLabel::SetShowAccelChar).Default(1);
    p.Property("Transparent", &TLabel::Transparent, &TLabel::SetTransparent).Default(0);
    p.Property("WordWrap", &TLabel::WordWrap, &TLabel::SetWordWrap).Default(0);
}

TLabel::TLabel(TComponent* AOwner) : TGraphicControl(AOwner) { SetBounds(0, 0, 65, 13); }

TLabel::~TLabel() { BeginDestroy(); }

AnsiString TLabel::DisplayText() const
{
    AnsiString text;
    const AnsiString& caption = Caption();
    for (std::size_t i = 0; i < caption.size(); ++i) {
        const char c = caption[i];
        // A CR LF pair becomes a single line feed; a CR on its own stays.
        if (c == '\r' && i + 1 < caption.size() && caption[i + 1] == '\n') continue;
        if (c == '&' && FShowAccelChar) {
            // A doubled ampersand yields one and a single one is dropped: "&File" shows as "File"
            // and "R&&D" as "R&D". A lone ampersand at the end disappears too.
            if (i + 1 < caption.size() && caption[i + 1] == '&') ++i;
            else continue;
        }
        text += caption[i];
    }
    return text;
}

namespace {

int TextFlags(TAlignment alignment, TTextLayout layout, bool wordWrap)
{
    int flags = alignment == taCenter ? Qt::AlignHCenter : alignment == taRightJustify ? Qt::AlignRight : Qt::AlignLeft;
    flags |= layout == tlCenter ? Qt::AlignVCenter : layout == tlBottom ? Qt::AlignBottom : Qt::AlignTop;
    if (wordWrap) flags |= Qt::TextWordWrap;
    return flags;
}

} // namespace

void TLabel::Paint()
{
    QPainter& p = *Canvas()->Painter();
    if (!FTransparent) p.fillRect(0, 0, Width(), Height(), ColorToQColor(Color()));
    p.setFont(Font()->ToQFont());
    p.setPen(Enabled() ? ColorToQColor(Font()->Color()) : ColorToQColor(clGrayText));
    p.drawText(QRect(0, 0, Width(), Height()), TextFlags(FAlignment, FLayout, FWordWrap),
               QString::fromStdString(DisplayText()));
}

// Fits the label to its text; a right-aligned label keeps its right edge.
void TLabel::AdjustBounds()
{
    // While loading, the properties arrive one by one, so fitting waits for Loaded.
    if (!FAutoSize || ComponentState().Contains(csLoading)) return;
    const QFontMetrics metrics(Font()->ToQFont());
    const QString text = QString::fromStdString(DisplayText());
    // Wrapped text keeps the label's width and only its height follows, with at least 1 so that a
    // zero width can still be measured. Unwrapped text gets a width so large that it does not
    // limit the line.
    const int wrapWidth = FWordWrap ? std::max(1, Width()) : 1 << 20;
    // An empty caption is measured as a space, so the label keeps the height of one line.
    QRect r = metrics.boundingRect(QRect(0, 0, wrapWidth, 1 << 20), TextFlags(taLeftJustify, tlTop, FWordWrap),
                                   text.isEmpty() ? QString(" ") : text);
    const int width = FWordWrap ? Width() : (text.isEmpty() ? Width() : r.width());
    // A right-aligned label at 100 with width 65 whose text needs 40 moves to 125, and its right
    // edge stays at 165.
    const int left = FAlignment == taRightJustify ? Left() + Width() - width : Left();
    SetBounds(left, Top(), width, r.height());
}

void TLabel::TextChanged()
{
    AdjustBounds();
    Invalidate();
}

void TLabel::FontChanged()
{
    inherited::FontChanged();
    AdjustBounds();
    Invalidate();
}

void TLabel::Loaded()
{
    // The inherited part runs first; the fit that AdjustBounds skipped during loading is made up
    // for here.
    inherited::Loaded();
    AdjustBounds();
}

void TLabel::SetAlignment(TAlignment alignment)
{
    FAlignment = alignment;
    Invalidate();
}

void TLabel::SetLayout(TTextLayout layout)
{
    FLayout = layout;
    Invalidate();
}

void TLabel::SetAutoSize(bool value)
{
    // Turning it off leaves the bounds as they are.
    FAutoSize = value;
    AdjustBounds();
}

void TLabel::SetTransparent(bool value)
{
    FTransparent = value;
    Invalidate();
}

void TLabel::SetWordWrap(bool value)
{
    FWordWrap = value;
    AdjustBounds();
    Invalidate();
}

void TLabel::SetShowAccelChar(bool value)
{
    // The flag decides whether ampersands are part of the shown text, so the width may change with
    // it.
    FShowAccelChar = value;
    AdjustBounds();
    Invalidate();
}
