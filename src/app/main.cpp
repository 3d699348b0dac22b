#include <cstdio>

int main() {
  std::puts("Lantern Rook");
  return 0;
}
