// Reports and convert stand side by side: neither may include the other.
#include "convert/convert.h"
#include "reports/game_view.h"
