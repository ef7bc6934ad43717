#include "platform/printing/printers.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "support/faulty_file_system.h"
#include "support/headless_fixture.h"
#include "support/scoped_environment.h"
#include "toolkit/toolkit.h"

namespace {

using platform::PrinterDestination;

TEST(PrinterStatus, StatusByte) {
  struct Case {
    std::uint8_t status;
    bool ready;
  } cases[] = {
      {0x90, true},   // not busy, selected
      {0xD0, true},   // acknowledge set too
      {0x10, false},  // busy
      {0xB0, false},  // out of paper
      {0x98, false},  // I/O error
      {0x91, false},  // time-out
      {0x80, false},  // not selected
  };
  for (const auto& c : cases) EXPECT_EQ(platform::StatusByteReady(c.status), c.ready) << std::hex << int(c.status);
}

TEST(PrinterStatus, ParallelPortRegister) {
  struct Case {
    int raw;
    bool ready;
  } cases[] = {
      {0xD8, true},   // not busy, acknowledge idle, selected, no error
      {0x98, true},   // acknowledge pulsing
      {0xDF, true},   // the low bits are not status
      {0x58, false},  // busy
      {0xF8, false},  // paper out
      {0xD0, false},  // error line active
      {0xC8, false},  // not selected
  };
  for (const auto& c : cases) {
    EXPECT_EQ(platform::StatusByteReady(platform::StatusByteFromRegister(c.raw)), c.ready) << std::hex << c.raw;
  }
  EXPECT_EQ(platform::StatusByteFromRegister(0xD8), 0x90);
}

TEST(PrinterStatus, UsbPrinter) {
  EXPECT_TRUE(platform::UsbPrinterStatusReady(0x18));
  EXPECT_TRUE(platform::UsbPrinterStatusReady(0xD8));
  EXPECT_FALSE(platform::UsbPrinterStatusReady(0x38));  // paper empty
  EXPECT_FALSE(platform::UsbPrinterStatusReady(0x10));  // error
  EXPECT_FALSE(platform::UsbPrinterStatusReady(0x08));  // not selected
}

TEST(QueueText, KeepsLineEndsAndFormFeedAsControlCharacters) {
  EXPECT_EQ(platform::QueueText("\xC9\xCD\xBB\r\n\x01 A\r\n\x0C"), "╔═╗\r\n☺ A\r\n\f");
  EXPECT_EQ(platform::QueueText(""), "");
}

// Each test names the ports itself; the spooler is one that is not there.
class PrinterPortTest : public testing_support::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    env.unset("TEST_LPT1");
    env.unset("TEST_LPT2");
    env.set("CUPS_SERVER", (folder() / "no-spooler.sock").string());
  }
  void port(int printer, const std::string& value) { env.set(printer == 0 ? "TEST_LPT1" : "TEST_LPT2", value); }
  PrinterDestination destination(int printer) const { return platform::PrinterPort(printer, settings); }
  bool ready(int printer) const {
    return toolkit::PrinterReady(destination(printer), settings) == platform::Readiness::Ready;
  }
  std::optional<std::string> send(int printer, std::string_view page) const {
    return platform::SendPage(destination(printer), page, settings);
  }

  testing_support::ScopedEnvironment env;
  platform::PrinterSettings settings{"TEST_LPT", "test page", 2000, {}};
};

TEST_F(PrinterPortTest, DestinationsFromTheVariables) {
  struct Case {
    const char* value;
    PrinterDestination::Kind kind;
    const char* name;
  } cases[] = {
      {"office", PrinterDestination::Kind::Queue, "office"},
      {"/dev/usb/lp0", PrinterDestination::Kind::Path, "/dev/usb/lp0"},
      {"./LPT1.PRN", PrinterDestination::Kind::Path, "./LPT1.PRN"},
      {"../pages.txt", PrinterDestination::Kind::Path, "../pages.txt"},
  };
  for (const auto& c : cases) {
    port(1, c.value);
    PrinterDestination d = destination(1);
    EXPECT_EQ(d.kind, c.kind) << c.value;
    EXPECT_EQ(d.name, c.name);
    EXPECT_EQ(d.setting, "TEST_LPT2");
    EXPECT_TRUE(d.chosenBySetting);
  }
}

