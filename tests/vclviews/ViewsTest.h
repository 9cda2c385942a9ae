// Helpers of the tree and list view tests: small trees written as text,
// recorders of the views' events, and reading colours off a painted view.
#pragma once

#include "VclTest.h"

#include "ComCtrls.h"

#include <QImage>
#include <QRect>

#include <string>
#include <vector>

// The tree in index order, one entry per node: its text after a dot per level.
inline std::vector<std::string> IndexOrder(const TTreeNodes& nodes)
{
    std::vector<std::string> texts;
    for (int i = 0; i < nodes.Count(); ++i) {
        const TTreeNode* n = nodes.GetNodeFromIndex(i);
        texts.push_back(std::string(std::size_t(n->Level()), '.') + n->Text());
    }
    return texts;
}

// The texts of a node's children (of the top level for none), in order.
inline std::vector<std::string> ChildTexts(const TTreeNodes& nodes, const TTreeNode* parent)
{
    std::vector<std::string> texts;
    for (const TTreeNode* n = parent ? parent->getFirstChild() : nodes.GetFirstNode(); n; n = n->getNextSibling())
        texts.push_back(n->Text());
    return texts;
}

struct TTreeEvents : TObject {
    std::vector<TTreeNode*> Changes;
    std::vector<std::string> Deleted;
    void Change(TObject*, TTreeNode* node) { Changes.push_back(node); }
    void Deletion(TObject*, TTreeNode* node) { Deleted.push_back(node->Text()); }
};

// Pixels of a painted view, sorted by what the tests ask of text colours.
struct TPixels {
    QImage Image;

    // Pixels in r that are clearly blue rather than grey: navy text and its
    // anti-aliased edges on a white ground.
    int Bluish(QRect r) const
    {
        return Count(r, [](QColor c) { return c.blue() - c.red() > 40 && std::abs(c.red() - c.green()) < 24; });
    }
    int OfColour(QRect r, QColor colour) const
    {
        return Count(r, [&](QColor c) { return c.rgb() == colour.rgb(); });
    }
    // Pixels in r that are neither ground nor the given colour.
    int Other(QRect r, QColor ground) const
    {
        return Count(r, [&](QColor c) { return c.rgb() != ground.rgb(); });
    }
    template <class P> int Count(QRect r, P&& pred) const
    {
        int n = 0;
        r = r.intersected(Image.rect());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (pred(QColor(Image.pixel(x, y)))) ++n;
        return n;
    }
};

inline QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }
inline QColor QtColor(TColor c) { return QColor(ColorToQColor(c).rgb()); }
