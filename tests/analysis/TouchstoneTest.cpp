#include "analysis/Touchstone.h"

#include <gtest/gtest.h>

#include <array>
#include <clocale>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace zentrel::analysis {
namespace {

TNetworkPoint OnePort(double frequency, TComplex z) {
  const TComplex values[] = {z};
  return {frequency, TPortMatrix::Diagonal(values)};
}

TEST(Touchstone, ReflectionOfOnePort) {
  const double z0 = 50.0;
  for (const auto& [z, s] :
       {std::pair{TComplex(50, 0), TComplex(0, 0)}, std::pair{TComplex(150, 0), TComplex(0.5, 0)},
        std::pair{TComplex(50, 50), TComplex(0.2, 0.4)}, std::pair{TComplex(0, 50), TComplex(0, 1)},
        std::pair{TComplex(0, 0), TComplex(-1, 0)}}) {
    const TComplex values[] = {z};
    const TComplex got = ScatteringFromImpedance(TPortMatrix::Diagonal(values), z0)(0, 0);
    EXPECT_NEAR(got.real(), s.real(), 1e-15) << z;
    EXPECT_NEAR(got.imag(), s.imag(), 1e-15) << z;
  }
}

TEST(Touchstone, OnePortFileAsAWhole) {
  const std::vector<TNetworkPoint> points{OnePort(14.0, {50, 50}), OnePort(14.25, {150, 0}),
                                          OnePort(14.5, {25, 0})};
  TTouchstoneOptions options;
  options.model = "Rhombic 14.2 MHz";
  options.ports = {"w1b"};
  EXPECT_EQ(TouchstoneText(points, options),
            "! Zentrel: S-parameters of the sources of an antenna model, NEC-2 (nec2c)\n"
            "! Model: Rhombic 14.2 MHz\n"
            "! Port 1: w1b\n"
            "! 1 port, reference impedance 50 ohm\n"
            "# MHz S RI R 50\n"
            "14 0.2 0.4\n"
            "14.25 0.5 0\n"
            "14.5 -0.333333333333 0\n");
  options.format = TTouchstoneFormat::MagnitudeAngle;
  options.z0 = 75.0;
  options.model.clear();
  options.ports.clear();
  const std::vector<TNetworkPoint> one{OnePort(7.1, {75, -75})};
  // S = −j / (2 − j) = 0.2 − 0.4j: |S| = 0.447…, −63.43°.
  EXPECT_EQ(TouchstoneText(one, options),
            "! Zentrel: S-parameters of the sources of an antenna model, NEC-2 (nec2c)\n"
            "! 1 port, reference impedance 75 ohm\n"
            "# MHz S MA R 75\n"
            "7.1 0.4472135955 -63.4349488229\n");
}

// The two-port line is column by column (S11 S21 S12 S22): a matrix that couples port 1 into port 2
// only shows the order.
TEST(Touchstone, TwoPortFileAsAWhole) {
  TPortMatrix z(2);
  z(0, 0) = 50.0;
  z(1, 0) = 100.0;
  z(1, 1) = 50.0;
  TPortMatrix coupled(2);
  coupled(0, 0) = coupled(1, 1) = TComplex(50, 50);
  const std::vector<TNetworkPoint> points{{3.5, z}, {3.6, coupled}};
  TTouchstoneOptions options;
  options.model = "Two sources\r\nsecond line";
  options.ports = {"w1c", "w2c"};
  EXPECT_EQ(TouchstoneText(points, options),
            "! Zentrel: S-parameters of the sources of an antenna model, NEC-2 (nec2c)\n"
            "! Model: Two sources  second line\n"
            "! Port 1: w1c\n"
            "! Port 2: w2c\n"
            "! 2 ports, reference impedance 50 ohm\n"
            "# MHz S RI R 50\n"
            "3.5 0 0 1 0 0 0 0 0\n"
            "3.6 0.2 0.4 0 0 0 0 0.2 0.4\n");
}

// More ports: row by row, each row on lines of at most four values.
TEST(Touchstone, RowsOfMorePortsWrapAfterFourValues) {
  std::vector<TComplex> diagonal(5, TComplex(150, 0));
  const std::vector<TNetworkPoint> five{{10.0, TPortMatrix::Diagonal(diagonal)}};
  TTouchstoneOptions options;
  const std::string text = TouchstoneText(five, options);
  EXPECT_EQ(text.substr(text.find("# MHz")), "# MHz S RI R 50\n"
                                             "10 0.5 0 0 0 0 0 0 0\n"
                                             "  0 0\n"
                                             "  0 0 0.5 0 0 0 0 0\n"
                                             "  0 0\n"
                                             "  0 0 0 0 0.5 0 0 0\n"
                                             "  0 0\n"
                                             "  0 0 0 0 0 0 0.5 0\n"
                                             "  0 0\n"
                                             "  0 0 0 0 0 0 0 0\n"
                                             "  0.5 0\n");
  diagonal.resize(3);
  const std::vector<TNetworkPoint> three{{10.0, TPortMatrix::Diagonal(diagonal)}};
  const std::string text3 = TouchstoneText(three, options);
  EXPECT_EQ(text3.substr(text3.find("# MHz")), "# MHz S RI R 50\n"
                                               "10 0.5 0 0 0 0 0\n"
                                               "  0 0 0.5 0 0 0\n"
                                               "  0 0 0 0 0.5 0\n");
}

TEST(Touchstone, NumbersInTheCLocaleWhateverTheProcessLocale) {
  const std::string saved = std::setlocale(LC_ALL, nullptr);
  if (!std::setlocale(LC_ALL, "ru_RU.UTF-8") && !std::setlocale(LC_ALL, "de_DE.UTF-8")) {
    GTEST_SKIP() << "neither ru_RU.UTF-8 nor de_DE.UTF-8 is installed";
  }
  const std::vector<TNetworkPoint> points{OnePort(14.25, {37.5, 0})};
  TTouchstoneOptions options;
  options.z0 = 12.5;
  const std::string text = TouchstoneText(points, options);
  std::setlocale(LC_ALL, saved.c_str());
  EXPECT_NE(text.find("# MHz S RI R 12.5\n14.25 0.5 0\n"), std::string::npos) << text;
}

struct NameRow {
  const char* name;
  int ports;
  const char* error;
};

void PrintTo(const NameRow& row, std::ostream* os) {
  *os << row.name << " for " << row.ports;
}

class TouchstoneName : public ::testing::TestWithParam<NameRow> {};

TEST_P(TouchstoneName, ExtensionMatchesThePortCount) {
  const NameRow& row = GetParam();
  const auto error = CheckTouchstoneName(row.name, row.ports);
  EXPECT_EQ(error.value_or(""), row.error);
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Touchstone, TouchstoneName, ::testing::Values(
  NameRow{"rhombic.s1p",      1,  ""},
  NameRow{"out/RHOMBIC.S1P",  1,  ""},
  NameRow{"curtain.s4p",      4,  ""},
  NameRow{"array.s12p",       12, ""},
  NameRow{"rhombic.s2p",      1,  "Источников в модели: 1, поэтому файл Touchstone должен иметь расширение .s1p: rhombic.s2p"},
  NameRow{"pair.s1p",         2,  "Источников в модели: 2, поэтому файл Touchstone должен иметь расширение .s2p: pair.s1p"},
  NameRow{"array.s12p",       2,  "Источников в модели: 2, поэтому файл Touchstone должен иметь расширение .s2p: array.s12p"},
  NameRow{"rhombic",          1,  "Источников в модели: 1, поэтому файл Touchstone должен иметь расширение .s1p: rhombic"},
  NameRow{"rhombic.s1p.txt",  1,  "Источников в модели: 1, поэтому файл Touchstone должен иметь расширение .s1p: rhombic.s1p.txt"},
  NameRow{".s1p",             1,  "Источников в модели: 1, поэтому файл Touchstone должен иметь расширение .s1p: .s1p"},
  NameRow{"rhombic.s1p",      0,  "В модели нет источника: файлу Touchstone нечего описывать"}));
// clang-format on

// scikit-rf, the reader of the matching tools, reads the files back: Z = Z0 (1 + S)(1 − S)⁻¹ per
// frequency, printed as "Z file f z0 re im re im …" (row by row). One run for all files: the import
// alone takes seconds.
constexpr const char* kReadBack = R"(
import sys
import numpy as np
import skrf
for index, name in enumerate(sys.argv[1:]):
    n = skrf.Network(name)
    for k in range(len(n.f)):
        s = np.asarray(n.s[k])
        z0 = float(np.real(n.z0[k][0]))
        one = np.identity(s.shape[0])
        z = z0 * (one + s) @ np.linalg.inv(one - s)
        print('Z', index, repr(float(n.f[k])), repr(z0),
              ' '.join(repr(float(v)) for c in z.ravel() for v in (c.real, c.imag)))
)";

