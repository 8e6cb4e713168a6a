// ldtc, the drawing-data compiler: reads the drawing sources in data/ (glyphs,
// figures, ground-line shapes, the Latin hand), checks them and writes
// hira.ldt, man.ldt, dlch.ldt and latin.ldt plus the screen saver's compact
// lists as C++. Run by the build.
//
//   ldtc [-o DIR] [--lists FILE.cpp] SOURCE...
//
// Every error names the file, the line and the record; the exit status is 1
// when anything is wrong, and then nothing is written.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "base/le32.h"
#include "render/ldt.h"

namespace {

// The record format's markers, shared with the game's reader.
using pek::ContinuationStart;
using pek::PolylineEnd;
using pek::RecordEnd;
constexpr std::int32_t ListEnd = -99999;

struct Pt {
    std::int32_t X = 0, Y = 0;
};

// One polyline as written in the source: absolute points.
struct Stroke {
    std::vector<Pt> Points;
    bool Continuation = false;  // figures only: "+" lines
    int Line = 0;
};

// Latin letters are glyphs of a table of their own (latin.ldt).
enum class Kind { Glyph, Figure, Link, Latin };

struct KindInfo {
    const char* Keyword;
    const char* File;       // the .ldt it goes to
    int Records;            // records that must exist, all written to the file
    int PointsPerRecord;    // slot size
    std::int32_t Min, Max;  // sane coordinate range of a source point
};

const KindInfo Kinds[] = {
    {"glyph", "hira.ldt", 61, 32, 0, 256},
    {"figure", "man.ldt", 29, 64, -400, 400},
    {"link", "dlch.ldt", 14, 32, -1000, 1000},
    {"latin", "latin.ldt", 54, 32, 0, 256},
};
constexpr int KindCount = static_cast<int>(std::size(Kinds));

const KindInfo& Info(Kind k) { return Kinds[static_cast<int>(k)]; }

struct Record {
    Kind K = Kind::Glyph;
    int Index = -1;
    std::string Name;
    std::string File;
    int Line = 0;
    std::vector<Stroke> Strokes;
};

struct Compiler {
    std::vector<std::string> Errors;
    std::map<int, Record> Records[KindCount];

