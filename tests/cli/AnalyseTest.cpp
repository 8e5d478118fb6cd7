#include "analysis/Analysis.h"
#include "analysis/NecDeck.h"
#include "analysis/NecRunner.h"
#include "cli/Cli.h"
#include "cli/ModelRequest.h"

#include "RowName.h"

#include <gtest/gtest.h>

#include <ostream>

#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <complex>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

namespace zentrel::cli {
namespace {

namespace fs = std::filesystem;

struct CliRun {
  int status;
  std::string out;
  std::string err;
};

CliRun RunCommand(const std::vector<std::string>& args, const CliContext& context = {}) {
  std::ostringstream out, err;
  const int status = RunCli(args, out, err, context);
  return {status, out.str(), err.str()};
}

// A strict reader of the JSON the command prints: objects, arrays, strings, numbers, true, false and
// null.
struct Json {
  std::variant<std::nullptr_t, double, std::string, std::vector<Json>, std::map<std::string, Json>, bool>
      value;

  const Json& operator[](const std::string& key) const { return std::get<4>(value).at(key); }
  const Json& operator[](std::size_t i) const { return std::get<3>(value).at(i); }
  std::size_t Size() const { return std::get<3>(value).size(); }
  double Number() const { return std::get<1>(value); }
  const std::string& Text() const { return std::get<2>(value); }
  bool Flag() const { return std::get<5>(value); }
  bool Has(const std::string& key) const { return std::get<4>(value).count(key) != 0; }
};

class JsonReader {
public:
  explicit JsonReader(std::string_view text) : text_(text) {}

