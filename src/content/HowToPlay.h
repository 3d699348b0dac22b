#pragma once
// The how-to-play pages: the rules of the game for a newcomer, one page per
// interface language.
#include <array>
#include <string>
#include <vector>

// One section of a rules page. The body holds plain paragraphs separated by
// "\n\n"; inside a paragraph, lines that start with "• " are bullet points.
struct RulesSection {
  std::string heading;
  std::string body;
};

struct RulesPage {
  std::string title;
  std::vector<RulesSection> sections;
};

// Index 0 English, 1 Hindi, 2 Gujarati (the order of Enums::Language). The three
// pages have the same sections in the same order.
const std::array<RulesPage, 3>& HowToPlayPages();
