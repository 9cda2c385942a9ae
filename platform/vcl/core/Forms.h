// Forms and the application.
//
// A form is a top-level window. Show and Hide show it modelessly; ShowModal
// runs a nested event loop until ModalResult is set (by Close, by a button
// with a modal result, or by code) and then hides it; the object stays.
//
// Keys: before the focused control sees a key press, the form it lies in is
// asked IsShortCut (the main menu's dispatch), then Esc and Enter go to the
// Cancel and Default buttons. This one path runs for every key press of the
// application, also when a Qt item view or text edit has the focus.
#pragma once

#include "Controls.h"
#include "Graphics.h"
#include "Listeners.h"
#include "NotifyEvent.h"
#include "ObjectLife.h"
#include "ShortCuts.h"

#include <QImage>

#include <functional>
#include <memory>
#include <new>
#include <vector>

class QApplication;
class QEventLoop;
class TMainMenu;
class TApplicationEvents;

DECLARE_ENUM(TFormBorderStyle, bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin)
DECLARE_ENUM(TPosition, poDesigned, poDefault, poDefaultPosOnly, poDefaultSizeOnly, poScreenCenter,
             poDesktopCenter, poMainFormCenter, poOwnerFormCenter)
DECLARE_ENUM(TCloseAction, caNone, caHide, caFree, caMinimize)

DECLARE_EVENT(TCloseEvent, TObject* Sender, TCloseAction& Action)
DECLARE_EVENT(TCloseQueryEvent, TObject* Sender, bool& CanClose)

class TCustomForm : public TWinControl {
    DECLARE_CLASS(TCustomForm, TWinControl)
public:
    explicit TCustomForm(TComponent* AOwner);
    // Frees the owned components and the child controls, then the window.
    ~TCustomForm() override;
    // Freeing a form with delete (as its owner, Release and smart pointers
    // do) first runs OnDestroy and stops the form's events, while the whole
    // object still stands; then the destructors run. A form that is not
    // allocated with new gets no OnDestroy.
    void operator delete(TCustomForm* form, std::destroying_delete_t);
    // Forms are allocated and freed as a pair of their own (the plain delete
    // frees the memory of a form whose constructor failed).
    static void* operator new(std::size_t size);
    static void operator delete(void* memory);

    // Show and Hide set Visible; a form starts hidden.
    //
    // Shows the form modally and returns its ModalResult once it is set.
    // Raises EInvalidOperation when the form is visible already.
    TModalResult ShowModal();
    // Asks OnCloseQuery and OnClose. A modal form ends its loop with
    // mrCancel (unless ModalResult is set already) and is hidden; a modeless
    // one is hidden, or freed when OnClose says caFree.
    void Close();
    // Frees the form once the events being handled are done.
    void Release();
    virtual bool CloseQuery();

    TModalResult ModalResult() const { return FModalResult; }
    void SetModalResult(TModalResult result);
    bool Modal() const { return FModalLoop != nullptr; }
    // The form is the active window of the application.
    bool Active() const { return FActive; }

    // The control inside the form that has (or, while hidden, will get) the focus.
    TWinControl* ActiveControl() const { return FActiveControl; }
    void SetActiveControl(TWinControl* control);

    TFormBorderStyle BorderStyle() const { return FBorderStyle; }
    void SetBorderStyle(TFormBorderStyle style);
    TPosition Position() const { return FPosition; }
    void SetPosition(TPosition position) { FPosition = position; }
    TIcon* Icon() const { return FIcon.get(); }
    void SetIcon(TIcon* icon) { FIcon->Assign(icon); }
    // The window's least and most size (Constraints.MinWidth, ...).
    TSizeConstraints* Constraints() const { return FConstraints.get(); }
    void SetConstraints(TSizeConstraints* constraints) { FConstraints->Assign(constraints); }
    // Keeps a top-level form's size within its Constraints.
    void SetBounds(int left, int top, int width, int height) override;

    // The main menu. The menus unit publishes it (as
    // &TCustomForm::SetMenu<TMainMenu>, the template converting the menu to
    // its component where it is known), and draws it: the form menu handler
    // runs at every change and hands the form its bar with SetMenuBarWidget.
    TMainMenu* Menu() const { return FMenu; }
    template <class M> void SetMenu(M* menu) { AssignMenu(menu, menu); }
    void SetMenu(std::nullptr_t) { AssignMenu(nullptr, nullptr); }
    void AssignMenu(TMainMenu* menu, TComponent* component);
    // Places bar (owned by whoever made it) above the client area; its
    // height counts outside the client area, like the window's caption.
    void SetMenuBarWidget(QWidget* bar);
    QWidget* MenuBarWidget() const { return FMenuBar; }

