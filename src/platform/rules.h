#pragma once
#include "platform/design.h"

#include <concepts>
#include <functional>
#include <string_view>
#include <type_traits>
#include <vector>

namespace korvane {

class Form;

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

// A rule body: a member function of the form (with the member's index for an array), or any callable.
template <class F, class... Args> Handler call(Form& form, F fn, Args... args) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        return [&form, fn, args...] { std::invoke(fn, static_cast<member_class_t<F>&>(form), args...); };
    } else {
        return [fn, args...] { std::invoke(fn, args...); };
    }
}
template <class F, class... Args> KeyHandler callKey(Form& form, F fn, Args... args) {
    if constexpr (std::is_member_function_pointer_v<F>) {
        return [&form, fn, args...](int& key) {
            std::invoke(fn, static_cast<member_class_t<F>&>(form), args..., key);
        };
    } else {
        return [fn, args...](int& key) { std::invoke(fn, args..., key); };
    }
}
} // namespace rules_detail

// on(txtCFM).change(&frmDFEngineering::ComputeBtuh): the rule of one event of one control.
template <class T> class On {
public:
    On(Form& form, T& control) : form_(form), control_(control) {}
    template <class F> Rule click(F fn) requires Pointable<T> { return plain(Event::Click, fn); }
    template <class F> Rule dblClick(F fn) requires Pointable<T> { return plain(Event::DblClick, fn); }
    template <class F> Rule mouseMove(F fn) requires Pointable<T> { return plain(Event::MouseMove, fn); }
    template <class F> Rule change(F fn) requires Changing<T> { return plain(Event::Change, fn); }
    template <class F> Rule gotFocus(F fn) requires Focusable<T> { return plain(Event::GotFocus, fn); }
    template <class F> Rule lostFocus(F fn) requires Focusable<T> { return plain(Event::LostFocus, fn); }
    // The rule gets the key code by reference and may change it (0 swallows the key).
    template <class F> Rule keyPress(F fn) requires Typing<T> {
        return {Event::KeyPress, {{&control_, {}, rules_detail::callKey(form_, fn)}}};
    }

private:
    template <class F> Rule plain(Event e, F fn) {
        return {e, {{&control_, rules_detail::call(form_, fn), {}}}};
    }
    Form& form_;
    T& control_;
};

// on(cmdM).click(&ScreenForm::cmdM_Click): one rule for every member of a control array; the rule gets the
// index of the member that raised the event, as array handlers always did.
template <class T> class OnArray {
public:
    OnArray(Form& form, ControlArray<T>& array) : form_(form), array_(array) {}
    template <class F> Rule click(F fn) requires Pointable<T> { return plain(Event::Click, fn); }
    template <class F> Rule dblClick(F fn) requires Pointable<T> { return plain(Event::DblClick, fn); }
    template <class F> Rule mouseMove(F fn) requires Pointable<T> { return plain(Event::MouseMove, fn); }
    template <class F> Rule change(F fn) requires Changing<T> { return plain(Event::Change, fn); }
    template <class F> Rule gotFocus(F fn) requires Focusable<T> { return plain(Event::GotFocus, fn); }
    template <class F> Rule lostFocus(F fn) requires Focusable<T> { return plain(Event::LostFocus, fn); }
    template <class F> Rule keyPress(F fn) requires Typing<T> {
        Rule rule{Event::KeyPress, {}};
        for (T* m : array_.members())
            rule.targets.push_back({m, {}, rules_detail::callKey(form_, fn, m->Index())});
        return rule;
    }

private:
    template <class F> Rule plain(Event e, F fn) {
        Rule rule{e, {}};
        for (T* m : array_.members())
            rule.targets.push_back({m, rules_detail::call(form_, fn, m->Index()), {}});
        return rule;
    }
    Form& form_;
    ControlArray<T>& array_;
};

} // namespace korvane
