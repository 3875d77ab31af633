// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// One row of the stored description, as it is right (RIGHT defined) and as
// a newcomer might get it wrong; the test of the description compiles each
// case both ways and expects the right row to build and the wrong one to
// fail with the error that names the cause. Mistakes in the table as a whole
// are tried on the stored description itself (description_rows.cmake).

#include "app/form1_description.h"

#if defined(CASE_misspelt_handler)
#define RIGHT_ROW COMPONENT(TButton, Button4, .onClick = HANDLER(Button4Click))
#define WRONG_ROW COMPONENT(TButton, Button4, .onClick = HANDLER(Button4Clik))
#elif defined(CASE_handler_of_another_kind)
#define RIGHT_ROW COMPONENT(TButton, Button3, .onMouseMove = HANDLER(Button3MouseMove))
#define WRONG_ROW COMPONENT(TButton, Button3, .onMouseMove = HANDLER(Button3Click))
#elif defined(CASE_handler_of_another_component)
#define RIGHT_ROW COMPONENT(TButton, Button1, .onClick = HANDLER(Button1Click))
#define WRONG_ROW COMPONENT(TButton, Button1, .onClick = HANDLER(Button2Click))
#elif defined(CASE_handler_of_another_event)
#define RIGHT_ROW COMPONENT(TScrollBar, ScrollBar2, .onChange = HANDLER(ScrollBar2Change))
#define WRONG_ROW COMPONENT(TScrollBar, ScrollBar2, .onClick = HANDLER(ScrollBar2Change))
#elif defined(CASE_event_the_class_lacks)
#define RIGHT_ROW COMPONENT(TEdit, Edit21, .onChange = HANDLER(Edit21Change))
#define WRONG_ROW COMPONENT(TButton, Button4, .onChange = HANDLER(Edit21Change))
#elif defined(CASE_event_of_a_component_that_is_no_control)
#define RIGHT_ROW COMPONENT(TTimer, Timer1, .onTimer = HANDLER(Timer1Timer))
#define WRONG_ROW COMPONENT(TTimer, Timer1, .onClick = HANDLER(Button1Click))
#elif defined(CASE_class_not_the_references)
#define RIGHT_ROW COMPONENT(TLabel, Label1, .text = u"title")
#define WRONG_ROW COMPONENT(TButton, Label1, .text = u"title")
#elif defined(CASE_property_the_class_lacks)
#define RIGHT_ROW COMPONENT(TRadioButton, RadioButton2, .checked = true)
#define WRONG_ROW COMPONENT(TButton, Button4, .checked = true)
#elif defined(CASE_tab_order_of_a_graphic_control)
#define RIGHT_ROW COMPONENT(TEdit, Edit1, .tabOrder = 7)
#define WRONG_ROW COMPONENT(TLabel, Label2, .tabOrder = 7)
#elif defined(CASE_handler_named_after_a_longer_name)
#define RIGHT_ROW COMPONENT(TEdit, Edit21, .onChange = HANDLER(Edit21Change))
#define WRONG_ROW COMPONENT(TEdit, Edit2, .onChange = HANDLER(Edit21Change))
#elif defined(CASE_text_on_a_component_that_shows_none)
#define RIGHT_ROW COMPONENT(TLabel, Label23, .text = u"формула")
#define WRONG_ROW COMPONENT(TImage, Image3, .text = u"формула")
#else
#error "no case chosen"
#endif

// In a table, as the description holds its rows.
#ifdef RIGHT
[[maybe_unused]] constexpr form1_description::ComponentRow rows[] = {RIGHT_ROW};
#else
[[maybe_unused]] constexpr form1_description::ComponentRow rows[] = {WRONG_ROW};
#endif