constexpr const char* kPython = "/usr/bin/python3";

bool HaveScikitRf() {
  const std::string command = std::string(kPython) + " -c 'import skrf' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

class ScratchFolder {
public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zentrel-touchstone-XXXXXX").string();
    if (mkdtemp(pattern.data())) {
      path_ = pattern;
    }
  }
  ~ScratchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  const std::filesystem::path& Path() const { return path_; }

private:
  std::filesystem::path path_;
};

struct ReadBack {
  std::size_t file = 0;
  double hz = 0.0;
  double z0 = 0.0;
  std::vector<TComplex> z;
};

std::vector<ReadBack> ReadWithScikitRf(const std::vector<std::filesystem::path>& files,
                                       const std::filesystem::path& script) {
  std::string command = std::string(kPython) + " '" + script.string() + "'";
  for (const auto& file : files) {
    command += " '" + file.string() + "'";
  }
  command += " 2>&1";
  std::vector<ReadBack> rows;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) {
    ADD_FAILURE() << "cannot run " << command;
    return rows;
  }
  std::string output;
  std::array<char, 4096> buffer{};
  while (fgets(buffer.data(), buffer.size(), pipe)) {
    output += buffer.data();
  }
  EXPECT_EQ(pclose(pipe), 0) << output;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    std::istringstream in(line);
    std::string tag;
    ReadBack row;
    if (!(in >> tag >> row.file >> row.hz >> row.z0) || tag != "Z") {
      continue;
    }
    double re = 0.0, im = 0.0;
    while (in >> re >> im) {
      row.z.emplace_back(re, im);
    }
    rows.push_back(row);
  }
  EXPECT_FALSE(rows.empty()) << output;
  return rows;
}

