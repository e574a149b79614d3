// The demonstration program: prints every line of its log as it is written,
// so that a script driving it through the window system can follow.

#include <cstdio>

#include "demo/demo_form.h"

int main() {
  demo::observe([](const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  });
  demo::create();
  winapi::forms::run();
  std::printf("run ended\n");
  return 0;
}
