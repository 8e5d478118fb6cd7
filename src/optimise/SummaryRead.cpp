// Reads back the summary SummaryJson writes, so the summaries of a sharded search can be joined. The
// best point's figures are kept as the very text they were written in: the joined summary then repeats
// them byte for byte.
#include "optimise/Summary.h"

#include "text/Translate.h"

#include <charconv>
#include <cstdint>

namespace zentrel::optimise {

namespace {

class TJsonReader {
public:
  explicit TJsonReader(std::string_view text) : text_(text) {}

  void Space() {
    while (at_ < text_.size() &&
           (text_[at_] == ' ' || text_[at_] == '\t' || text_[at_] == '\n' || text_[at_] == '\r')) {
      ++at_;
    }
  }
  bool Eat(char ch) {
    Space();
    if (at_ < text_.size() && text_[at_] == ch) {
      ++at_;
      return true;
    }
    return false;
  }
  bool Peek(char ch) {
    Space();
    return at_ < text_.size() && text_[at_] == ch;
  }
  bool End() {
    Space();
    return at_ == text_.size();
  }
  bool Literal(std::string_view word) {
    Space();
    if (text_.substr(at_, word.size()) != word) {
      return false;
    }
    at_ += word.size();
    return true;
  }

  bool String(std::string& out) {
    if (!Eat('"')) {
      return false;
    }
    out.clear();
    while (at_ < text_.size() && text_[at_] != '"') {
      const char ch = text_[at_++];
      if (static_cast<unsigned char>(ch) < 0x20) {
        return false;
      }
      if (ch != '\\') {
        out += ch;
      } else if (!Escape(out)) {
        return false;
      }
    }
    return at_++ < text_.size();
  }

  bool Number(double& value) {
    Space();
    const char* first = text_.data() + at_;
    const auto [end, ec] = std::from_chars(first, text_.data() + text_.size(), value);
    if (ec != std::errc() || end == first) {
      return false;
    }
    at_ += static_cast<std::size_t>(end - first);
    return true;
  }

  // Any value, its text as it stands.
  bool Raw(std::string& out) {
    Space();
    const std::size_t from = at_;
    if (!Skip(0)) {
      return false;
    }
    out.assign(text_.substr(from, at_ - from));
    return true;
  }

private:
  bool Escape(std::string& out) {
    if (at_ >= text_.size()) {
      return false;
    }
    const char ch = text_[at_++];
    switch (ch) {
    case '"':
    case '\\':
    case '/':
      out += ch;
      return true;
    case 'b':
      out += '\b';
      return true;
    case 'f':
      out += '\f';
      return true;
    case 'n':
      out += '\n';
      return true;
    case 'r':
      out += '\r';
      return true;
    case 't':
      out += '\t';
      return true;
    case 'u':
      return Unicode(out);
    default:
      return false;
    }
  }

  bool Hex4(std::uint32_t& code) {
    if (at_ + 4 > text_.size()) {
      return false;
    }
    const auto [end, ec] = std::from_chars(text_.data() + at_, text_.data() + at_ + 4, code, 16);
    if (ec != std::errc() || end != text_.data() + at_ + 4) {
      return false;
    }
    at_ += 4;
    return true;
  }

  // \uXXXX (a surrogate pair for a character beyond the first plane) as UTF-8.
  bool Unicode(std::string& out) {
    std::uint32_t code = 0;
    if (!Hex4(code)) {
      return false;
    }
    if (code >= 0xD800 && code < 0xDC00) {
      std::uint32_t low = 0;
      if (text_.substr(at_, 2) != "\\u" || (at_ += 2, !Hex4(low)) || low < 0xDC00 || low > 0xDFFF) {
        return false;
      }
      code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    } else if (code >= 0xDC00 && code <= 0xDFFF) {
      return false;
    }
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
    return true;
  }

  bool Skip(int depth) {
    if (depth > 64) {
      return false;
    }
    std::string text;
    double number = 0;
    if (Peek('"')) {
      return String(text);
    }
    if (Eat('{')) {
      return Members(depth, '}', true);
    }
    if (Eat('[')) {
      return Members(depth, ']', false);
    }
    return Literal("null") || Literal("true") || Literal("false") || Number(number);
  }

