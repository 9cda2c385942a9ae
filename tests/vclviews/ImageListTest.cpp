// Image lists: a strip cut into same-sized pictures, pictures by index, the
// failure of a strip that cannot be read, and the hold of the controls and
// menus that show them.
#include "ViewsTest.h"

#include "ImageListLink.h"
#include "Menus.h"
#include "ToolBars.h"

#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A strip of width / 16 blocks of 16 x 16, block i in the grey i * 10.
QPixmap Strip(int width, int height = 16)
{
    // The greys tell the blocks apart. Block 25 has grey 250, and a block 26 would need 260,
    // beyond a colour channel, so strips must stay within 26 blocks.
    QPixmap strip(width, height);
    QPainter p(&strip);
    // A width that is no multiple of 16 still gets its last block, clipped by the pixmap's edge:
    // 389 pixels end in a piece 5 wide, in grey 240.
    for (int x = 0; x < width; x += 16) p.fillRect(x, 0, 16, height, QColor(x / 16 * 10, x / 16 * 10, x / 16 * 10));
    return strip;
}

QColor Centre(const QPixmap& p) { return QColor(p.toImage().pixel(p.width() / 2, p.height() / 2)); }

TEST(ImageList, AStripIsCutIntoPicturesOfTheListsSize)
{
    TImageList images(nullptr);
    // 389 / 16 is 24 with 5 left over, so pictures 0 to 23 are expected.
    images.AddStrip(Strip(24 * 16 + 5));  // a last, narrower piece is no picture
    ASSERT_EQ(images.Count(), 24);
    for (int i : {0, 7, 23}) {
        const QPixmap p = images.Pixmap(i);
        EXPECT_EQ(p.size(), QSize(16, 16));
        EXPECT_EQ(Centre(p), QColor(i * 10, i * 10, i * 10)) << "picture " << i;
        // The corner catches a cut that is off by a few pixels: it would show the neighbour's grey
        // there while the centre still looked right.
        EXPECT_EQ(QColor(p.toImage().pixel(0, 0)), QColor(i * 10, i * 10, i * 10)) << "cut on its own edge";
    }
    EXPECT_FALSE(images.Icon(7).isNull());
}

TEST(ImageList, AnIndexOutsideTheListGivesANullPicture)
{
    TImageList images(nullptr);
    // Two pictures, so 2 is the first index past the end.
    images.AddStrip(Strip(32));
    for (int i : {-1, 2, 100}) {
        EXPECT_TRUE(images.Pixmap(i).isNull()) << i;
        EXPECT_TRUE(images.Icon(i).isNull()) << i;
    }
}

TEST(ImageList, AStripLoadsFromAFileAndAnUnreadableOneRaisesEInvalidGraphic)
{
    QTemporaryDir dir;
    const QString good = dir.filePath("strip.png"), bad = dir.filePath("bad.png");
    ASSERT_TRUE(Strip(48).save(good));
    QFile garbage(bad);
    ASSERT_TRUE(garbage.open(QIODevice::WriteOnly));
    garbage.write("not a picture at all");
    // Closing writes out the buffered bytes, so the load below meets the garbage and not an empty
    // file.
    garbage.close();

    TImageList images(nullptr);
    images.SetResourceName(good.toStdString());
    EXPECT_EQ(images.Count(), 3);
    EXPECT_EQ(Centre(images.Pixmap(2)), QColor(20, 20, 20));

    // Three ways to fail: a file that is no picture, a file that does not exist, and a Qt resource
    // that does not exist.
    for (const QString& name : {bad, dir.filePath("missing.png"), QString(":/no/such/resource.png")})
        EXPECT_THROW(images.SetResourceName(name.toStdString()), EInvalidGraphic) << name.toStdString();
    EXPECT_EQ(images.Count(), 3) << "a failed load keeps the pictures";
    EXPECT_EQ(images.ResourceName(), good.toStdString());
}

// A component that shows a list's pictures, and counts what it heard.
class TPictureHolder : public TComponent {
public:
    using TComponent::TComponent;
    int Changes = 0;
    // Declared after Changes, which its callback counts up, so the counter exists before the link
    // and outlives it.
    TImageListLink Link{*this, [this] { ++Changes; }};

protected:
    // Passes on to the link what the holder is told about other components, such as the end of a
    // list.
    void Notification(TComponent* component, TOperation operation) override
    {
        TComponent::Notification(component, operation);
        Link.Notification(component, operation);
    }
};

