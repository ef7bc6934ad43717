// A store header that reaches up into the shell: the layer check must name it.
#pragma once

#include <string>

#include "shell/shell.h"
#include "store/records.h"
