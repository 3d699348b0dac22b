// Writes the manual page lanternrook(6) from its template, with the commands
// and options taken from the lists `--help` prints.
//
//   man_page TEMPLATE VERSION OUTPUT
//
// In the template "@VERSION@" becomes the version, and a line that is only
// "@COMMANDS@", "@GAME_OPTIONS@" or "@SIMULATE_OPTIONS@" becomes that list.
#include <cctype>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "app/Usage.h"

namespace {

// Text as roff reads it literally: backslashes and hyphens escaped.
std::string escaped(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '\\')
      out += "\\e";
    else if (c == '-')
      out += "\\-";
    else
      out += c;
  }
  return out;
}

// A placeholder is written in capitals ("FILE", "WIDTHxHEIGHT").
bool placeholder(std::string_view word) {
  int capitals = 0;
  for (const char c : word) {
    if (std::isupper(static_cast<unsigned char>(c))) ++capitals;
  }
  return capitals >= 1 && word.front() != '-' && std::isupper(static_cast<unsigned char>(word.front())) &&
         std::isupper(static_cast<unsigned char>(word.back()));
}

// Option names and literal values in bold, placeholders and what stands in
// brackets in italics.
std::string synopsis(std::string_view text) {
  std::string out;
  bool bracket = false;
  std::size_t i = 0;
  while (i <= text.size()) {
    const std::size_t end = std::min(text.find_first_of(" ,[]", i), text.size());
    const std::string_view word = text.substr(i, end - i);
    if (!word.empty()) out += (bracket || placeholder(word) ? "\\fI" : "\\fB") + escaped(word) + "\\fR";
    if (end < text.size()) {
      out += text[end];
      if (text[end] == '[') bracket = true;
      if (text[end] == ']') bracket = false;
    }
    i = end + 1;
  }
  return out;
}

void list(std::ostream& out, std::span<const OptionHelp> options) {
  for (const OptionHelp& o : options) {
    out << ".TP\n" << synopsis(o.synopsis) << "\n";
    std::string meaning = escaped(o.meaning);
    if (!meaning.empty() && (meaning.front() == '.' || meaning.front() == '\'')) meaning = "\\&" + meaning;
    out << meaning << "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: man_page TEMPLATE VERSION OUTPUT\n");
    return 2;
  }
  std::ifstream in(argv[1]);
  if (!in) {
    std::fprintf(stderr, "man_page: cannot read %s\n", argv[1]);
    return 1;
  }
  std::ostringstream out;
  std::string line;
  while (std::getline(in, line)) {
    if (line == "@COMMANDS@") {
      list(out, CommandForms());
    } else if (line == "@GAME_OPTIONS@") {
      for (const OptionGroup& group : GameOptionGroups()) {
        std::string title(group.title);
        title[0] = char(std::toupper(static_cast<unsigned char>(title[0])));
        out << ".SS " << title << "\n";
        list(out, group.options);
      }
    } else if (line == "@SIMULATE_OPTIONS@") {
      list(out, SimulateOptionHelp());
    } else {
      for (std::size_t at; (at = line.find("@VERSION@")) != std::string::npos;) line.replace(at, 9, argv[2]);
      out << line << "\n";
    }
  }
  std::ofstream file(argv[3], std::ios::binary);
  file << out.str();
  file.close();
  if (!file) {
    std::fprintf(stderr, "man_page: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
