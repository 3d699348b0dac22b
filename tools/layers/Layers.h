// The layers of src/ and the check of its includes: which folder may include
// which, the include graph between folders, its cycles, and every include that
// breaks a rule, with file and line. Plain C++ and std::filesystem; the build's
// check, the include_graph command and the layout test all use it.
#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

namespace layers {

// One #include line. A quoted include that names a file next to the includer
// ("../table/Board.h", "Log.h") is rewritten relative to src/; `project` says
// the target is a file or folder of src/ (else it is a system or third-party
// header).
struct Include {
  int line;
  std::string target;
  bool project;
};

// "src/shell/MenuBehavior.cpp:16: includes table/BoardManager.h (shell may not use table)"
struct Breach {
  std::string file;  // relative to the checkout: "src/shell/MenuBehavior.cpp"
  int line;
  std::string target;
  std::string rule;  // one of ruleNames()
  std::string why;
  std::string text() const;
};

// Includes from the files of one folder to the files of another.
struct Edge {
  std::string from;
  std::string to;
  int includes;
  bool upward;  // to a higher layer, or from or to a folder with no layer
};

// Folders that reach each other through their includes, and one shortest
// closed path through them ({"shell", "table", "shell"}).
struct Cycle {
  std::vector<std::string> folders;
  std::vector<std::string> path;
};

struct Scan {
  std::vector<Edge> edges;       // lowest layer first
  std::vector<Cycle> cycles;     // lowest layer first
  std::vector<Breach> breaches;  // by file and line
};

// "LayerOrder" and the names of the other rules, in the order they are checked.
const std::vector<std::string>& ruleNames();

// The folder a path under src/ belongs to: its longest folder that has a layer
// ("table/rules/Trick.cpp" is in "table/rules", "platform/sdl/Window.h" in
// "platform"), else its first folder, else ".".
std::string folderOf(const std::string& pathUnderSrc);

std::vector<std::filesystem::path> sourceFilesUnder(const std::filesystem::path& dir);
std::vector<Include> includesOf(const std::filesystem::path& srcRoot, const std::filesystem::path& file);

Scan scan(const std::filesystem::path& srcRoot);

// Prints the graph, its cycles and the breaches of the tree at `checkout`
// (only cycles and breaches when `problemsOnly`). Returns the command's exit
// status: 0 clean, 1 on a breach or a cycle, 2 when there is no src/ folder.
int report(const std::filesystem::path& checkout, bool problemsOnly, std::ostream& out);

}  // namespace layers
