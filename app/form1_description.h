// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's stored description: one row for each of its components, in
// order of creation, written as
//
//     COMPONENT(TLabel, Label1, .bounds = {40, 16, 589, 24}, .text = u"...")
//
// that is its class, the reference of TForm1 that holds it (whose name is
// the component's name), and only the properties that differ from the
// defaults, its handlers among them (.onClick = HANDLER(Button1Click)).
// The rows are checked while the program is compiled: a class that is not
// the reference's, a property or event the class does not have (a text on a
// component that shows none, a tab order on one that takes no focus), a
// handler named after another component or event, two rows for one
// reference and a reference without a row each fail the build with an error
// of its own.
//
// With TForm1's references it is one of the two places that name the
// components: what a view shows or hides as a part (the topic area's tags),
// binding, the tests and the soak ask it, or the window by name, for them.

#include "app/form1.h"

#include <QRect>
#include <QStringList>

#include <concepts>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>

namespace form1_description {

using NotifyHandler = void (TForm1::*)(TObject *);
using MouseMoveHandler = void (TForm1::*)(TObject *, TShiftState, int, int);

// A handler with the name it is declared with; HANDLER makes one from the
// name alone, so that the two cannot differ.
template <class Member>
struct Handler {
    constexpr Handler() = default;
    constexpr Handler(const char *name, Member member) : name(name), member(member) {}
    // A handler for another event's arguments.
    template <class Other>
    constexpr Handler(Handler<Other>)
    {
        static_assert(std::is_same_v<Other, Member>, "the handler takes other arguments than the event passes");
    }
    // By the name: g++ cannot compare a member function pointer while it
    // compiles under the undefined-behaviour sanitizer.
    constexpr explicit operator bool() const { return name != nullptr; }

