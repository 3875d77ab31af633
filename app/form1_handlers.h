// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The window's handlers by name, as its stored description binds them. A
// name is looked up while the program is compiled: a name that no handler of
// that kind carries fails the build, so a misspelt one can never reach a click.

#include "app/form1.h"

#include <string_view>

namespace form1_handlers {

using NotifyHandler = void (TForm1::*)(TObject *);
using MouseMoveHandler = void (TForm1::*)(TObject *, TShiftState, int, int);

template <class Handler>
struct NamedHandler {
    std::string_view name;
    Handler handler;
};

inline constexpr NamedHandler<NotifyHandler> notifyHandlers[] = {
    {"Button1Click", &TForm1::Button1Click},           {"Button2Click", &TForm1::Button2Click},
    {"Button3Click", &TForm1::Button3Click},           {"Button4Click", &TForm1::Button4Click},
    {"Edit21Change", &TForm1::Edit21Change},           {"ScrollBar2Change", &TForm1::ScrollBar2Change},
    {"Timer1Timer", &TForm1::Timer1Timer},             {"RadioButton1Click", &TForm1::RadioButton1Click},
    {"RadioButton2Click", &TForm1::RadioButton2Click},
};

inline constexpr NamedHandler<MouseMoveHandler> mouseMoveHandlers[] = {
    {"Button3MouseMove", &TForm1::Button3MouseMove},
    {"FormMouseMove", &TForm1::FormMouseMove},
};

// Not constexpr: reaching it while the compiler evaluates a lookup is the
// build error that names a wrong handler. (A compiler that defers the
// lookup to run time, as clang 14 does inside aggregate initializers, stops
// the start instead.)
[[noreturn]] void no_handler_of_this_name_and_kind();

template <class Handler, std::size_t N>
constexpr Handler lookUp(const NamedHandler<Handler> (&table)[N], std::string_view name)
{
    for (const NamedHandler<Handler> &entry : table)
        if (entry.name == name)
            return entry.handler;
    no_handler_of_this_name_and_kind();
    return nullptr;
}

// A handler named in the stored description; empty when none is named.
template <class Handler, const auto &Table>
struct HandlerName {
    constexpr HandlerName() = default;
    consteval HandlerName(const char *name) : handler(lookUp(Table, name)) {}

    explicit operator bool() const { return handler != nullptr; }
    Handler handler = nullptr;
};

using NotifyName = HandlerName<NotifyHandler, notifyHandlers>;
using MouseMoveName = HandlerName<MouseMoveHandler, mouseMoveHandlers>;

} // namespace form1_handlers
