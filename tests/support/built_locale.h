// A locale the machine may lack, built once per test program with localedef in a
// temporary folder (removed when the program ends); setlocale finds it through LOCPATH.
#pragma once

#include <optional>
#include <string>

namespace testing_support {

// The folder that holds the locale `name` ("de_DE.UTF-8") built from the source `source`
// ("de_DE") and character set `charset` ("UTF-8"), or nothing when it could not be built.
std::optional<std::string> BuiltLocaleFolder(const std::string& source, const std::string& charset);

}  // namespace testing_support
