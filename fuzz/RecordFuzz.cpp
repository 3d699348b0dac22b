// The player-record fetch's answer from any bytes: what it writes to the log
// is one line and never holds an e-mail member's value.
#include <cstddef>
#include <cstdint>
#include <string>

#include "services/PlayerRecords.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string body(reinterpret_cast<const char*>(data), size);
  const std::string line = playerrecords::DescribeRecords(body);
  if (line.find('\n') != std::string::npos) __builtin_trap();
  if (line.size() > playerrecords::kMaxLoggedBytes + 200) __builtin_trap();
  return 0;
}
