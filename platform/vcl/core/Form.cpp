/*
 * Ties a form to its Qt window: its published properties, its building and freeing, and the sizes
 * and menu bar of the window. The control stores outer bounds, and NonClientMargins and MenuHeight
 * convert them to the client area and to the size Qt is given. PlaceWidget carries the bounds to
 * the window, and WidgetEvent takes them back when the user moves or resizes it. A new menu goes
 * from AssignMenu to the installed handler, which answers with SetMenuBarWidget. Freeing runs
 * through the destroying delete first, so that OnDestroy sees a whole object, and then through the
 * destructor.
 */
#include "Forms.h"

#include "ClassBuilder.h"
#include "ControlEvents.h"
#include "Guard.h"
#include "Menus.h"
#include "ObjectLife.h"
#include "Reader.h"

#include <QApplication>
#include <QMoveEvent>
#include <QResizeEvent>
#include <QWidget>

IMPLEMENT_CLASS(TCustomForm, Forms) {}

IMPLEMENT_CLASS(TForm, Forms)
{
    p.Property("ActiveControl", &TCustomForm::ActiveControl, &TCustomForm::SetActiveControl);
    p.Property("BorderStyle", &TCustomForm::BorderStyle, &TCustomForm::SetBorderStyle).Default(bsSizeable);
    p.Property("Caption", &TControl::Caption, &TControl::SetCaption);
    // Neither client size has a field of its own: both are worked out from the outer size, the
    // border style and, for the height, the menu bar.
    p.Property("ClientHeight", &TCustomForm::ClientHeight, &TCustomForm::SetClientHeight).Stored(false);
    p.Property("ClientWidth", &TCustomForm::ClientWidth, &TCustomForm::SetClientWidth).Stored(false);
    p.Property("Constraints", &TCustomForm::Constraints, &TCustomForm::SetConstraints);
    p.Property("Icon", &TCustomForm::Icon, &TCustomForm::SetIcon);
    p.Property("Menu", &TCustomForm::Menu, &TCustomForm::SetMenu<TMainMenu>);
    p.Property("OldCreateOrder", &TCustomForm::OldCreateOrder, &TCustomForm::SetOldCreateOrder);
    p.Property("PixelsPerInch", &TCustomForm::PixelsPerInch, &TCustomForm::SetPixelsPerInch);
    p.Property("Position", &TCustomForm::Position, &TCustomForm::SetPosition).Default(poDesigned);
    p.Property("TextHeight", &TCustomForm::TextHeight, &TCustomForm::SetTextHeight);
    p.Property("OnActivate", &TCustomForm::OnActivate);
    p.Property("OnClose", &TCustomForm::OnClose);
    p.Property("OnCloseQuery", &TCustomForm::OnCloseQuery);
    p.Property("OnCreate", &TCustomForm::OnCreate);
    p.Property("OnDeactivate", &TCustomForm::OnDeactivate);
    p.Property("OnDestroy", &TCustomForm::OnDestroy);
    p.Property("OnHide", &TCustomForm::OnHide);
    p.Property("OnShow", &TCustomForm::OnShow);
}

namespace {

// Null until a handler is installed, so each call tests it first.
TFormMenuHandler FormMenuHandler = nullptr;

std::vector<TCustomForm*>& FormList()
{
    // Built on first use, so a form made during static initialization finds the list ready.
    static std::vector<TCustomForm*> forms;
    return forms;
}


} // namespace

void SetFormMenuHandler(TFormMenuHandler handler) { FormMenuHandler = handler; }

const std::vector<TCustomForm*>& AllForms() { return FormList(); }

// Climbs to the outermost parent, so for a form placed inside another form the outer one is
// returned. The result is null when control is null or the topmost parent is not a form.
TCustomForm* GetParentForm(const TControl* control)
{
    while (control && control->Parent()) control = control->Parent();
    return const_cast<TCustomForm*>(dynamic_cast<const TCustomForm*>(control));
}

TCustomForm::TCustomForm(TComponent* AOwner)
    : TWinControl(AOwner), FIcon(std::make_unique<TIcon>()), FConstraints(std::make_unique<TSizeConstraints>())
{
    FVisible = false;
    FParentColor = false;
    FIcon->OnChange = MakeClosure<&TCustomForm::IconChanged>(this);
    FConstraints->OnChange = MakeClosure<&TCustomForm::ConstraintsChanged>(this);
    // SetBounds reads FConstraints, which therefore has to exist by now.
    SetBounds(0, 0, 320, 240);
    FormList().push_back(this);
}