  // The one value of the text, followed by nothing but a line break; throws on anything else.
  Json Document() {
    Json json = Value();
    Blank();
    if (pos_ != text_.size()) {
      throw std::runtime_error("text after the value");
    }
    return json;
  }

private:
  void Blank() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\n')) {
      ++pos_;
    }
  }
  void Expect(char c) {
    Blank();
    if (pos_ >= text_.size() || text_[pos_] != c) {
      throw std::runtime_error(std::string("expected ") + c);
    }
    ++pos_;
  }
  bool Next(char c) {
    Blank();
    return pos_ < text_.size() && text_[pos_] == c;
  }
  std::string String() {
    Expect('"');
    std::string s;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      if (text_[pos_] == '\\') {
        ++pos_;
      }
      s += text_[pos_++];
    }
    Expect('"');
    return s;
  }
  Json Value() {
    Blank();
    if (Next('{')) {
      ++pos_;
      std::map<std::string, Json> object;
      while (!Next('}')) {
        if (!object.empty()) {
          Expect(',');
        }
        std::string key = String();
        Expect(':');
        object[key] = Value();
      }
      ++pos_;
      return {object};
    }
    if (Next('[')) {
      ++pos_;
      std::vector<Json> array;
      while (!Next(']')) {
        if (!array.empty()) {
          Expect(',');
        }
        array.push_back(Value());
      }
      ++pos_;
      return {array};
    }
    if (Next('"')) {
      return {String()};
    }
    if (text_.substr(pos_, 4) == "null") {
      pos_ += 4;
      return {nullptr};
    }
    for (const bool flag : {true, false}) {
      const std::string_view word = flag ? "true" : "false";
      if (text_.substr(pos_, word.size()) == word) {
        pos_ += word.size();
        return {flag};
      }
    }
    double v = 0;
    const auto result = std::from_chars(text_.data() + pos_, text_.data() + text_.size(), v);
    if (result.ec != std::errc()) {
      throw std::runtime_error("not a value at " + std::to_string(pos_));
    }
    pos_ = static_cast<std::size_t>(result.ptr - text_.data());
    return {v};
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

// The deck the analysis of a page at its designed values runs.
std::string PlannedDeck(const std::string& page) {
  TModelRequest request;
  std::ostringstream err;
  const std::vector<std::string> args{page};
  EXPECT_TRUE(ParseModelPage("analyse", args, request, err));
  const auto model = BuildRequestedModel(request, err);
  EXPECT_NE(model, nullptr) << err.str();
  analysis::TAnalysisPlan plan;
  std::string error;
  EXPECT_TRUE(analysis::PrepareAnalysis(*model, {}, plan, error)) << error;
  if (plan.lists.size() != 1) {
    return {};
  }
  analysis::TDeckOptions deck;
  deck.frequencies = plan.lists[0];
  return plan.structure + analysis::NecCommandCards(*model, deck);
}

class EveryPage : public ::testing::TestWithParam<std::string> {};

// The exported deck is the deck the analysis runs, and the analysis of it (in the real nec2c)
// prints a JSON object of the documented shape.
TEST_P(EveryPage, ExportedDeckIsAnalysedAndTheJsonParses) {
  const std::string& page = GetParam();
  const CliRun deck = RunCommand({"generate", page, "--format", "nec"});
  ASSERT_EQ(deck.status, kExitOk) << deck.err;
  EXPECT_EQ(deck.out, PlannedDeck(page));
  EXPECT_EQ(deck.out.substr(deck.out.size() - 6), "XQ\nEN\n");
  // No PT or PQ card: xnec2c stops on them with a dialog.
  for (const char* card : {"\nPT", "\nPQ", "\npt", "\npq"}) {
    EXPECT_EQ(deck.out.find(card), std::string::npos) << card;
  }

  const CliRun run = RunCommand({"analyse", page, "--json"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  EXPECT_EQ(run.err, "");
  Json json;
  ASSERT_NO_THROW(json = JsonReader(run.out).Document()) << run.out;
  EXPECT_GT(json["frequency"].Number(), 0.0);
  const std::string segments =
      "CM Zentrel: NEC-2, " + std::to_string(static_cast<long>(json["segments"].Number())) + " segments\n";
  EXPECT_NE(deck.out.find(segments), std::string::npos) << segments;
  EXPECT_FALSE(json["ground"].Text().empty());
  ASSERT_EQ(json["results"].Size(), 1U);
  const Json& result = json["results"][0];
  EXPECT_EQ(result["frequency"].Number(), json["frequency"].Number());
  ASSERT_GE(result["sources"].Size(), 1U);
  EXPECT_EQ(result["sources"][0]["position"].Text().substr(0, 1), "w");
  EXPECT_GT(result["sources"][0]["r"].Number(), 0.0);
  (void)result["sources"][0]["x"].Number();
  EXPECT_GE(result["sources"][0]["swr"].Number(), 1.0);
  // Every page lies in free space or over perfect ground, where the power balance is checked.
  EXPECT_GT(result["agt"].Number(), 0.0);
  for (std::size_t i = 0; i < json["warnings"].Size(); ++i) {
    EXPECT_NE(json["warnings"][i].Text().find("AGT = "), std::string::npos);
  }
  EXPECT_GT(json["gain"]["dbi"].Number(), -30.0);
  EXPECT_LE(json["gain"]["theta"].Number(), 180.0);
  EXPECT_LT(json["gain"]["phi"].Number(), 360.0);
  EXPECT_GE(json["front_to_back"].Number(), 0.0);
  // The rear sector holds the opposite direction: the front-to-rear ratio is never the larger.
  EXPECT_LE(json["front_to_rear"].Number(), json["front_to_back"].Number() + 1e-9);
  EXPECT_GT(json["efficiency"].Number(), 0.0);
  EXPECT_LE(json["efficiency"].Number(), 100.0);
}

INSTANTIATE_TEST_SUITE_P(Analyse, EveryPage,
                         ::testing::Values("SpaceRhombic", "Rhombic", "CGD", "LinearLattice", "Elliptic",
                                           "RhombOnScreen", "Zigzag", "Helix", "TWA"),
                         [](const auto& info) { return info.param; });

TEST(Analyse, BandOverTwoJobsInFrequencyOrder) {
  const CliRun run = RunCommand(
      {"analyse", "Elliptic", "-s", "FrequencyEdit=14.5", "--band", "14:15:4", "--jobs", "2", "--json"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const Json json = JsonReader(run.out).Document();
  EXPECT_EQ(json["frequency"].Number(), 14.5);
  // 14, 14.333, 14.667, 15 and the working frequency, which the band misses.
  ASSERT_EQ(json["results"].Size(), 5U);
  for (std::size_t i = 1; i < 5; ++i) {
    EXPECT_LT(json["results"][i - 1]["frequency"].Number(), json["results"][i]["frequency"].Number());
  }
  EXPECT_EQ(json["results"][2]["frequency"].Number(), 14.5);
}

// Each entry of "results" carries the pattern's figures of its frequency; over a ground also the take-off
// angle, and the top level the gains at the elevations asked. The working frequency's entry agrees
// with the top-level figures.
TEST(Analyse, BandOverGroundCarriesTheFiguresOfEveryFrequency) {
  const CliRun run =
      RunCommand({"analyse", "CGD", "-s", "FrequencyEdit=14.2", "--ground", "perfect", "--height",
                  "10.556338", "--band", "14:14.4:3", "--elevation", "30,5", "--json"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const Json json = JsonReader(run.out).Document();
  EXPECT_EQ(json["ground"].Text(), "perfect");
  EXPECT_EQ(json["ground_name"].Text(), "perfect");
  EXPECT_DOUBLE_EQ(json["height"].Number(), 10.556338);
  ASSERT_EQ(json["results"].Size(), 3U);
  for (std::size_t i = 0; i < 3; ++i) {
    const Json& f = json["results"][i];
    EXPECT_GT(f["gain"]["dbi"].Number(), 7.0);
    EXPECT_NEAR(f["gain"]["theta"].Number(), 60.0, 2.0);
    (void)f["gain"]["phi"].Number();
    (void)f["front_to_back"].Number();
    (void)f["front_to_rear"].Number();
    EXPECT_NEAR(f["efficiency"].Number(), 100.0, 1e-6);
    EXPECT_NEAR(f["agt"].Number(), 1.0, 0.05);
    EXPECT_NEAR(f["takeoff"]["elevation"].Number(), 90.0 - f["gain"]["theta"].Number(), 0.5);
    EXPECT_NEAR(f["takeoff"]["gain"].Number(), f["gain"]["dbi"].Number(), 0.02);
    EXPECT_GT(f["takeoff"]["beamwidth"].Number(), 20.0);
  }
  const Json& working = json["results"][1];
  EXPECT_EQ(working["frequency"].Number(), 14.2);
  EXPECT_EQ(working["gain"]["dbi"].Number(), json["gain"]["dbi"].Number());
  EXPECT_EQ(working["front_to_rear"].Number(), json["front_to_rear"].Number());
  EXPECT_EQ(working["takeoff"]["elevation"].Number(), json["takeoff"]["elevation"].Number());
  ASSERT_EQ(json["at_elevation"].Size(), 2U);
  EXPECT_EQ(json["at_elevation"][0]["elevation"].Number(), 30.0);
  EXPECT_NEAR(json["at_elevation"][0]["gain"].Number(), json["takeoff"]["gain"].Number(), 0.05);
  EXPECT_EQ(json["at_elevation"][1]["elevation"].Number(), 5.0);
  EXPECT_LT(json["at_elevation"][1]["gain"].Number(), json["at_elevation"][0]["gain"].Number() - 5.0);

  const CliRun table = RunCommand({"analyse", "CGD", "-s", "FrequencyEdit=14.2", "--ground", "average",
                                   "--height", "10.556338", "--elevation", "30", "--band", "14:14.4:3"});
  ASSERT_EQ(table.status, kExitOk) << table.err;
  EXPECT_NE(table.out.find("Земля: средняя земля (εr = 13, σ = 0.005 См/м), нижняя точка модели на высоте "
                           "10.556338 м\n"),
            std::string::npos)
      << table.out;
  EXPECT_NE(table.out.find("Угол излучения: 27.8° над горизонтом, 7.43 дБи"), std::string::npos) << table.out;
  EXPECT_NE(table.out.find("Усиление под углом места 30°: "), std::string::npos);
  EXPECT_NE(table.out.find("КПД, %   AGT   Угол излучения, °\n14            "), std::string::npos)
      << table.out;
}

// The L-networks --match suggests, built from the element values it prints (nH, pF), give the feeder
// Z0 at the working frequency within 0.1 %; so does the transformer with its compensation. Over the band
// the SWR of each is listed per frequency, 1 at the working frequency.
struct MatchCase {
  const char* name;
  std::vector<std::string> args;
  double z0;
  const char* shuntSide;
};

class AnalyseMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(AnalyseMatch, ElementsGiveZ0) {
  std::vector<std::string> args{"analyse", "CGD",       "-s",      "FrequencyEdit=14.2",
                                "--band",  "14:14.4:3", "--match", "--json"};
  args.insert(args.end(), GetParam().args.begin(), GetParam().args.end());
  const CliRun run = RunCommand(args);
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const Json json = JsonReader(run.out).Document();
  const Json& m = json["match"];
  const double z0 = GetParam().z0;
  EXPECT_EQ(m["z0"].Number(), z0);
  const double f = m["frequency"].Number() * 1e6;
  const double omega = 2 * 3.14159265358979323846 * f;
  const std::complex<double> load(m["load"]["r"].Number(), m["load"]["x"].Number());
  const Json& working = json["results"][1];
  EXPECT_EQ(load,
            std::complex<double>(working["sources"][0]["r"].Number(), working["sources"][0]["x"].Number()));
  const auto reactance = [&](const Json& e) -> std::complex<double> {
    if (std::holds_alternative<std::nullptr_t>(e.value)) {
      return {0.0, 0.0};
    }
    return e["kind"].Text() == "inductor"
               ? std::complex<double>(0.0, omega * e["nh"].Number() * 1e-9)
               : std::complex<double>(0.0, -1.0 / (omega * e["pf"].Number() * 1e-12));
  };
  const auto parallel = [](std::complex<double> a, std::complex<double> b) { return a * b / (a + b); };
  ASSERT_EQ(m["networks"].Size(), 2U);
  for (std::size_t i = 0; i < 2; ++i) {
    const Json& n = m["networks"][i];
    EXPECT_EQ(n["shunt_side"].Text(), GetParam().shuntSide);
    const std::complex<double> series = reactance(n["series"]);
    const std::complex<double> shunt = reactance(n["shunt"]);
    const std::complex<double> in =
        n["shunt_side"].Text() == "antenna" ? series + parallel(shunt, load) : parallel(shunt, load + series);
    EXPECT_LT(std::abs(in - z0) / z0, 1e-3) << i << ": " << in;
    ASSERT_EQ(n["swr"].Size(), 3U);
    EXPECT_NEAR(n["swr"][1].Number(), 1.0, 1e-3);
    EXPECT_GT(n["swr"][0].Number(), 1.01);
  }
  const Json& t = m["transformer"];
  const std::complex<double> compensated = load + reactance(t["compensation"]);
  EXPECT_LT(std::abs(compensated / t["impedance_ratio"].Number() - z0) / z0, 1e-3);
  EXPECT_NEAR(t["turns_ratio"].Number() * t["turns_ratio"].Number(), t["impedance_ratio"].Number(), 1e-8);
}

// The dipole's 78 + j44 Ω: above 50 Ω the shunt element sits across the antenna, below 300 Ω across
// the feeder.
INSTANTIATE_TEST_SUITE_P(Analyse, AnalyseMatch,
                         ::testing::Values(MatchCase{"ModelsReference", {}, 50.0, "antenna"},
                                           MatchCase{"HighFeeder", {"--z0", "300"}, 300.0, "feeder"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Analyse, MatchTableListsTheSwrOfEachNetwork) {
  const CliRun run = RunCommand(
      {"analyse", "CGD", "-s", "FrequencyEdit=14.2", "--band", "14:14.4:3", "--match", "--lang", "ru"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  EXPECT_NE(run.out.find("Согласование первого источника (Z = "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  Вариант 1: параллельно антенне "), std::string::npos) << run.out;
  EXPECT_NE(
      run.out.find("Частота, МГц  КСВ, вариант 1    КСВ, вариант 2    КСВ, трансформатор\n14            "),
      std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\n14.2          1.00              1.00              1.00\n"), std::string::npos)
      << run.out;
}

// --compare takes an earlier --json: the same analysis differs by nothing; another height by the change
// of each figure, current minus reference, and the table says so figure by figure.
TEST(Analyse, CompareWithAnEarlierJson) {
  const fs::path dir = fs::temp_directory_path() / "zentrel-analyse-compare-test";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const std::string earlier = (dir / "low.json").string();
  const std::vector<std::string> low{"analyse",  "CGD",     "-s",       "FrequencyEdit=14.2",
                                     "--ground", "average", "--height", "10.556338"};
  std::vector<std::string> args = low;
  args.push_back("--json");
  const CliRun first = RunCommand(args);
  ASSERT_EQ(first.status, kExitOk) << first.err;
  std::ofstream(earlier) << first.out;
  const Json reference = JsonReader(first.out).Document();

  args.insert(args.end(), {"--compare", earlier});
  const CliRun same = RunCommand(args);
  ASSERT_EQ(same.status, kExitOk) << same.err;
  const Json sameJson = JsonReader(same.out).Document();
  const Json& unchanged = sameJson["compare"];
  EXPECT_EQ(unchanged["file"].Text(), earlier);
  for (const char* name : {"r", "x", "swr", "gain", "front_to_back", "efficiency", "takeoff"}) {
    // The earlier figures went through the JSON's ten digits.
    EXPECT_NEAR(unchanged["figures"][name]["difference"].Number(), 0.0,
                1e-9 * std::abs(unchanged["figures"][name]["current"].Number()))
        << name;
  }
  EXPECT_EQ(unchanged["figures"]["gain"]["reference"].Number(), reference["gain"]["dbi"].Number());
  EXPECT_EQ(unchanged["figures"]["takeoff"]["reference"].Number(),
            reference["takeoff"]["elevation"].Number());

  const CliRun high = RunCommand({"analyse", "CGD", "-s", "FrequencyEdit=14.2", "--ground", "average",
                                  "--height", "21.112676", "--compare", earlier, "--json"});
  ASSERT_EQ(high.status, kExitOk) << high.err;
  const Json json = JsonReader(high.out).Document();
  const Json& takeoff = json["compare"]["figures"]["takeoff"];
  EXPECT_EQ(takeoff["current"].Number(), json["takeoff"]["elevation"].Number());
  EXPECT_NEAR(takeoff["difference"].Number(), takeoff["current"].Number() - takeoff["reference"].Number(),
              1e-9);
  EXPECT_LT(takeoff["difference"].Number(), -10.0); // twice as high: the lobe comes down from 28° to 14°
  const Json& gain = json["compare"]["figures"]["gain"];
  EXPECT_NEAR(gain["difference"].Number(), json["gain"]["dbi"].Number() - reference["gain"]["dbi"].Number(),
              1e-9);

  args = low;
  args.insert(args.end(), {"--compare", earlier, "--lang", "ru"});
  const CliRun table = RunCommand(args);
  ASSERT_EQ(table.status, kExitOk) << table.err;
  EXPECT_NE(table.out.find("Сравнение с «" + earlier + "» (его рабочая частота 14.2 МГц):\n"),
            std::string::npos)
      << table.out;
  EXPECT_NE(table.out.find("  Усиление, дБи: сейчас 7.43, было 7.43, разница 0.00\n"), std::string::npos)
      << table.out;
  fs::remove_all(dir);
}

TEST(Analyse, PlainOutputIsATable) {
  const CliRun run = RunCommand({"analyse", "Rhombic", "-s", "FrequencyEdit=14.5", "--band", "14:15:3"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  EXPECT_NE(run.out.find("Расчёт NEC-2 (nec2c): Rhombic, рабочая частота 14.5 МГц\nСегментов: "),
            std::string::npos)
      << run.out;
  EXPECT_NE(
      run.out.find("Частота, МГц  Источник  R, Ом       X, Ом       КСВ       AGT\n14            w1c       "),
      std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("\n15            w1c       "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Усиление: "), std::string::npos);
  EXPECT_NE(run.out.find("Баланс мощности (AGT): "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("они немного отличаются от собственного метода MMANA"), std::string::npos);
}

// The maximum reported lies between the points of the 5° grid, and no direction of a 1° grid over the
// whole sphere beats it: nec2c itself, run on the exported deck with that grid, says so; and nec2c gives
// the reported gain in the reported direction. (The 5° grid alone gives 8.47 dBi for this variant
// against a true 8.80.)
TEST(Analyse, ReportedMaximumIsTheTrueMaximum) {
  const std::vector<std::string> model{"Rhombic",        "-s", "RPhiEdit=40",    "-s",
                                       "RLengthGroup=2", "-s", "RLengthEdit=2.3"};
  std::vector<std::string> args{"analyse"};
  args.insert(args.end(), model.begin(), model.end());
  args.push_back("--json");
  const CliRun run = RunCommand(args);
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const Json json = JsonReader(run.out).Document();
  const double gain = json["gain"]["dbi"].Number();
  const double theta = json["gain"]["theta"].Number();
  const double phi = json["gain"]["phi"].Number();

  args[0] = "generate";
  args.back() = "--format";
  args.push_back("nec");
  const CliRun deck = RunCommand(args);
  ASSERT_EQ(deck.status, kExitOk) << deck.err;
  const auto rp = deck.out.find("\nRP ");
  ASSERT_NE(rp, std::string::npos);
  const std::string head = deck.out.substr(0, rp + 1);
  const std::string fine = head + "RP 0 181 360 1000 0 0 1 1\nEN\n";
  const std::string there =
      head + "RP 0 1 1 1000 " + std::to_string(theta) + " " + std::to_string(phi) + " 0 0\nEN\n";
  const analysis::TRunOutcome byHand = analysis::RunNecDecks({fine, there}, {});
  ASSERT_EQ(byHand.status, analysis::RunStatus::Done) << byHand.message;
  std::vector<analysis::TFrequencyResult> grid, point;
  std::string error;
  ASSERT_TRUE(analysis::ParseNecOutput(byHand.outputs[0], grid, error)) << error;
  ASSERT_TRUE(analysis::ParseNecOutput(byHand.outputs[1], point, error)) << error;
  double best = -1000.0;
  for (const auto& p : grid[0].pattern) {
    best = std::max(best, p.gain);
  }
  EXPECT_GE(gain + 0.01, best);
  EXPECT_GT(gain, 8.47 + 0.2);
  ASSERT_EQ(point[0].pattern.size(), 1U);
  EXPECT_EQ(point[0].pattern[0].gain, gain);
}

// Rhombic at its designed values: the exactly opposite point lies in a null, the rear sector does not.
TEST(Analyse, FrontToRearSeesTheRearLobeThatTheOppositePointMisses) {
  const CliRun run = RunCommand({"analyse", "Rhombic", "--json"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const Json json = JsonReader(run.out).Document();
  EXPECT_LT(json["front_to_rear"].Number(), json["front_to_back"].Number() - 6.0) << run.out;
}

// --check analyses the model again at twice the segment density and compares.
TEST(Analyse, ConvergenceCheck) {
  const CliRun run = RunCommand({"analyse", "Zigzag", "--check", "--json"});
  ASSERT_EQ(run.status, kExitOk) << run.err;
  const Json json = JsonReader(run.out).Document();
  ASSERT_TRUE(json.Has("check"));
  const Json& check = json["check"];
  EXPECT_GT(check["segments"].Number(), 1.5 * json["segments"].Number());
  EXPECT_GT(check["r"].Number(), 0.0);
  EXPECT_GT(check["agt"].Number(), 0.0);
  const bool converged =
      check["impedance_change_percent"].Number() <= 5.0 && std::abs(check["gain_change_db"].Number()) <= 0.3;
  EXPECT_EQ(check["converged"].Flag(), converged);
  EXPECT_NEAR(check["gain_change_db"].Number(), check["gain"].Number() - json["gain"]["dbi"].Number(), 1e-9);

  const CliRun table = RunCommand({"analyse", "Zigzag", "--check"});
  ASSERT_EQ(table.status, kExitOk) << table.err;
  EXPECT_NE(table.out.find("Проверка сходимости: вдвое больше сегментов ("), std::string::npos) << table.out;
  EXPECT_NE(table.out.find(converged ? "Сходится: " : "Не сходится: "), std::string::npos) << table.out;
  // Without --check, no check.
  const CliRun plain = RunCommand({"analyse", "Zigzag", "--json"});
  EXPECT_FALSE(JsonReader(plain.out).Document().Has("check"));
}

struct RefusedCase {
  std::vector<std::string> args;
  const char* message;
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
  for (const std::string& arg : c.args) {
    *os << arg << ' ';
  }
}

class RefusedAnalyse : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(RefusedAnalyse, ExitTwoWithAMessage) {
  const CliRun run = RunCommand(GetParam().args);
  EXPECT_EQ(run.status, kExitRefused);
  EXPECT_EQ(run.out, "");
  EXPECT_GT(run.err.size(), 10U);
  EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(
    Analyse, RefusedAnalyse,
    ::testing::Values(
        RefusedCase{{"analyse"}, "Использование:\n  zentrel-cli analyse PAGE"},
        RefusedCase{{"analyse", "Nowhere"}, "Неизвестная страница: Nowhere"},
        RefusedCase{{"analyse", "Rhombic", "--band", "15:14:3"}, "Диапазон"},
        RefusedCase{{"analyse", "Rhombic", "--band"}, "После --band ожидается значение"},
        RefusedCase{{"analyse", "Rhombic", "--jobs", "0"}, "--jobs"},
        RefusedCase{{"analyse", "Rhombic", "--jobs", "two"}, "--jobs"},
        RefusedCase{{"analyse", "Rhombic", "--frobnicate"}, "Неизвестный аргумент: --frobnicate"},
        RefusedCase{{"analyse", "Rhombic", "-s", "NoSuchEdit=1"}, "Неизвестный параметр: NoSuchEdit"},
        RefusedCase{{"analyse", "Rhombic", "--ground", "mud"},
                    "Неизвестная земля «mud»; можно указать: free, "},
        RefusedCase{{"analyse", "Rhombic", "--height", "-2"}, "--height"},
        RefusedCase{{"analyse", "Rhombic", "--height", "1,5"}, "«1,5»"},
        RefusedCase{{"analyse", "CGD", "--height", "10"}, "укажите и --ground"},
        RefusedCase{{"analyse", "CGD", "--ground", "good"}, "лежит на земле"},
        RefusedCase{{"analyse", "Rhombic", "--elevation", "5,100"}, "100"},
        RefusedCase{{"analyse", "Rhombic", "--z0", "0"}, "--z0"},
        RefusedCase{{"analyse", "Rhombic", "--z0", "50ohm"}, "«50ohm»"},
        RefusedCase{{"analyse", "CGD", "--touchstone", "never-written.s2p"}, ".s1p"},
        RefusedCase{{"analyse", "CGD", "--compare", "no-such-result.json"}, "«no-such-result.json»"},
        RefusedCase{{"analyse", "CGD", "--compare", "."}, "«.»"},
        // Impossible figures (an efficiency of −118.5 %; R −1498 Ω, 256 %, no field) are no result.
        RefusedCase{{"analyse", "TWA", "-s", "RadiusEdit=10", "--json"}, ""},
        RefusedCase{{"analyse", "Rhombic", "-s", "RadiusEdit=10", "-s", "FrequencyEdit=100000"}, ""},
        RefusedCase{{"generate", "Rhombic", "--format", "nec2"}, "Неизвестный формат: nec2"},
        RefusedCase{{"generate", "Rhombic", "--format"}, "После --format ожидается значение"}),
    zentrel_test::RowName{});

TEST(Analyse, InterruptEndsTheRunWithoutFiguresOrFiles) {
  const fs::path dir = fs::temp_directory_path() / "zentrel-analyse-interrupt-test";
  fs::remove_all(dir);
  fs::create_directories(dir);
  const char* old = std::getenv("TMPDIR");
  const std::string saved = old != nullptr ? old : "";
  ::setenv("TMPDIR", dir.c_str(), 1);
  std::atomic<bool> interrupted{true};
  CliContext context;
  context.interrupted = &interrupted;
  const CliRun run = RunCommand({"analyse", "Rhombic", "--json"}, context);
  if (old != nullptr) {
    ::setenv("TMPDIR", saved.c_str(), 1);
  } else {
    ::unsetenv("TMPDIR");
  }
  EXPECT_EQ(run.status, kExitRefused);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(run.err, "Расчёт отменён\n");
  EXPECT_TRUE(fs::is_empty(dir));
  fs::remove_all(dir);
}

TEST(Analyse, NecFormatToAFileIsTheSameDeck) {
  const fs::path file = fs::temp_directory_path() / "zentrel-format-nec-test.nec";
  fs::remove(file);
  const CliRun toFile = RunCommand({"generate", "Zigzag", "--format", "nec", "-o", file.string()});
  ASSERT_EQ(toFile.status, kExitOk) << toFile.err;
  EXPECT_EQ(toFile.out, "");
  const CliRun toOut = RunCommand({"generate", "Zigzag", "--format", "nec"});
  std::ifstream in(file, std::ios::binary);
  const std::string written{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  EXPECT_EQ(written, toOut.out);
  fs::remove(file);
  // "-o -" is standard output for a deck as for a model.
  const CliRun dash = RunCommand({"generate", "Zigzag", "--format", "nec", "-o", "-"});
  EXPECT_EQ(dash.status, kExitOk) << dash.err;
  EXPECT_EQ(dash.out, toOut.out);
  EXPECT_FALSE(fs::exists("-"));
  // The default format stays the MMANA model.
  const CliRun maa = RunCommand({"generate", "Zigzag"});
  EXPECT_EQ(maa.out.find("GW "), std::string::npos);
  EXPECT_NE(maa.out.find("***Wires***"), std::string::npos);
}

} // namespace
} // namespace zentrel::cli
