// The local test server: qel_testserver --port N
#include <csignal>
#include <cstdio>
#include <cstring>
#include <unistd.h>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i)
    if (std::strcmp(argv[i], "--port") == 0 && i + 1 < argc) ++i;
  // Nothing to serve yet: wait until stopped.
  pause();
  return 0;
}