    // The window's outer size is Width x Height; the client area excludes the
    // border, the caption and the menu bar.
    int ClientWidth() const override;
    int ClientHeight() const override;
    void SetClientWidth(int value) override;
    void SetClientHeight(int value) override;
    QWidget* ClientWidget() override;

    // The key as a command of the form: false unless a descendant (the main
    // menu's dispatch) takes it.
    virtual bool IsShortCut(TShortCut key);
    // The whole key path of the form for one key press: IsShortCut, then the
    // dialog keys. Returns true when the key was used.
    bool PreviewKey(TShortCut key);

    // The client area as drawn now (with the menu bar, when there is one).
    QImage Grab();
    // Writes Grab() as a PNG file; false when it cannot be written.
    bool SaveImage(const AnsiString& fileName);

    // Stored by window descriptions; kept, not used.
    int PixelsPerInch() const { return FPixelsPerInch; }
    void SetPixelsPerInch(int value) { FPixelsPerInch = value; }
    int TextHeight() const { return FTextHeight; }
    void SetTextHeight(int value) { FTextHeight = value; }
    bool OldCreateOrder() const { return FOldCreateOrder; }
    void SetOldCreateOrder(bool value) { FOldCreateOrder = value; }

    TNotifyEvent OnActivate;
    TNotifyEvent OnDeactivate;
    TNotifyEvent OnShow;
    TNotifyEvent OnHide;
    TNotifyEvent OnCreate;
    TNotifyEvent OnDestroy;
    TCloseEvent OnClose;
    TCloseQueryEvent OnCloseQuery;

protected:
    // Builds the form from its window description: the one named, or by
    // default the one of the form class's unit ("<Unit>.dfm", as a Qt resource
    // ":/<Unit>.dfm" or a file), then runs OnCreate. A form class with a
    // description calls it first thing in its constructor; the description
    // binds to the class's published fields and methods, which a base
    // class's constructor cannot see yet. Raises EReadError.
    void ReadFormDescription(const AnsiString& resourceName = {});
    virtual void DoCreate() { OnCreate(this); }

    QWidget* CreateWidget(QWidget* parent) override;
    void UpdateWidget() override;
    void PlaceWidget() override;
    bool WidgetEvent(QWidget* watched, QEvent* event) override;
    void TextChanged() override;
    void VisibleChanged() override;
    void Notification(TComponent* component, TOperation operation) override;
    void Loaded() override;

    virtual void Activate();
    virtual void Deactivate();
    virtual void DoShow() { OnShow(this); }
    virtual void DoHide() { OnHide(this); }
    virtual void DoClose(TCloseAction& action);
    // Esc and Enter: the Cancel button, the focused button or the Default button.
    virtual bool DialogKey(TShortCut key);

private:
    friend class TApplicationEvents;
    friend class TApplication;
    friend class TControl;

    void SetActive(bool active);
    // Stops the events of the form and of every control in it or owned by it.
    void BeginDestroyAll();
    // The focus moved to control (inside the form), or the control goes away.
    void FocusMoved(TWinControl* control);
    void ControlGone(TControl* control);
    void ApplyPosition();
    TRect NonClientMargins() const;
    int MenuHeight() const;
    // The end of the bar no longer reaches the form.
    void ForgetMenuBar();
    void LayoutWindow();
    void ShowWindow();
    void HideWindow();
    void IconChanged(TObject* sender);
    void ConstraintsChanged(TObject* sender);
    TWinControl* FocusedControl() const;

    TModalResult FModalResult = mrNone;
    QEventLoop* FModalLoop = nullptr;
    bool FActive = false;
    TWinControl* FActiveControl = nullptr;
    TFormBorderStyle FBorderStyle = bsSizeable;
    TPosition FPosition = poDesigned;
    std::unique_ptr<TIcon> FIcon;
    std::unique_ptr<TSizeConstraints> FConstraints;
    TMainMenu* FMenu = nullptr;
    TComponent* FMenuComponent = nullptr;
    QWidget* FMenuBar = nullptr;
    QWidget* FClient = nullptr;
    int FPixelsPerInch = 96;
    int FTextHeight = 13;
    bool FOldCreateOrder = false;
    bool* FAlive = nullptr;  // cleared when the form is freed inside its own ShowModal
};

class TForm : public TCustomForm {
    DECLARE_CLASS(TForm, TCustomForm)
public:
    explicit TForm(TComponent* AOwner);
    ~TForm() override;
};

