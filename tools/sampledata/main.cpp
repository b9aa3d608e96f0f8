// Writes the sample data folder: write_sampledata <folder>
#include <cstdio>
#include <exception>

#include "sampledata/sampledata.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <folder>\n", argv[0]);
    return 2;
  }
  try {
    sampledata::WriteAll(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "write_sampledata: %s\n", e.what());
    return 1;
  }
  return 0;
}
