#include <cstdio>

int main(int, char**) {
  std::puts("nuvero");
  return 0;
}