  bool Members(int depth, char close, bool named) {
    if (Eat(close)) {
      return true;
    }
    do {
      std::string name;
      if ((named && (!String(name) || !Eat(':'))) || !Skip(depth + 1)) {
        return false;
      }
    } while (Eat(','));
    return Eat(close);
  }

  std::string_view text_;
  std::size_t at_ = 0;
};

// Reads the members of an object one by one: member(name) reads each value.
template <typename Member> bool ReadObject(TJsonReader& json, Member member) {
  if (!json.Eat('{')) {
    return false;
  }
  if (json.Eat('}')) {
    return true;
  }
  do {
    std::string name;
    if (!json.String(name) || !json.Eat(':') || !member(name)) {
      return false;
    }
  } while (json.Eat(','));
  return json.Eat('}');
}

bool ReadGoals(TJsonReader& json, std::vector<std::string>& goals) {
  if (!json.Eat('[')) {
    return false;
  }
  if (json.Eat(']')) {
    return true;
  }
  do {
    goals.emplace_back();
    if (!json.String(goals.back())) {
      return false;
    }
  } while (json.Eat(','));
  return json.Eat(']');
}

bool ReadBest(TJsonReader& json, std::optional<TBestPoint>& best) {
  if (json.Literal("null")) {
    best.reset();
    return true;
  }
  TBestPoint point;
  bool values = false, goal = false, figures = false;
  const bool read = ReadObject(json, [&](const std::string& name) {
    std::string skipped;
    if (name == "values") {
      values = true;
      return ReadObject(json, [&](const std::string& field) {
        point.values.emplace_back(field, 0.0);
        return json.Number(point.values.back().second);
      });
    }
    if (name == "goal") {
      goal = true;
      return json.Number(point.goal);
    }
    if (name == "figures") {
      figures = true;
      return json.Peek('{') && json.Raw(point.figuresJson);
    }
    return json.Raw(skipped);
  });
  best = std::move(point);
  return read && values && goal && figures;
}

bool ReadStop(const std::string& text, TStop& stop) {
  for (const TStop each : {TStop::Converged, TStop::MaxEvaluations, TStop::Interrupted}) {
    if (text == StopName(each)) {
      stop = each;
      return true;
    }
  }
  return false;
}

// "K/M" with 1 ≤ K ≤ M.
bool ReadShard(const std::string& text, int& k, int& m) {
  const auto slash = text.find('/');
  if (slash == std::string::npos) {
    return false;
  }
  const char* end = text.data() + text.size();
  const auto [kEnd, kEc] = std::from_chars(text.data(), text.data() + slash, k);
  const auto [mEnd, mEc] = std::from_chars(text.data() + slash + 1, end, m);
  return kEc == std::errc() && mEc == std::errc() && kEnd == text.data() + slash && mEnd == end && k >= 1 &&
         k <= m;
}

bool ReadMembers(TJsonReader& json, TSummary& summary) {
  unsigned seen = 0; // a bit for each member every summary has
  std::string text;
  double number = 0;
  const bool read = ReadObject(json, [&](const std::string& name) {
    if (name == "page") {
      return seen |= 1U, json.String(summary.page);
    }
    if (name == "goals") {
      return seen |= 2U, ReadGoals(json, summary.goals);
    }
    if (name == "evaluations") {
      if (!json.Number(number) || number < 0 || number > 1e9 || number != static_cast<int>(number)) {
        return false;
      }
      summary.evaluations = static_cast<int>(number);
      return seen |= 4U, true;
    }
    if (name == "best") {
      return seen |= 8U, ReadBest(json, summary.best);
    }
    if (name == "stopped") {
      return seen |= 16U, json.String(text) && ReadStop(text, summary.stopped);
    }
    if (name == "shard") {
      return json.String(text) && ReadShard(text, summary.shard, summary.shards);
    }
    return json.Raw(text);
  });
  return read && seen == 31U;
}

} // namespace

bool ReadSummaryJson(std::string_view text, TSummary& summary, std::string& error) {
  TJsonReader json(text);
  summary = TSummary{};
  if (!ReadMembers(json, summary) || !json.End()) {
    error =
        text::Tr("Optimise", "Это не сводка оптимизации (zentrel-cli optimise --json) или она повреждена");
    return false;
  }
  return true;
}

} // namespace zentrel::optimise
