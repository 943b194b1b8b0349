#pragma once
// Everything of the control model, for a window's header.
#include "platform/ui/common_dialog.h"
#include "platform/ui/component.h"
#include "platform/ui/constants.h"
#include "platform/ui/control_array.h"
#include "platform/ui/controls.h"
#include "platform/ui/form.h"
#include "platform/ui/menu.h"
#include "platform/ui/services.h"
#include "platform/ui/timer.h"
