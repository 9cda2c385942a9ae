/*
 * Loads, copies and converts bitmaps and icons, and lets a picture own one graphic of either kind.
 * A graphic that is loaded or assigned replaces its Qt pixmap or icon, then records the resource
 * name through Loaded, then calls Changed. A picture swaps its graphic in Take, which also hooks
 * GraphicChanged to the new one, so that the graphic's OnChange goes out as the picture's own.
 */
#include "Graphics.h"

#include "ClassBuilder.h"

#include <QFile>
#include <QFileInfo>
#include <QBitmap>
#include <QImage>

IMPLEMENT_CLASS(EInvalidGraphic, Graphics) {}

IMPLEMENT_CLASS(TGraphic, Graphics)
{
    p.Property("ResourceName", &TGraphic::ResourceName, &TGraphic::SetResourceName);
}
IMPLEMENT_CLASS(TBitmap, Graphics) {}
IMPLEMENT_CLASS(TIcon, Graphics) {}
IMPLEMENT_CLASS(TPicture, Graphics)
{
    p.Property("ResourceName", &TPicture::ResourceName, &TPicture::SetResourceName);
}

namespace {

[[noreturn]] void CannotLoad(const AnsiString& fileName)
{
    throw EInvalidGraphic("Cannot load the picture '" + fileName + "'");
}

// A copy of graphic, of its own class.
std::unique_ptr<TGraphic> Clone(const TGraphic& graphic)
{
    // Creating from the run-time class gives an icon for an icon, though only a TGraphic is known
    // here; Assign then does that class's own copying.
    std::unique_ptr<TGraphic> copy(static_cast<TGraphic*>(graphic.ClassType()->Create()));
    copy->Assign(&graphic);
    return copy;
}

} // namespace

TGraphic::~TGraphic() = default;

void TGraphic::SetTransparent(bool transparent)
{
    if (transparent == FTransparent) return;
    FTransparent = transparent;
    Changed();
}

void TGraphic::SetResourceName(const AnsiString& name)
{
    if (name.empty()) {
        Clear();
        FResourceName.clear();
        Changed();
        return;
    }
    LoadFromFile(name);
}

void TBitmap::Assign(const TPersistent* source)
{
    if (const auto* bitmap = dynamic_cast<const TBitmap*>(source)) {
        FPixmap = bitmap->FPixmap;
        SetTransparent(bitmap->Transparent());
        Loaded(bitmap->ResourceName());
        Changed();
        return;
    }
    if (const auto* icon = dynamic_cast<const TIcon*>(source)) {
        // An icon is flattened to one pixmap, of the size its Width and Height report. The
        // bitmap's Transparent setting stays as it was.
        FPixmap = icon->ToPixmap();
        Loaded(icon->ResourceName());
        Changed();
        return;
    }
    inherited::Assign(source);
}

void TBitmap::LoadFromFile(const AnsiString& fileName)
{
    QPixmap pixmap;
    // Loaded into a local first, so a file that cannot be read leaves the present pixmap and name
    // alone.
    if (!pixmap.load(QString::fromStdString(fileName))) CannotLoad(fileName);
    FPixmap = pixmap;
    Loaded(fileName);
    Changed();
}

void TBitmap::SetPixmap(const QPixmap& pixmap)
{
    FPixmap = pixmap;
    Changed();
}

void TBitmap::SetSize(int width, int height)
{
    // Negative sizes count as 0. The fill is needed because a new QPixmap starts with undefined
    // content; the earlier picture is not carried over.
    QPixmap pixmap(std::max(0, width), std::max(0, height));
    pixmap.fill(Qt::white);
    FPixmap = pixmap;
    Changed();
}

QPixmap TBitmap::ToPixmap() const
{
    // A transparent bitmap without an alpha channel is transparent where it
    // has the colour of its bottom-left pixel.
    if (!Transparent() || FPixmap.isNull() || FPixmap.hasAlphaChannel()) return FPixmap;
    const QImage image = FPixmap.toImage();
    QPixmap masked = FPixmap;
    // In an image 16 high the colour is taken from pixel (0, 15). The mask goes on a copy, so
    // FPixmap stays whole and turning Transparent off shows the full picture again.
    masked.setMask(QBitmap::fromImage(image.createMaskFromColor(image.pixel(0, image.height() - 1))));
    return masked;
}

