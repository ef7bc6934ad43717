/*
 * Turns keys and typed lines into answers. A number passes from ReadLine through the filter in
 * InputNumber to ParseNumber, so odd characters never reach the parser. The one-key waits hold a
 * CursorWhileWaiting, which puts the cursor's visibility back on return.
 */
#include <algorithm>
#include <limits>
#include <string>

#include "platform/keys.h"
#include "toolkit/answer_cursor.h"
#include "toolkit/number_format.h"
#include "toolkit/toolkit.h"

namespace toolkit {

namespace key = platform::key;

std::string InputNumber(Console& con, std::string_view prompt, int lastColumn) {
  auto& s = con.screen();
  for (;;) {
    s.print(prompt);
    std::string line = ReadLine(con, 255, lastColumn);
    // Tested before the filter, which would drop the comma and turn 1,5 into 15.
    if (line.find(',') != std::string::npos) {
      s.print("Redo from start");
      s.endRow();
      continue;
    }
    // Signs are dropped too: -5 gives 5, and 1O.l gives 10.1. The result may be empty, which
    // InputSingle gets as 0.
    std::string kept;
    for (char c : line) {
      if ((c >= '0' && c <= '9') || c == '.') {
        kept.push_back(c);
      } else if (c == 'l' || c == 'L') {
        kept.push_back('1');
      } else if (c == 'o' || c == 'O') {
        kept.push_back('0');
      }
    }
    return kept;
  }
}

float InputSingle(Console& con, std::string_view prompt, int lastColumn) {
  double value = ParseNumber(InputNumber(con, prompt, lastColumn));
  // A long run of digits can exceed a float or even parse as infinity; the cap keeps the result
  // finite.
  return static_cast<float>(std::min(value, static_cast<double>(std::numeric_limits<float>::max())));
}

bool WaitForSaveOrQuit(Console& con) {
  const CursorWhileWaiting cursor(con.screen(), true);
  for (;;) {
    int k = con.waitKey();
    if (k == key::Space) return true;
    if (k == key::Esc) return false;
  }
}

int ReadUpperKey(Console& con) {
  const CursorWhileWaiting cursor(con.screen(), true);
  int k = con.waitKey();
  if (k >= 'a' && k <= 'z') k -= 'a' - 'A';
  return k;
}

void WaitForKey(Console& con) {
  const CursorWhileWaiting cursor(con.screen(), false);
  con.waitKey();
}

// Changes the caller's string as well as returning a copy: "SMITH-JONES, AL " becomes
// "Smith-Jones, Al".
std::string ProperCase(std::string& text) {
  for (char& c : text)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  while (!text.empty() && text.back() == ' ') text.pop_back();
  if (text.empty()) return text;
  auto upper = [](char& c) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  };
  upper(text[0]);
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    char c = text[i];
    if (c == ' ' || c == ',' || c == '-' || c == '/') upper(text[i + 1]);
  }
  return text;
}

}  // namespace toolkit
