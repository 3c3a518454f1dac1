#pragma once
#include "platform/design.h"
#include "platform/errors.h"

#include <concepts>
#include <functional>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace korvane {

class Form;
// The name of a form, for the messages of a binding that fails.
const std::string& nameOfForm(const Form& form);

// The return type of a form's rule functions: nothing, as of every event handler. Declaring a rule
// function with it says that the form's table binds it; the test that builds every form fails for a rule
// function so declared that the table does not bind, and for a function the table binds that is not so
// declared.
using Reaction = void;

// Which kinds raise which events; binding a rule to an event the kind never raises does not compile.
template <class T>
concept Pointable = !OneOf<T, Line, Shape>; // clicked, double-clicked, hovered
template <class T>
concept Changing = OneOf<T, TextBox, ComboBox, Label, DirListBox, DriveListBox>;
template <class T>
concept Focusable =
    OneOf<T, TextBox, ButtonBase, ListBase, Grid, TabStrip, DriveListBox, DirListBox, FileListBox>;
template <class T>
concept Typing = OneOf<T, TextBox, ComboBox, ButtonBase, ListBox, Grid>;

// One rule bound to one event of a control, or of every member of a control array.
struct Rule {
    struct Target {
        Control* control;
        Handler handler;       // every event but KeyPress
        KeyHandler keyHandler; // KeyPress
    };
    Event event;
    std::vector<Target> targets;
};
using Rules = std::vector<Rule>;

namespace rules_detail {
template <class F> struct MemberClass;
template <class R, class C, class... A> struct MemberClass<R (C::*)(A...)> { using type = C; };
template <class F> using member_class_t = typename MemberClass<F>::type;

// An argument given with the binding: a control or a form is held by reference (it lives as long as the
// form), anything else by value.
template <class A>
using Held =
    std::conditional_t<std::is_lvalue_reference_v<A> && (std::is_base_of_v<Control, std::remove_cvref_t<A>> ||
                                                         std::is_base_of_v<Form, std::remove_cvref_t<A>>),
                       A, std::decay_t<A>>;

// The form whose member function a rule is; a member function of another form fails the build of this one.
template <class C> C& ruleOwner(Form& form) {
    static_assert(std::is_base_of_v<Form, C>, "a rule is a member function of a form");
    auto* owner = dynamic_cast<C*>(&form);
    if (!owner) throw RuntimeFailure("Rules of " + nameOfForm(form) + " bind a rule of another form");
    return *owner;
}

// A rule body called with the arguments given at binding, then what the event supplies (the member's
// index for an array, the key code for KeyPress): a member function of the form, or a plain function.
template <class F, class... Args> auto body(Form& form, F fn, Args&&... args) {
    std::tuple<Held<Args&&>...> held(std::forward<Args>(args)...);
    if constexpr (std::is_member_function_pointer_v<F>) {
        auto& owner = ruleOwner<member_class_t<F>>(form);
        return [&owner, fn, held](auto&&... supplied) {
            std::apply([&](auto&... given) { std::invoke(fn, owner, given..., supplied...); }, held);
        };
    } else {
        (void)form;
        return [fn, held](auto&&... supplied) {
            std::apply([&](auto&... given) { std::invoke(fn, given..., supplied...); }, held);
        };
    }
}
} // namespace rules_detail

// What a rule may be: a member function of a form or a plain function (a static member among them), so that
// every rule has a name that the form's declarations and its table agree on.
template <class F>
concept RuleFunction = std::is_member_function_pointer_v<F> ||
    (std::is_pointer_v<F>&& std::is_function_v<std::remove_pointer_t<F>>);

