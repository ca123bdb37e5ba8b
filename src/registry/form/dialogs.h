#pragma once

#include "framework/utility/office.h"

/// The windows that the registry and the status-change screens open.
namespace ostrel::registry {

/// Registers a student; returns the number, or a blank when it registered nobody.
Text addstu(Office& office);
/// Stamps a term's changes with their approval; false when it was closed without.
bool edoc(Office& office);
/// A student's changes, if there are any, in a window that is not waited for.
void dsp_stue(Office& office, const Text& student);

void calord(Office& office);
void gradata(Office& office);
void st_doc(Office& office);
void tran1(Office& office);

}  // namespace ostrel::registry
