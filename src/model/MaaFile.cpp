#include "model/MaaFile.h"

#include "model/NumberFormat.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

namespace zentrel {

namespace {

constexpr std::string_view kSeparator = ",\t";

char* WriteSeparator(char* out) {
  *out++ = kSeparator[0];
  *out++ = kSeparator[1];
  return out;
}

void AppendReal(std::string& out, double v) {
  AppendModelNumber(out, v);
}

} // namespace

std::string TModelElement::GetText() const {
  std::string text;
  AppendText(text);
  return text;
}

TWire::TWire(int wireIndex, int segments, double x1, double y1, double z1, double x2, double y2, double z2,
             double radius)
    : TModelElement(wireIndex), x1_(x1), y1_(y1), z1_(z1), x2_(x2), y2_(y2), z2_(z2), radius_(radius),
      segments_(segments < -3 ? 0 : segments) {}

namespace {

// Renders every number afresh.
struct TPlainNumbers {
  std::size_t operator()(std::size_t, double v, char* out) const { return FormatModelNumber(v, out); }
};

// Big models are grids: a wire mostly repeats values of the wires just before it (the same plane,
// row, height and radius), and sources repeat their phases and amplitudes. Each column of a table
// keeps the text of its last two values and copies it for the same double, bit for bit, so the
// text is exactly what rendering would give.
class TColumnNumbers {
public:
  // out has room for kFixedBufferSize bytes.
  std::size_t operator()(std::size_t column, double v, char* out) {
    const auto bits = std::bit_cast<std::uint64_t>(v);
    Column& c = columns_[column];
    for (const Entry& e : c.entries) {
      if (e.size != 0 && e.bits == bits) {
        // A copy of fixed size is cheaper than one of the text's own size.
        std::memcpy(out, e.text, kTextSize);
        return e.size;
      }
    }
    const std::size_t size = FormatModelNumber(v, out);
    if (size <= kTextSize) {
      Entry& e = c.entries[c.next];
      c.next ^= 1U;
      e.bits = bits;
      e.size = size;
      std::memcpy(e.text, out, size);
    }
    return size;
  }

private:
  static constexpr std::size_t kTextSize = 24;
  static_assert(kTextSize <= kFixedBufferSize);
  struct Entry {
    std::uint64_t bits = 0;
    std::size_t size = 0;
    char text[kTextSize] = {};
  };
  struct Column {
    Entry entries[2];
    unsigned next = 0;
  };
  Column columns_[7];
};

// The hot line of big models: the numbers are rendered side by side into one buffer that is
// appended once.
template <class Numbers> void AppendWireLine(std::string& out, const TWire& w, Numbers& numbers) {
  char line[7 * (kFixedBufferSize + kSeparator.size()) + 16];
  char* p = line;
  const double values[] = {w.X1(), w.Y1(), w.Z1(), w.X2(), w.Y2(), w.Z2(), w.Radius()};
  for (std::size_t column = 0; column < 7; ++column) {
    p += numbers(column, values[column], p);
    p = WriteSeparator(p);
  }
  p = std::to_chars(p, line + sizeof line, w.Segments()).ptr;
  out.append(line, p);
}

} // namespace

void TWire::AppendText(std::string& out) const {
  TPlainNumbers numbers;
  AppendWireLine(out, *this, numbers);
}

char* TPointElement::WritePosition(char* out) const {
  char* const end = out + kPositionSize;
  *out++ = 'w';
  out = std::to_chars(out, end, static_cast<std::int64_t>(WireIndex()) + 1).ptr;
  static constexpr char kPlaceLetters[] = {'b', 'e', 'c'};
  *out++ = place_ < 3 ? kPlaceLetters[place_] : '?';
  if (offset_ != 0) {
    out = std::to_chars(out, end, offset_).ptr;
  }
  return out;
}

namespace {

// A point element's line, built in a buffer with room for the position and `reals` reals: the
// position, then what writeItems writes.
template <std::size_t reals, class WriteItems>
void AppendPointLine(std::string& out, const TPointElement& element, WriteItems&& writeItems) {
  char line[TPointElement::kPositionSize + (reals + 1) * (kFixedBufferSize + kSeparator.size()) + 16];
  char* p = element.WritePosition(line);
  p = writeItems(p);
  out.append(line, p);
}

template <class Numbers> void AppendSourceLine(std::string& out, const TSource& source, Numbers& numbers) {
  AppendPointLine<2>(out, source, [&](char* p) {
    p = WriteSeparator(p);
    p += numbers(0, source.Phase(), p);
    p = WriteSeparator(p);
    p += numbers(1, source.Amplitude(), p);
    return p;
  });
}

} // namespace

void TSource::AppendText(std::string& out) const {
  TPlainNumbers numbers;
  AppendSourceLine(out, *this, numbers);
}

void TImpedance::AppendText(std::string& out) const {
  AppendPointLine<2>(out, *this, [&](char* p) {
    p = WriteSeparator(p);
    p = std::to_chars(p, p + 16, LoadType()).ptr;
    for (double v : {r_, x_}) {
      p = WriteSeparator(p);
      p += FormatModelNumber(v, p);
    }
    return p;
  });
}

void TLCTank::AppendText(std::string& out) const {
  AppendPointLine<3>(out, *this, [&](char* p) {
    p = WriteSeparator(p);
    p = std::to_chars(p, p + 16, LoadType()).ptr;
    for (double v : {l_, c_, thirdValue_}) {
      p = WriteSeparator(p);
      p += FormatModelNumber(v, p);
    }
    return p;
  });
}

void TModelParam::AssignTo(TModelParam& destination) const {
  destination.G = G;
  destination.h_ = h_;
  destination.M = M;
  destination.r_ = r_;
  destination.X = X;
  destination.SetAz(az_);
  destination.SetEl(el_);
}

void TMAAFile::SetEqualizeSources(bool on) {
  const std::uint8_t value = on ? 1 : 0;
  if (value != equalizeSources_) {
    equalizeSources_ = value;
    ApplyEqualization();
  }
}

void TMAAFile::ApplyEqualization() {
  if (equalizeSources_ == 0) {
    return;
  }
  const std::size_t n = sources_.size();
  for (auto it = sources_.rbegin(); it != sources_.rend(); ++it) {
    it->SetPhase(0.0);
    it->SetAmplitude(1.0 / static_cast<double>(n));
  }
}

int TMAAFile::AddWire(int segments, double x1, double y1, double z1, double x2, double y2, double z2,
                      double radius) {
  const int index = static_cast<int>(wires_.size());
  wires_.emplace_back(index, segments, x1, y1, z1, x2, y2, z2, radius);
  return index;
}

int TMAAFile::AddSource(int wireIndex, std::uint8_t place, double amplitude, double phase, int offset) {
  if (!IsValidWireIndex(wireIndex)) {
    return -1;
  }
  sources_.emplace_back(wireIndex, place, amplitude, phase, offset);
  ApplyEqualization();
  return static_cast<int>(sources_.size()) - 1;
}

int TMAAFile::AddImpedanceLoad(int wireIndex, std::uint8_t place, double r, double x, int offset) {
  if (!IsValidWireIndex(wireIndex)) {
    return -1;
  }
  loads_.push_back(std::make_unique<TImpedance>(wireIndex, place, r, x, offset));
  return static_cast<int>(loads_.size()) - 1;
}

int TMAAFile::AddLCTankLoad(int wireIndex, std::uint8_t place, double l, double c, double thirdValue,
                            int offset) {
  if (!IsValidWireIndex(wireIndex)) {
    return -1;
  }
  loads_.push_back(std::make_unique<TLCTank>(wireIndex, place, l, c, thirdValue, offset));
  return static_cast<int>(loads_.size()) - 1;
}

int TMAAFile::AddCapacitorLoad(int wireIndex, std::uint8_t place, double c, int offset) {
  if (!IsValidWireIndex(wireIndex)) {
    return -1;
  }
  loads_.push_back(std::make_unique<TLCTank>(wireIndex, place, 0.0, c, 0.0, offset, true));
  return static_cast<int>(loads_.size()) - 1;
}

namespace {

// Collects whole lines into a list.
class ListSink {
public:
  explicit ListSink(std::vector<std::string>& lines) : lines_(lines) {}
  std::string& Line() { return current_; }
  void EndLine() {
    lines_.push_back(std::move(current_));
    current_.clear();
  }

private:
  std::vector<std::string>& lines_;
  std::string current_;
};

// Writes lines straight into one buffer.
class BufferSink {
public:
  BufferSink(std::string& out, std::string_view lineEnd) : out_(out), lineEnd_(lineEnd) {}
  std::string& Line() { return out_; }
  void EndLine() { out_ += lineEnd_; }

private:
  std::string& out_;
  std::string_view lineEnd_;
};

// Writes the lines [first, last) of the model text. The text is a run of sections; each section
// knows its line count and renders any of its lines by index, so a big text can be written piece by
// piece without walking the lines before the piece.
template <class Sink> class TSectionWriter {
public:
  TSectionWriter(Sink& sink, std::size_t first, std::size_t last) : sink_(sink), first_(first), last_(last) {}

  // A section of count lines; writeLine(line, i) renders its line i.
  template <class WriteLine> void Section(std::size_t count, WriteLine&& writeLine) {
    const std::size_t from = std::max(first_, base_);
    const std::size_t to = std::min(last_, base_ + count);
    for (std::size_t i = from; i < to; ++i) {
      writeLine(sink_.Line(), i - base_);
      sink_.EndLine();
    }
    base_ += count;
  }

private:
  Sink& sink_;
  const std::size_t first_;
  const std::size_t last_;
  std::size_t base_ = 0;
};

void AppendCountLine(std::string& line, std::size_t count, int flag) {
  AppendInteger(line, static_cast<std::int64_t>(count));
  line += kSeparator;
  AppendInteger(line, flag);
}

// The name, the frequency and the wires.
template <class Writer> void WriteWireSections(const TMAAFile& model, Writer& writer) {
  writer.Section(5, [&](std::string& line, std::size_t i) {
    switch (i) {
    case 0:
      line += model.ModelName;
      break;
    case 1:
      line += '*';
      break;
    case 2:
      AppendReal(line, model.Frequency);
      break;
    case 3:
      line += "***Wires***";
      break;
    default:
      AppendInteger(line, static_cast<std::int64_t>(model.Wires().size()));
      break;
    }
  });
  TColumnNumbers wireNumbers;
  writer.Section(model.Wires().size(), [&](std::string& line, std::size_t i) {
    AppendWireLine(line, model.Wires()[i], wireNumbers);
  });
}

// The sources and the loads, each under its header and count line.
template <class Writer> void WriteFeedSections(const TMAAFile& model, Writer& writer) {
  writer.Section(2, [&](std::string& line, std::size_t i) {
    if (i == 0) {
      line += "*** Source ***";
    } else {
      AppendCountLine(line, model.Sources().size(), model.EqualizeSources() ? 1 : 0);
    }
  });
  TColumnNumbers sourceNumbers;
  writer.Section(model.Sources().size(), [&](std::string& line, std::size_t i) {
    AppendSourceLine(line, model.Sources()[i], sourceNumbers);
  });
  writer.Section(2, [&](std::string& line, std::size_t i) {
    if (i == 0) {
      line += "*** Load ***";
    } else {
      AppendCountLine(line, model.Loads().size(), model.LoadFlag());
    }
  });
  writer.Section(model.Loads().size(),
                 [&](std::string& line, std::size_t i) { model.Loads()[i]->AppendText(line); });
}

void AppendSegmentationLine(std::string& line, const TSegmentationParam& s) {
  AppendInteger(line, s.Param1);
  line += kSeparator;
  AppendInteger(line, s.Param2);
  line += kSeparator;
  AppendReal(line, s.Param3);
  line += kSeparator;
  AppendInteger(line, s.Param4);
}

void AppendEnvironmentLine(std::string& line, const TModelParam& e) {
  AppendInteger(line, e.G);
  line += kSeparator;
  AppendReal(line, e.H());
  line += kSeparator;
  AppendInteger(line, e.M);
  for (double v : {e.R(), e.Az(), e.El(), e.X}) {
    line += kSeparator;
    AppendReal(line, v);
  }
}

// The segmentation and the environment, then the taper sets and the comment when there are any.
template <class Writer> void WriteSettingSections(const TMAAFile& model, Writer& writer) {
  writer.Section(4, [&](std::string& line, std::size_t i) {
    switch (i) {
    case 0:
      line += "*** Segmentation ***";
      break;
    case 1:
      AppendSegmentationLine(line, model.Segmentation);
      break;
    case 2:
      line += "*** G/H/M/R/AzEl/X ***";
      break;
    default:
      AppendEnvironmentLine(line, model.Environment);
      break;
    }
  });
  const auto& tapers = model.TaperSets();
  writer.Section(tapers.empty() ? 0 : 2, [&](std::string& line, std::size_t i) {
    if (i == 0) {
      line += "$$$ Taper wire set $$$";
    } else {
      AppendInteger(line, static_cast<std::int64_t>(tapers.size()));
    }
  });
  writer.Section(tapers.size(), [&](std::string& line, std::size_t i) { tapers[i]->AppendText(line); });
  const auto& comment = model.Comment();
  writer.Section(comment.empty() ? 0 : 1, [&](std::string& line, std::size_t) { line += "### Comment ###"; });
  writer.Section(comment.size(), [&](std::string& line, std::size_t i) { line += comment[i]; });
}

template <class Sink>
void WriteModelText(const TMAAFile& model, Sink& sink, std::size_t first, std::size_t last) {
  TSectionWriter<Sink> writer(sink, first, last);
  WriteWireSections(model, writer);
  WriteFeedSections(model, writer);
  WriteSettingSections(model, writer);
}

} // namespace

bool TMAAFile::SaveToStrings(std::vector<std::string>& target) const {
  target.clear();
  ListSink sink(target);
  WriteModelText(*this, sink, 0, TextLineCount());
  return true;
}

void TMAAFile::AppendText(std::string& out, std::string_view lineEnd) const {
  AppendTextLines(out, 0, TextLineCount(), lineEnd);
}

std::size_t TMAAFile::TextLineCount() const {
  // Head 5, source head 2, load head 2, segmentation and environment 4.
  std::size_t count = 13 + wires_.size() + sources_.size() + loads_.size();
  if (!taperSets_.empty()) {
    count += 2 + taperSets_.size();
  }
  if (!comment_.empty()) {
    count += 1 + comment_.size();
  }
  return count;
}

void TMAAFile::AppendTextLines(std::string& out, std::size_t first, std::size_t last,
                               std::string_view lineEnd) const {
  BufferSink sink(out, lineEnd);
  WriteModelText(*this, sink, first, last);
}

} // namespace zentrel
