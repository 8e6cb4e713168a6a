// peklegible: how well the glyph font and the Latin hand read, with an
// off-the-shelf OCR engine (tesseract and its jpn and eng models, never
// trained on our strokes) standing in for a first-time reader. A proxy for a
// reader: scripts/check-legibility.sh runs it (docs/legibility.md), and the
// test run holds the Latin hand to its figures.
//
//   peklegible texts DATA_DIR WORK_DIR [TEXTS_FILE] [--sizes 16,24,32,64] [--seeds 1,2,3] [--confusions N]
//       Draws every slogan and every text of TEXTS_FILE (UTF-8, one program
//       text a line, as written in the source) alone, with the game's pen and
//       jitter, at each cell size and seed, lets the engine read each one as a
//       single line, and prints the share of characters read right per size.
//   peklegible sheet TEXT_SHEET.png WORK_DIR [--confusions N]
//       Reads the slogans off pekcontact's text sheet shrunk to two thirds (the
//       48-pixel column becomes 32-pixel cells, the 32-pixel column 21, the
//       24-pixel column 16), one line at a time, and prints the same shares.
//   peklegible english DATA_DIR WORK_DIR [--sizes 20,32] [--seeds 1,2,3] [--confusions N]
//                      [--require 20:90,32:95]
//       Draws every English sample (english_samples.h) alone in the Latin
//       hand, with the game's pen and jitter, at each cell size and seed, lets
//       the engine (eng) read each one as a single line, and prints the share
//       of characters read right per size. With --require the exit status is
//       1 when a size's share falls below its percentage.
//
// The pictures and the engine's output stay in WORK_DIR.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/random.h"
#include "english_samples.h"
#include "legibility_score.h"
#include "png_writer.h"
#include "render/angles.h"
#include "render/backbuffer.h"
#include "render/pen.h"
#include "text/glyphs.h"
#include "text/latin.h"
#include "text/sjis.h"
#include "title/title.h"