void TCustomForm::ReadFormDescription(const AnsiString& resourceName)
{
    // A form class from unit Main reads "Main.dfm" when no name is given.
    const AnsiString name = resourceName.empty() ? GetTypeData(ClassInfo())->UnitName + ".dfm" : resourceName;
    ReadComponentResource(this, name);
    // Runs after reading, because the description is what binds the OnCreate handler.
    DoCreate();
}

void TCustomForm::operator delete(TCustomForm* form, std::destroying_delete_t)
{
    ObjectLife::AnnounceEnd(*form);
    try {
        form->OnDestroy(form);
    } catch (...) {
        // An exception from OnDestroy ends here, and the form is still freed.
        HandleGuardedException(form);
    }
    // Nothing inside the form reaches the form's handlers any more.
    form->BeginDestroyAll();
    DestroyAndFree(form);
}

void TCustomForm::BeginDestroyAll()
{
    // The lambda receives itself as self, since it cannot name itself in order to recurse.
    auto stop = [](auto& self, TControl* control) -> void {
        control->BeginDestroy();
        if (auto* win = dynamic_cast<TWinControl*>(control))
            for (int i = 0; i < win->ControlCount(); ++i) self(self, win->Controls(i));
    };
    stop(stop, this);
    // Owned controls may have a parent outside this form, so they need a pass of their own. A
    // control both owned and inside is reached twice, and BeginDestroy has to bear that.
    for (int i = 0; i < ComponentCount(); ++i)
        if (auto* control = dynamic_cast<TControl*>(GetComponent(i))) stop(stop, control);
}

void* TCustomForm::operator new(std::size_t size) { return ::operator new(size); }

void TCustomForm::operator delete(void* memory) { ::operator delete(memory); }

TCustomForm::~TCustomForm()
{
    // A ShowModal still on the stack learns through this flag that it must not touch the form
    // again.
    if (FAlive) *FAlive = false;
    if (FModalLoop) FModalLoop->exit();
    std::erase(FormList(), this);
    BeginDestroy();
    if (QWidget* w = ExistingWidget()) w->hide();
    // Done here rather than left to the base destructors, because a notification sent now still
    // reaches this class's Notification.
    DestroyComponents();
    // A bar that Qt frees later (once its events are done) finds no form.
    if (FMenuBar) ForgetMenuBar();
}

void TCustomForm::ForgetMenuBar()
{
    // The window is the context object of the connection made in SetMenuBarWidget, so naming it as
    // receiver cuts that connection.
    if (QWidget* window = ExistingWidget()) QObject::disconnect(FMenuBar, &QObject::destroyed, window, nullptr);
}

// ---------------------------------------------------------------------------
// The window

TRect TCustomForm::NonClientMargins() const
{
    // The class library's frame: border on every side, the caption on top.
    constexpr int caption = 19, toolCaption = 15;
    switch (FBorderStyle) {
    case bsNone: return {0, 0, 0, 0};
    case bsSingle:
    case bsDialog: return {3, 3 + caption, 3, 3};
    case bsToolWindow: return {3, 3 + toolCaption, 3, 3};
    case bsSizeToolWin: return {4, 4 + toolCaption, 4, 4};
    default: return {4, 4 + caption, 4, 4};
    }
}

int TCustomForm::MenuHeight() const { return FMenuBar ? MenuBarHeight : 0; }

int TCustomForm::ClientWidth() const
{
    const TRect m = NonClientMargins();
    return std::max(0, Width() - m.Left - m.Right);
}

int TCustomForm::ClientHeight() const
{
    const TRect m = NonClientMargins();
    // A sizeable form of 320 x 240 has margins 4, 23, 4 and 4, so its client area is 312 x 213, or
    // 312 x 194 with a menu bar.
    return std::max(0, Height() - m.Top - m.Bottom - MenuHeight());
}

void TCustomForm::SetClientWidth(int value)
{
    const TRect m = NonClientMargins();
    SetWidth(value + m.Left + m.Right);
}

