// The data-entry screens: adding a course (menu choice 2) and adding a game (menu choice
// 1: course list, header, score grid, statistics, course evaluation and the save question).
#pragma once

#include "entry/add_course_record.h"
#include "entry/add_game_record.h"
