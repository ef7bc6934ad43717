#include "data_folders.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <stdexcept>

#include "store/bytes.h"
#include "store/records.h"

namespace bench {

namespace {

template <class Record>
void Append(std::ofstream& out, const Record& record) {
  const auto bytes = record.Encode();
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

std::string FreshFolder() {
  char pattern[] = "/tmp/cardlan-bench-XXXXXX";
  if (mkdtemp(pattern) == nullptr) throw std::runtime_error("cannot make a temporary folder");
  return pattern;
}

void WriteFewRecords(const std::string& folder) {
  constexpr int kCourses = 2;
  constexpr int kGames = 3;
  std::ofstream courses(folder + "/course.dat", std::ios::binary);
  for (int n = 1; n <= kCourses; ++n) {
    store::CourseRecord c;
    c.CourseName = store::Padded("COURSE " + std::to_string(n), 18);
    c.SavedFlag = 1;
    Append(courses, c);
  }
  std::ofstream games(folder + "/card_lan.dat", std::ios::binary);
  for (int n = 1; n <= kGames; ++n) {
    store::GameRecord g;
    g.CourseName = store::Padded("COURSE " + std::to_string(n % kCourses + 1), 18);
    g.GameDate = "06/05/95  ";
    g.HolesPlayed = 18.0f;
    g.TotalStrokes = static_cast<float>(80 + n);
    g.NetScore = g.TotalStrokes - 10;
    g.GreensInReg = 9;
    g.TotalPutts = 32;
    g.FairwayHoles = 14;
    g.FairwaysHit = 7;
    g.WriterTag = store::kGameWriterTag;
    g.SavedFlag = 1;
    Append(games, g);
  }
  std::ofstream player(folder + "/player.dat", std::ios::binary);
  store::PlayerRecord p;
  p.Index = 12.5f;
  Append(player, p);
  if (!courses || !games || !player) throw std::runtime_error("cannot write the data files in " + folder);
}

void AddOtherFiles(const std::string& folder, int count) {
  for (int n = 1; n <= count; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "/note%05d.txt", n);
    const int fd = open((folder + name).c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) throw std::runtime_error("cannot make the other files in " + folder);
    close(fd);
  }
}

}  // namespace bench