// Runs whenever a form's Menu changes (to none as well, also when the menu
// is freed); the menus unit installs it to build or drop the form's bar.
using TFormMenuHandler = void (*)(TCustomForm* form, TMainMenu* menu);
void SetFormMenuHandler(TFormMenuHandler handler);

// The height the class library gives a menu bar; SetMenuBarWidget sizes the bar to it.
constexpr int MenuBarHeight = 19;

// Every form that exists, oldest first.
const std::vector<TCustomForm*>& AllForms();

// The form that holds control, or none.
TCustomForm* GetParentForm(const TControl* control);

DECLARE_EVENT(TIdleEvent, TObject* Sender, bool& Done)
DECLARE_EVENT(TExceptionEvent, TObject* Sender, Exception* E)

class TApplication : public TComponent {
    DECLARE_CLASS(TApplication, TComponent)
public:
    explicit TApplication(TComponent* AOwner);
    ~TApplication() override;

    // Makes the Qt application when there is none yet; safe to call again.
    void Initialize();
    // Shows the main form and runs the event loop until Terminate, or until
    // the main form is closed.
    void Run();
    void Terminate();
    bool Terminated() const { return FTerminated; }
    // Handles the events that are waiting, then returns.
    void ProcessMessages();
    // Runs the idle work now: OnIdle and every idle hook. The event loop does
    // this each time it runs out of events.
    void DoIdle();

    // Creates a form owned by the application; the first becomes MainForm.
    template <class T> void CreateForm(T*& reference)
    {
        reference = new T(this);
        FormCreated(reference);
    }
    // The same through a class reference; reference points to a TCustomForm*.
    void CreateForm(TClass formClass, void* reference);
    TCustomForm* MainForm() const { return FMainForm; }
    // The form that is the active window, or none.
    TCustomForm* ActiveForm() const;

    const AnsiString& Title() const { return FTitle; }
    void SetTitle(const AnsiString& title);

    // Minimizes every shown form as one, and brings back those it minimized,
    // the modal window (if one is open) on top. A modal window the window
    // system minimizes takes the others along, and any of them restored
    // brings all back: nothing stays on screen that the modal window blocks,
    // and it is never left hidden behind a window it blocks.
    void Minimize();
    void Restore();
    bool Minimized() const { return FMinimized; }

    // The long hint of what is under the mouse (or highlighted in a menu).
    const AnsiString& Hint() const { return FHint; }
    void SetHint(const AnsiString& hint);
    bool ShowHint() const { return FShowHint; }
    void SetShowHint(bool show);

    // Idle hooks run with DoIdle; hint listeners get every change of Hint.
    // Each is registered under a key (usually its owner) and removed with it.
    void AddIdleHook(const void* key, std::function<void()> hook);
    void RemoveIdleHook(const void* key);
    void AddHintListener(const void* key, std::function<void(const AnsiString&)> listener);
    void RemoveHintListener(const void* key);
    // Removes every idle hook and hint listener that claimed(address) owns:
    // by its key, by the type of what it calls (a lambda's type lives in the
    // module that made it) or by the function it calls. For a module that
    // goes, so that nothing calls into it afterwards.
    void RemoveCallbacksWhere(const std::function<bool(const void*)>& claimed);

    // The guard's handler, called from inside a catch block: shows the
    // exception (OnException when set, else a message box) and returns.
    // EAbort is silent.
    void HandleException(TObject* sender);
    void ShowException(const Exception& e);

    // Frees the forms and the Qt application made by Initialize. Call it
    // before the program's main returns (the destructor does it otherwise,
    // which may be too late for Qt).
    void Shutdown();

    TNotifyEvent OnHint;
    TIdleEvent OnIdle;
    TExceptionEvent OnException;

protected:
    void Notification(TComponent* component, TOperation operation) override;

private:
    friend class TCustomForm;
    friend class TApplicationEvents;
    void FormCreated(TCustomForm* form);
    // A form's window was minimized or restored. The windows are set in
    // step once the window system has settled: it reports each change of
    // state later, in its own order, so the reports of the application's
    // own requests can come after newer ones.
    void WindowStateChanged();
    void SettleWindows();
    void EnsureEvents();

    std::unique_ptr<QApplication> FQtApp;
    std::unique_ptr<TApplicationEvents> FEvents;
    TCustomForm* FMainForm = nullptr;
    AnsiString FTitle;
    AnsiString FHint;
    bool FShowHint = true;
    bool FMinimized = false;
    std::vector<TWeakRef<TCustomForm>> FMinimizedForms;
    bool FTerminated = false;
    bool FInIdle = false;
    TListeners<> FIdleHooks;
    TListeners<const AnsiString&> FHintListeners;
};

// The application object; forms created with it as owner are its components.
extern TApplication* Application;