struct Written {
  const std::vector<TNetworkPoint>* points;
  double z0;
};

// Each value within a millionth of itself; in a matrix a zero mutual term within a millionth of the
// matrix's largest value.
void ExpectSameImpedances(const std::vector<TNetworkPoint>& points, double z0,
                          const std::vector<const ReadBack*>& rows) {
  ASSERT_EQ(rows.size(), points.size()) << "Z0 " << z0;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const TPortMatrix& want = points[k].z;
    const int ports = want.Ports();
    EXPECT_NEAR(rows[k]->hz, points[k].frequency * 1e6, 1e-3);
    EXPECT_DOUBLE_EQ(rows[k]->z0, z0);
    ASSERT_EQ(rows[k]->z.size(), static_cast<std::size_t>(ports * ports));
    double scale = 0.0;
    for (int i = 0; i < ports; ++i) {
      for (int j = 0; j < ports; ++j) {
        scale = std::max(scale, std::abs(want(i, j)));
      }
    }
    for (int i = 0; i < ports; ++i) {
      for (int j = 0; j < ports; ++j) {
        const TComplex got = rows[k]->z[static_cast<std::size_t>(i * ports + j)];
        EXPECT_LE(std::abs(got - want(i, j)), 1e-6 * (i == j ? std::abs(want(i, j)) : scale))
            << "Z0 " << z0 << ", " << points[k].frequency << " MHz, Z(" << i + 1 << "," << j + 1 << ")";
      }
    }
  }
}

// One port (over a wide range of impedances, a Cyrillic model name in a comment), two coupled ports
// and five (rows wrapped over two lines), each at three reference impedances.
TEST(Touchstone, ReadsBackInScikitRfAtThreeReferenceImpedances) {
  if (!HaveScikitRf()) {
    GTEST_SKIP() << "scikit-rf is not installed for " << kPython
                 << " (Debian package python3-scikit-rf): the Touchstone read-back is not checked";
  }
  const std::vector<TNetworkPoint> one{OnePort(13.5, {612.5, 187.25}), OnePort(14.2, {73.1, 42.5}),
                                       OnePort(14.9, {12.0, -30.0}), OnePort(15.0, {50.0, 0.0})};
  TPortMatrix pair(2);
  pair(0, 0) = TComplex(48.35, -6.2);
  // Not reciprocal, so the read-back shows the order of the mutual terms in the file.
  pair(0, 1) = TComplex(31.7, -19.4);
  pair(1, 0) = TComplex(28.3, -22.1);
  pair(1, 1) = TComplex(52.1, 8.9);
  const std::vector<TNetworkPoint> two{{14.0, pair}, {14.5, pair}};
  TPortMatrix curtain(5);
  for (int i = 0; i < 5; ++i) {
    for (int j = 0; j < 5; ++j) {
      curtain(i, j) = i == j ? TComplex(80.0 + 10 * i, 5.0 * i - 10)
                             : TComplex(20.0 / (1 + std::abs(i - j)) + i, -4.0 * i - 2.0 * j);
    }
  }
  const std::vector<TNetworkPoint> five{{7.0, curtain}};

  ScratchFolder folder;
  ASSERT_FALSE(folder.Path().empty());
  const auto script = folder.Path() / "read_back.py";
  std::ofstream(script) << kReadBack;
  std::vector<Written> written;
  std::vector<std::filesystem::path> files;
  for (const auto* points : {&one, &two, &five}) {
    for (const double z0 : {50.0, 75.0, 300.0}) {
      const int ports = points->front().z.Ports();
      const auto file =
          folder.Path() / ("antenna" + std::to_string(files.size()) + TouchstoneExtension(ports));
      TTouchstoneOptions options;
      options.z0 = z0;
      options.model = "Ромбическая антенна 14,2 МГц";
      std::ofstream(file, std::ios::binary) << TouchstoneText(*points, options);
      written.push_back({points, z0});
      files.push_back(file);
    }
  }
  const std::vector<ReadBack> rows = ReadWithScikitRf(files, script);
  for (std::size_t f = 0; f < files.size(); ++f) {
    std::vector<const ReadBack*> ofFile;
    for (const ReadBack& row : rows) {
      if (row.file == f) {
        ofFile.push_back(&row);
      }
    }
    ExpectSameImpedances(*written[f].points, written[f].z0, ofFile);
  }
}

} // namespace
} // namespace zentrel::analysis
