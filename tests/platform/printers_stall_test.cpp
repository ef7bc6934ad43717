// Printers that stall: every wait ends within the time limit as a failure that says so,
// and a quit request ends it at once, leaving no helper process behind.
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>

#include "platform/console.h"
#include "platform/printing/printers.h"
#include "support/headless_fixture.h"
#include "support/printer_stalls.h"
#include "support/scoped_environment.h"
#include "toolkit/toolkit.h"

namespace {

using platform::PrinterDestination;
using platform::Readiness;
using testing_support::StalledTerminal;
using Clock = std::chrono::steady_clock;

constexpr int kLimitMs = 300;
// Room for a loaded machine above the limit; far below the program's own limit.
constexpr auto kLate = std::chrono::milliseconds(kLimitMs + 1500);

// The cast drops fractions, so a result of kLimitMs means that the whole limit has passed.
long long MsSince(Clock::time_point start) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// No helper process is left running or unreaped.
bool NoChildLeft() { return ::waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD; }

// The tests use TEST_LPT1 and TEST_LPT2, both cleared first, so a port counts as unset until
// port() names a printer for it.
class PrinterStallTest : public testing_support::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    env.unset("TEST_LPT1");
    env.unset("TEST_LPT2");
  }
  void port(int printer, const std::string& value) { env.set(printer == 0 ? "TEST_LPT1" : "TEST_LPT2", value); }
  void silentSpooler() {
    spooler.emplace(folder() / "silent.sock");
    env.set("CUPS_SERVER", spooler->path().string());
  }
  // A quit asked for a moment after the wait began.
  void quitAfter(int ms) {
    auto start = Clock::now();
    // start and ms are copied into the check, because it is called after quitAfter has returned.
    settings.checkQuit = [start, ms] {
      if (MsSince(start) >= ms) throw platform::QuitRequested();
    };
    // With the full 30 s limit in force, a wait that ends as early as the tests demand was ended
    // by the quit.
    settings.timeLimitMs = platform::kPrinterTimeLimitMs;
  }

  testing_support::ScopedEnvironment env;
  std::optional<testing_support::SilentSpooler> spooler;
  platform::PrinterSettings settings{"TEST_LPT", "test page", kLimitMs, {}};
};

TEST_F(PrinterStallTest, ADeviceThatStopsTakingDataFailsWhenTheTimeIsUp) {
  struct Case {
    StalledTerminal::Stall stall;
    std::size_t pageBytes;
  } cases[] = {
      {StalledTerminal::Stall::OutputHeld, 3000},    // the printer sent XOFF
      {StalledTerminal::Stall::NeverRead, 1 << 20},  // nothing drains the line
  };
  for (const auto& c : cases) {
    StalledTerminal printer(c.stall);
    port(0, printer.path());
    PrinterDestination lpt1 = platform::PrinterPort(0, settings);
    EXPECT_EQ(toolkit::PrinterReady(lpt1, settings), Readiness::Ready) << "a device without a printer status";

    auto start = Clock::now();
    // The page of 1 << 20 bytes, 1 MiB, is far more than a terminal buffers, so writing must block
    // even though nothing holds the output.
    auto failure = platform::SendPage(lpt1, std::string(c.pageBytes, 'p'), settings);
    EXPECT_EQ(failure, std::optional<std::string>("the printer did not take the page within 300 ms"));
    // The lower bound shows that the send really waited; the upper, 300 + 1500 = 1800 ms, that the
    // limit ended it.
    EXPECT_GE(MsSince(start), kLimitMs);
    EXPECT_LT(MsSince(start), kLate.count());
  }
}

TEST_F(PrinterStallTest, ASpoolerThatStopsAnsweringFailsWhenTheTimeIsUp) {
  silentSpooler();
  auto start = Clock::now();
  // TEST_LPT1 is unset, so this call has to ask the spooler for its default queue and meets the
  // silence itself; the result is a queue without a name, not a device.
  PrinterDestination lpt1 = platform::PrinterPort(0, settings);
  EXPECT_LT(MsSince(start), kLate.count());
  EXPECT_EQ(lpt1.kind, PrinterDestination::Kind::Queue) << "the default queue was asked for";
  EXPECT_EQ(lpt1.name, "");
  EXPECT_EQ(toolkit::PrinterReady(lpt1, settings), Readiness::NoAnswer);

  port(1, "office");
  PrinterDestination lpt2 = platform::PrinterPort(1, settings);
  // Restarted after PrinterPort, so that the bounds measure the readiness query alone.
  start = Clock::now();
  EXPECT_EQ(toolkit::PrinterReady(lpt2, settings), Readiness::NoAnswer);
  EXPECT_GE(MsSince(start), kLimitMs);
  EXPECT_LT(MsSince(start), kLate.count());

  start = Clock::now();
  EXPECT_EQ(platform::SendPage(lpt2, "page\x0C", settings),
            std::optional<std::string>("the print spooler did not answer within 300 ms"));
  EXPECT_LT(MsSince(start), kLate.count());
  EXPECT_TRUE(NoChildLeft());
}

TEST_F(PrinterStallTest, AQuitEndsTheWaitAtOnce) {
  StalledTerminal printer(StalledTerminal::Stall::OutputHeld);
  silentSpooler();
  port(0, printer.path());
  port(1, "office");
  // Covers the 200 ms until the quit with room for a loaded machine, yet lies far below the 30 s
  // limit.
  const auto quickly = std::chrono::milliseconds(1500);

  quitAfter(200);
  auto start = Clock::now();
  EXPECT_THROW(platform::SendPage(platform::PrinterPort(0, settings), "page\x0C", settings), platform::QuitRequested);
  EXPECT_LT(MsSince(start), quickly.count());

  quitAfter(200);
  start = Clock::now();
  PrinterDestination lpt2 = platform::PrinterPort(1, settings);
  EXPECT_THROW(toolkit::PrinterReady(lpt2, settings), platform::QuitRequested);
  // A fresh delay is needed: the earlier one has run out, and SendPage would be stopped at its
  // first check without having waited.
  quitAfter(200);
  EXPECT_THROW(platform::SendPage(lpt2, "page\x0C", settings), platform::QuitRequested);
  // Two waits of about 200 ms each lie between, hence twice the allowance.
  EXPECT_LT(MsSince(start), 2 * quickly.count());
  EXPECT_TRUE(NoChildLeft()) << "the helper was killed and reaped";
}

TEST(PrinterTimeLimit, AsTheGolferReadsIt) {
  EXPECT_EQ(platform::kPrinterTimeLimitMs, 30'000);
  // Whole seconds are shown in seconds; 300 ms, less than one second, stays in milliseconds.
  EXPECT_EQ(platform::TimeLimitText(30'000), "30 s");
  EXPECT_EQ(platform::TimeLimitText(300), "300 ms");
}

}  // namespace
