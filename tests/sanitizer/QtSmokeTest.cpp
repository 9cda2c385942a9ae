// Exercises Qt itself under the sanitizers: a headless application that
// shows, paints and grabs a widget with text, then takes everything down.
// It exists so that tests/lsan.supp covers what Qt, fontconfig and the
// offscreen platform keep for the life of the process, before the windowed
// floor brings tests of its own.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>

#include <memory>

namespace {

// Pixels of the grab whose colour is darker than the window's background:
// the glyphs of the label's text.
int DarkPixels(const QImage& image, const QColor& background)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qGray(image.pixel(x, y)) + 40 < qGray(background.rgb())) ++dark;
    return dark;
}

} // namespace

TEST(QtUnderSanitizers, ShowsGrabsAndDestroysAWidgetWithText)
{
    int argc = 1;
    char name[] = "sanitizer_tests";
    char* argv[] = {name, nullptr};
    const auto app = std::make_unique<QApplication>(argc, argv);
    ASSERT_EQ(QGuiApplication::platformName(), "offscreen");

    auto window = std::make_unique<QWidget>();
    window->resize(240, 80);
    auto* layout = new QVBoxLayout(window.get());
    auto* empty = new QLabel(window.get());
    auto* label = new QLabel("Quillex 5", window.get());
    QFont font = label->font();
    font.setPointSize(20);
    label->setFont(font);
    layout->addWidget(empty);
    layout->addWidget(label);
    window->show();
    QApplication::processEvents();
    ASSERT_TRUE(window->isVisible());

    const QColor background = window->palette().color(QPalette::Window);
    const QImage withText = label->grab().toImage();
    const QImage withoutText = empty->grab().toImage();
    EXPECT_EQ(withText.size(), label->size() * label->devicePixelRatio());
    EXPECT_GT(DarkPixels(withText, background), 20) << "the label's text was not drawn";
    EXPECT_EQ(DarkPixels(withoutText, background), 0);

    window.reset();
    QApplication::processEvents();
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}
