// Image lists: a row of same-sized pictures, addressed by index, shared by
// tree views, list views, tool bars, menus and action lists.
//
// A window description names the pictures as one horizontal strip:
//   object ImageList1: TImageList
//     ResourceName = ':/PropViewMain/ImageList1.png'   // 16 x 16 each by default
//   end
#pragma once

#include "Component.h"
#include "Listeners.h"
#include "NotifyEvent.h"

#include <QIcon>
#include <QPixmap>

#include <functional>
#include <vector>

class TCustomImageList : public TComponent {
    DECLARE_CLASS(TCustomImageList, TComponent)
public:
    explicit TCustomImageList(TComponent* AOwner);
    ~TCustomImageList() override;

    int Width() const { return FWidth; }
    int Height() const { return FHeight; }
    // Changing the size empties the list.
    void SetWidth(int width);
    void SetHeight(int height);
    bool Masked() const { return FMasked; }
    void SetMasked(bool masked) { FMasked = masked; }

    int Count() const { return int(FImages.size()); }
    // Appends one picture, scaled to the list's size; returns its index.
    int Add(const QPixmap& picture);
    // Cuts a horizontal strip into pictures of the list's size and appends them.
    void AddStrip(const QPixmap& strip);
    void Delete(int index);
    void Clear();

    // The picture at index; a null pixmap or icon outside 0..Count-1.
    QPixmap Pixmap(int index) const;
    QIcon Icon(int index) const;

    // Setting it loads the strip from a Qt resource (":/...") or a file,
    // replacing the pictures; raises EInvalidGraphic when it cannot be read.
    const AnsiString& ResourceName() const { return FResourceName; }
    void SetResourceName(const AnsiString& name);

    // Controls and menus that show the pictures listen here; a listener
    // removes itself before it goes (the key is the listener's own address).
    void AddChangeListener(const void* key, std::function<void()> listener);
    void RemoveChangeListener(const void* key);

    TNotifyEvent OnChange;

protected:
    void Changed();

private:
    int FWidth = 16;
    int FHeight = 16;
    bool FMasked = true;
    AnsiString FResourceName;
    std::vector<QPixmap> FImages;
    TListeners<> FListeners;
};

class TImageList : public TCustomImageList {
    DECLARE_CLASS(TImageList, TCustomImageList)
public:
    using TCustomImageList::TCustomImageList;
};