void TCustomForm::SetClientHeight(int value)
{
    const TRect m = NonClientMargins();
    SetHeight(value + m.Top + m.Bottom + MenuHeight());
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style)
{
    if (style == FBorderStyle) return;
    // The client area keeps its size; the frame around it changes.
    const int cw = ClientWidth(), ch = ClientHeight();
    // The client size had to be read before this, while the old margins applied. Going from
    // bsSizeable to bsDialog, a 320 x 240 form keeps its 312 x 213 client area and becomes 318 x
    // 238.
    FBorderStyle = style;
    SetClientWidth(cw);
    SetClientHeight(ch);
    if (QWidget* w = ExistingWidget()) {
        // Qt hides a window when its flags are set, so a visible one is shown again below.
        const bool shown = w->isVisible();
        Qt::WindowFlags flags = Qt::Window;
        if (style == bsDialog) flags = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
        if (style == bsToolWindow || style == bsSizeToolWin) flags = Qt::Tool;
        if (style == bsNone) flags = Qt::Window | Qt::FramelessWindowHint;
        if (!Parent()) w->setWindowFlags(flags);
        PlaceWidget();
        if (shown) w->show();
    }
}

QWidget* TCustomForm::CreateWidget(QWidget* parent)
{
    auto* window = new TPlainWidget(parent, parent ? Qt::Widget : Qt::Window);
    if (!parent) {
        // The same flags as in SetBorderStyle, which sets them only on a window that exists; keep
        // the two in step.
        if (FBorderStyle == bsDialog) window->setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
        if (FBorderStyle == bsToolWindow || FBorderStyle == bsSizeToolWin) window->setWindowFlags(Qt::Tool);
        if (FBorderStyle == bsNone) window->setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    }
    window->setAutoFillBackground(true);
    FClient = new TPlainWidget(window);
    return window;
}

QWidget* TCustomForm::ClientWidget()
{
    // FClient is set in CreateWidget, so the window has to be asked for first.
    Widget();
    return FClient;
}

void TCustomForm::UpdateWidget()
{
    inherited::UpdateWidget();
    // The client area is a separate widget inside the window and needs its own hook.
    HookWidgetEvents(FClient);
    IconChanged(nullptr);
    LayoutWindow();
}

void TCustomForm::TextChanged()
{
    if (QWidget* w = ExistingWidget()) w->setWindowTitle(QString::fromStdString(Caption()));
}

void TCustomForm::IconChanged(TObject*)
{
    if (QWidget* w = ExistingWidget()) w->setWindowIcon(FIcon->Empty() ? QIcon() : FIcon->Icon());
}

void TCustomForm::SetBounds(int left, int top, int width, int height)
{
    if (!Parent()) {
        width = FConstraints->Width(width);
        height = FConstraints->Height(height);
    }
    inherited::SetBounds(left, top, width, height);
}

void TCustomForm::ConstraintsChanged(TObject*)
{
    SetBounds(Left(), Top(), Width(), Height());
    // The limits given to Qt must be renewed even when the size already fits.
    PlaceWidget();
}

void TCustomForm::PlaceWidget()
{
    QWidget* w = ExistingWidget();
    if (!w) return;
    if (Parent()) {
        w->setGeometry(Left(), Top(), Width(), Height());
    } else {
        // Qt's size leaves out the frame but includes the menu bar: 312 x 213 for a sizeable 320 x
        // 240 form, with or without a bar.
        const QSize size(ClientWidth(), ClientHeight() + MenuHeight());
        w->move(Left(), Top());
        if (FBorderStyle == bsSizeable || FBorderStyle == bsSizeToolWin) {
            // The window's size is its client area's.
            const TRect m = NonClientMargins();
            const auto client = [](int outer, int margins, int none) {
                return outer > 0 ? std::max(0, outer - margins) : none;
            };
            const TSizeConstraints& c = *FConstraints;
            // A limit of 0 means none. A MinWidth of 200 becomes 192 here, after margins of 4 on
            // both sides.
            w->setMinimumSize(client(c.MinWidth(), m.Left + m.Right, 0), client(c.MinHeight(), m.Top + m.Bottom, 0));
            w->setMaximumSize(client(c.MaxWidth(), m.Left + m.Right, QWIDGETSIZE_MAX),
                              client(c.MaxHeight(), m.Top + m.Bottom, QWIDGETSIZE_MAX));
            // Comes after the limits, since Qt would hold the new size to the old ones.
            w->resize(size);
        } else {
            w->setFixedSize(size);
        }
    }
    LayoutWindow();
}

