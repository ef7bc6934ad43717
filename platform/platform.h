// The machine under the program: the cell screen, keys, clock, files, printers, and the
// two consoles (the terminal front end and the headless one for tests). Nothing here
// knows about golf.
#pragma once

#include "platform/console.h"
#include "platform/file_system.h"
#include "platform/printers.h"
#include "platform/screen.h"
