// Printing through a real print spooler: a private cupsd on its own configuration under a
// temporary folder, with one queue whose device is a file, so a job can be read back.
// Where cupsd is missing or does not start, the tests are skipped, not passed.
#include <cups/cups.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <thread>

#include "platform/headless_console.h"
#include "platform/printing/printers.h"
#include "reports/game_fixture.h"
#include "reports/print_record.h"
#include "reports/print_record_page.h"
#include "support/scoped_environment.h"
#include "toolkit/toolkit.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

constexpr const char* kQueue = "CARDLAN_TEST";

// Sends text/plain and raw jobs to the device unchanged.
constexpr const char* kPassThroughPpd = R"PPD(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "PASS.PPD"
*Manufacturer: "Test"
*Product: "(Pass)"
*ModelName: "Pass-through"
*ShortNickName: "Pass-through"
*NickName: "Pass-through"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultColorSpace: Gray
*FileSystem: False
*Throughput: "1"
*TTRasterizer: Type42
*cupsFilter: "application/vnd.cups-raw 0 gziptoany"
*cupsFilter: "text/plain 0 gziptoany"
*OpenUI *PageSize: PickOne
*DefaultPageSize: Letter
*PageSize Letter: ""
*CloseUI: *PageSize
*DefaultImageableArea: Letter
*ImageableArea Letter: "0 0 612 792"
*DefaultPaperDimension: Letter
*PaperDimension Letter: "612 792"
)PPD";

// The spooler's tools live in sbin folders, which a normal user's PATH often lacks: each is
// run by the path found here.
std::optional<fs::path> FindProgram(const std::string& name) {
  for (const char* dir : {"/usr/sbin", "/usr/bin", "/sbin", "/bin", "/usr/local/sbin", "/usr/local/bin"}) {
    fs::path p = fs::path(dir) / name;
    if (::access(p.c_str(), X_OK) == 0) return p;
  }
  return std::nullopt;
}

constexpr const char* kTools[] = {"cupsd",       "lpadmin",    "lpstat",    "cupsenable",
                                  "cupsdisable", "cupsaccept", "cupsreject"};

void WriteText(const fs::path& path, const std::string& text) { std::ofstream(path) << text; }

