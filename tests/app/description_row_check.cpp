// SPDX-FileCopyrightText: 2026 The zelvar developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Rows of the stored description, each as it is right and as a newcomer
// might get it wrong. The right rows are compiled together (RIGHT defined)
// and must build; each wrong one is compiled alone (CASE=<case>) and must
// fail with the error that names the cause. Mistakes in the table as a
// whole are tried on the stored description itself (description_rows.cmake).

#include "app/form1_description.h"

// Each case is a pair of macros with one suffix, which names the mistake in the WRONG_ row. A
// macro does nothing until an array below uses it, so a new case needs both macros and its RIGHT_
// name added to the RIGHT array by hand.
#define RIGHT_misspelt_handler COMPONENT(TButton, Button4, .onClick = HANDLER(Button4Click))
#define WRONG_misspelt_handler COMPONENT(TButton, Button4, .onClick = HANDLER(Button4Clik))
#define RIGHT_handler_of_another_kind COMPONENT(TButton, Button3, .onMouseMove = HANDLER(Button3MouseMove))
// Component and handler belong together here, so the kind of event is all that is wrong.
#define WRONG_handler_of_another_kind COMPONENT(TButton, Button3, .onMouseMove = HANDLER(Button3Click))
#define RIGHT_handler_of_another_component COMPONENT(TButton, Button1, .onClick = HANDLER(Button1Click))
#define WRONG_handler_of_another_component COMPONENT(TButton, Button1, .onClick = HANDLER(Button2Click))
#define RIGHT_handler_of_another_event COMPONENT(TScrollBar, ScrollBar2, .onChange = HANDLER(ScrollBar2Change))
#define WRONG_handler_of_another_event COMPONENT(TScrollBar, ScrollBar2, .onClick = HANDLER(ScrollBar2Change))
#define RIGHT_event_the_class_lacks COMPONENT(TEdit, Edit21, .onChange = HANDLER(Edit21Change))
#define WRONG_event_the_class_lacks COMPONENT(TButton, Button4, .onChange = HANDLER(Edit21Change))
#define RIGHT_event_of_a_component_that_is_no_control COMPONENT(TTimer, Timer1, .onTimer = HANDLER(Timer1Timer))
#define WRONG_event_of_a_component_that_is_no_control COMPONENT(TTimer, Timer1, .onClick = HANDLER(Button1Click))
#define RIGHT_class_not_the_references COMPONENT(TLabel, Label1, .text = u"title")
#define WRONG_class_not_the_references COMPONENT(TButton, Label1, .text = u"title")
#define RIGHT_property_the_class_lacks COMPONENT(TRadioButton, RadioButton2, .checked = true)
#define WRONG_property_the_class_lacks COMPONENT(TButton, Button4, .checked = true)
#define RIGHT_tab_order_of_a_graphic_control COMPONENT(TEdit, Edit1, .tabOrder = 7)
#define WRONG_tab_order_of_a_graphic_control COMPONENT(TLabel, Label2, .tabOrder = 7)
#define RIGHT_tab_order_0_of_a_graphic_control COMPONENT(TButton, Button1, .tabOrder = 0)
// 0 is a valid tab order, as the right row shows, so a check that took 0 for "not given" would let
// this row through. The case with 7 cannot show that.
#define WRONG_tab_order_0_of_a_graphic_control COMPONENT(TLabel, Label2, .tabOrder = 0)
#define RIGHT_tab_order_of_a_component_that_is_no_control COMPONENT(TMemo, Memo1, .tabOrder = 3)
#define WRONG_tab_order_of_a_component_that_is_no_control COMPONENT(TTimer, Timer1, .tabOrder = 0)
#define RIGHT_hidden_component_that_is_no_control COMPONENT(TMemo, Memo1, .visible = false)
#define WRONG_hidden_component_that_is_no_control COMPONENT(TXPManifest, XPManifest1, .visible = false)
#define RIGHT_text_on_a_windowed_control_that_shows_none COMPONENT(TEdit, Edit21, .text = u"1")
#define WRONG_text_on_a_windowed_control_that_shows_none COMPONENT(TScrollBar, ScrollBar2, .text = u"1")
#define RIGHT_handler_named_after_a_longer_name COMPONENT(TEdit, Edit21, .onChange = HANDLER(Edit21Change))
// "Edit2" begins "Edit21", so a check that compared only the start of the handler's name would
// take Edit21Change for a handler of Edit2.
#define WRONG_handler_named_after_a_longer_name COMPONENT(TEdit, Edit2, .onChange = HANDLER(Edit21Change))
#define RIGHT_text_on_a_component_that_shows_none COMPONENT(TLabel, Label23, .text = u"формула")
#define WRONG_text_on_a_component_that_shows_none COMPONENT(TImage, Image3, .text = u"формула")

#define WRONG_ROW_OF(name) WRONG_##name
// An argument next to ## is pasted unexpanded, so WRONG_ROW_OF(CASE) alone would give WRONG_CASE.
// This extra step replaces CASE first: with CASE=misspelt_handler it calls
// WRONG_ROW_OF(misspelt_handler), which gives WRONG_misspelt_handler and then its row.
#define WRONG_ROW(name) WRONG_ROW_OF(name)

#if defined(RIGHT)
// Being constexpr, the rows are evaluated while compiling, so building is the whole test and
// nothing needs to read the array.
[[maybe_unused]] constexpr form1_description::ComponentRow rows[] = {
    RIGHT_misspelt_handler,
    RIGHT_handler_of_another_kind,
    RIGHT_handler_of_another_component,
    RIGHT_handler_of_another_event,
    RIGHT_event_the_class_lacks,
    RIGHT_event_of_a_component_that_is_no_control,
    RIGHT_class_not_the_references,
    RIGHT_property_the_class_lacks,
    RIGHT_tab_order_of_a_graphic_control,
    RIGHT_tab_order_0_of_a_graphic_control,
    RIGHT_tab_order_of_a_component_that_is_no_control,
    RIGHT_hidden_component_that_is_no_control,
    RIGHT_text_on_a_windowed_control_that_shows_none,
    RIGHT_handler_named_after_a_longer_name,
    RIGHT_text_on_a_component_that_shows_none,
};
#elif defined(CASE)
// One row to a build, so that an error can be laid to that row. A CASE without a WRONG_ macro also
// fails to build, so failure alone proves nothing: the error text has to be looked at.
[[maybe_unused]] constexpr form1_description::ComponentRow rows[] = {WRONG_ROW(CASE)};
#else
#error "neither RIGHT nor a CASE chosen"
#endif
