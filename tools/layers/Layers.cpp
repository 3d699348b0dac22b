/*
 * Reads the #include lines of the sources under src/ and turns them into a graph between folders,
 * the graph's cycles and a list of breaches. report() calls scan(), which walks the files, has
 * includesOf() parse each one, and tests the results first against the regex rules and then
 * against the layer order. Includes that cross folders are counted into edges, and once these are
 * sorted cyclesOf() looks for folders that reach each other. Both tables, kOrder and kRules, are
 * constants, and the other functions take folder names in the form that folderOf() returns.
 */
#include "layers/Layers.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <fstream>
#include <map>
#include <ostream>
#include <regex>
#include <set>
#include <system_error>
#include <tuple>
#include <utility>

namespace fs = std::filesystem;

namespace layers {
namespace {

// The layers of src/, lowest first. A file may include its own layer and any
// lower one, never a higher one: a lower layer that must reach a higher one
// declares an interface, a record or an event that the higher one implements,
// fills or subscribes to. A file belongs to its longest folder listed here.
const std::vector<std::vector<std::string>> kOrder = {
    {"engine"},          {"table/rules"}, {"bots/rules"}, {"shell/rules"}, {"progress/rules"},
    {"content"},         {"motion"},      {"progress"},   {"shell"},       {"services"},
    {"progress/panels"}, {"table"},       {"bots"},       {"scenes"},      {"app", "platform"},
};

// What some folders may not include, beyond the order. A regex sees a header
// of src/ as "src/<path>" and any other header as written ("SDL2/SDL.h").
struct Rule {
  std::string name;
  std::string why;
  std::vector<std::string> folders;  // the includers, with their subfolders; none: all of src/
  std::vector<std::string> except;   // includers left out
  std::string forbidden;
  std::string allowed;  // lifts a forbidden match; empty: nothing does
};

// The rule name for breaches of kOrder. It has no entry in kRules, so ruleNames() puts it in front
// by hand, while a new entry in kRules shows up there by itself.
const std::string kLayerOrder = "LayerOrder";

// The patterns are searched for, not matched against the whole subject, so the leading ^ is what
// ties them to its start. For a file in table/rules, "src/engine/Log.h" hits the forbidden pattern
// and is lifted by the allowed one; "src/engine/Window.h" is not lifted and becomes a breach.
const std::vector<Rule> kRules = {
    {"ThirdPartyHeadersStayInPlatformAndApp",
     "only platform and app use third-party headers",
     {},
     {"platform", "app"},
     "^(SDL|curl/|sqlite3|cairo|ft2build|freetype|httplib)",
     ""},
    {"RulesArePlainValues",
     "rules use only Random.h and Log.h of the engine",
     {"table/rules", "bots/rules", "shell/rules", "progress/rules"},
     {},
     "^src/engine/",
     "^src/engine/(Random|Log)\\.h$"},
    {"PlatformKnowsNoGame",
     "platform uses only engine",
     {"platform"},
     {},
     "^src/",
     "^src/(engine|platform)/"},
};

// The slash test keeps "table" from claiming "tables/Board.h". The size test comes first so that
// path[folder.size()] is a character of the path.
bool isUnder(const std::string& folder, const std::string& path) {
  return path == folder || (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
                            path[folder.size()] == '/');
}

bool isUnderAny(const std::vector<std::string>& folders, const std::string& path) {
  return std::any_of(folders.begin(), folders.end(), [&](const std::string& f) { return isUnder(f, path); });
}

// The index of the folder's layer in kOrder; kOrder.size() for a folder with none.
std::size_t rankOf(const std::string& folder) {
  for (std::size_t i = 0; i < kOrder.size(); ++i) {
    // Compares whole names, so it needs a result of folderOf(), not a file path. "app" and
    // "platform" both give 14: the order lets them include each other, and only
    // PlatformKnowsNoGame stops platform from including app.
    if (std::find(kOrder[i].begin(), kOrder[i].end(), folder) != kOrder[i].end()) return i;
  }
  return kOrder.size();
}

bool hasLayer(const std::string& folder) { return rankOf(folder) < kOrder.size(); }

std::string noLayer(const std::string& folder) {
  return folder == "." ? "src/ itself has no layer" : folder + " has no layer";
}

// Why an include from one folder into another breaks the order; empty when it does not.
std::string orderBreach(const std::string& from, const std::string& to) {
  // Both tests must come before the comparison. A folder with no layer ranks above all the others,
  // so as the includer it would otherwise pass unnoticed. With layers on both sides the ranks
  // decide: shell is 8 and table 11, so shell may not use table.
  if (!hasLayer(from)) return noLayer(from);
  if (!hasLayer(to)) return noLayer(to);
  if (rankOf(to) > rankOf(from)) return from + " may not use " + to;
  return "";
}

// The name breaks ties within a layer and among folders with no layer, which sort last. Two
// different folders thus never compare as equal, which the std::unique in cyclesOf() relies on.
bool lowerFirst(const std::string& a, const std::string& b) {
  return std::make_tuple(rankOf(a), a) < std::make_tuple(rankOf(b), b);
}

struct CompiledRule {
  // Points into kRules, which is constant, so the address stays valid.
  const Rule* rule;
  std::regex forbidden;
  std::regex allowed;
};

// Compiles the patterns once, at the first call, since scan() goes through them for each include
// it finds.
const std::vector<CompiledRule>& compiledRules() {
  static const std::vector<CompiledRule> compiled = [] {
    std::vector<CompiledRule> out;
    for (const auto& r : kRules) out.push_back({&r, std::regex(r.forbidden), std::regex(r.allowed)});
    return out;
  }();
  return compiled;
}

// The path is relative to src/, without the "src/" that the patterns see. An entry in except wins
// over one in folders.
bool applies(const Rule& rule, const std::string& file) {
  return (rule.folders.empty() || isUnderAny(rule.folders, file)) && !isUnderAny(rule.except, file);
}

bool isSourceFile(const fs::path& p) {
  static const std::set<std::string> extensions = {".h",   ".hpp", ".hh", ".inl",
                                                   ".ipp", ".cpp", ".cc", ".cxx"};
  return extensions.count(p.extension().string()) > 0;
}

// One shortest closed path from `start` through the folders of `members`.
std::vector<std::string> shortestCycle(const std::string& start, const std::set<std::string>& members,
                                       const std::map<std::string, std::vector<std::string>>& next) {
  // Maps a folder to the one it was first reached from, and so also marks it as visited. The start
  // is never entered, which is what ends the walk back below.
  std::map<std::string, std::string> cameFrom;
  std::deque<std::string> queue = {start};
  while (!queue.empty()) {
    // A copy, because pop_front() destroys the element.
    const std::string at = queue.front();
    queue.pop_front();
    const auto it = next.find(at);
    if (it == next.end()) continue;
    for (const auto& to : it->second) {
      if (members.count(to) == 0) continue;
      // The search is breadth first, so the first edge back to the start closes a shortest cycle.
      // The path is collected backwards and then reversed: with table/rules -> shell -> table ->
      // table/rules, the walk back from table adds table, then shell, and stops at the start.
      if (to == start) {
        std::vector<std::string> path = {start};
        for (std::string back = at; back != start; back = cameFrom[back]) path.push_back(back);
        path.push_back(start);
        std::reverse(path.begin(), path.end());
        return path;
      }
      if (cameFrom.emplace(to, at).second) queue.push_back(to);
    }
  }
  return {};
}

// Folders that reach each other, each group with one shortest cycle through its lowest folder.
std::vector<Cycle> cyclesOf(const std::vector<Edge>& edges) {
  std::vector<std::string> nodes;
  std::map<std::string, std::vector<std::string>> next;
  for (const auto& e : edges) {
    nodes.push_back(e.from);
    nodes.push_back(e.to);
    next[e.from].push_back(e.to);
  }
  // From here on a smaller index means a lower folder, so the first member met of a group is its
  // lowest.
  std::sort(nodes.begin(), nodes.end(), lowerFirst);
  nodes.erase(std::unique(nodes.begin(), nodes.end()), nodes.end());
  const std::size_t n = nodes.size();
  const auto index = [&](const std::string& s) {
    return static_cast<std::size_t>(std::find(nodes.begin(), nodes.end(), s) - nodes.begin());
  };
  std::vector<std::vector<bool>> reach(n, std::vector<bool>(n, false));
  for (const auto& e : edges) reach[index(e.from)][index(e.to)] = true;
  // Transitive closure: after round k, reach[i][j] also covers paths that pass through nodes 0 to
  // k. The intermediate node k must stay the outermost loop, or longer paths would be missed.
  for (std::size_t k = 0; k < n; ++k) {
    for (std::size_t i = 0; i < n; ++i) {
      if (!reach[i][k]) continue;
      for (std::size_t j = 0; j < n; ++j) {
        if (reach[k][j]) reach[i][j] = true;
      }
    }
  }
  std::vector<Cycle> cycles;
  std::vector<bool> placed(n, false);
  for (std::size_t i = 0; i < n; ++i) {
    // The diagonal starts out false, as scan() makes no edge from a folder to itself, so
    // reach[i][i] means that the folder lies on a cycle.
    if (placed[i] || !reach[i][i]) continue;
    Cycle c;
    std::set<std::string> members;
    // Starting at i is enough: a lower member would already have placed this folder with its own
    // group.
    for (std::size_t j = i; j < n; ++j) {
      if (reach[i][j] && reach[j][i]) {
        placed[j] = true;
        c.folders.push_back(nodes[j]);
        members.insert(nodes[j]);
      }
    }
    c.path = shortestCycle(nodes[i], members, next);
    cycles.push_back(std::move(c));
  }
  return cycles;
}

std::string joined(const std::vector<std::string>& parts, const std::string& separator) {
  std::string s;
  for (const auto& p : parts) s += (s.empty() ? "" : separator) + p;
  return s;
}

}  // namespace

std::string Breach::text() const {
  return file + ":" + std::to_string(line) + ": includes " + target + " (" + why + ")";
}

const std::vector<std::string>& ruleNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out = {kLayerOrder};
    for (const auto& r : kRules) out.push_back(r.name);
    return out;
  }();
  return names;
}