namespace pek {
namespace {

// A grey picture, 0 black .. 255 white.
struct Grey {
    int Width = 0, Height = 0;
    std::vector<unsigned char> Pixels;
    unsigned char At(int x, int y) const {
        if (x < 0 || y < 0 || x >= Width || y >= Height) return 255;
        return Pixels[static_cast<std::size_t>(y) * Width + x];
    }
};

bool WriteGrey(const std::string& path, const Grey& g) {
    std::vector<unsigned char> rgb(g.Pixels.size() * 3);
    for (std::size_t i = 0; i < g.Pixels.size(); ++i) rgb[i * 3] = rgb[i * 3 + 1] = rgb[i * 3 + 2] = g.Pixels[i];
    return WriteRgbPng(path, g.Width, g.Height, rgb.data());
}

bool ReadGrey(const std::string& path, Grey& g) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    image.format = PNG_FORMAT_GRAY;
    g.Width = static_cast<int>(image.width);
    g.Height = static_cast<int>(image.height);
    g.Pixels.assign(PNG_IMAGE_SIZE(image), 0);
    if (!png_image_finish_read(&image, nullptr, g.Pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return false;
    }
    return true;
}

// Shrinks by num/den (num < den) averaging the area each new pixel covers,
// as a picture viewer does when it fits a large picture to the screen.
Grey Shrink(const Grey& in, int num, int den) {
    Grey out;
    out.Width = in.Width * num / den;
    out.Height = in.Height * num / den;
    out.Pixels.assign(static_cast<std::size_t>(out.Width) * out.Height, 255);
    // Weights of the source columns (rows) under each new column (row).
    const auto weights = [&](int o) {
        std::vector<std::pair<int, double>> w;
        const double lo = static_cast<double>(o) * den / num, hi = static_cast<double>(o + 1) * den / num;
        for (int s = static_cast<int>(lo); s < hi; ++s) {
            const double part = std::min<double>(s + 1, hi) - std::max<double>(s, lo);
            if (part > 0) w.emplace_back(s, part * num / den);
        }
        return w;
    };
    for (int oy = 0; oy < out.Height; ++oy) {
        const auto wy = weights(oy);
        for (int ox = 0; ox < out.Width; ++ox) {
            const auto wx = weights(ox);
            double sum = 0;
            for (const auto& [sy, fy] : wy)
                for (const auto& [sx, fx] : wx) sum += fy * fx * in.At(sx, sy);
            out.Pixels[static_cast<std::size_t>(oy) * out.Width + ox] =
                static_cast<unsigned char>(std::clamp(sum + 0.5, 0.0, 255.0));
        }
    }
    return out;
}

// The part (x, y, w, h) of a picture with a white margin around it.
Grey Crop(const Grey& in, int x, int y, int w, int h, int margin) {
    Grey out;
    out.Width = w + 2 * margin;
    out.Height = h + 2 * margin;
    out.Pixels.assign(static_cast<std::size_t>(out.Width) * out.Height, 255);
    for (int r = 0; r < h; ++r)
        for (int c = 0; c < w; ++c)
            out.Pixels[static_cast<std::size_t>(r + margin) * out.Width + c + margin] = in.At(x + c, y + r);
    return out;
}

// One line for the engine: the picture's file and what a reader should read
// in it.
struct Line {
    std::string Png;
    std::u32string Expected;
    bool Slogan = false;
};

// Lets the engine read every line (one run over a list of pictures, each a
// single line of text) with the model of `language` (jpn, eng); returns one
// reading per line, empty on failure.
std::vector<std::string> ReadLines(const std::vector<Line>& lines, const std::string& workDir,
                                   const std::string& name, const std::string& language) {
    const std::string list = workDir + "/" + name + ".list", outBase = workDir + "/" + name + ".ocr";
    {
        std::ofstream l(list);
        for (const Line& line : lines) l << line.Png << "\n";
    }
    const std::string command = "OMP_THREAD_LIMIT=1 tesseract '" + list + "' '" + outBase +
                                "' -l " + language + " --psm 7 >'" + workDir + "/" + name + ".log' 2>&1";
    if (std::system(command.c_str()) != 0) return {};
    std::ifstream in(outBase + ".txt", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The engine puts a form feed between pages (one after the last, too, in
    // some versions).
    std::vector<std::string> pages;
    std::string page;
    for (const char c : text.str()) {
        if (c == '\f') {
            pages.push_back(page);
            page.clear();
        } else {
            page.push_back(c);
        }
    }
    if (pages.size() + 1 == lines.size()) pages.push_back(page);
    if (pages.size() != lines.size()) return {};
    return pages;
}

struct Tally {
    ReadingScore Slogans, Others;
    ReadingScore All() const {
        ReadingScore a = Slogans;
        a.Add(Others);
        return a;
    }
};

// `fold` makes a reading comparable (FoldReading, FoldEnglishReading).
Tally ScoreLines(const std::vector<Line>& lines, const std::vector<std::string>& readings,
                 std::u32string (*fold)(std::u32string_view), std::ostream& log) {
    Tally t;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::u32string read = fold(DecodeUtf8(readings[i]));
        const ReadingScore s = ScoreReading(lines[i].Expected, read);
        (lines[i].Slogan ? t.Slogans : t.Others).Add(s);
        log << lines[i].Png << "\t" << EncodeUtf8(lines[i].Expected) << "\t" << EncodeUtf8(read) << "\t" << s.Edits
            << "\n";
    }
    return t;
}

std::string Percent(const ReadingScore& s) {
    if (s.Expected == 0) return "-";
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f %%", 100.0 * s.Share());
    return buf;
}

void PrintConfusions(const ReadingScore& s, int count) {
    std::vector<std::pair<int, std::pair<std::u32string, std::u32string>>> list;
    for (const auto& [key, n] : s.Confusions) list.emplace_back(n, key);
    std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::string line;
    for (int i = 0; i < count && i < static_cast<int>(list.size()); ++i) {
        const auto& [n, key] = list[static_cast<std::size_t>(i)];
        line += "  " + EncodeUtf8(key.first) + "→" + (key.second.empty() ? "∅" : EncodeUtf8(key.second)) + " " +
                std::to_string(n);
    }
    if (!line.empty()) std::printf("    misread:%s\n", line.c_str());
}

std::vector<int> ParseList(const std::string& s) {
    std::vector<int> out;
    std::stringstream in(s);
    std::string item;
    while (std::getline(in, item, ',')) out.push_back(std::atoi(item.c_str()));
    return out;
}

// The drawing board: 4:3 and a zoom that maps one world unit to one pixel,
// as pekcontact does.
constexpr i32 BoardWidth = 2048, BoardHeight = 1536;

void SetUpBoard() {
    SetUpPalette();
    BuildAngleTables();
    CreateBackBuffer(BoardWidth, BoardHeight);
}

// One row drawn alone by `draw` (through the world mapping, from (pad, pad)),
// black on white, the picture w x h from the board's corner.
template <typename Draw>
Grey DrawAlone(int w, int h, Draw draw) {
    ClearBackBuffer(0);
    SetCamera(0, 0, 163840 / BoardWidth);
    SetPenColour(255);
    draw();
    Grey g;
    g.Width = std::min(w, static_cast<int>(BoardWidth));
    g.Height = std::min(h, static_cast<int>(BoardHeight));
    g.Pixels.resize(static_cast<std::size_t>(g.Width) * g.Height);
    for (int y = 0; y < g.Height; ++y)
        for (int x = 0; x < g.Width; ++x)
            g.Pixels[static_cast<std::size_t>(y) * g.Width + x] =
                BackBuffer.Bits[static_cast<std::size_t>(y) * BoardWidth + x] != 0 ? 0 : 255;
    return g;
}

// The margin around a row drawn alone: half a cell, at least 8 pixels.
int Pad(int size) { return std::max(8, size / 2); }

// A row to draw alone at a cell size: its picture's width and height (the
// margins included), its drawing from (pad, pad), what a reader should read
// in it and whether it is a slogan.
struct RowToRead {
    int Width = 0, Height = 0;
    std::function<void(int pad)> Draw;
    std::u32string Expected;
    bool Slogan = false;
};

// Every row (rowAt(0 .. count - 1, size)) drawn alone for each seed (the
// generator seeded with it before the first row), its picture written as
// NAME-sSEED-I.png, and all read by the engine with the model of `language`;
// the readings logged and tallied. False when a picture cannot be written or
// the engine did not read them.
bool DrawAndRead(std::size_t count, const std::function<RowToRead(std::size_t, int)>& rowAt, int size,
                 const std::vector<int>& seeds, const std::string& workDir, const std::string& name,
                 const std::string& language, std::u32string (*fold)(std::u32string_view), std::ostream& log,
                 Tally& tally) {
    std::vector<Line> lines;
    for (const int seed : seeds) {
        SeedRandom(static_cast<u32>(seed));
        for (std::size_t i = 0; i < count; ++i) {
            const RowToRead row = rowAt(i, size);
            const Grey g = DrawAlone(row.Width, row.Height, [&] { row.Draw(Pad(size)); });
            Line line{workDir + "/" + name + "-s" + std::to_string(seed) + "-" + std::to_string(i) + ".png",
                      row.Expected, row.Slogan};
            if (!WriteGrey(line.Png, g)) {
                std::fprintf(stderr, "peklegible: cannot write %s\n", line.Png.c_str());
                return false;
            }
            lines.push_back(line);
        }
    }
    const auto readings = ReadLines(lines, workDir, name, language);
    if (readings.empty()) {
        std::fprintf(stderr, "peklegible: tesseract (%s) did not read the pictures; see %s/%s.log\n", language.c_str(),
                     workDir.c_str(), name.c_str());
        return false;
    }
    tally = ScoreLines(lines, readings, fold, log);
    return true;
}

void PrintConfusionsPerSize(const std::vector<int>& sizes, const std::vector<ReadingScore>& perSize, int count) {
    if (count <= 0) return;
    std::printf("\n");
    for (std::size_t k = 0; k < perSize.size(); ++k) {
        std::printf("  %d:\n", sizes[k]);
        PrintConfusions(perSize[k], count);
    }
}

// Every slogan, then every text of the file that is not a slogan and has at
// least two characters to read.
std::vector<std::pair<std::string, bool>> GameTexts(const std::string& textsFile) {
    std::vector<std::pair<std::string, bool>> texts;
    for (int i = 0; i < TaglineCount; ++i) texts.emplace_back(std::string(Tagline(i)), true);
    if (textsFile.empty()) return texts;
    std::ifstream in(textsFile);
    std::string utf8;
    while (std::getline(in, utf8)) {
        const std::string sjis = Utf8ToSjisText(utf8);
        if (sjis.find('?') != std::string::npos || ExpectedReading(sjis).size() < 2) continue;
        const bool known = std::any_of(texts.begin(), texts.end(), [&](const auto& t) { return t.first == sjis; });
        if (!known) texts.emplace_back(sjis, false);
    }
    return texts;
}

int RunTexts(const std::string& dataDir, const std::string& workDir, const std::string& textsFile,
             const std::vector<int>& sizes, const std::vector<int>& seeds, int confusions) {
    if (LoadGlyphFont(dataDir + "/hira.ldt") != LoadResult::Ok) {
        std::fprintf(stderr, "peklegible: cannot read %s/hira.ldt\n", dataDir.c_str());
        return 1;
    }
    const auto texts = GameTexts(textsFile);
    SetUpBoard();
    std::printf("%zu texts (%d slogans), seeds", texts.size(), TaglineCount);
    for (const int s : seeds) std::printf(" %d", s);
    std::printf("\n\n| cell | slogans | all texts | characters |\n|---|---|---|---|\n");
    std::ofstream log(workDir + "/readings.tsv");
    std::vector<ReadingScore> perSize;
    const auto rowAt = [&](std::size_t i, int size) {
        const auto& [sjis, slogan] = texts[i];
        return RowToRead{GlyphRowCells(sjis) * size + 2 * Pad(size), size + 2 * Pad(size),
                         [&sjis, size](int pad) { DrawGlyphRow(sjis, pad, pad, size, TextSpace::World); },
                         ExpectedReading(sjis), slogan};
    };
    for (const int size : sizes) {
        Tally t;
        if (!DrawAndRead(texts.size(), rowAt, size, seeds, workDir, "size" + std::to_string(size), "jpn", FoldReading,
                         log, t))
            return 1;
        const ReadingScore all = t.All();
        std::printf("| %d | %s | %s | %d |\n", size, Percent(t.Slogans).c_str(), Percent(all).c_str(),
                    all.Expected);
        std::fflush(stdout);
        perSize.push_back(all);
    }
    PrintConfusionsPerSize(sizes, perSize, confusions);
    return 0;
}

int RunSheet(const std::string& sheetPng, const std::string& workDir, int confusions) {
    Grey sheet;
    if (!ReadGrey(sheetPng, sheet)) {
        std::fprintf(stderr, "peklegible: cannot read %s\n", sheetPng.c_str());
        return 1;
    }
    // Light strokes on a dark ground: make them dark on white (the ground, the
    // sheet's corner pixel, pure white so that a cut row shows no edge against
    // its white margin), then shrink.
    const int ground = std::max(1, 255 - sheet.At(0, 0));
    for (unsigned char& p : sheet.Pixels) p = static_cast<unsigned char>(std::min(255, (255 - p) * 255 / ground));
    const Grey small = Shrink(sheet, 2, 3);
    // The slogans' rows as pekcontact lays them out (the text sheet's first 32
    // texts): the row's cell size, left edge and top for slogan n.
    struct Column {
        int Cell;
        int (*X)(int);
        int (*Y)(int);
    };
    const Column columns[] = {
        {48, [](int n) { return 960 + (n / 20) * 800; }, [](int n) { return 8 + (n % 20) * 62; }},
        {32, [](int) { return 440; }, [](int n) { return 4 + n * 46; }},
        {24, [](int) { return 44; }, [](int n) { return 8 + n * 46; }},
    };
    std::printf("| sheet cell | shrunk to | slogans | characters |\n|---|---|---|---|\n");
    std::ofstream log(workDir + "/sheet-readings.tsv");
    std::vector<ReadingScore> scores;
    for (const Column& c : columns) {
        std::vector<Line> lines;
        for (int n = 0; n < TaglineCount; ++n) {
            const std::string sjis(Tagline(n));
            // The row with a quarter cell above and below and an eighth before
            // (clear of the row's number), cut from the shrunk sheet.
            const int x0 = c.X(n) - c.Cell / 8, y0 = c.Y(n) - c.Cell / 4;
            const int x1 = c.X(n) + GlyphRowCells(sjis) * c.Cell + c.Cell / 4, y1 = c.Y(n) + c.Cell + c.Cell / 4;
            const Grey row = Crop(small, x0 * 2 / 3, y0 * 2 / 3, (x1 - x0) * 2 / 3, (y1 - y0) * 2 / 3, 12);
            Line line{workDir + "/sheet" + std::to_string(c.Cell) + "-" + std::to_string(n) + ".png",
                      ExpectedReading(sjis), true};
            if (!WriteGrey(line.Png, row)) return 1;
            lines.push_back(line);
        }
        const auto readings = ReadLines(lines, workDir, "sheet" + std::to_string(c.Cell), "jpn");
        if (readings.empty()) {
            std::fprintf(stderr, "peklegible: tesseract (jpn) did not read the pictures; see %s/sheet%d.log\n",
                         workDir.c_str(), c.Cell);
            return 1;
        }
        const ReadingScore s = ScoreLines(lines, readings, FoldReading, log).Slogans;
        std::printf("| %d | %.1f | %s | %d |\n", c.Cell, c.Cell * 2.0 / 3.0, Percent(s).c_str(), s.Expected);
        std::fflush(stdout);
        scores.push_back(s);
    }
    if (confusions > 0) {
        std::printf("\n");
        for (std::size_t k = 0; k < scores.size(); ++k) {
            std::printf("  %d:\n", columns[k].Cell);
            PrintConfusions(scores[k], confusions);
        }
    }
    return 0;
}

// A size's least share of characters read right, in per cent.
struct Requirement {
    int Size = 0;
    double Percent = 0;
};

std::vector<Requirement> ParseRequirements(const std::string& s) {
    std::vector<Requirement> out;
    std::stringstream in(s);
    std::string item;
    while (std::getline(in, item, ',')) {
        const auto colon = item.find(':');
        if (colon == std::string::npos) continue;
        out.push_back({std::atoi(item.substr(0, colon).c_str()), std::atof(item.substr(colon + 1).c_str())});
    }
    return out;
}

int RunEnglish(const std::string& dataDir, const std::string& workDir, const std::vector<int>& sizes,
               const std::vector<int>& seeds, int confusions, const std::vector<Requirement>& required) {
    if (LoadLatinFont(dataDir + "/latin.ldt") != LoadResult::Ok) {
        std::fprintf(stderr, "peklegible: cannot read %s/latin.ldt\n", dataDir.c_str());
        return 1;
    }
    SetUpBoard();
    std::printf("%zu English texts, seeds", EnglishSamples.size());
    for (const int s : seeds) std::printf(" %d", s);
    std::printf("\n\n| cell | read right | characters |\n|---|---|---|\n");
    std::ofstream log(workDir + "/english-readings.tsv");
    std::vector<ReadingScore> perSize;
    const auto rowAt = [](std::size_t i, int size) {
        const std::string_view text = EnglishSamples[i];
        // The pen's width falls right of the last stroke.
        return RowToRead{LatinRowWidth(text, size) + 2 * Pad(size) + BasePenWidth, size + 2 * Pad(size),
                         [text, size](int pad) { DrawLatinRow(text, pad, pad, size, TextSpace::World); },
                         ExpectedEnglishReading(text)};
    };
    for (const int size : sizes) {
        Tally t;
        if (!DrawAndRead(EnglishSamples.size(), rowAt, size, seeds, workDir, "english" + std::to_string(size), "eng",
                         FoldEnglishReading, log, t))
            return 1;
        const ReadingScore all = t.All();
        std::printf("| %d | %s | %d |\n", size, Percent(all).c_str(), all.Expected);
        std::fflush(stdout);
        perSize.push_back(all);
    }
    PrintConfusionsPerSize(sizes, perSize, confusions);
    int status = 0;
    for (const Requirement& r : required) {
        const auto at = std::find(sizes.begin(), sizes.end(), r.Size);
        if (at == sizes.end()) {
            std::printf("no reading at cell %d to hold to %.1f %%\n", r.Size, r.Percent);
            status = 1;
            continue;
        }
        const double share = 100.0 * perSize[static_cast<std::size_t>(at - sizes.begin())].Share();
        if (share < r.Percent) {
            std::printf("cell %d: %.1f %% read right, below the %.1f %% required\n", r.Size, share, r.Percent);
            status = 1;
        }
    }
    return status;
}

int Usage() {
    std::fprintf(stderr,
                 "usage: peklegible texts DATA_DIR WORK_DIR [TEXTS_FILE] [--sizes 16,24,32,64] [--seeds 1,2,3] "
                 "[--confusions N]\n"
                 "       peklegible sheet TEXT_SHEET.png WORK_DIR [--confusions N]\n"
                 "       peklegible english DATA_DIR WORK_DIR [--sizes 20,32] [--seeds 1,2,3] [--confusions N] "
                 "[--require 20:90,32:95]\n");
    return 2;
}

}  // namespace
}  // namespace pek

int main(int argc, char** argv) {
    using namespace pek;
    std::vector<std::string> positional;
    std::vector<int> sizes, seeds{1, 2, 3};
    std::vector<Requirement> required;
    int confusions = 0;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--sizes" && i + 1 < argc) sizes = ParseList(argv[++i]);
        else if (a == "--seeds" && i + 1 < argc) seeds = ParseList(argv[++i]);
        else if (a == "--confusions" && i + 1 < argc) confusions = std::atoi(argv[++i]);
        else if (a == "--require" && i + 1 < argc) required = ParseRequirements(argv[++i]);
        else if (a.rfind("--", 0) == 0) return Usage();
        else positional.push_back(a);
    }
    if (positional.size() == 3 && positional[0] == "english")
        return RunEnglish(positional[1], positional[2], sizes.empty() ? std::vector<int>{20, 32} : sizes, seeds,
                          confusions, required);
    if (sizes.empty()) sizes = {16, 24, 32, 64};
    if (positional.size() >= 3 && positional[0] == "texts" && positional.size() <= 4)
        return RunTexts(positional[1], positional[2], positional.size() == 4 ? positional[3] : "", sizes, seeds,
                        confusions);
    if (positional.size() == 3 && positional[0] == "sheet") return RunSheet(positional[1], positional[2], confusions);
    return Usage();
}
