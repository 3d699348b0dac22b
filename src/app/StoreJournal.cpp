/*
 * Wraps a settings store and writes a numbered line to a stream before and after each durable
 * step. A set or remove outside a batch is a step of its own; inside one, the write goes to the
 * wrapped store at once and its word waits in batch_ until the outermost endBatch makes the whole
 * batch one step. The outcome is judged by whether engine::Settings::WriteFailures() moved during
 * the step.
 */
#include "app/StoreJournal.h"

#include <variant>

std::string StoreEscaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // A space separates the words of a journal line and % starts an escape, so both are escaped:
    // "a b%" becomes a%20b%25.
    if (byte > ' ' && byte <= '~' && byte != '%') {
      out += c;
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

std::string StoreWord(const std::optional<engine::SettingsStore::Value>& value) {
  if (!value) return "-";
  if (const auto* i = std::get_if<int32_t>(&*value)) return "i" + std::to_string(*i);
  if (const auto* f = std::get_if<float>(&*value)) {
    char text[32];
    // Nine significant digits are enough to read a finite float back exactly.
    std::snprintf(text, sizeof text, "f%.9g", double(*f));
    return text;
  }
  return "s" + StoreEscaped(std::get<std::string>(*value));
}

JournalStore::JournalStore(std::shared_ptr<engine::SettingsStore> inner, std::FILE* out)
    : inner_(std::move(inner)), out_(out) {}

std::optional<engine::SettingsStore::Value> JournalStore::get(std::string_view key) const {
  return inner_->get(key);
}

template <class Step>
void JournalStore::durable(const std::map<std::string, std::string, std::less<>>& writes, Step step) {
  const int64_t n = ++steps_;
  std::string line = "commit " + std::to_string(n);
  for (const auto& [key, word] : writes) line += " " + StoreEscaped(key) + " " + word;
  line += '\n';
  std::fputs(line.c_str(), out_);
  // Flushed before the step runs, so a kill during it leaves a commit without an ack: the write
  // may or may not have survived.
  std::fflush(out_);
  const int64_t failures = engine::Settings::WriteFailures();
  step();
  const bool kept = engine::Settings::WriteFailures() == failures;
  std::fprintf(out_, "%s %lld\n", kept ? "ack" : "unkept", static_cast<long long>(n));
  std::fflush(out_);
  if (kept) ++acknowledged_;
}

void JournalStore::set(std::string_view key, const Value& value) {
  if (depth_ > 0) {
    inner_->set(key, value);
    batch_.insert_or_assign(std::string(key), StoreWord(value));
    return;
  }
  durable({{std::string(key), StoreWord(value)}}, [&] { inner_->set(key, value); });
}

void JournalStore::remove(std::string_view key) {
  if (depth_ > 0) {
    inner_->remove(key);
    batch_.insert_or_assign(std::string(key), "-");
    return;
  }
  durable({{std::string(key), "-"}}, [&] { inner_->remove(key); });
}

void JournalStore::beginBatch() {
  if (depth_++ == 0) batch_.clear();
  inner_->beginBatch();
}

void JournalStore::endBatch() {
  // Inner ends and batches without writes are passed on without a step number.
  if (--depth_ > 0 || batch_.empty()) {
    inner_->endBatch();
    return;
  }
  const auto writes = std::move(batch_);
  batch_.clear();
  durable(writes, [&] { inner_->endBatch(); });
}