std::string folderOf(const std::string& pathUnderSrc) {
  std::string best;
  for (const auto& layer : kOrder) {
    for (const auto& folder : layer) {
      // The longest match wins, whatever the order of kOrder. For "progress/panels/List.cpp",
      // "progress" is found first and later replaced by "progress/panels".
      if (folder.size() > best.size() && isUnder(folder, pathUnderSrc)) best = folder;
    }
  }
  // A folder that is not listed keeps its own name, so that orderBreach() can report it.
  if (!best.empty()) return best;
  const auto slash = pathUnderSrc.find('/');
  return slash == std::string::npos ? "." : pathUnderSrc.substr(0, slash);
}

std::vector<fs::path> sourceFilesUnder(const fs::path& dir) {
  std::vector<fs::path> files;
  if (!fs::is_directory(dir)) return files;
  for (const auto& entry : fs::recursive_directory_iterator(dir)) {
    if (entry.is_regular_file() && isSourceFile(entry.path())) files.push_back(entry.path());
  }
  // Directory iteration has no specified order; sorting makes the output repeatable.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<Include> includesOf(const fs::path& srcRoot, const fs::path& file) {
  // Group 1 is the opening delimiter, group 2 the path. An include whose target is a macro does
  // not match.
  static const std::regex directive(R"(^\s*#\s*include\s*([<"])([^>"]+)[>"])");
  std::vector<Include> found;
  std::ifstream in(file);
  std::string text;
  for (int line = 1; std::getline(in, text); ++line) {
    // A cheap test that spares most lines the regex. Conditionals are not evaluated, so includes
    // in each branch of an #if count.
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos || text[first] != '#') continue;
    std::smatch m;
    if (!std::regex_search(text, m, directive)) continue;
    std::string target = m[2].str();
    std::error_code ec;
    if (m[1].str() == "\"") {
      const fs::path beside = (file.parent_path() / target).lexically_normal();
      if (fs::is_regular_file(beside, ec)) {
        const fs::path rel = beside.lexically_relative(srcRoot);
        if (!rel.empty() && *rel.begin() != "..") target = rel.generic_string();
      }
    }
    // Folds inner steps, so "table/../engine/Log.h" counts as engine and not as table.
    target = fs::path(target).lexically_normal().generic_string();
    const fs::path top = *fs::path(target).begin();
    // A target that names no existing file still counts as part of the project if its first folder
    // exists in src/: "table/Gone.h" does when there is a src/table. A bare name such as "vector"
    // has no folder part and needs a real file.
    const bool project = fs::is_regular_file(srcRoot / target, ec) ||
                         (top != target && top != ".." && fs::is_directory(srcRoot / top, ec));
    found.push_back({line, target, project});
  }
  return found;
}