void TIcon::Assign(const TPersistent* source)
{
    if (const auto* icon = dynamic_cast<const TIcon*>(source)) {
        FIcon = icon->FIcon;
        Loaded(icon->ResourceName());
        Changed();
        return;
    }
    if (const auto* bitmap = dynamic_cast<const TBitmap*>(source)) {
        FIcon = QIcon(bitmap->ToPixmap());
        Loaded(bitmap->ResourceName());
        Changed();
        return;
    }
    inherited::Assign(source);
}

int TIcon::Width() const
{
    const auto sizes = FIcon.availableSizes();
    // A null icon measures 0, one that lists no sizes counts as 16, and otherwise the first listed
    // size decides: sizes of 32 x 32 and then 16 x 16 give 32. Height picks the same entry, so the
    // two belong together.
    return FIcon.isNull() ? 0 : sizes.isEmpty() ? 16 : sizes.first().width();
}

int TIcon::Height() const
{
    const auto sizes = FIcon.availableSizes();
    return FIcon.isNull() ? 0 : sizes.isEmpty() ? 16 : sizes.first().height();
}

void TIcon::LoadFromFile(const AnsiString& fileName)
{
    const QString path = QString::fromStdString(fileName);
    // QIcon reports no error for a missing file, hence the check. A file that gives an icon
    // without sizes is tried again as a plain pixmap, and FIcon is replaced only after one of the
    // two has worked.
    if (!QFile::exists(path)) CannotLoad(fileName);
    QIcon icon(path);
    if (icon.availableSizes().isEmpty()) {
        QPixmap pixmap;
        if (!pixmap.load(path)) CannotLoad(fileName);
        icon = QIcon(pixmap);
    }
    FIcon = icon;
    Loaded(fileName);
    Changed();
}

QPixmap TIcon::ToPixmap() const { return FIcon.isNull() ? QPixmap() : FIcon.pixmap(Width(), Height()); }

void TIcon::SetIcon(const QIcon& icon)
{
    FIcon = icon;
    Changed();
}

TPicture::TPicture() = default;
TPicture::~TPicture() = default;

void TPicture::Take(std::unique_ptr<TGraphic> graphic)
{
    // The old graphic is destroyed here, so pointers got earlier from Graphic(), Bitmap() or
    // Icon() must not be used afterwards. Callers load or clone before handing the graphic over;
    // its OnChange is hooked only now, so the picture reports the swap once.
    FGraphic = std::move(graphic);
    if (FGraphic) FGraphic->OnChange = MakeClosure<&TPicture::GraphicChanged>(this);
    OnChange(this);
}

void TPicture::GraphicChanged(TObject*) { OnChange(this); }

void TPicture::Assign(const TPersistent* source)
{
    if (!source) {
        Take(nullptr);
        return;
    }
    if (const auto* picture = dynamic_cast<const TPicture*>(source)) {
        SetGraphic(picture->Graphic());
        return;
    }
    if (const auto* graphic = dynamic_cast<const TGraphic*>(source)) {
        SetGraphic(graphic);
        return;
    }
    inherited::Assign(source);
}

// The clone is made before Take frees the old graphic, so a picture can be given its own graphic.
void TPicture::SetGraphic(const TGraphic* graphic) { Take(graphic ? Clone(*graphic) : nullptr); }

TBitmap* TPicture::Bitmap()
{
    // Nothing is converted: asking a picture that holds an icon for its bitmap drops the icon and
    // gives an empty bitmap. The picture keeps ownership of what it returns.
    if (!dynamic_cast<TBitmap*>(FGraphic.get())) Take(std::make_unique<TBitmap>());
    return static_cast<TBitmap*>(FGraphic.get());
}

TIcon* TPicture::Icon()
{
    if (!dynamic_cast<TIcon*>(FGraphic.get())) Take(std::make_unique<TIcon>());
    return static_cast<TIcon*>(FGraphic.get());
}

void TPicture::LoadFromFile(const AnsiString& fileName)
{
    std::unique_ptr<TGraphic> graphic;
    // The suffix alone picks the class: "a.ICO" becomes a TIcon, while other names, also those
    // without a suffix, become a TBitmap.
    if (QFileInfo(QString::fromStdString(fileName)).suffix().compare("ico", Qt::CaseInsensitive) == 0)
        graphic = std::make_unique<TIcon>();
    else
        graphic = std::make_unique<TBitmap>();
    graphic->LoadFromFile(fileName);  // a failure leaves the picture as it was
    Take(std::move(graphic));
}

void TPicture::SetResourceName(const AnsiString& name)
{
    if (name.empty())
        Take(nullptr);
    else
        LoadFromFile(name);
}