    void Error(const std::string& file, int line, const std::string& what) {
        std::ostringstream s;
        s << file << ":" << line << ": " << what;
        Errors.push_back(s.str());
    }
};

std::string RecordLabel(const Record& r) {
    std::string s = std::string(Info(r.K).Keyword) + " " + std::to_string(r.Index);
    if (!r.Name.empty()) s += " (" + r.Name + ")";
    return s;
}

std::string Trim(const std::string& s) {
    const auto b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return "";
    const auto e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Parses "x,y" with optional signs; false on anything else.
bool ParsePoint(const std::string& tok, Pt& p) {
    const auto comma = tok.find(',');
    if (comma == std::string::npos || comma == 0 || comma + 1 >= tok.size()) return false;
    auto num = [](const std::string& t, std::int32_t& v) {
        if (t.empty() || t.size() > 7) return false;
        std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
        if (i == t.size()) return false;
        long acc = 0;
        for (; i < t.size(); ++i) {
            if (t[i] < '0' || t[i] > '9') return false;
            acc = acc * 10 + (t[i] - '0');
        }
        v = static_cast<std::int32_t>(t[0] == '-' ? -acc : acc);
        return true;
    };
    return num(tok.substr(0, comma), p.X) && num(tok.substr(comma + 1), p.Y);
}

void ParseSource(Compiler& c, const std::string& file, std::istream& in) {
    std::string raw;
    int lineNo = 0;
    Record* cur = nullptr;
    bool skipping = false;  // inside a record whose header was rejected
    while (std::getline(in, raw)) {
        ++lineNo;
        const auto hash = raw.find('#');
        const std::string line = Trim(hash == std::string::npos ? raw : raw.substr(0, hash));
        if (line.empty()) continue;

        // A record header: keyword, index, optional name.
        std::istringstream words(line);
        std::string first;
        words >> first;
        int kindIndex = -1;
        for (int k = 0; k < KindCount; ++k)
            if (first == Kinds[k].Keyword) kindIndex = k;
        if (kindIndex >= 0) {
            const Kind kind = static_cast<Kind>(kindIndex);
            std::string indexText;
            words >> indexText;
            int index = -1;
            bool numeric = !indexText.empty() && indexText.size() < 4;
            for (char ch : indexText) numeric = numeric && ch >= '0' && ch <= '9';
            if (numeric) index = std::stoi(indexText);
            if (!numeric || index >= Info(kind).Records) {
                c.Error(file, lineNo,
                        std::string("syntax error: ") + Info(kind).Keyword + " index '" + indexText +
                            "' must be 0 to " + std::to_string(Info(kind).Records - 1));
                cur = nullptr;
                skipping = true;
                continue;
            }
            std::string name;
            std::getline(words, name);
            auto& table = c.Records[kindIndex];
            if (table.count(index)) {
                c.Error(file, lineNo,
                        std::string(Info(kind).Keyword) + " " + std::to_string(index) +
                            " is defined twice (first at " + table[index].File + ":" +
                            std::to_string(table[index].Line) + ")");
                cur = nullptr;
                skipping = true;
                continue;
            }
            Record& r = table[index];
            r.K = kind;
            r.Index = index;
            r.Name = Trim(name);
            r.File = file;
            r.Line = lineNo;
            cur = &r;
            skipping = false;
            continue;
        }

        // A polyline: points "x,y" separated by blanks, "+" first for a continuation.
        std::istringstream toks(line);
        std::string tok;
        Stroke stroke;
        stroke.Line = lineNo;
        bool bad = false;
        bool firstTok = true;
        while (toks >> tok) {
            if (firstTok && tok == "+") {
                stroke.Continuation = true;
                firstTok = false;
                continue;
            }
            firstTok = false;
            Pt p;
            if (!ParsePoint(tok, p)) {
                c.Error(file, lineNo,
                        (cur ? RecordLabel(*cur) + ": " : std::string()) + "syntax error: '" + tok +
                            "' is not a point x,y");
                bad = true;
                break;
            }
            stroke.Points.push_back(p);
        }
        if (bad || skipping) continue;
        if (!cur) {
            c.Error(file, lineNo, "syntax error: points before any record header (glyph/figure/link/latin N)");
            continue;
        }
        cur->Strokes.push_back(stroke);
    }
}

// Checks one record; appends its .ldt points (markers included, no padding).
void Encode(Compiler& c, const Record& r, std::vector<Pt>& out) {
    const KindInfo& info = Info(r.K);
    const std::string label = RecordLabel(r);
    bool ok = true;
    if (r.Strokes.empty()) {
        c.Error(r.File, r.Line, label + ": no points");
        return;
    }
    for (const Stroke& s : r.Strokes) {
        for (const Pt& p : s.Points) {
            if (p.X < info.Min || p.X > info.Max || p.Y < info.Min || p.Y > info.Max) {
                std::ostringstream m;
                m << label << ": coordinate " << p.X << "," << p.Y << " outside " << info.Min << ".."
                  << info.Max;
                c.Error(r.File, s.Line, m.str());
                ok = false;
            }
        }
        if (s.Continuation && r.K != Kind::Figure) {
            c.Error(r.File, s.Line, label + ": syntax error: '+' continuations exist only in figures");
            ok = false;
        }
        if (r.K != Kind::Link && !s.Continuation && s.Points.size() < 2) {
            c.Error(r.File, s.Line, label + ": a polyline needs at least two points");
            ok = false;
        }
        if (s.Continuation && s.Points.empty()) {
            c.Error(r.File, s.Line, label + ": a continuation needs at least one point");
            ok = false;
        }
    }
    if (r.K == Kind::Figure && r.Strokes.front().Continuation) {
        c.Error(r.File, r.Strokes.front().Line, label + ": the first polyline cannot be a continuation");
        ok = false;
    }
    if (!ok) return;

    std::vector<Pt> pts;
    switch (r.K) {
    case Kind::Glyph:
    case Kind::Latin:
        for (const Stroke& s : r.Strokes) {
            pts.insert(pts.end(), s.Points.begin(), s.Points.end());
            pts.push_back({PolylineEnd, 0});
        }
        break;
    case Kind::Figure: {
        Pt last;
        for (const Stroke& s : r.Strokes) {
            std::size_t i = 0;
            if (s.Continuation) {
                pts.push_back({ContinuationStart, 0});
            } else {
                pts.push_back(s.Points[0]);
                last = s.Points[0];
                i = 1;
            }
            for (; i < s.Points.size(); ++i) {
                pts.push_back({s.Points[i].X - last.X, s.Points[i].Y - last.Y});
                last = s.Points[i];
            }
            pts.push_back({PolylineEnd, 0});
        }
        break;
    }
    case Kind::Link: {
        Pt last;  // the run starts at the link point
        for (const Stroke& s : r.Strokes)
            for (const Pt& p : s.Points) {
                pts.push_back({p.X - last.X, p.Y - last.Y});
                last = p;
            }
        break;
    }
    }
    pts.push_back({RecordEnd, 0});
    if (static_cast<int>(pts.size()) > info.PointsPerRecord) {
        std::ostringstream m;
        m << label << ": " << pts.size() << " points with markers, the slot holds "
          << info.PointsPerRecord;
        c.Error(r.File, r.Line, m.str());
        return;
    }
    out = pts;
}

// The compact list of one table: markers alone, a record's last polyline end
// folded into the record end (glyphs, figures), link runs without polyline ends.
std::vector<std::int32_t> CompactList(Kind k, const std::vector<std::vector<Pt>>& records) {
    std::vector<std::int32_t> list;
    for (const auto& rec : records) {
        for (std::size_t i = 0; i < rec.size(); ++i) {
            const Pt& p = rec[i];
            if (p.X == RecordEnd) {
                list.push_back(RecordEnd);
                break;
            }
            if (p.X == PolylineEnd) {
                const bool last = i + 1 < rec.size() && rec[i + 1].X == RecordEnd;
                if (!last || k == Kind::Link) list.push_back(PolylineEnd);
                continue;
            }
            list.push_back(p.X);
            list.push_back(p.Y);
        }
    }
    list.push_back(ListEnd);
    return list;
}

void EmitList(std::ostream& o, const char* name, const std::vector<std::int32_t>& list) {
    o << "const i32 " << name << "[" << list.size() << "] = {";
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i % 12 == 0) o << "\n   ";
        o << " " << list[i] << ",";
    }
    o << "\n};\n\n";
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream f(path, std::ios::binary | std::ios::trunc);
    f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    f.close();
    if (!f) {
        std::cerr << "ldtc: cannot write " << path << "\n";
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    std::string outDir = ".";
    std::string listsPath;
    std::vector<std::string> sources;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "-o" && i + 1 < argc) {
            outDir = argv[++i];
        } else if (a == "--lists" && i + 1 < argc) {
            listsPath = argv[++i];
        } else if (!a.empty() && a[0] == '-') {
            std::cerr << "usage: ldtc [-o DIR] [--lists FILE.cpp] SOURCE...\n";
            return 2;
        } else {
            sources.push_back(a);
        }
    }
    if (sources.empty()) {
        std::cerr << "usage: ldtc [-o DIR] [--lists FILE.cpp] SOURCE...\n";
        return 2;
    }

    Compiler c;
    for (const std::string& path : sources) {
        std::ifstream in(path);
        if (!in) {
            std::cerr << "ldtc: cannot read " << path << "\n";
            return 1;
        }
        ParseSource(c, path, in);
    }

    std::vector<std::vector<Pt>> encoded[KindCount];
    for (int k = 0; k < KindCount; ++k) {
        const KindInfo& info = Kinds[k];
        encoded[k].resize(info.Records);
        for (int i = 0; i < info.Records; ++i) {
            auto it = c.Records[k].find(i);
            if (it == c.Records[k].end()) {
                std::string files;
                for (const auto& s : sources) files += (files.empty() ? "" : ", ") + s;
                c.Errors.push_back(files + ": " + info.Keyword + " " + std::to_string(i) +
                                   " is missing (" + info.File + " needs records 0 to " +
                                   std::to_string(info.Records - 1) + ")");
                continue;
            }
            Encode(c, it->second, encoded[k][i]);
        }
    }
    if (!c.Errors.empty()) {
        for (const auto& e : c.Errors) std::cerr << e << "\n";
        std::cerr << "ldtc: " << c.Errors.size() << " error(s), nothing written\n";
        return 1;
    }

    for (int k = 0; k < KindCount; ++k) {
        const KindInfo& info = Kinds[k];
        std::string bytes;
        for (int i = 0; i < info.Records; ++i) {
            const auto& rec = encoded[k][i];
            for (int p = 0; p < info.PointsPerRecord; ++p) {
                const Pt pt = p < static_cast<int>(rec.size()) ? rec[p] : Pt{};
                pek::AppendLe32(bytes, pt.X);
                pek::AppendLe32(bytes, pt.Y);
            }
        }
        if (!WriteFile(outDir + "/" + info.File, bytes)) return 1;
    }

    if (!listsPath.empty()) {
        std::ostringstream o;
        o << "// Generated by ldtc from the drawing sources in data/; do not edit.\n"
             "// The screen saver's built-in compact lists: -32760 ends a polyline,\n"
             "// -32768 a record, -99999 the list; other values come in x, y pairs.\n"
             "#include \"saver/builtin_data.h\"\n\n"
             "namespace pek {\nnamespace {\n\n";
        EmitList(o, "GlyphList", CompactList(Kind::Glyph, encoded[0]));
        EmitList(o, "ShapeList", CompactList(Kind::Figure, encoded[1]));
        EmitList(o, "LinkList", CompactList(Kind::Link, encoded[2]));
        EmitList(o, "LatinList", CompactList(Kind::Latin, encoded[3]));
        o << "}  // namespace\n\n"
             "std::span<const i32> BuiltInGlyphList() { return GlyphList; }\n"
             "std::span<const i32> BuiltInShapeList() { return ShapeList; }\n"
             "std::span<const i32> BuiltInLinkList() { return LinkList; }\n"
             "std::span<const i32> BuiltInLatinList() { return LatinList; }\n\n"
             "}  // namespace pek\n";
        if (!WriteFile(listsPath, o.str())) return 1;
    }
    return 0;
}