Scan scan(const fs::path& srcRoot) {
  Scan out;
  std::map<std::pair<std::string, std::string>, int> counts;
  for (const auto& path : sourceFilesUnder(srcRoot)) {
    const std::string file = path.lexically_relative(srcRoot).generic_string();
    const std::string from = folderOf(file);
    for (const auto& inc : includesOf(srcRoot, path)) {
      const std::string subject = (inc.project ? "src/" : "") + inc.target;
      for (const auto& r : compiledRules()) {
        // The test for an empty allowed must come first, because an empty pattern matches any
        // subject and would lift every breach. One include can break several rules and adds a
        // breach for each.
        if (applies(*r.rule, file) && std::regex_search(subject, r.forbidden) &&
            (r.rule->allowed.empty() || !std::regex_search(subject, r.allowed))) {
          out.breaches.push_back({"src/" + file, inc.line, inc.target, r.rule->name, r.rule->why});
        }
      }
      // Has to follow the rules above, since one of them is about headers from outside src/.
      if (!inc.project) continue;
      const std::string to = folderOf(inc.target);
      if (to == from) continue;
      ++counts[{from, to}];
      if (std::string why = orderBreach(from, to); !why.empty()) {
        out.breaches.push_back({"src/" + file, inc.line, inc.target, kLayerOrder, why});
      }
    }
  }
  for (const auto& [key, n] : counts) {
    out.edges.push_back({key.first, key.second, n, !orderBreach(key.first, key.second).empty()});
  }
  // The map ordered the edges by plain name. Sorting by layer before cyclesOf() also settles which
  // of several equally short cycles is shown.
  std::sort(out.edges.begin(), out.edges.end(), [](const Edge& a, const Edge& b) {
    if (a.from != b.from) return lowerFirst(a.from, b.from);
    return lowerFirst(a.to, b.to);
  });
  out.cycles = cyclesOf(out.edges);
  // Stable, so breaches on the same line keep the order of kRules, with LayerOrder last.
  std::stable_sort(out.breaches.begin(), out.breaches.end(), [](const Breach& a, const Breach& b) {
    return std::tie(a.file, a.line) < std::tie(b.file, b.line);
  });
  return out;
}

