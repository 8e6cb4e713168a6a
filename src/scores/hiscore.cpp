// The six high-score tables: defaults, score texts, the 780-byte files and the
// CP932 <-> UTF-8 name conversion. Used by start-up, shutdown, the menu and
// EnterHighScore (hiscore_dialog.cpp).
#include "scores/hiscore.h"

#include <iconv.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "base/file_read.h"
#include "base/file_replace.h"
#include "base/le32.h"
#include "lang/language.h"
#include "text/sjis.h"

namespace pek {

HighScoreState HighScores;

namespace {

constexpr std::size_t RecordSize = 260;
constexpr std::size_t NameBytes = 255;
constexpr std::size_t FileSize = 3 * RecordSize;

std::string PathOf(const ScoreTableInfo& table, const std::string& dir) {
    std::string path = dir;
    if (!path.empty() && path.back() != '/') path.push_back('/');
    return path + table.FileName;
}

bool& KeepFileOf(const ScoreTableInfo& table) { return HighScores.KeepFile[static_cast<std::size_t>(table.Id)]; }

// Seconds, "ﾋﾞｮｳ", milliseconds in three digits; a negative time keeps its
// sign in front ("-0ﾋﾞｮｳ500"), and UAbs keeps INT32_MIN defined.
std::string TimeText(i32 score) {
    const u32 magnitude = UAbs(score);
    std::string ms = std::to_string(magnitude % 1000);
    ms.insert(0, 3 - ms.size(), '0');
    std::string text = score < 0 ? "-" : "";
    text += std::to_string(magnitude / 1000);
    text += "ﾋﾞｮｳ"_sj.str();
    return text + ms;
}

bool IsLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }

// Length of the well-formed UTF-8 sequence at p, or 0 if there is none.
std::size_t Utf8SequenceLength(const unsigned char* p, std::size_t n) {
    if (n == 0) return 0;
    const unsigned char c = p[0];
    if (c < 0x80) return 1;
    std::size_t len;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (c >= 0xC2 && c <= 0xDF) {
        len = 2;
    } else if (c >= 0xE0 && c <= 0xEF) {
        len = 3;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (c >= 0xF0 && c <= 0xF4) {
        len = 4;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (n < len || p[1] < lo || p[1] > hi) return 0;
    for (std::size_t i = 2; i < len; ++i)
        if (p[i] < 0x80 || p[i] > 0xBF) return 0;
    return len;
}

// What to skip after a character that did not convert, so that one broken or
// unmappable character gives one "?".
using SkipRule = std::size_t (*)(const unsigned char* p, std::size_t n);

std::size_t SkipUtf8(const unsigned char* p, std::size_t n) {
    if (const std::size_t len = Utf8SequenceLength(p, n)) return len;
    std::size_t len = 1;  // a broken sequence: its lead and the continuations after it
    while (len < n && len < 4 && p[len] >= 0x80 && p[len] <= 0xBF) ++len;
    return len;
}

std::size_t SkipCp932(const unsigned char* p, std::size_t n) {
    if (n >= 2 && IsLeadByte(p[0]) && p[1] >= 0x40 && p[1] != 0x7F && p[1] <= 0xFC) return 2;
    return 1;
}

// Converts with glibc iconv, writing "?" for whatever does not convert.
// Returns false if the conversion is not available at all.
bool Convert(const char* to, const char* from, const std::string& in, SkipRule skip, std::string& out) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return false;
    out.clear();
    std::string buffer(in.size() * 2 + 16, '\0');
    char* src = const_cast<char*>(in.data());
    std::size_t srcLeft = in.size();
    while (srcLeft > 0) {
        char* dst = buffer.data();
        std::size_t dstLeft = buffer.size();
        const std::size_t rc = iconv(cd, &src, &srcLeft, &dst, &dstLeft);
        const int err = errno;
        out.append(buffer.data(), buffer.size() - dstLeft);
        if (rc != static_cast<std::size_t>(-1)) break;
        if (err == E2BIG) continue;
        // EILSEQ (invalid or unmappable) or EINVAL (cut short at the end).
        out.push_back('?');
        const std::size_t n = skip(reinterpret_cast<const unsigned char*>(src), srcLeft);
        src += n;
        srcLeft -= n;
    }
    iconv_close(cd);
    return true;
}

// The whole records of `bytes` (at most three) into the table.
void DecodeRecords(HighScoreTable& table, const std::string& bytes) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    for (std::size_t i = 0; i < 3 && (i + 1) * RecordSize <= bytes.size(); ++i) {
        const unsigned char* record = data + i * RecordSize;
        table[i].Score = ReadLe32(record);
        table[i].Name.assign(reinterpret_cast<const char*>(record + 5), record[4]);
    }
}

}  // namespace

HighScoreTable& TableOf(i32 id) {
    return HighScores.Tables[static_cast<std::size_t>(IsTableNumber(id) ? id : 0)];
}

HighScoreTable& TableOf(const ScoreTableInfo& table) { return TableOf(table.Id); }

std::string ScoreText(ScoreUnit unit, i32 score) {
    switch (unit) {
        case ScoreUnit::Time:
            return TimeText(score);
        case ScoreUnit::Tiers:
            return std::to_string(score) + "ﾀﾞﾝ"_sj.str();
        case ScoreUnit::Millimetres:
            return std::to_string(score) + "ﾐﾘ"_sj.str();
        case ScoreUnit::Points:
            break;
    }
    return std::to_string(score) + "ﾃﾝ"_sj.str();
}

