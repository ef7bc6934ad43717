// Writes the benchmark's few records into a folder, for the scripts that run the program
// on them (start_order.py). Usage: cardlan_bench_records FOLDER
#include <cstdio>
#include <exception>

#include "data_folders.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  try {
    bench::WriteFewRecords(argv[1]);
    return 0;
  } catch (const std::exception& e) {
    std::fprintf(stderr, "cardlan_bench_records: %s\n", e.what());
    return 1;
  }
}