TEST_F(PrinterPortTest, DefaultsWithoutASpooler) {
  port(0, "");
  PrinterDestination lpt1 = destination(0);
  EXPECT_EQ(lpt1.name, "/dev/lp0");
  EXPECT_EQ(lpt1.kind, PrinterDestination::Kind::Path);
  EXPECT_EQ(lpt1.setting, "TEST_LPT1");
  EXPECT_FALSE(lpt1.chosenBySetting);
  EXPECT_EQ(destination(1).name, "/dev/lp1");
}

TEST_F(PrinterPortTest, ReadinessOfEachKind) {
  std::filesystem::create_directory(folder() / "folder");
  writeFile("OLD.PRN", {'x'});
  struct Case {
    const char* destination;
    bool ready;
  } cases[] = {
      {"./NEW.PRN", true},            // a file that can be made
      {"./OLD.PRN", true},            // a file that can be appended to
      {"./missing/LPT1.PRN", false},  // no such folder
      {"./folder", false},            // a folder is no file
      {"/dev/null", true},            // a device without a printer status
      {"/dev/lp97", false},           // no printer attached there
      {"no-such-queue", false},       // the spooler does not answer
  };
  for (const auto& c : cases) {
    port(0, c.destination);
    EXPECT_EQ(ready(0), c.ready) << c.destination;
  }
  EXPECT_FALSE(fileExists("NEW.PRN")) << "the test of readiness leaves no file behind";
  EXPECT_EQ(fileBytes("OLD.PRN"), std::vector<std::uint8_t>{'x'});
}

// A plain file is read with cat and less: UTF-8 in the tests' locale (plain ASCII).
TEST_F(PrinterPortTest, PagesAreAppendedToAFileInTheLocalesCharacterSet) {
  port(1, "./PAGES.PRN");
  EXPECT_EQ(send(1, "\xC9\xCD\r\n\x0C"), std::nullopt);
  EXPECT_EQ(send(1, "B\x0C"), std::nullopt);
  EXPECT_EQ(fileBytes("PAGES.PRN"),
            (std::vector<std::uint8_t>{0xE2, 0x95, 0x94, 0xE2, 0x95, 0x90, '\r', '\n', 0x0C, 'B', 0x0C}));
}

TEST_F(PrinterPortTest, AFailedSendSaysWhyAndLeavesNoPartialPage) {
  writeFile("PAGES.PRN", {'A'});
  port(0, "./PAGES.PRN");
  testing_support::FaultyFileSystem faulty;
  testing_support::ScopedFileSystem use(faulty);
  faulty.failAt(3, false);  // open, size, then the write of the page

  auto failure = send(0, std::string(300, 'p'));

  ASSERT_TRUE(failure.has_value());
  EXPECT_NE(failure->find("injected failure at write"), std::string::npos) << *failure;
  EXPECT_EQ(fileBytes("PAGES.PRN"), std::vector<std::uint8_t>{'A'});
}

TEST_F(PrinterPortTest, AFullDeviceSaysSo) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  port(0, "/dev/full");
  EXPECT_TRUE(ready(0));
  EXPECT_EQ(send(0, "page\x0C"), std::optional<std::string>("No space left on device"));
}

TEST_F(PrinterPortTest, MissingDevicesAndQueuesFailToSend) {
  port(0, "/dev/lp97");
  EXPECT_TRUE(send(0, "page").has_value());
  EXPECT_FALSE(std::filesystem::exists("/dev/lp97")) << "no plain file is made under /dev";
  port(1, "no-such-queue");
  EXPECT_TRUE(send(1, "page").has_value());
}

}  // namespace
