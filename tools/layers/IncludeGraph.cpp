// include_graph [--check] CHECKOUT: the includes between the folders of
// CHECKOUT/src, lowest layer first, their cycles and every include that breaks
// the layers, with file and line. With --check only the cycles and breaches.
// Exits 1 on a breach or a cycle, 2 on a bad command line.
#include <filesystem>
#include <iostream>
#include <string>

#include "layers/Layers.h"

int main(int argc, char** argv) {
  bool check = false;
  std::filesystem::path checkout;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--check" && !check) {
      check = true;
    } else if (checkout.empty() && !arg.empty() && arg[0] != '-') {
      checkout = arg;
    } else {
      checkout.clear();
      break;
    }
  }
  if (checkout.empty()) {
    std::cerr << "usage: include_graph [--check] CHECKOUT (the folder that holds src/)\n";
    return 2;
  }
  return layers::report(checkout, check, std::cout);
}