// on(txtCFM).change(&frmDFEngineering::ComputeBtuh): the rule of one event of one control. Arguments after
// the rule are passed to it first: on(txtCFM).gotFocus(&frmDFEngineering::SelectWholeText, txtCFM).
template <class T> class On {
public:
    On(Form& form, T& control) : form_(form), control_(control) {}
    template <RuleFunction F, class... A> Rule click(F fn, A&&... args) requires Pointable<T> {
        return plain(Event::Click, fn, std::forward<A>(args)...);
    }
    template <RuleFunction F, class... A> Rule dblClick(F fn, A&&... args) requires Pointable<T> {
        return plain(Event::DblClick, fn, std::forward<A>(args)...);
    }
    template <RuleFunction F, class... A> Rule mouseMove(F fn, A&&... args) requires Pointable<T> {
        return plain(Event::MouseMove, fn, std::forward<A>(args)...);
    }
    template <RuleFunction F, class... A> Rule change(F fn, A&&... args) requires Changing<T> {
        return plain(Event::Change, fn, std::forward<A>(args)...);
    }
    template <RuleFunction F, class... A> Rule gotFocus(F fn, A&&... args) requires Focusable<T> {
        return plain(Event::GotFocus, fn, std::forward<A>(args)...);
    }
    template <RuleFunction F, class... A> Rule lostFocus(F fn, A&&... args) requires Focusable<T> {
        return plain(Event::LostFocus, fn, std::forward<A>(args)...);
    }
    // The rule gets the key code by reference and may change it (0 swallows the key).
    template <RuleFunction F, class... A> Rule keyPress(F fn, A&&... args) requires Typing<T> {
        auto call = rules_detail::body(form_, fn, std::forward<A>(args)...);
        return {Event::KeyPress, {{&control_, {}, [call](int& key) { call(key); }}}};
    }

private:
    template <class F, class... A> Rule plain(Event e, F fn, A&&... args) {
        auto call = rules_detail::body(form_, fn, std::forward<A>(args)...);
        return {e, {{&control_, [call] { call(); }, {}}}};
    }
    Form& form_;
    T& control_;
};

// on(cmdM).click(&ScreenForm::cmdM_Click): one rule for every member of a control array; the rule gets the
// index of the member that raised the event, as array handlers always did, after any arguments given.
template <class T> class OnArray {
public:
    OnArray(Form& form, ControlArray<T>& array) : form_(form), array_(array) {}
    template <RuleFunction F, class... A> Rule click(F fn, A&&... args) requires Pointable<T> {
        return plain(Event::Click, fn, std::forward<A>(args)...);
    }
    template <RuleFunction F, class... A> Rule dblClick(F fn, A&&... args) requires Pointable<T> {
        return plain(Event::DblClick, fn, std::forward<A>(args)...);
    }
    template <RuleFunction F, class... A> Rule mouseMove(F fn, A&&... args) requires Pointable<T> {
        return plain(Event::MouseMove, fn, std::forward<A>(args)...);
    }
    template <RuleFunction F, class... A> Rule change(F fn, A&&... args) requires Changing<T> {
        return plain(Event::Change, fn, std::forward<A>(args)...);
    }
    template <RuleFunction F, class... A> Rule gotFocus(F fn, A&&... args) requires Focusable<T> {
        return plain(Event::GotFocus, fn, std::forward<A>(args)...);
    }
    template <RuleFunction F, class... A> Rule lostFocus(F fn, A&&... args) requires Focusable<T> {
        return plain(Event::LostFocus, fn, std::forward<A>(args)...);
    }
    template <RuleFunction F, class... A> Rule keyPress(F fn, A&&... args) requires Typing<T> {
        auto call = rules_detail::body(form_, fn, std::forward<A>(args)...);
        Rule rule{Event::KeyPress, {}};
        for (T* m : array_.members())
            rule.targets.push_back({m, {}, [call, index = m->Index()](int& key) { call(index, key); }});
        return rule;
    }

private:
    template <class F, class... A> Rule plain(Event e, F fn, A&&... args) {
        auto call = rules_detail::body(form_, fn, std::forward<A>(args)...);
        Rule rule{e, {}};
        for (T* m : array_.members())
            rule.targets.push_back({m, [call, index = m->Index()] { call(index); }, {}});
        return rule;
    }
    Form& form_;
    ControlArray<T>& array_;
};

} // namespace korvane
