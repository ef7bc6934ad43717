// ProperCase over any text: the argument and the result agree, only ASCII letters change
// case, trailing blanks go, and a second pass changes nothing.
#include <cstdint>
#include <string>

#include "fuzz/support/fuzz_input.h"
#include "toolkit/toolkit.h"

namespace {

using fuzzing::Check;

// Bytes outside A to Z come back as they are, so a high byte matches nothing but itself.
char Lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsUpperLetter(char c) { return c >= 'A' && c <= 'Z'; }
// Asked of the result, which works because casing leaves the separators alone. An apostrophe is
// not one of them, so the n of o'neil has to stay small.
bool StartsWord(const std::string& text, std::size_t i) {
  if (i == 0) return true;
  char before = text[i - 1];
  return before == ' ' || before == ',' || before == '-' || before == '/';
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string original = fuzzing::AsText({data, size});
  // ProperCase writes into its argument, so it gets a copy and the original stays for the
  // comparison.
  std::string text = original;
  const std::string result = toolkit::ProperCase(text);
  Check(text == result, "the argument takes the result");

  std::string trimmed = original;
  while (!trimmed.empty() && trimmed.back() == ' ') trimmed.pop_back();
  // Compared before the loop, which indexes trimmed by the length of result.
  Check(result.size() == trimmed.size(), "only trailing blanks are removed");
  for (std::size_t i = 0; i < result.size(); ++i) {
    Check(Lower(result[i]) == Lower(trimmed[i]), "only the case of ASCII letters changes");
    Check(IsUpperLetter(result[i]) == (StartsWord(result, i) && Lower(trimmed[i]) >= 'a' && Lower(trimmed[i]) <= 'z'),
          "capitals stand exactly at the start and after a blank, comma, hyphen or slash");
  }

  std::string again = result;
  Check(toolkit::ProperCase(again) == result, "a second pass changes nothing");
  return 0;
}