// Each part has its own pointer, so a case can end one and leave the others. Holder is declared
// last and so goes first, while the lists still exist.
struct THold {
    std::unique_ptr<TImageList> First = std::make_unique<TImageList>(nullptr);
    std::unique_ptr<TImageList> Second = std::make_unique<TImageList>(nullptr);
    std::unique_ptr<TPictureHolder> Holder = std::make_unique<TPictureHolder>(nullptr);
};

struct THoldCase {
    const char* Name;
    // A plain function pointer, so the lambdas given for it can capture nothing and work through
    // the THold alone.
    void (*Act)(THold&);
    int Changes;  // heard after holding First
    bool HoldsFirst;
};

class ImageListLinks : public testing::TestWithParam<THoldCase> {};

TEST_P(ImageListLinks, HearWhatConcernsTheListHeldAndLetItGoWhenItEnds)
{
    const THoldCase& c = GetParam();
    THold h;
    h.Holder->Link.SetImages(h.First.get());
    // Taking a list counts as one change; the counter is then set back so that only the case's own
    // act is counted.
    ASSERT_EQ(h.Holder->Changes, 1);
    h.Holder->Changes = 0;
    // The address is kept because the act may destroy the list. It is only compared afterwards,
    // never followed.
    const TImageList* const first = h.First.get();
    c.Act(h);
    EXPECT_EQ(h.Holder->Changes, c.Changes);
    EXPECT_EQ(h.Holder->Link.Images() == first, c.HoldsFirst);
    // Whatever happens to the lists afterwards reaches no holder that let go.
    const int heard = h.Holder->Changes;
    // Only where the first list is still alive and no longer held: a further picture in it must
    // not reach the holder.
    if (h.First && !c.HoldsFirst) h.First->Add(QPixmap(16, 16));
    EXPECT_EQ(h.Holder->Changes, heard);
}

// Setting the list already held is no change, and exchanging one list for another is one change,
// not two.
INSTANTIATE_TEST_SUITE_P(
    ImageList, ImageListLinks,
    testing::Values(
        THoldCase{"pictures_added", [](THold& h) { h.First->AddStrip(Strip(32)); }, 1, true},
        THoldCase{"same_list_again", [](THold& h) { h.Holder->Link.SetImages(h.First.get()); }, 0, true},
        THoldCase{"another_list", [](THold& h) { h.Holder->Link.SetImages(h.Second.get()); }, 1, false},
        THoldCase{"no_list", [](THold& h) { h.Holder->Link.SetImages(nullptr); }, 1, false},
        THoldCase{"list_ends", [](THold& h) { h.First.reset(); }, 1, false},
        THoldCase{"other_list_ends", [](THold& h) { h.Second.reset(); }, 0, true},
        THoldCase{"holder_ends_first",
                  [](THold& h) {
                      // Shows that the list really ended: the weak reference is empty once its
                      // list is destroyed.
                      const TWeakRef<TImageList> first(h.First.get());
                      h.Holder.reset();
                      // The list changes after its holder has gone, so a callback left behind in
                      // it would run on a destroyed object.
                      h.First->Add(QPixmap(16, 16));
                      h.First.reset();
                      EXPECT_FALSE(first);
                      // The checks after the act read the holder, so a new one stands in, with
                      // nothing heard and no list held.
                      h.Holder = std::make_unique<TPictureHolder>(nullptr);
                  },
                  0, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// Each kind of holder lets go of a list that ends under it.
TEST(ImageList, MenusToolBarsItemViewsAndActionListsLetGoOfAListThatEnds)
{
    TForm form(nullptr);
    auto* actions = new TActionList(&form);
    auto* menu = new TPopupMenu(&form);
    auto* bar = new TToolBar(&form);
    bar->SetParent(&form);
    auto* tree = new TTreeView(&form);
    tree->SetParent(&form);
    auto* list = new TListView(&form);
    list->SetParent(&form);
    // Owned by the form like the others, but deleted ahead of it below; an owned component takes
    // itself off its owner's list when it is destroyed.
    auto* images = new TImageList(&form);
    images->AddStrip(Strip(32));
    actions->SetImages(images);
    menu->SetImages(images);
    bar->SetImages(images);
    tree->SetImages(images);
    list->SetSmallImages(images);
    // Shown before the list ends, so the controls have to let go of it while they are in use.
    form.Show();
    delete images;
    EXPECT_EQ(actions->Images(), nullptr);
    EXPECT_EQ(menu->Images(), nullptr);
    EXPECT_EQ(bar->Images(), nullptr);
    EXPECT_EQ(tree->Images(), nullptr);
    EXPECT_EQ(list->SmallImages(), nullptr);
}

} // namespace