// A file that cannot be opened gives an empty string, so a skip reason can be put together whether
// or not cupsd got as far as writing its logs.
std::string ReadAll(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One cupsd serves the whole suite, hence the static members; SetUp brings the shared queue back
// to a known state before each test, because tests stop it or make it refuse jobs.
class PrivateSpooler : public ::testing::Test {
 protected:
  // A step that fails leaves its reason in skipReason_, and SetUp then skips each test. GoogleTest
  // calls TearDownTestSuite even so, which stops and removes what had been started by then.
  static void SetUpTestSuite() {
    for (const char* tool : kTools) {
      auto path = FindProgram(tool);
      if (!path) {
        skipReason_ = std::string(tool) + " is not installed (packages cups-daemon and cups-client)";
        return;
      }
      tools_[tool] = *path;
    }
    // mkdtemp writes the real name over the X's, so the pattern must be a writable array. It makes
    // the folder for its owner alone (0700), which is why the permissions are widened next.
    char pattern[] = "/tmp/cardlan-cups-XXXXXX";
    folder_ = mkdtemp(pattern);
    // The filters run as the spooler's own user, which must reach the spool folder.
    fs::permissions(folder_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    for (const char* sub : {"root", "spool", "cache", "state", "log", "tmp"}) fs::create_directory(folder_ / sub);
    socket_ = folder_ / "cups.sock";
    // The scheduler listens on a socket in the folder, apart from any system spooler, and its
    // policy asks for no login, so the tools can add and change the queue.
    WriteText(folder_ / "root/cupsd.conf", "Listen " + socket_.string() +
                                               "\nLogLevel warn\n<Location />\n  Order allow,deny\n  Allow all\n"
                                               "</Location>\n<Policy default>\n  <Limit All>\n    Order allow,deny\n"
                                               "    Allow all\n  </Limit>\n</Policy>\n");
    std::string f = folder_.string();
    // FileDevice Yes is what lets a queue print to a file: address; without it cupsd refuses the
    // device that lpadmin names below. The folder entries keep spool, state and logs inside the
    // temporary folder.
    WriteText(folder_ / "root/cups-files.conf", "FileDevice Yes\nServerRoot " + f + "/root\nRequestRoot " + f +
                                                    "/spool\nCacheDir " + f + "/cache\nStateDir " + f +
                                                    "/state\nTempDir " + f + "/tmp\nAccessLog " + f +
                                                    "/log/access_log\nErrorLog " + f + "/log/error_log\nPageLog " + f +
                                                    "/log/page_log\nSandboxing Relaxed\n");
    WriteText(folder_ / "pass.ppd", kPassThroughPpd);

    std::string conf = (folder_ / "root/cupsd.conf").string();
    std::string files = (folder_ / "root/cups-files.conf").string();
    // -f keeps cupsd in the foreground, so pid_ is the daemon itself and TearDownTestSuite can
    // stop and reap it. argv points into these strings, so args must stay unchanged until the
    // spawn.
    std::vector<std::string> args = {tools_["cupsd"].string(), "-f", "-c", conf, "-s", files};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    std::string log = (folder_ / "log/cupsd.out").string();
    // Descriptor 1 is opened on the log first and 2 is then made a copy of it; in the other order
    // errors would go to the test's own output.
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    int rc = posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
      // After a failed spawn pid_ holds no usable value; 0 keeps TearDownTestSuite from signalling
      // a process.
      pid_ = 0;
      skipReason_ = "cupsd could not be started";
      return;
    }
    if (const char* before = std::getenv("CUPS_SERVER")) serverBefore_ = before;
    setenv("CUPS_SERVER", socket_.c_str(), 1);
    cupsSetServer(socket_.c_str());  // libcups keeps the server it first used
    if (!WaitForScheduler()) {
      skipReason_ = "cupsd did not answer: " + ReadAll(folder_ / "log/cupsd.out") + ReadAll(folder_ / "log/error_log");
      return;
    }
    // -E after -p starts the queue and lets it accept jobs; before -p it would ask for encryption
    // instead.
    std::string add = "-p " + std::string(kQueue) + " -E -v file://" + (folder_ / "out.prn").string() + " -P " +
                      (folder_ / "pass.ppd").string();
    if (!run("lpadmin", add)) {
      skipReason_ = "lpadmin could not add the test queue: " + ReadAll(folder_ / "log/error_log");
    }
  }

  static void TearDownTestSuite() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
      pid_ = 0;
    }
    if (serverBefore_) {
      setenv("CUPS_SERVER", serverBefore_->c_str(), 1);
    } else {
      unsetenv("CUPS_SERVER");
    }
    cupsSetServer(nullptr);
    if (!folder_.empty()) fs::remove_all(folder_);
  }

  // The previous test may have left the queue stopped or refusing jobs, and its page in out.prn,
  // which jobOutput would take for the new one.
  void SetUp() override {
    if (!skipReason_.empty()) GTEST_SKIP() << skipReason_;
    env.set("CARDLAN_LPT1", kQueue);
    command("cupsenable", kQueue);
    command("cupsaccept", kQueue);
    fs::remove(folder_ / "out.prn");
  }

  // Up to 100 tries 100 ms apart, about 10 s plus the time lpstat takes. The socket is checked
  // first, so lpstat is not run before there is something to connect to.
  static bool WaitForScheduler() {
    for (int i = 0; i < 100; ++i) {
      if (fs::exists(socket_) && run("lpstat", "-r")) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
  }

  static bool run(const std::string& tool, const std::string& arguments) {
    return std::system((tools_[tool].string() + " " + arguments + " >/dev/null 2>&1").c_str()) == 0;
  }
  static void command(const std::string& tool, const std::string& arguments) {
    ASSERT_TRUE(run(tool, arguments)) << tool << " " << arguments;
  }

  // The destination is worked out anew on each call, so a test that changes CARDLAN_LPT1 sees the
  // change in its next ready().
  static platform::PrinterDestination lpt1() { return platform::PrinterPort(0, settings_); }
  static bool ready() { return toolkit::PrinterReady(lpt1(), settings_) == platform::Readiness::Ready; }

  // The bytes the file device received, once the job has written `expectedSize` of them.
  static std::string jobOutput(std::size_t expectedSize) {
    // Printing goes on in the spooler after the program has handed over the job, so the file is
    // polled, for about 20 s at most; after that whatever has arrived is returned for the caller
    // to compare.
    for (int i = 0; i < 200; ++i) {
      std::error_code ec;
      if (fs::exists(folder_ / "out.prn") && fs::file_size(folder_ / "out.prn", ec) >= expectedSize) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return ReadAll(folder_ / "out.prn");
  }

  testing_support::ScopedEnvironment env;
  static inline fs::path folder_;
  static inline fs::path socket_;
  static inline pid_t pid_ = 0;
  static inline std::string skipReason_;
  static inline std::map<std::string, fs::path> tools_;
  static inline const platform::PrinterSettings settings_{"CARDLAN_LPT", "printing test", 10'000, {}};
  static inline std::optional<std::string> serverBefore_;
};

TEST_F(PrivateSpooler, ReadinessFollowsTheQueueState) {
  EXPECT_TRUE(ready());
  command("cupsdisable", kQueue);
  EXPECT_FALSE(ready()) << "a stopped queue still accepts jobs but prints none";
  // The queue is started again first, so that refusing jobs is the one reason left for it not to
  // be ready.
  command("cupsenable", kQueue);
  command("cupsreject", kQueue);
  EXPECT_FALSE(ready());
  env.set("CARDLAN_LPT1", "NO_SUCH_QUEUE");
  EXPECT_FALSE(ready());
}

TEST_F(PrivateSpooler, TheDefaultQueueIsLpt1) {
  // With no setting, the port is the default queue as the spooler reports it, so lpadmin -d has to
  // name one before lpt1() asks.
  env.unset("CARDLAN_LPT1");
  command("lpadmin", "-d " + std::string(kQueue));
  platform::PrinterDestination port = lpt1();
  EXPECT_EQ(port.kind, platform::PrinterDestination::Kind::Queue);
  EXPECT_EQ(port.name, kQueue);
}

TEST_F(PrivateSpooler, PrintRecordSendsThePageAsUtf8) {
  store::GameRecord game = reports_test::SampleGame();
  auto file = reports_test::FileOf({game});
  char pattern[] = "/tmp/cardlan-cups-data-XXXXXX";
  fs::path data = mkdtemp(pattern);
  std::ofstream(data / "CARD_LAN.DAT", std::ios::binary)
      .write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  store::ShellState st;
  st.GameFilePath = data / "CARD_LAN.DAT";
  st.GameCount = 1;
  st.GolferName = "Pat Golfer";
  st.GameList = {{1, game.GameDate, game.CourseName, game.TotalStrokes}};
  platform::HeadlessConsole con;
  con.line("1").line("1").keys({'p'});

  reports::PrintRecord(con, st, st.GameList);

  // The expected text comes from the same page builder, so this checks the way through the
  // spooler, not the layout. Its size in UTF-8 bytes tells jobOutput when the job is complete.
  std::string expected = platform::QueueText(reports::PrintedPage(game, 1, "Pat Golfer"));
  std::string received = jobOutput(expected.size());
  EXPECT_EQ(received, expected);
  EXPECT_NE(received.find("\xE2\x95\x94"), std::string::npos) << "the frame's corner as UTF-8";
  EXPECT_EQ(received.substr(received.size() - 3), "\r\n\f");
  // The message has 14 characters and is centred on 80 columns, so it starts at (80 - 14) / 2 =
  // 33.
  EXPECT_EQ(con.screen().rowText(9).substr(33, 14), "Compiling Data") << "no failure box over it";
  fs::remove_all(data);
}

TEST_F(PrivateSpooler, ARefusedJobIsAFailureWithTheSpoolersReason) {
  command("cupsreject", kQueue);
  auto failure = platform::SendPage(lpt1(), "page\r\n\x0C", settings_);
  ASSERT_TRUE(failure.has_value());
  EXPECT_FALSE(failure->empty());
}

}  // namespace
