// The replay file: its step stream's encoding, the header, and the reader that
// refuses anything it cannot vouch for.
#include "replay/replay_file.h"

#include <array>
#include <cstring>

#include "base/file_read.h"
#include "base/le32.h"
#include "lang/language.h"
#include "scores/hiscore.h"
#include "loop/challenge.h"

namespace pek {

namespace {

// Eight bytes at offset 0 of every file. The version follows at offset 8, and the fixed header
// ends at offset 52 (ReplayHeaderBytes): eleven four-byte fields after the magic.
constexpr char Magic[8] = {'P', 'E', 'K', 'R', 'E', 'C', '\r', '\n'};

// The first byte of a step: bits 0-1 the button of a tick (0, 1, 2), or 3
// for a marker whose kind is in bits 2-7.
constexpr unsigned MarkerBits = 3;
// Tick flags: bit 2 says a zigzag varint travel follows, and bit 3 says a key travel follows. Bits
// 4-7 hold the frame count. Example: button 1, nonzero travel, no key travel and 3 frames give 1 |
// 4 | 3 << 4 = 0x35, then the travel's varint.
constexpr unsigned TravelFollows = 1u << 2;
constexpr unsigned KeysFollow = 1u << 3;
constexpr unsigned FramesShift = 4;
constexpr unsigned FramesInline = 15;  // 15: the count follows as a number
// A marker's first byte is 3 | kind << 2, so pause, resume, entry begin and entry end are 0x03,
// 0x07, 0x0B and 0x0F. Any other byte with both low bits set fails to decode.
enum Marker : unsigned { MarkPause = 0, MarkResume = 1, MarkEntryBegin = 2, MarkEntryEnd = 3 };

// Little-endian base-128: seven bits per byte, with the high bit set on every byte but the last.
// Example: 300 is written 0xAC 0x02. A u32 never needs more than five bytes.
void AppendVarint(std::string& out, u32 value) {
    while (value >= 0x80) {
        out.push_back(static_cast<char>((value & 0x7F) | 0x80));
        value >>= 7;
    }
    out.push_back(static_cast<char>(value));
}

// Maps signed to unsigned so that small magnitudes stay short as varints: 0, -1, 1, -2 become 0,
// 1, 2, 3. UnZigZag inverts it: 3 gives 1 ^ 0xFFFFFFFF, read as -2.
u32 ZigZag(i32 value) { return (static_cast<u32>(value) << 1) ^ static_cast<u32>(value >> 31); }
i32 UnZigZag(u32 value) { return static_cast<i32>((value >> 1) ^ (0u - (value & 1))); }

void AppendMarker(std::string& out, Marker marker) { out.push_back(static_cast<char>(MarkerBits | (marker << 2))); }

// Reads the steps back, every read checked against the end.
class StreamReader {
public:
    explicit StreamReader(std::string_view bytes) : Bytes_(bytes) {}
    bool AtEnd() const { return At_ == Bytes_.size(); }
    // Fails, leaving the position unchanged, once the bytes are used up, so a cut-short stream
    // yields false instead of a read past the view.
    bool Byte(unsigned& value) {
        if (At_ >= Bytes_.size()) return false;
        value = static_cast<unsigned char>(Bytes_[At_++]);
        return true;
    }
    // At most five bytes; the fifth may hold only the top four bits.
    bool Varint(u32& value) {
        value = 0;
        for (int i = 0; i < 5; ++i) {
            unsigned b = 0;
            if (!Byte(b)) return false;
            // Four full bytes carry 28 bits. The fifth may add only bits 28-31 and must end the
            // number, so a larger fifth byte, or any sixth byte, is refused.
            if (i == 4 && b > 0x0F) return false;
            value |= static_cast<u32>(b & 0x7F) << (7 * i);
            if (!(b & 0x80)) return true;
        }
        return false;
    }
    bool Signed(i32& value) {
        u32 raw = 0;
        if (!Varint(raw)) return false;
        value = UnZigZag(raw);
        return true;
    }
    bool Le32(u32& value) {
        // At_ never exceeds the size, so this subtraction cannot wrap.
        if (Bytes_.size() - At_ < 4) return false;
        value = static_cast<u32>(ReadLe32(reinterpret_cast<const unsigned char*>(Bytes_.data() + At_)));
        At_ += 4;
        return true;
    }

private:
    std::string_view Bytes_;
    std::size_t At_ = 0;
};

// Decodes one step by the first byte's low bits. It returns false on a short read, an unknown
// marker or an out-of-range field, and every kind that carries a frame count refuses one above
// ReplayFrameLimit.
bool DecodeStep(StreamReader& in, ReplayStep& step) {
    unsigned first = 0;
    if (!in.Byte(first)) return false;
    // Cleared so that fields the encoding leaves out, such as an absent travel or a tick's seed,
    // keep the ReplayStep defaults instead of an earlier step's values.
    step = ReplayStep{};
    if ((first & MarkerBits) != MarkerBits) {
        step.Kind = ReplayStepKind::Tick;
        // The marker branch has been ruled out, so the button is 0, 1 or 2.
        step.Sample.Button = static_cast<i32>(first & MarkerBits);
        if ((first & TravelFollows) && !in.Signed(step.Sample.Travel)) return false;
        if ((first & KeysFollow) && !in.Signed(step.Sample.KeyTravel)) return false;
        step.Frames = first >> FramesShift;
        // An inline 15 means the real count follows as a varint. AppendTick writes every count of
        // 15 or more that way, so 20 frames is 15 in bits 4-7 and then the byte 20.
        if (step.Frames == FramesInline && !in.Varint(step.Frames)) return false;
        return step.Frames <= ReplayFrameLimit;
    }
    u32 value = 0;
    switch (first >> 2) {
        case MarkPause:
            step.Kind = ReplayStepKind::Pause;
            return in.Varint(step.Frames) && step.Frames <= ReplayFrameLimit;
        case MarkResume:
            step.Kind = ReplayStepKind::Resume;
            return in.Le32(step.Seed);
        case MarkEntryBegin:
            step.Kind = ReplayStepKind::EntryBegin;
            // Table values above 5 and ranks above 3 are refused here; rank 0 passes.
            if (!in.Varint(value) || value > 5) return false;
            step.Table = static_cast<i32>(value);
            return in.Signed(step.Score);
        case MarkEntryEnd:
            step.Kind = ReplayStepKind::EntryEnd;
            if (!in.Varint(value) || value > 3) return false;
            step.Rank = static_cast<i32>(value);
            return in.Varint(step.Frames) && step.Frames <= ReplayFrameLimit;
        default:
            return false;
    }
}

// The stream as steps: exactly `ticks` ticks, a name entry's ticks closed by
// its end before the next one begins, and the last step the open entry the
// header names.
bool DecodeStream(const ReplayRecord& record, std::vector<ReplayStep>& steps) {
    StreamReader in(record.Stream);
    u32 ticks = 0;
    bool inEntry = false, paused = false;
    while (!in.AtEnd()) {
        ReplayStep step;
        if (!DecodeStep(in, step)) return false;
        // No tick while paused, no pause inside a pause, a resume only after a pause, name entries
        // not nested and each end only after a begin; any breach fails the whole stream.
        switch (step.Kind) {
            case ReplayStepKind::Tick:
                if (paused) return false;
                ++ticks;
                break;
            case ReplayStepKind::Pause:
                if (paused) return false;
                paused = true;
                break;
            case ReplayStepKind::Resume:
                if (!paused) return false;
                paused = false;
                break;
            case ReplayStepKind::EntryBegin:
                if (inEntry) return false;
                inEntry = true;
                break;
            case ReplayStepKind::EntryEnd:
                if (!inEntry) return false;
                inEntry = false;
                break;
        }
        steps.push_back(step);
    }
    // The run must end with an entry open and not paused, and the tick count, including ticks
    // inside earlier entries, must equal the header's.
    if (ticks != record.Ticks || !inEntry || paused || steps.empty()) return false;
    const ReplayStep& last = steps.back();
    // The last step must itself be that open EntryBegin, offering the header's table and score, so
    // nothing follows the final entry's start.
    return last.Kind == ReplayStepKind::EntryBegin && last.Table == record.Table && last.Score == record.Score;
}

// Built at compile time for the CRC-32 that Crc32 computes: one entry per byte value, each from
// eight shift-and-xor steps.
constexpr std::array<u32, 256> CrcTable = [] {
    std::array<u32, 256> table{};
    for (u32 n = 0; n < 256; ++n) {
        u32 c = n;
        for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        table[n] = c;
    }
    return table;
}();

// Reads four little-endian bytes with no bounds check; each caller first makes sure that offset +
// 4 lies within the bytes.
u32 At(std::string_view bytes, std::size_t offset) {
    return static_cast<u32>(ReadLe32(reinterpret_cast<const unsigned char*>(bytes.data() + offset)));
}
i32 SignedAt(std::string_view bytes, std::size_t offset) { return static_cast<i32>(At(bytes, offset)); }

// How far the bytes agree with the magic: a file shorter than it that
// begins like it is a cut-short replay, anything else is foreign.
bool BeginsWithMagic(std::string_view bytes) {
    // Compares only as many bytes as both have. A 5-byte file matching the magic's first five
    // bytes therefore counts as a cut-short replay, while any mismatch means foreign.
    const std::size_t n = bytes.size() < sizeof Magic ? bytes.size() : sizeof Magic;
    return std::memcmp(bytes.data(), Magic, n) == 0;
}

}  // namespace

// A table-driven CRC, one byte per step: it starts from all ones, indexes by the low byte xor the
// input, shifts right eight, and inverts at the end.
u32 Crc32(std::string_view bytes) {
    u32 c = 0xFFFFFFFFu;
    for (const char ch : bytes) c = CrcTable[(c ^ static_cast<unsigned char>(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// The counterpart of DecodeStep's tick branch. Travel and key travel are written only when
// nonzero; on reading, an absent one keeps the ReplayStep default.
void AppendTick(std::string& stream, const InputSample& sample, u32 frames) {
    unsigned first = static_cast<unsigned>(sample.Button) & MarkerBits;
    if (first == MarkerBits) first = ActionUp;  // never a button the loop has
    if (sample.Travel != 0) first |= TravelFollows;
    if (sample.KeyTravel != 0) first |= KeysFollow;
    // Counts below 15 fit in bits 4-7. A count of 15 or more writes 15 there and the full count as
    // a varint after the travels, the order DecodeStep reads them in.
    first |= (frames < FramesInline ? frames : FramesInline) << FramesShift;
    stream.push_back(static_cast<char>(first));
    if (sample.Travel != 0) AppendVarint(stream, ZigZag(sample.Travel));
    if (sample.KeyTravel != 0) AppendVarint(stream, ZigZag(sample.KeyTravel));
    if (frames >= FramesInline) AppendVarint(stream, frames);
}

void AppendPause(std::string& stream, u32 framesBefore) {
    AppendMarker(stream, MarkPause);
    AppendVarint(stream, framesBefore);
}

// The seed is stored as four raw little-endian bytes, not a varint, and is read back by
// StreamReader::Le32.
void AppendResume(std::string& stream, u32 seed) {
    AppendMarker(stream, MarkResume);
    AppendLe32(stream, static_cast<i32>(seed));
}

// The table is written unsigned and the score zigzagged, so a negative score stays short. The
// reader refuses a table above 5.
void AppendEntryBegin(std::string& stream, i32 table, i32 score) {
    AppendMarker(stream, MarkEntryBegin);
    AppendVarint(stream, static_cast<u32>(table));
    AppendVarint(stream, ZigZag(score));
}

void AppendEntryEnd(std::string& stream, i32 rank, u32 framesAfter) {
    AppendMarker(stream, MarkEntryEnd);
    AppendVarint(stream, static_cast<u32>(rank));
    AppendVarint(stream, framesAfter);
}

// This field order fixes the offsets ReadReplayBytes reads: version 8, start 12, seed 16, width
// 20, height 24, table 28, score 32, rank 36, ticks 40, stream length 44, point count 48. The file
// is 52 + 4 × points + stream length + 4 bytes.
std::string ReplayFileBytes(const ReplayRecord& r) {
    std::string out(Magic, sizeof Magic);
    for (const i32 v : {static_cast<i32>(ReplayVersion), r.Start, static_cast<i32>(r.Seed), r.ClientWidth,
                        r.ClientHeight, r.Table, r.Score, r.Rank, static_cast<i32>(r.Ticks),
                        static_cast<i32>(r.Stream.size()), static_cast<i32>(r.Points.size())})
        AppendLe32(out, v);
    for (const i32 p : r.Points) AppendLe32(out, p);
    out += r.Stream;
    // The CRC covers everything before it, the magic included.
    AppendLe32(out, static_cast<i32>(Crc32(out)));
    return out;
}

// Checks run in this order so that each answer needs only bytes already known to exist: the magic,
// then the version once 12 bytes are there, then the full 52-byte header before the table and
// score are read. A newer version is reported even when the file is shorter than this version's
// header.
ReplayProblem PeekReplayHeader(std::string_view bytes, ReplayHeader& header) {
    if (!BeginsWithMagic(bytes)) return ReplayProblem::Foreign;
    if (bytes.size() < 12) return ReplayProblem::Truncated;
    header.Version = At(bytes, 8);
    // Version 0 counts as damaged, not foreign, since the magic matched.
    if (header.Version == 0) return ReplayProblem::Damaged;
    if (header.Version > ReplayVersion) return ReplayProblem::Newer;
    if (bytes.size() < ReplayHeaderBytes) return ReplayProblem::Truncated;
    header.Table = SignedAt(bytes, 28);
    header.Score = SignedAt(bytes, 32);
    return ReplayProblem::None;
}

ReplayRead ReadReplayBytes(std::string_view bytes) {
    ReplayRead read;
    ReplayHeader header;
    read.Problem = PeekReplayHeader(bytes, header);
    // Kept even on failure, so that a Newer refusal can name the file's version.
    read.Version = header.Version;
    if (!read.Ok()) return read;
    ReplayRecord& r = read.Record;
    r.Start = SignedAt(bytes, 12);
    r.Seed = At(bytes, 16);
    r.ClientWidth = SignedAt(bytes, 20);
    r.ClientHeight = SignedAt(bytes, 24);
    r.Table = header.Table;
    r.Score = header.Score;
    r.Rank = SignedAt(bytes, 36);
    r.Ticks = At(bytes, 40);
    const u32 streamBytes = At(bytes, 44);
    const u32 points = At(bytes, 48);
    // From here, each early return reports Damaged unless it sets another problem.
    read.Problem = ReplayProblem::Damaged;
    // Both counts are bounded before the size is summed or points are stored, which also keeps the
    // sum below from overflowing.
    if (points > static_cast<u32>(MaxEvents) || streamBytes > ReplayFileLimit) return read;
    // The exact file length: 3 points and a 100-byte stream give 52 + 12 + 100 + 4 = 168 bytes.
    // Fewer bytes is Truncated; more is Damaged.
    const std::size_t whole = ReplayHeaderBytes + 4 * std::size_t{points} + streamBytes + 4;
    if (bytes.size() < whole) {
        read.Problem = ReplayProblem::Truncated;
        return read;
    }
    if (bytes.size() > whole || Crc32(bytes.substr(0, whole - 4)) != At(bytes, whole - 4)) return read;
    // Header ranges: the start runs from the challenge run up to below MaxEvents, the width from 4
    // to 16384, the height from 1 to 16384, the table must be a known table number, and the rank
    // from 1 to 3.
    if (r.Start < ReplayChallengeRun || r.Start >= MaxEvents || r.ClientWidth < 4 || r.ClientWidth > 16384 ||
        r.ClientHeight < 1 || r.ClientHeight > 16384 || !IsTableNumber(r.Table) || r.Rank < 1 || r.Rank > 3)
        return read;
    for (u32 i = 0; i < points; ++i) r.Points.push_back(SignedAt(bytes, ReplayHeaderBytes + 4 * i));
    r.Stream.assign(bytes.substr(ReplayHeaderBytes + 4 * std::size_t{points}, streamBytes));
    // DecodeStream appends as it goes, so Steps is emptied to leave no partial list with a Damaged
    // result.
    if (!DecodeStream(r, read.Steps)) {
        read.Steps.clear();
        return read;
    }
    read.Problem = ReplayProblem::None;
    return read;
}

ReplayRead ReadReplayFile(const std::string& path) {
    std::string bytes;
    // Any outcome other than Ok, whatever its cause, is reported as Missing.
    if (ReadSmallFile(path, ReplayFileLimit + 1, bytes) != FileRead::Ok) {
        ReplayRead read;
        read.Problem = ReplayProblem::Missing;
        return read;
    }
    return ReadReplayBytes(bytes);
}

namespace {

// Looks up a text in the "Messages" context of the current language.
std::string Words(const char* source) { return Translate("Messages", source); }

}  // namespace

// Builds the reason line first, then prefixes the fixed first line and a newline.
std::string ReplayRefusal(const ReplayRead& replay) {
    std::string why;
    switch (replay.Problem) {
        case ReplayProblem::None:
            why = Words(PEK_TEXT("Messages", "このリプレイはこのゲームの種目に合いません。"));
            break;
        case ReplayProblem::Missing:
            why = Words(PEK_TEXT("Messages", "リプレイのファイルが見つかりません。"));
            break;
        case ReplayProblem::Foreign:
            why = Words(PEK_TEXT("Messages", "リプレイのファイルではありません。"));
            break;
        case ReplayProblem::Newer:
            // %1 takes the file's version and %2 the highest version this program reads, filled
            // one after the other.
            why = FillIn(FillIn(Words(PEK_TEXT("Messages", "新しい版のゲームで記録されたリプレイです (ファイルの版 %1、この版が読めるのは %2 まで)。")),
                                1, std::to_string(replay.Version)),
                         2, std::to_string(ReplayVersion));
            break;
        case ReplayProblem::Truncated:
            why = Words(PEK_TEXT("Messages", "リプレイのファイルが途中で切れています。"));
            break;
        case ReplayProblem::Damaged:
            why = Words(PEK_TEXT("Messages", "リプレイのファイルが壊れています。"));
            break;
    }
    return Words(PEK_TEXT("Messages", "リプレイを再生できません。")) + "\n" + why;
}

std::string ReplayProblemText(const ReplayRead& read) {
    switch (read.Problem) {
        case ReplayProblem::None: return "the replay is whole";
        case ReplayProblem::Missing: return "there is no replay file of that name";
        case ReplayProblem::Foreign: return "the file is not a replay";
        case ReplayProblem::Newer:
            return "the replay was made by a newer version of the game (file version " + std::to_string(read.Version) +
                   ", this one reads " + std::to_string(ReplayVersion) + ")";
        case ReplayProblem::Truncated: return "the replay file is cut short";
        case ReplayProblem::Damaged: return "the replay file is damaged";
    }
    // Reached only for a value outside the enumerators, and yields an empty string.
    return {};
}

}  // namespace pek
