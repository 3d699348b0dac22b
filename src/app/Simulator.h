#pragma once
// `lanternrook simulate`: whole deals played headless in the real game scene
// (scenes/Simulation.h), configured from the command line, with a JSON summary
// on stdout and an optional JSON-lines trace of every deal.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "scenes/Simulation.h"

struct SimulateOptions {
  // Deals, table, stake, balance, seed and human driver; store and trace
  // streams are filled in by RunSimulate.
  SimulationConfig config;
  // The seed was given; otherwise one is drawn at start.
  bool seeded = false;
  // Empty: no trace; "-": stdout; else a file.
  std::string tracePath;
  // Empty: an in-memory store; else the SQLite store at that path.
  std::string storePath;
  // Add the peak resident memory to the summary.
  bool stats = false;
  // Play on the plain rules alone, without the scene, over `jobs` threads.
  bool plain = false;
  int jobs = 1;
  // --match: duplicate pairs of an expert team against a classic one.
  bool match = false;
  bool mixed = false;
  int pairs = 100;
  // Playouts an expert choice may spend (--budget).
  int budget = 0;
  bool help = false;
};

// Reads the arguments that follow "simulate". On a bad argument (unknown,
// missing value, out of range, not a number) returns false and sets `error`
// to one line that names the option.
bool ParseSimulateArgs(std::span<const std::string_view> args, SimulateOptions& out, std::string& error);

// Runs the deals and prints the summary. Returns the exit status: 0, 1 when
// a deal stalled or broke a check, 2 when the trace or the summary cannot be
// written (the trace file cannot be opened, or a write to it or to stdout
// failed).
int RunSimulate(SimulateOptions options);

// The subcommand from argv (argv[0] the program, argv[1] "simulate"): parses,
// runs, and returns the exit status (2 for bad options).
int SimulateMain(int argc, char** argv);
