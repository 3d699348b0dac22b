#pragma once
// `lanternrook simulate --plain`: whole deals on the plain rules alone (no
// scene, no clock), with the same bots, options, per-deal checks, summary and
// trace lines as the scene's run, spread over worker threads.
//
// Deal k (from 1) draws from its own seed, made from the run's seed and k, so
// a deal and the whole trace are the same whatever the number of threads.
// The first deal draws its dealer by high card from its own seed; deal k is
// then dealt by the (k - 1)-th seat after that one, unless every deal draws.
// The balance goes from deal to deal in order as the table settles it.
#include <cstdint>

#include "scenes/Simulation.h"

// The seed deal `deal` (from 1) of a run with seed `runSeed` draws from.
uint64_t PlainDealSeed(uint64_t runSeed, int deal);

// Plays `config.deals` deals over `jobs` threads (1: on the calling thread).
// Uses the table, stake, balance, seed, human driver, dealer draw, trace and
// error report of `config`; the frame settings and the store do not apply.
SimulationSummary RunPlainSimulation(const SimulationConfig& config, int jobs);
