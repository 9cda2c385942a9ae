// How a script names the live objects:
//
//   Form                 a form, by Name
//   @                    the active form
//   Form.Component       a component the form owns (Form.A.B goes on down
//                        the ownership chain)
//
// When several forms bear one name, the active one wins, then the one shown
// last. Every form that exists counts, owned by the application or not (the
// browser's window has no owner).
#pragma once

#include "Forms.h"
#include "ScriptParser.h"

#include <QObject>
#include <QPointer>

#include <cstdint>
#include <string_view>
#include <vector>

// Notes the order in which forms' windows are shown, while it lives.
class TFormShowOrder : public QObject {
public:
    TFormShowOrder();
    ~TFormShowOrder() override;
    TFormShowOrder(const TFormShowOrder&) = delete;
    TFormShowOrder& operator=(const TFormShowOrder&) = delete;

    // When form's window was last shown (larger is later); 0 for never.
    std::uint64_t ShownAt(const TCustomForm* form) const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct TShown {
        QPointer<QWidget> Window;
        std::uint64_t When = 0;
    };
    std::vector<TShown> FShown;
    std::uint64_t FClock = 0;
};


class TScriptLookup {
public:
    explicit TScriptLookup(const TFormShowOrder& order) : FOrder(order) {}

    // Raise EScriptError naming what is missing.
    TCustomForm* Form(std::string_view name) const;
    TComponent* Component(std::string_view path) const;
    template <class T> T* As(std::string_view path, std::string_view what) const
    {
        TComponent* component = Component(path);
        if (auto* typed = dynamic_cast<T*>(component)) return typed;
        throw EScriptError(AnsiString(path) + " is not " + AnsiString(what) + " (it is a " +
                           component->ClassName().Str() + ")");
    }

private:
    const TFormShowOrder& FOrder;
};
