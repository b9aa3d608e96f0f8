// The program's main block.
#include <cstdio>

int main(int, char**) {
  std::puts("client");
  return 0;
}