// Each caption's source text is the score text's Japanese, with the number
// (and for a time the milliseconds in three digits) filled in.
std::string ScoreCaption(ScoreUnit unit, i32 score) {
    const std::string number = std::to_string(score);
    switch (unit) {
        case ScoreUnit::Time: {
            //: seconds and milliseconds of a time
            const char* source = PEK_TEXT("HighScores", "%1ﾋﾞｮｳ%2");
            const u32 magnitude = UAbs(score);
            std::string ms = std::to_string(magnitude % 1000);
            ms.insert(0, 3 - ms.size(), '0');
            const std::string seconds = (score < 0 ? "-" : "") + std::to_string(magnitude / 1000);
            return FillIn(FillIn(Translate("HighScores", source), 1, seconds), 2, ms);
        }
        case ScoreUnit::Tiers:
            //: tiers of the vaulting box
            return FillIn(TranslateCount("HighScores", PEK_TEXT_N("HighScores", "%1ﾀﾞﾝ"), score), 1, number);
        case ScoreUnit::Millimetres:
            //: a distance in millimetres
            return FillIn(Translate("HighScores", PEK_TEXT("HighScores", "%1ﾐﾘ")), 1, number);
        case ScoreUnit::Points:
            break;
    }
    //: points of the challenge run
    return FillIn(TranslateCount("HighScores", PEK_TEXT_N("HighScores", "%1ﾃﾝ"), score), 1, number);
}

void ResetHighScores(const ScoreTableInfo& table) {
    for (HighScoreEntry& entry : TableOf(table)) {
        entry.Score = table.DefaultScore;
        entry.Name = "---";
    }
}

HighScoreLoad LoadHighScores(const ScoreTableInfo& table, const std::string& dir, bool moveAside) {
    const std::string path = PathOf(table, dir);
    const std::size_t index = static_cast<std::size_t>(table.Id);
    ResetHighScores(table);
    KeepFileOf(table) = false;
    std::string bytes;
    int error = 0;
    const FileRead read = ReadSmallFile(path, FileSize, bytes, &error);
    DecodeRecords(TableOf(table), bytes);
    HighScores.AsLoaded[index] = TableOf(table);
    if (read == FileRead::Unreadable) {
        // Not ours to replace with the defaults: it may hold every record.
        KeepFileOf(table) = true;
        return {.Damaged = false, .KeptAs = {}, .Unreadable = true, .ReadError = error};
    }
    const bool whole = read == FileRead::Ok && bytes.size() == FileSize;
    if (whole || read == FileRead::Missing || (read == FileRead::Ok && bytes.empty())) return {};
    // Cut short, or not a file at all: what it held is kept in the table, and
    // its bytes (or the thing itself) beside it, then the table goes back
    // into the file at once.
    HighScoreLoad load{.Damaged = true, .KeptAs = {}};
    if (moveAside)
        load.KeptAs = read == FileRead::Ok ? WriteAside(path, ".damaged", bytes.data(), bytes.size())
                                           : MoveAside(path, ".damaged");
    KeepFileOf(table) = load.KeptAs.empty();
    // A failure here shows at the shutdown save, which tries again.
    if (!load.KeptAs.empty()) SaveHighScores(table, dir);
    return load;
}

bool LeftAloneAsLoaded(const ScoreTableInfo& table) {
    if (!KeepFileOf(table)) return false;
    const HighScoreTable& now = TableOf(table);
    const HighScoreTable& loaded = HighScores.AsLoaded[static_cast<std::size_t>(table.Id)];
    for (std::size_t i = 0; i < now.size(); ++i)
        if (now[i].Score != loaded[i].Score || now[i].Name != loaded[i].Name) return false;
    return true;
}

bool SaveHighScores(const ScoreTableInfo& table, const std::string& dir) {
    if (KeepFileOf(table)) return false;
    unsigned char bytes[FileSize] = {};
    const HighScoreTable& entries = TableOf(table);
    for (std::size_t i = 0; i < 3; ++i) {
        unsigned char* record = bytes + i * RecordSize;
        WriteLe32(record, entries[i].Score);
        const std::size_t length = std::min(entries[i].Name.size(), NameBytes);
        record[4] = static_cast<unsigned char>(length);
        std::memcpy(record + 5, entries[i].Name.data(), length);
    }

    return ReplaceFileContents(PathOf(table, dir), bytes, FileSize);
}

std::string NameToUtf8(const std::string& cp932) {
    std::string out;
    if (!Convert("UTF-8", "CP932", cp932, SkipCp932, out)) out = SjisTextToUtf8(cp932);
    return out;
}

std::string NameFromUtf8(const std::string& utf8) {
    std::string out;
    if (!Convert("CP932", "UTF-8", utf8, SkipUtf8, out)) out = Utf8ToSjisText(utf8);
    // Cut to 255 bytes at a character boundary.
    std::size_t end = 0;
    while (end < out.size()) {
        const std::size_t step = IsLeadByte(static_cast<unsigned char>(out[end])) ? 2 : 1;
        if (end + step > NameBytes || end + step > out.size()) break;
        end += step;
    }
    out.resize(end);
    return out;
}

}  // namespace pek