void TCustomForm::LayoutWindow()
{
    if (FMenuBar) FMenuBar->setGeometry(0, 0, ClientWidth(), MenuBarHeight);
    if (FClient) FClient->setGeometry(0, MenuHeight(), ClientWidth(), ClientHeight());
}

void TCustomForm::SetMenuBarWidget(QWidget* bar)
{
    if (bar == FMenuBar) return;
    if (FMenuBar) {
        // The old bar is only hidden, as it belongs to its maker; its later end must not disturb
        // the new one.
        ForgetMenuBar();
        FMenuBar->hide();
    }
    FMenuBar = bar;
    if (bar) {
        bar->setParent(Widget());
        QObject::connect(bar, &QObject::destroyed, Widget(), [this, bar] {
            if (FMenuBar == bar) {
                FMenuBar = nullptr;
                // Exceptions must not travel through Qt's signal delivery, so the layout runs
                // guarded.
                if (!Destroying()) Guarded([this] {
                        LayoutWindow();
                        Realign();
                    });
            }
        });
        // Qt hides a widget when its parent changes.
        bar->show();
    }
    // The window keeps its size; the client area gives the bar its room.
    LayoutWindow();
    Realign();
}

void TCustomForm::AssignMenu(TMainMenu* menu, TComponent* component)
{
    if (component == FMenuComponent) return;
    // Ties to menus stay once made: a free notification runs both ways, and
    // the menu keeps its own tie to this form.
    FMenu = menu;
    FMenuComponent = component;
    if (component) component->FreeNotification(this);
    if (FormMenuHandler) FormMenuHandler(this, menu);
}

void TCustomForm::Notification(TComponent* component, TOperation operation)
{
    inherited::Notification(component, operation);
    if (operation != opRemove || !component) return;
    // Ties to earlier menus remain, so the end of a menu no longer in use also arrives here and is
    // passed over.
    if (component == FMenuComponent) {
        FMenu = nullptr;
        FMenuComponent = nullptr;
        if (FormMenuHandler && !Destroying()) FormMenuHandler(this, nullptr);
    }
}

bool TCustomForm::WidgetEvent(QWidget* watched, QEvent* event)
{
    QWidget* window = ExistingWidget();
    if (watched == window && !Parent()) {
        switch (event->type()) {
        case QEvent::Close:
            // Qt would hide the window on an accepted event; Close decides instead.
            event->ignore();
            Close();
            return true;
        case QEvent::Resize: {
            // The window system resized the window: take its size.
            const QSize size = static_cast<QResizeEvent*>(event)->size();
            const TRect m = NonClientMargins();
            const int width = size.width() + m.Left + m.Right;
            // The event's height includes the menu bar, so only the margins are added: 400 x 300
            // becomes 408 x 327 for a sizeable form.
            const int height = size.height() + m.Top + m.Bottom;
            if (window->isVisible() && (width != Width() || height != Height()))
                SetBounds(Left(), Top(), width, height);
            LayoutWindow();
            return false;
        }
        case QEvent::Move:
            if (window->isVisible() && (window->x() != Left() || window->y() != Top())) {
                // The window already stands there, so the fields are set directly and nothing is
                // placed again.
                FLeft = window->x();
                FTop = window->y();
            }
            return false;
        case QEvent::WindowStateChange:
            if (Application) Application->WindowStateChanged();
            return false;
        case QEvent::WindowActivate: SetActive(true); return false;
        case QEvent::WindowDeactivate: SetActive(false); return false;
        default: break;
        }
    }
    return inherited::WidgetEvent(watched, event);
}

QImage TCustomForm::Grab() { return Widget()->grab().toImage(); }

bool TCustomForm::SaveImage(const AnsiString& fileName) { return Grab().save(QString::fromStdString(fileName), "PNG"); }

TForm::TForm(TComponent* AOwner) : TCustomForm(AOwner) {}

TForm::~TForm() = default;
