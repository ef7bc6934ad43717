/*
 * Holds the project's own reading of terminfo entries and filling in of parameters against the
 * curses library: each capability is filled with sample numbers and compared with what tiparm
 * returns for them.
 */
#include "platform/terminal/terminfo.h"

#include <gtest/gtest.h>
#include <term.h>

#include <string>

#include "bench/writer_property.h"

namespace platform {
namespace {

// The strings filled in without tparm come out as tparm fills them, on every terminal
// type claimed (padding aside).
TEST(Terminfo, ParametersAreFilledInAsTparmFillsThem) {
  for (const std::string& term : bench::ClaimedTerminalTypes()) {
    SCOPED_TRACE(term);
    const auto caps = ReadTerminalCapabilities(term);
    ASSERT_TRUE(caps);
    for (const std::string* capability : {&caps->cup, &caps->cuf, &caps->cub, &caps->cud, &caps->cuu, &caps->hpa,
                                          &caps->vpa, &caps->ech, &caps->ich, &caps->rep, &caps->setaf, &caps->setab}) {
      if (capability->empty()) continue;
      for (const auto& [p1, p2] : {std::pair{0, 0}, {5, 79}, {24, 1}, {'X', 12}, {15, 7}, {120, 300}}) {
        // The result lies in a buffer the library reuses, so it is compared before the next tiparm
        // call.
        const char* expected = tiparm(capability->c_str(), p1, p2);
        ASSERT_NE(expected, nullptr);
        EXPECT_EQ(Parameterised(*capability, p1, p2), expected) << *capability << " " << p1 << "," << p2;
      }
    }
  }
}

TEST(Terminfo, PaddingIsLeftOutAndAnUnknownTypeIsNone) {
  const auto vt100 = ReadTerminalCapabilities("vt100");
  ASSERT_TRUE(vt100);
  EXPECT_EQ(vt100->cup, "\x1b[%i%p1%d;%p2%dH");  // "$<5>" in the entry
  // The %i adds one to both parameters, so the zero-based 0, 0 comes out as row 1, column 1.
  EXPECT_EQ(Parameterised(vt100->cup, 0, 0), "\x1b[1;1H");
  EXPECT_FALSE(ReadTerminalCapabilities("no-such-terminal-type"));
}

}  // namespace
}  // namespace platform
