// The screens that read the stored games: the reviews with their record view and score
// card, the summary of all games, the handicap index and the printout, and the score
// classes of a hole they count by.
#pragma once

#include "reports/classify_hole.h"
#include "reports/game_summary.h"
#include "reports/handicap_index.h"
#include "reports/print_record.h"
#include "reports/reviews.h"