    const char *name = nullptr;
    Member member = nullptr;
};
#define HANDLER(name) (form1_description::Handler<decltype(&TForm1::name)>{#name, &TForm1::name})
#define COMPONENT(Kind, member, ...) \
    form1_description::component<toolkit::Kind, &TForm1::member>(#member, {__VA_ARGS__})

// What the topic buttons switch: the part that ochistka hides, and the
// solver view's own part, which only the topic buttons hide.
enum class TopicArea { None, ResetByOchistka, SolverView };

struct Properties {
    QRect bounds{};
    const char16_t *text = nullptr;
    bool visible = true;
    int tabOrder = -1;
    const char *picture = nullptr;
    const QStringList *lines = nullptr;
    const toolkit::TFont *font = nullptr;
    std::optional<toolkit::TColor> color{};
    bool checked = false;
    TopicArea topicArea = TopicArea::None;
    Handler<NotifyHandler> onClick{};
    Handler<NotifyHandler> onChange{};
    Handler<MouseMoveHandler> onMouseMove{};
    Handler<NotifyHandler> onTimer{};
};

struct ComponentRow {
    const char *name;
    Properties properties;
    // Creates the component, sets its stored properties and the reference
    // that holds it; binds its handlers; the reference, if it is a control.
    void (*create)(TForm1 &form, const ComponentRow &row);
    void (*bindEvents)(TForm1 &form, const ComponentRow &row);
    toolkit::TControl *(*control)(const TForm1 &form);
};

// The rows, in order of creation.
std::span<const ComponentRow> components();
// The row of a component, by name; stops the program if there is none.
const ComponentRow &row(std::string_view name);
// The stored place and size of a component, by name.
QRect storedBounds(std::string_view name);

// Reached only while a row is checked at compile time: each one stops the
// compiler with its own name as the error.
void the_component_class_does_not_have_this_property();
void the_component_class_shows_no_text();
void the_component_class_takes_no_tab_order();
void the_component_class_does_not_have_this_event();
void the_handler_is_named_after_another_component_or_event();

namespace detail {

template <class Kind>
concept Control = std::derived_from<Kind, toolkit::TControl>;
template <class Kind>
concept WinControl = std::derived_from<Kind, toolkit::TWinControl>;
// A caption for labels, buttons and radio buttons, the content for edit fields.
template <class Kind>
concept ShowsText = std::derived_from<Kind, toolkit::TLabel> || std::derived_from<Kind, toolkit::TButton> ||
                    std::derived_from<Kind, toolkit::TRadioButton> || std::derived_from<Kind, toolkit::TCustomEdit>;
template <class Kind>
concept HasOnChange = requires(Kind *component) { component->OnChange; };
template <class Kind>
concept HasOnTimer = requires(Kind *component) { component->OnTimer; };

void createControl(TForm1 &form, toolkit::TControl *control, const Properties &properties);
void setTabOrder(toolkit::TWinControl *control, int tabOrder);
void createPicture(toolkit::TImage *image, const char *picture);
toolkit::TNotifyEvent notify(TForm1 &form, NotifyHandler handler);
toolkit::TMouseMoveEvent mouseMove(TForm1 &form, MouseMoveHandler handler);

template <class Kind, auto Member>
void create(TForm1 &form, const ComponentRow &row)
{
    auto *component = new Kind(&form);
    form.*Member = component;
    component->SetName(QString::fromLatin1(row.name));
    const Properties &p = row.properties;
    if constexpr (std::same_as<Kind, toolkit::TImage>)
        createPicture(component, p.picture);
    if constexpr (std::same_as<Kind, toolkit::TMemo>)
        if (p.lines)
            component->SetLines(*p.lines);
    if constexpr (Control<Kind>)
        createControl(form, component, p);
    if constexpr (WinControl<Kind>)
        setTabOrder(component, p.tabOrder);
    if constexpr (std::same_as<Kind, toolkit::TRadioButton>)
        component->SetChecked(p.checked);
}

template <class Kind, auto Member>
void bindEvents(TForm1 &form, const ComponentRow &row)
{
    Kind *component = form.*Member;
    const Properties &p = row.properties;
    if constexpr (Control<Kind>) {
        if (p.onClick)
            component->OnClick = notify(form, p.onClick.member);
        if (p.onMouseMove)
            component->OnMouseMove = mouseMove(form, p.onMouseMove.member);
    }
    if constexpr (HasOnChange<Kind>)
        if (p.onChange)
            component->OnChange = notify(form, p.onChange.member);
    if constexpr (HasOnTimer<Kind>)
        if (p.onTimer)
            component->OnTimer = notify(form, p.onTimer.member);
}

template <class Kind, auto Member>
toolkit::TControl *control(const TForm1 &form)
{
    if constexpr (Control<Kind>)
        return form.*Member;
    else
        return nullptr;
}

// A component's handler is named after the component and the event.
template <class Member>
consteval void checkName(std::string_view component, Handler<Member> handler, std::string_view event)
{
    const std::string_view name = handler ? handler.name : "";
    if (handler && (name.size() != component.size() + event.size() || !name.starts_with(component) ||
                    !name.ends_with(event)))
        the_handler_is_named_after_another_component_or_event();
}

} // namespace detail

template <class Kind, auto Member>
consteval ComponentRow component(const char *name, const Properties &p)
{
    static_assert(std::is_same_v<decltype(Member), Kind *TForm1::*>,
                  "the row's component class is not the class of its reference in TForm1");
    using namespace detail;
    if constexpr (!Control<Kind>)
        if (!p.bounds.isNull() || p.text || !p.visible || p.font || p.color || p.topicArea != TopicArea::None)
            the_component_class_does_not_have_this_property();
    if constexpr (Control<Kind> && !ShowsText<Kind>)
        if (p.text)
            the_component_class_shows_no_text();
    if constexpr (!WinControl<Kind>)
        if (p.tabOrder >= 0)
            the_component_class_takes_no_tab_order();
    if ((p.picture && !std::same_as<Kind, toolkit::TImage>) || (p.lines && !std::same_as<Kind, toolkit::TMemo>) ||
        (p.checked && !std::same_as<Kind, toolkit::TRadioButton>))
        the_component_class_does_not_have_this_property();
    if ((!Control<Kind> && (p.onClick || p.onMouseMove)) || (!HasOnChange<Kind> && p.onChange) ||
        (!HasOnTimer<Kind> && p.onTimer))
        the_component_class_does_not_have_this_event();
    checkName(name, p.onClick, "Click");
    checkName(name, p.onChange, "Change");
    checkName(name, p.onMouseMove, "MouseMove");
    checkName(name, p.onTimer, "Timer");
    return {name, p, &create<Kind, Member>, &bindEvents<Kind, Member>, &control<Kind, Member>};
}

// Checks of the whole table, each stated by a static_assert beside it: no
// two rows set one reference (a row copied and not renamed), and every
// reference of TForm1 is set by a row (the class holds its 38 references and
// nothing beside them).
consteval bool eachReferenceSetOnce(std::span<const ComponentRow> rows)
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (std::string_view(rows[i].name) == rows[j].name)
                return false;
    return true;
}
consteval bool everyReferenceSet(std::span<const ComponentRow> rows)
{
    return sizeof(TForm1) == sizeof(toolkit::TForm) + rows.size() * sizeof(toolkit::TComponent *);
}

} // namespace form1_description
