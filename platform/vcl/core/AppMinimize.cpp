// The application's forms minimized and restored as one.
#include "Forms.h"

#include "Guard.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

// How long the window system's reports of changed states may trail the
// change: the windows are set in step only once it has been quiet this long.
constexpr int SettleMilliseconds = 60;

// The one timer of the settling, made with the Qt application; settle runs
// when it fires.
QTimer* SettleTimer(void (*settle)())
{
    static QPointer<QTimer> timer;
    if (!timer && QCoreApplication::instance()) {
        timer = new QTimer(QCoreApplication::instance());
        timer->setSingleShot(true);
        timer->setInterval(SettleMilliseconds);
        QObject::connect(timer, &QTimer::timeout, timer, settle);
    }
    return timer;
}

std::vector<QWidget*> ShownWindows()
{
    std::vector<QWidget*> windows;
    for (TCustomForm* form : AllForms()) {
        if (form->Parent() || !form->Visible()) continue;
        if (QWidget* window = form->Widget(); window->isVisible()) windows.push_back(window);
    }
    return windows;
}

} // namespace

void TApplication::Minimize()
{
    if (FMinimized) return;
    // Set first: each form minimized here tells of it.
    FMinimized = true;
    FMinimizedForms.clear();
    for (TCustomForm* form : AllForms()) {
        QWidget* window = form->Parent() ? nullptr : form->ExistingWidget();
        if (!window || !window->isVisible()) continue;
        FMinimizedForms.emplace_back(form);
        if (!window->isMinimized()) window->showMinimized();
    }
}

void TApplication::Restore()
{
    if (!FMinimized) return;
    FMinimized = false;
    const std::vector<TWeakRef<TCustomForm>> forms = std::move(FMinimizedForms);
    FMinimizedForms.clear();
    for (const TWeakRef<TCustomForm>& form : forms)
        if (QWidget* window = form ? form->ExistingWidget() : nullptr; window && window->isMinimized())
            window->showNormal();
    // The modal window takes the input: it must not stay behind a window it blocks.
    if (QWidget* modal = QApplication::activeModalWidget()) {
        modal->raise();
        modal->activateWindow();
    }
}

void TApplication::WindowStateChanged()
{
    QTimer* timer = SettleTimer([] {
        if (Application) Guarded([] { Application->SettleWindows(); });
    });
    if (timer) timer->start();
}

// A modal window left minimized minimizes the application; a window of a
// minimized application that is shown again restores it.
void TApplication::SettleWindows()
{
    if (!FMinimized) {
        if (const QWidget* modal = QApplication::activeModalWidget(); modal && modal->isMinimized()) Minimize();
        return;
    }
    for (const QWidget* window : ShownWindows())
        if (!window->isMinimized()) return Restore();
}
