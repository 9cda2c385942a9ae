/*
 * Keeps pictures in a vector whose positions are the indexes callers use. Adding, deleting and
 * clearing end in Changed, which runs OnChange first and the keyed listeners after it. The list's
 * size steers how Add scales and how AddStrip cuts, so it has to be set before the pictures go in:
 * a later change of size empties the list.
 */
#include "ImgList.h"

#include "ClassBuilder.h"
#include "ClassRegistry.h"
#include "Graphics.h"

#include <QImageReader>

#include <algorithm>

IMPLEMENT_CLASS(TCustomImageList, ImgList)
{
    p.Property("Width", &TCustomImageList::Width, &TCustomImageList::SetWidth).Default(16);
    p.Property("Height", &TCustomImageList::Height, &TCustomImageList::SetHeight).Default(16);
    p.Property("Masked", &TCustomImageList::Masked, &TCustomImageList::SetMasked).Default(1);
    p.Property("ResourceName", &TCustomImageList::ResourceName, &TCustomImageList::SetResourceName);
    p.Property("OnChange", &TCustomImageList::OnChange);
}

IMPLEMENT_CLASS(TImageList, ImgList) {}

namespace {
// Window descriptions name their image lists.
[[maybe_unused]] const bool Registered = [] {
    RegisterClass(__classid<TImageList>());
    return true;
}();
} // namespace

TCustomImageList::TCustomImageList(TComponent* AOwner) : TComponent(AOwner) {}

TCustomImageList::~TCustomImageList() = default;

void TCustomImageList::SetWidth(int width)
{
    if (width == FWidth) return;
    if (width <= 0) throw EInvalidOperation("Invalid image size");
    FWidth = width;
    Clear();
}

void TCustomImageList::SetHeight(int height)
{
    if (height == FHeight) return;
    if (height <= 0) throw EInvalidOperation("Invalid image size");
    FHeight = height;
    Clear();
}

int TCustomImageList::Add(const QPixmap& picture)
{
    QPixmap p = picture;
    // A null picture is stored unscaled and still takes up an index, so the pictures after it keep
    // their places.
    if (!p.isNull() && (p.width() != FWidth || p.height() != FHeight))
        p = p.scaled(FWidth, FHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    FImages.push_back(std::move(p));
    Changed();
    return Count() - 1;
}

void TCustomImageList::AddStrip(const QPixmap& strip)
{
    // Only whole widths are cut: with FWidth 16, a strip 50 wide gives pictures at x = 0, 16 and
    // 32, and its last 2 columns are left out. The height is capped so that the copy stays inside
    // a lower strip.
    for (int x = 0; x + FWidth <= strip.width(); x += FWidth)
        FImages.push_back(strip.copy(x, 0, FWidth, std::min(FHeight, strip.height())));
    Changed();
}

void TCustomImageList::Delete(int index)
{
    if (index < 0 || index >= Count()) throw EListError(Format("List index out of bounds (%d)", index));
    FImages.erase(FImages.begin() + index);
    Changed();
}

void TCustomImageList::Clear()
{
    // A list that is empty already sends no notice, so sizing it before it is filled stays silent.
    if (FImages.empty()) return;
    FImages.clear();
    Changed();
}

QPixmap TCustomImageList::Pixmap(int index) const
{
    return index >= 0 && index < Count() ? FImages[std::size_t(index)] : QPixmap();
}

QIcon TCustomImageList::Icon(int index) const
{
    const QPixmap p = Pixmap(index);
    return p.isNull() ? QIcon() : QIcon(p);
}

void TCustomImageList::SetResourceName(const AnsiString& name)
{
    if (name.empty()) {
        FResourceName.clear();
        Clear();
        return;
    }
    QImageReader reader(QString::fromStdString(name));
    const QImage image = reader.read();
    if (image.isNull())
        throw EInvalidGraphic("Cannot load the pictures " + name + ": " + reader.errorString().toStdString());
    // Nothing is altered until the image has been read, so a failed load keeps the old name and
    // pictures. The vector is emptied directly, not through Clear, so that listeners hear once,
    // from AddStrip, and are not told of an empty list in between.
    FResourceName = name;
    FImages.clear();
    AddStrip(QPixmap::fromImage(image));
}

void TCustomImageList::AddChangeListener(const void* key, std::function<void()> listener)
{
    // Removing first means that adding under a key again replaces its listener.
    FListeners.Remove(key);
    FListeners.Add(key, std::move(listener));
}

void TCustomImageList::RemoveChangeListener(const void* key)
{
    FListeners.Remove(key);
}

void TCustomImageList::Changed()
{
    OnChange(this);
    FListeners.Notify();
}
