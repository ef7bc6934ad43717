/*
 * Shows the games as a numbered selection list, each with the text the caller's function makes for
 * it, and turns the number typed into a result.
 */
#include "reports/game_choice.h"

#include "platform/colours.h"
#include "toolkit/selection_list.h"

namespace reports {

namespace colour = platform::colour;

std::string CourseAndDateText(const store::GameListEntry& entry) {
  return "  " + entry.CourseName + "on " + entry.Date;
}

int ChooseGame(platform::Console& con, const std::vector<store::GameListEntry>& list,
               const std::function<std::string(const store::GameListEntry&)>& entryText) {
  int count = static_cast<int>(list.size());
  toolkit::SelectionList shown;
  for (const auto& e : list) shown.entries.push_back({e.Number, entryText(e)});
  shown.prompt = {{"Select a Game Number [", colour::Black},
                  {toolkit::RangeText(count), colour::Red},
                  {"] or <Q> then <Enter> to quit: ", colour::Black}};
  int chosen = toolkit::ShowSelectionList(con, shown);
  // The check is against the list's size, so an empty list gives 0 whatever is typed; with 12
  // games, 13 gives 0.
  return chosen >= 1 && chosen <= count ? chosen : 0;
}

}  // namespace reports
