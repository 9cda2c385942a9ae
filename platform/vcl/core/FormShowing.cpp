// A form shown, shown modally, hidden, closed and released.
#include "Forms.h"

#include "Guard.h"

#include <QApplication>
#include <QEventLoop>
#include <QScreen>
#include <QWidget>

void TCustomForm::VisibleChanged()
{
    // A form placed inside another control is shown and hidden like any control, without OnShow,
    // positioning or a window of its own to activate.
    if (Parent()) {
        inherited::VisibleChanged();
        return;
    }
    if (ComponentState().Contains(csLoading)) return;  // shown once it is read
    if (Visible())
        ShowWindow();
    else
        HideWindow();
}

void TCustomForm::Loaded()
{
    inherited::Loaded();
    if (Visible() && !Parent()) ShowWindow();
}

void TCustomForm::ApplyPosition()
{
    auto centreOn = [this](const QRect& area) {
        // A 400 x 300 form in a 1920 x 1040 area at 0,0 lands at 760,370.
        SetBounds(area.x() + (area.width() - Width()) / 2, area.y() + (area.height() - Height()) / 2, Width(), Height());
    };
    auto screenArea = [] {
        const QScreen* screen = QGuiApplication::primaryScreen();
        return screen ? screen->availableGeometry() : QRect(0, 0, 800, 600);
    };
    switch (FPosition) {
    case poScreenCenter:
    case poDesktopCenter: centreOn(screenArea()); break;
    case poMainFormCenter:
    case poOwnerFormCenter: {
        TCustomForm* over = FPosition == poOwnerFormCenter ? dynamic_cast<TCustomForm*>(Owner()) : nullptr;
        // Without an owner that is a form, the main form is used; if that is missing, hidden or
        // this form itself, the screen is.
        if (!over) over = Application->MainForm();
        if (over && over != this && over->Visible())
            centreOn(QRect(over->Left(), over->Top(), over->Width(), over->Height()));
        else
            centreOn(screenArea());
        break;
    }
    default: break;
    }
}

void TCustomForm::ShowWindow()
{
    QWidget* w = Widget();
    try {
        DoShow();
    } catch (...) {
        // The field is reset directly, so a failed OnShow leaves the form hidden without running
        // VisibleChanged and OnHide.
        FVisible = false;
        throw;
    }
    // Placed after DoShow, so a size set in OnShow is the one that gets centred.
    ApplyPosition();
    PlaceWidget();
    UpdateTabChain();
    w->show();
    w->activateWindow();
    TWinControl* target = FActiveControl;
    // A remembered control that can no longer take the focus gives way to the first tab stop that
    // can.
    if (!target || !target->CanFocus()) {
        target = nullptr;
        for (TWinControl* c : TabOrderList())
            if (c->TabStop() && c->CanFocus()) {
                target = c;
                break;
            }
    }
    if (target) {
        // Without this, FocusMoved would see no change and skip DoEnter.
        FActiveControl = nullptr;  // chosen while hidden: it enters now
        FocusMoved(target);
        target->Widget()->setFocus(Qt::ActiveWindowFocusReason);
    }
}

void TCustomForm::HideWindow()
{
    QWidget* w = ExistingWidget();
    // A window that was not on screen gets no OnHide.
    if (!w || !w->isVisible()) return;
    DoHide();
    w->hide();
}

// The loop runs as long as the result is mrNone; SetModalResult with another value ends it.
// Closing can still be refused, which clears the result and runs the loop again.
TModalResult TCustomForm::ShowModal()
{
    if (Visible() || Modal()) throw EInvalidOperation("Cannot make a visible window modal");
    QWidget* previous = QApplication::activeWindow();
    QWidget* window = Widget();
    window->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    bool alive = true;
    // The flag lives on this stack frame, so it can still be read after the form has been freed by
    // one of its own handlers.
    FAlive = &alive;
    FModalLoop = &loop;
    FModalResult = mrNone;
    struct TModalEnd {
        TCustomForm* Form;
        bool& Alive;
        ~TModalEnd()
        {
            // Runs on each way out, exceptions included. A freed form must not be touched; a
            // living one must drop its pointers to these locals.
            if (!Alive) return;
            Form->FModalLoop = nullptr;
            Form->FAlive = nullptr;
        }
    } end{this, alive};

    Show();
    TCloseAction action = caHide;
    for (;;) {
        // OnShow may have set a result already. Exiting a loop that has not started has no effect,
        // so entering it then would wait for a second result.
        if (FModalResult == mrNone && !Application->Terminated()) loop.exec(QEventLoop::DialogExec);
        if (!alive) return mrCancel;
        if (FModalResult == mrNone) FModalResult = mrCancel;  // the application is ending
        action = caHide;
        if (!CloseQuery())
            action = caNone;
        else
            DoClose(action);
        // OnCloseQuery or OnClose may have freed the form, so members are off limits until this
        // check.
        if (!alive) return mrCancel;
        if (action != caNone || Application->Terminated()) break;
        FModalResult = mrNone;
    }
    const TModalResult result = FModalResult;
    // Cleared before hiding, so Modal() is already false while OnHide runs.
    FModalLoop = nullptr;
    Hide();
    window->setWindowModality(Qt::NonModal);
    // The window that was active before gets the focus back (and its OnActivate).
    if (previous && previous != window) previous->activateWindow();
    if (action == caFree) Release();
    return result;
}

void TCustomForm::SetModalResult(TModalResult result)
{
    FModalResult = result;
    if (FModalLoop && result != mrNone) FModalLoop->exit();
}

bool TCustomForm::CloseQuery()
{
    bool canClose = true;
    OnCloseQuery(this, canClose);
    return canClose;
}

void TCustomForm::DoClose(TCloseAction& action) { OnClose(this, action); }

void TCustomForm::Close()
{
    if (Modal()) {
        // The modal loop asks OnCloseQuery and OnClose once it ends.
        if (FModalResult == mrNone) SetModalResult(mrCancel);
        return;
    }
    // A refusal here leaves the form open, and OnClose is not asked at all.
    if (!CloseQuery()) return;
    TCloseAction action = caHide;
    DoClose(action);
    if (action == caNone) return;
    Hide();
    // Closing the main form ends its application.
    if (auto* application = dynamic_cast<TApplication*>(Owner()); application && application->MainForm() == this)
        application->Terminate();
    if (action == caFree) Release();
}

void TCustomForm::Release()
{
    // The deletion is queued so that handlers still running on this form can return first. With
    // the widget as context, Qt drops the call if the widget is destroyed before it runs.
    QMetaObject::invokeMethod(
        Widget(), [this] { Guarded([this] { delete this; }); }, Qt::QueuedConnection);
}