int report(const fs::path& checkout, bool problemsOnly, std::ostream& out) {
  const fs::path src = checkout / "src";
  if (!fs::is_directory(src)) {
    out << "no src/ folder in " << checkout.generic_string() << ": give the root of the checkout\n";
    return 2;
  }
  const Scan s = scan(src);
  if (!problemsOnly) {
    std::size_t width = 0;
    // The 4 is the length of " -> ": "shell -> table" takes 5 + 4 + 5 = 14. It must change with
    // the arrow below, or the padding count could wrap below zero.
    for (const auto& e : s.edges) width = std::max(width, e.from.size() + 4 + e.to.size());
    out << "Includes between the folders of src/, lowest layer first:\n";
    for (const auto& e : s.edges) {
      const std::string arrow = e.from + " -> " + e.to;
      out << "  " << arrow << std::string(width - arrow.size(), ' ') << "  " << e.includes
          << (e.upward ? "  breach" : "") << "\n";
    }
    if (s.cycles.empty()) out << "No cycle between folders.\n";
    if (s.breaches.empty()) out << "No breach.\n";
  }
  for (const auto& c : s.cycles) {
    out << "Cycle among " << joined(c.folders, ", ") << ": " << joined(c.path, " -> ") << "\n";
  }
  if (!s.breaches.empty()) out << "Breaches (" << s.breaches.size() << "):\n";
  for (const auto& b : s.breaches) out << "  " << b.text() << "\n";
  // A cycle fails the check by itself, even with no breach.
  if (s.cycles.empty() && s.breaches.empty()) return 0;
  out << "The layers are listed, lowest first, in tools/layers/Layers.cpp: move the code or the include.\n";
  return 1;
}

}  // namespace layers
