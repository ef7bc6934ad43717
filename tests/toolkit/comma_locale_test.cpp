// Numbers are read and written with a point whatever the locale says: here every
// category of the C locale is German, whose decimal mark is a comma.
#include <gtest/gtest.h>

#include "platform/headless_console.h"
#include "support/comma_locale.h"
#include "toolkit/number_format.h"
#include "toolkit/toolkit.h"

namespace {

using namespace toolkit;

class UnderCommaLocale : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp keeps the test body from running, so a machine where the locale is not
    // active reports a skip and not a failure.
    if (!german.active()) GTEST_SKIP() << german.whyNot();
  }
  // As a member it is constructed before SetUp and destroyed with the fixture, so it lives through
  // the whole test body.
  testing_support::CommaLocale german;
};

TEST_F(UnderCommaLocale, TypedNumbersReadTheirPoint) {
  struct Case {
    const char* text;
    double value;
  };
  // A parser that followed the locale would stop "72.1" at the point and give 72. In "1.2.3" the
  // second point ends the number.
  for (Case c : {Case{"72.1", 72.1},
                 {"130.5", 130.5},
                 {"30.50", 30.5},
                 {".5", 0.5},
                 {"12.", 12},
                 {"1.2.3", 1.2},
                 {"4.5", 4.5}}) {
    EXPECT_DOUBLE_EQ(ParseNumber(c.text), c.value) << c.text;
  }
  platform::HeadlessConsole con;
  // The letter O is typed for a zero here, so "3O.5O" is read as 30.50.
  con.line("72.1").line("3O.5O");
  EXPECT_EQ(InputSingle(con, "USGA Rating: "), 72.1f);
  EXPECT_EQ(InputSingle(con, "GreenFee $"), 30.5f);
}

TEST_F(UnderCommaLocale, NumbersAndPicturesAreWrittenWithAPoint) {
  struct Item {
    float value;
    const char* item;
  };
  // The table holds both plain and exponent forms, since a comma could slip into either.
  for (Item c : {Item{4.5f, " 4.5 "},
                 {72.1f, " 72.1 "},
                 {0.5f, " .5 "},
                 {-2.25f, "-2.25 "},
                 {75.0f / 18.0f, " 4.166667 "},
                 {79.0f, " 79 "},
                 {12345678.0f, " 1.234568E+07 "},
                 {1.5e-9f, " 1.5E-09 "}}) {
    EXPECT_EQ(NumberItem(c.value), c.item) << c.item;
  }
  struct Case {
    const char* picture;
    double value;
    const char* out;
  };
  // 1000 needs four places where ### has three, so it is written in full behind a %; the last
  // value also takes the exponent form, and its point must hold there too.
  for (Case c : {Case{"Cart Fee .... $##.##", 30.5, "Cart Fee .... $30.50"},
                 {"Green Fee ...... $###.##", 30.5, "Green Fee ...... $ 30.50"},
                 {"Index: ##.#", 12.84f, "Index: 12.8"},
                 {"Green Fee ...... $###.##", 1000.0, "Green Fee ...... $%1000.00"},
                 {"Cart Fee .... $##.##", 12345678.0, "Cart Fee .... $%1.234568E+07"}}) {
    EXPECT_EQ(Picture(c.picture, c.value), c.out) << c.picture;
  }
}

}  // namespace
